#pragma once

#include <SDL.h>

namespace engine::sdl {

// Filled shapes in output pixels, drawn as triangles (SDL_RenderGeometry) with blending.
// Radii are clamped to half the shorter side, so a radius of half the height gives a pill.
void FillRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius, SDL_Color color);
// A ring of `width` pixels just inside the rectangle's edge.
void StrokeRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius, float width,
                       SDL_Color color);
// A shadow that fades from `color` at the rectangle's edge to nothing `spread` pixels out.
void SoftShadow(SDL_Renderer* r, const SDL_FRect& rect, float radius, float spread,
                SDL_Color color);
void FillVerticalGradient(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color top, SDL_Color bottom);

}  // namespace engine::sdl
