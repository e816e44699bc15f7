#pragma once

#include <SDL.h>

namespace engine::sdl {

// Filled shapes in output pixels, drawn as triangles (SDL_RenderGeometry) with blending.
// Radii are clamped to half the shorter side, so a radius of half the height gives a pill.
void FillRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius, SDL_Color color);
// The same shape shaded from `top` at its top edge to `bottom` at its bottom edge.
void FillRoundedRectGradient(SDL_Renderer* r, const SDL_FRect& rect, float radius, SDL_Color top,
                             SDL_Color bottom);
// A ring of `width` pixels just inside the rectangle's edge.
void StrokeRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius, float width,
                       SDL_Color color);
// A shadow that fades from `color` at the rectangle's edge to nothing `spread` pixels out.
// With visibleBody > 0 only a ring of that width inside the edge is filled: the rest lies
// under the opaque shape that casts the shadow, and blending it would be wasted.
void SoftShadow(SDL_Renderer* r, const SDL_FRect& rect, float radius, float spread, SDL_Color color,
                float visibleBody = 0.0f);
void FillVerticalGradient(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color top, SDL_Color bottom);

}  // namespace engine::sdl
