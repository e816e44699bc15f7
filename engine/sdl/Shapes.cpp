#include "engine/sdl/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::sdl {

namespace {

// Points around the rounded rectangle, clockwise from the top-left corner's arc; every corner
// gets the same number of points, so two outlines of one rectangle pair up index by index.
std::vector<SDL_FPoint> Outline(const SDL_FRect& rect, float radius, int perCorner) {
  const float rad = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  const float cx[4] = {rect.x + rad, rect.x + rect.w - rad, rect.x + rect.w - rad, rect.x + rad};
  const float cy[4] = {rect.y + rad, rect.y + rad, rect.y + rect.h - rad, rect.y + rect.h - rad};
  std::vector<SDL_FPoint> pts;
  pts.reserve(std::size_t(4 * (perCorner + 1)));
  for (int c = 0; c < 4; ++c) {
    const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * float(c));
    for (int i = 0; i <= perCorner; ++i) {
      const float a = start + 0.5f * std::numbers::pi_v<float> * float(i) / float(perCorner);
      pts.push_back(SDL_FPoint{cx[c] + rad * std::cos(a), cy[c] + rad * std::sin(a)});
    }
  }
  return pts;
}

int Segments(float radius) {
  return std::clamp(int(radius / 2.0f), 2, 16);
}

SDL_Vertex Vertex(SDL_FPoint p, SDL_Color c) {
  return SDL_Vertex{p, c, SDL_FPoint{0.0f, 0.0f}};
}

void Ring(SDL_Renderer* r, const std::vector<SDL_FPoint>& outer, SDL_Color outerColor,
          const std::vector<SDL_FPoint>& inner, SDL_Color innerColor) {
  std::vector<SDL_Vertex> v;
  v.reserve(outer.size() * 6);
  const std::size_t n = outer.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    v.push_back(Vertex(outer[i], outerColor));
    v.push_back(Vertex(outer[j], outerColor));
    v.push_back(Vertex(inner[i], innerColor));
    v.push_back(Vertex(inner[i], innerColor));
    v.push_back(Vertex(outer[j], outerColor));
    v.push_back(Vertex(inner[j], innerColor));
  }
  SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), nullptr, 0);
}

SDL_FRect Inset(const SDL_FRect& rect, float by) {
  return SDL_FRect{rect.x + by, rect.y + by, std::max(rect.w - 2 * by, 0.0f),
                   std::max(rect.h - 2 * by, 0.0f)};
}

}  // namespace

void FillRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius, SDL_Color color) {
  if (rect.w <= 0.0f || rect.h <= 0.0f || color.a == 0) return;
  const std::vector<SDL_FPoint> pts = Outline(rect, radius, Segments(radius));
  const SDL_FPoint centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
  std::vector<SDL_Vertex> v;
  v.reserve(pts.size() * 3);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    v.push_back(Vertex(centre, color));
    v.push_back(Vertex(pts[i], color));
    v.push_back(Vertex(pts[(i + 1) % pts.size()], color));
  }
  SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), nullptr, 0);
}

void StrokeRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius, float width,
                       SDL_Color color) {
  if (rect.w <= 0.0f || rect.h <= 0.0f || width <= 0.0f || color.a == 0) return;
  const int n = Segments(radius);
  const float w = std::min(width, std::min(rect.w, rect.h) * 0.5f);
  Ring(r, Outline(rect, radius, n), color, Outline(Inset(rect, w), std::max(radius - w, 0.0f), n),
       color);
}

void SoftShadow(SDL_Renderer* r, const SDL_FRect& rect, float radius, float spread,
                SDL_Color color) {
  if (rect.w <= 0.0f || rect.h <= 0.0f || color.a == 0) return;
  FillRoundedRect(r, rect, radius, color);
  if (spread <= 0.0f) return;
  const int n = Segments(radius + spread);
  SDL_Color clear = color;
  clear.a = 0;
  Ring(r, Outline(Inset(rect, -spread), radius + spread, n), clear, Outline(rect, radius, n),
       color);
}

void FillVerticalGradient(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color top, SDL_Color bottom) {
  const SDL_Vertex v[4] = {
      Vertex({rect.x, rect.y}, top),
      Vertex({rect.x + rect.w, rect.y}, top),
      Vertex({rect.x + rect.w, rect.y + rect.h}, bottom),
      Vertex({rect.x, rect.y + rect.h}, bottom),
  };
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

}  // namespace engine::sdl
