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

Uint8 Lerp(Uint8 a, Uint8 b, float t) {
  return Uint8(std::lround(float(a) + (float(b) - float(a)) * t));
}

SDL_Color LerpColor(SDL_Color a, SDL_Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return SDL_Color{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

bool Same(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Where the rounded rectangle covers the pixel row whose centre is at y: [x0, x1).
bool RowSpan(const SDL_FRect& rect, float rad, float y, float& x0, float& x1) {
  if (y < rect.y || y >= rect.y + rect.h) return false;
  float d = 0.0f;  // how far into a corner's band the row lies
  if (y < rect.y + rad) d = rect.y + rad - y;
  if (y > rect.y + rect.h - rad) d = y - (rect.y + rect.h - rad);
  const float inset = rad - std::sqrt(std::max(rad * rad - d * d, 0.0f));
  // Whole pixels, so neighbouring spans neither overlap nor leave gaps.
  x0 = std::round(rect.x + inset);
  x1 = std::round(rect.x + rect.w - inset);
  return x1 > x0;
}

float Radius(const SDL_FRect& rect, float radius) {
  return std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
}

void SetColor(SDL_Renderer* r, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

// Opaque colours need no blending, which the software renderer fills several times faster.
class OpaqueFill {
 public:
  OpaqueFill(SDL_Renderer* r, SDL_Color a, SDL_Color b) : r_(r) {
    SDL_GetRenderDrawBlendMode(r, &mode_);
    if (a.a == 255 && b.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  }
  ~OpaqueFill() { SDL_SetRenderDrawBlendMode(r_, mode_); }
  OpaqueFill(const OpaqueFill&) = delete;
  OpaqueFill& operator=(const OpaqueFill&) = delete;

 private:
  SDL_Renderer* r_;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
};

// The pixel rows the rectangle touches, cut to the output: a shape far off screen costs nothing.
void RowRange(SDL_Renderer* r, const SDL_FRect& rect, int& first, int& end) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(r, &w, &h) != 0) h = 16384;
  first = int(std::clamp(std::floor(rect.y), 0.0f, float(h)));
  end = int(std::clamp(std::ceil(rect.y + rect.h), 0.0f, float(h)));
}

// Rows of one colour at a time: consecutive rows of equal span merge into one rectangle.
void AddRow(std::vector<SDL_FRect>& rows, float x0, float x1, int row) {
  if (!rows.empty()) {
    SDL_FRect& last = rows.back();
    if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == float(row)) {
      last.h += 1.0f;
      return;
    }
  }
  rows.push_back(SDL_FRect{x0, float(row), x1 - x0, 1.0f});
}

// Drawn as pixel rows of filled rectangles rather than triangles: the software renderer
// blends every triangle through a scratch surface the size of its bounds, which made a fan of
// long thin triangles cost several times the shape's area. Rows are exact for the round parts
// and cost their own area. A gradient changes colour every few rows, too little to see.
void FillShaded(SDL_Renderer* r, const SDL_FRect& rect, float radius, SDL_Color top,
                SDL_Color bottom) {
  constexpr int Band = 3;
  const OpaqueFill opaque(r, top, bottom);
  const float rad = Radius(rect, radius);
  const bool flat = Same(top, bottom);
  int firstRow = 0;
  int endRow = 0;
  RowRange(r, rect, firstRow, endRow);
  if (endRow <= firstRow) return;
  std::vector<SDL_FRect> rows;
  for (int band = firstRow; band < endRow; band += flat ? endRow - firstRow : Band) {
    const int bandEnd = flat ? endRow : std::min(band + Band, endRow);
    rows.clear();
    for (int row = band; row < bandEnd; ++row) {
      float x0 = 0.0f;
      float x1 = 0.0f;
      if (RowSpan(rect, rad, float(row) + 0.5f, x0, x1)) AddRow(rows, x0, x1, row);
    }
    if (rows.empty()) continue;
    const float mid = (float(band) + float(bandEnd)) * 0.5f;
    SetColor(r, flat ? top : LerpColor(top, bottom, (mid - rect.y) / rect.h));
    SDL_RenderFillRectsF(r, rows.data(), int(rows.size()));
  }
}

}  // namespace

void FillRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius, SDL_Color color) {
  if (rect.w <= 0.0f || rect.h <= 0.0f || color.a == 0) return;
  FillShaded(r, rect, radius, color, color);
}

void FillRoundedRectGradient(SDL_Renderer* r, const SDL_FRect& rect, float radius, SDL_Color top,
                             SDL_Color bottom) {
  if (rect.w <= 0.0f || rect.h <= 0.0f || (top.a == 0 && bottom.a == 0)) return;
  FillShaded(r, rect, radius, top, bottom);
}

void StrokeRoundedRect(SDL_Renderer* r, const SDL_FRect& rect, float radius, float width,
                       SDL_Color color) {
  if (rect.w <= 0.0f || rect.h <= 0.0f || width <= 0.0f || color.a == 0) return;
  // The outer shape minus the inner one, row by row: at most two spans a row, never overlapping,
  // so a translucent ring blends evenly.
  const float w = std::min(width, std::min(rect.w, rect.h) * 0.5f);
  const float rad = Radius(rect, radius);
  const SDL_FRect inner = Inset(rect, w);
  const float innerRad = std::max(rad - w, 0.0f);
  std::vector<SDL_FRect> spans;
  int firstRow = 0;
  int endRow = 0;
  RowRange(r, rect, firstRow, endRow);
  for (int row = firstRow; row < endRow; ++row) {
    const float y = float(row) + 0.5f;
    float x0 = 0.0f;
    float x1 = 0.0f;
    if (!RowSpan(rect, rad, y, x0, x1)) continue;
    float i0 = 0.0f;
    float i1 = 0.0f;
    if (inner.w > 0.0f && inner.h > 0.0f && RowSpan(inner, innerRad, y, i0, i1)) {
      if (i0 > x0) spans.push_back(SDL_FRect{x0, float(row), i0 - x0, 1.0f});
      if (x1 > i1) spans.push_back(SDL_FRect{i1, float(row), x1 - i1, 1.0f});
    } else {
      spans.push_back(SDL_FRect{x0, float(row), x1 - x0, 1.0f});
    }
  }
  if (spans.empty()) return;
  SetColor(r, color);
  SDL_RenderFillRectsF(r, spans.data(), int(spans.size()));
}

void SoftShadow(SDL_Renderer* r, const SDL_FRect& rect, float radius, float spread, SDL_Color color,
                float visibleBody) {
  if (rect.w <= 0.0f || rect.h <= 0.0f || color.a == 0) return;
  if (visibleBody > 0.0f && visibleBody < std::min(rect.w, rect.h) * 0.5f) {
    StrokeRoundedRect(r, rect, radius, visibleBody, color);
  } else {
    FillRoundedRect(r, rect, radius, color);
  }
  if (spread <= 0.0f) return;
  const int n = Segments(radius + spread);
  SDL_Color clear = color;
  clear.a = 0;
  Ring(r, Outline(Inset(rect, -spread), radius + spread, n), clear, Outline(rect, radius, n),
       color);
}

void FillVerticalGradient(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color top, SDL_Color bottom) {
  if (rect.w <= 0.0f || rect.h <= 0.0f) return;
  FillShaded(r, rect, 0.0f, top, bottom);
}

}  // namespace engine::sdl
