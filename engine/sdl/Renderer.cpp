/*
 * Turns canvas drawing calls into SDL calls on one target. Draw fits box_ to the output first,
 * since the conversions read it, then paints the background and lets PaintTree call back into the
 * painter methods, which scale shapes to pixels, look textures up in the caches and draw within
 * the last entry of clips_. Once both trees are done, decoded byte pictures that went unused are
 * freed. Presenting the finished picture is left to the caller.
 */
#include "engine/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/sdl/Shapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::sdl {

using engine::ui::Rect;
using engine::ui::Theme;

namespace {

// Clamped before the cast, so an out-of-range value cannot wrap around in eight bits; 0.5 becomes
// 128.
Uint8 Channel(float v) {
  return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const engine::Color& c, float opacity = 1.0f) {
  return SDL_Color{Channel(c.R), Channel(c.G), Channel(c.B), Channel(c.A * opacity)};
}

// Rounds outwards so that partly covered pixels stay inside: x 10.3 with width 5.2 covers 10 to
// 16, a width of 6.
SDL_Rect Covering(const SDL_FRect& r) {
  const int x0 = int(std::floor(r.x));
  const int y0 = int(std::floor(r.y));
  const int x1 = int(std::ceil(r.x + r.w));
  const int y1 = int(std::ceil(r.y + r.h));
  return SDL_Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const TtfMetrics& fonts)
    : target_(target), fonts_(fonts), glyphs_(target, fonts) {}

Renderer::~Renderer() = default;

// Opacity() scales alpha alone. The background goes through ToSdl directly and so is not faded by
// it.
SDL_Color Renderer::Sdl(const engine::Color& c) const {
  return ToSdl(c, Opacity());
}

// Canvas y runs up, so YMax gives the top edge in pixels. No node frame is applied here: the rect
// must already be in canvas units.
SDL_FRect Renderer::PixelRect(const Rect& c) const {
  const float x0 = box_.PixelX(c.XMin);
  const float y0 = box_.PixelY(c.YMax);
  return SDL_FRect{x0, y0, box_.PixelX(c.XMax) - x0, box_.PixelY(c.YMin) - y0};
}

Renderer::Gradient Renderer::Background() const {
  return background_ ? background_() : Gradient{Theme::Paper(), Theme::PaperDeep()};
}

// Covers the whole output, letterbox bars included, rather than just the canvas.
void Renderer::PaintBackground() {
  const Gradient g = Background();
  const SDL_FRect all{0.0f, 0.0f, float(box_.OutputWidth), float(box_.OutputHeight)};
  FillVerticalGradient(target_, all, ToSdl(g.Top), ToSdl(g.Bottom));
}

void Renderer::FitOutput() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  box_ = Letterbox::Fit(w, h);
}

void Renderer::Draw(const engine::Node& root, const engine::Node* overlay) {
  FitOutput();
  // Stays empty unless a widget calls SetTextCursor during this frame, so an old caret position is
  // not reported.
  caret_.reset();
  clips_.clear();
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  const SDL_Color ink = ToSdl(Theme::Ink());
  SDL_SetRenderDrawColor(target_, ink.r, ink.g, ink.b, 255);
  SDL_RenderClear(target_);
  PaintBackground();
  engine::ui::PaintTree(root, *this);
  if (overlay) engine::ui::PaintTree(*overlay, *this);
  // Drops any clip a tree left pushed, so it cannot cut what is drawn on the target next.
  clips_.clear();
  SDL_RenderSetClipRect(target_, nullptr);
  // Must follow the overlay too, or pictures used only there would be freed and decoded again
  // every frame.
  DropUndrawnEncoded();
}

// The last entry is already the intersection of those below it, so it alone is enough; a null
// rectangle turns clipping off.
void Renderer::ApplyClip() {
  SDL_RenderSetClipRect(target_, clips_.empty() ? nullptr : &clips_.back());
}

void Renderer::PushClip(const Rect& rect) {
  SDL_Rect clip = Covering(PixelRect(rect));
  if (!clips_.empty()) {
    SDL_Rect out{};
    // With no overlap an empty clip is still pushed: it hides the contents and gives the matching
    // PopClip an entry to remove.
    if (!SDL_IntersectRect(&clips_.back(), &clip, &out)) out = SDL_Rect{clip.x, clip.y, 0, 0};
    clip = out;
  }
  clips_.push_back(clip);
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Renderer::FillRect(const Rect& rect, engine::Color color) {
  // The namespace is spelled out because the bare name would find the member function, which takes
  // canvas units.
  engine::sdl::FillRoundedRect(target_, PixelRect(rect), 0.0f, Sdl(color));
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, engine::Color color) {
  engine::sdl::FillRoundedRect(target_, PixelRect(rect), radius * box_.Scale, Sdl(color));
}

void Renderer::FillRoundedRectGradient(const Rect& rect, float radius, engine::Color top,
                                       engine::Color bottom) {
  engine::sdl::FillRoundedRectGradient(target_, PixelRect(rect), radius * box_.Scale, Sdl(top),
                                       Sdl(bottom));
}

void Renderer::StrokeRoundedRect(const Rect& rect, float radius, float width, engine::Color color) {
  engine::sdl::StrokeRoundedRect(target_, PixelRect(rect), radius * box_.Scale, width * box_.Scale,
                                 Sdl(color));
}

void Renderer::SoftShadow(const Rect& rect, float radius, float spread, engine::Color color,
                          float visibleBody) {
  engine::sdl::SoftShadow(target_, PixelRect(rect), radius * box_.Scale, spread * box_.Scale,
                          Sdl(color), visibleBody * box_.Scale);
}

void Renderer::Line(float x0, float y0, float x1, float y1, float width, engine::Color color) {
  const SDL_Color c = Sdl(color);
  // Written as a negated comparison so that a NaN width is rejected as well.
  if (c.a == 0 || !(width > 0.0f)) return;
  const float half = width * 0.5f;
  // Straight lines are rows of pixels; only slanted ones need triangles.
  if (x0 == x1 || y0 == y1) {
    // Half the width is added across the line only, so its ends are not lengthened: (0,0) to
    // (100,0) at width 2 fills y -1 to 1. When both ends coincide, both tests hold and the result
    // is a square.
    const Rect r{
        std::min(x0, x1) - (x0 == x1 ? half : 0.0f), std::min(y0, y1) - (y0 == y1 ? half : 0.0f),
        std::max(x0, x1) + (x0 == x1 ? half : 0.0f), std::max(y0, y1) + (y0 == y1 ? half : 0.0f)};
    engine::sdl::FillRoundedRect(target_, PixelRect(r), 0.0f, c);
    return;
  }
  const float px0 = box_.PixelX(x0);
  const float py0 = box_.PixelY(y0);
  const float px1 = box_.PixelX(x1);
  const float py1 = box_.PixelY(y1);
  const float length = std::hypot(px1 - px0, py1 - py0);
  // Half the thickness, which is kept to at least one pixel: width 1 at scale 0.625 is raised to
  // 1, giving 0.5 on each side.
  const float w = std::max(width * box_.Scale, 1.0f) * 0.5f;
  // The direction turned by a right angle and scaled to w: a pixel step of (30, 40) has length 50,
  // so with w 1 the offset is (-0.8, 0.6).
  const float nx = -(py1 - py0) / length * w;
  const float ny = (px1 - px0) / length * w;
  const SDL_Vertex v[4] = {
      {{px0 + nx, py0 + ny}, c, {0.0f, 0.0f}},
      {{px1 + nx, py1 + ny}, c, {0.0f, 0.0f}},
      {{px1 - nx, py1 - ny}, c, {0.0f, 0.0f}},
      {{px0 - nx, py0 - ny}, c, {0.0f, 0.0f}},
  };
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(target_, nullptr, v, 4, indices, 6);
}

// A failed load is stored as null, so the disk is not searched again each frame; a file added
// later is not noticed by this renderer.
SDL_Texture* Renderer::Picture(std::string_view path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second.get();
  TexturePtr texture;
  if (auto file = engine::Resources::FindFile(path, engine::Resources::PictureExtensions())) {
    texture.reset(IMG_LoadTexture(target_, file->string().c_str()));
  }
  if (!texture) {
    // Once per process, not per renderer: every shot makes a renderer of its own.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(path)).second) {
      engine::Log::Debug("picture not found or not decodable, skipped: " + std::string(path));
    }
  } else {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  // Taken before the move empties `texture`; the pointer stays valid because the map entry then
  // owns the same texture.
  SDL_Texture* raw = texture.get();
  pictures_.emplace(std::string(path), std::move(texture));
  return raw;
}

// Looked up by Key alone, so different bytes must come with different keys. The entry is added
// before decoding, which makes a failure remembered too.
SDL_Texture* Renderer::EncodedPicture(const engine::ui::PictureSource& picture) {
  const std::uint64_t key = picture.Key;
  auto it = encoded_.find(key);
  if (it == encoded_.end()) {
    it = encoded_.emplace(key, Decoded{}).first;
    const std::string* bytes = picture.Bytes;
    // Only the two formats pictures come in: the bytes may come from a save, and no other
    // decoder should be handed them.
    const char* type = nullptr;
    if (bytes && engine::ui::Image::LooksLikePicture(*bytes)) {
      // A PNG signature starts with 0x89. The cast matters where char is signed, as the byte would
      // then compare as negative.
      type = static_cast<unsigned char>((*bytes)[0]) == 0x89 ? "PNG" : "JPG";
    }
    std::string why = "neither PNG nor JPEG";
    // SDL takes the length as an int, so larger data is not passed on.
    if (type && bytes->size() <= std::size_t(INT32_MAX)) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
      // The 1 hands `rw` to the loader, which closes it whether or not decoding succeeds.
      if (rw) it->second.Texture.reset(IMG_LoadTextureTyped_RW(target_, rw, 1, type));
      why = SDL_GetError();
    }
    if (it->second.Texture) {
      SDL_SetTextureBlendMode(it->second.Texture.get(), SDL_BLENDMODE_BLEND);
    } else {
      // Once per set of bytes for the process: every shot makes a renderer of its own.
      static std::set<std::uint64_t> reported;
      if (reported.insert(key).second) {
        engine::Log::Debug("picture bytes of " + std::string(picture.Owner) +
                           " cannot be decoded, skipped: " + why);
      }
    }
  }
  // Set for measuring as well as drawing, and for failed entries, so undecodable bytes in use are
  // not tried again each frame.
  it->second.Drawn = true;
  return it->second.Texture.get();
}

// Bytes win over a path when both are set; an empty path returns null without a lookup or a log
// line.
SDL_Texture* Renderer::Texture(const engine::ui::PictureSource& picture) {
  if (picture.Bytes) return EncodedPicture(picture);
  if (picture.Path.empty()) return nullptr;
  return Picture(picture.Path);
}

void Renderer::DropUndrawnEncoded() {
  // Bytes set anew give a new key: what was not drawn this frame is let go, so replaced
  // pictures do not pile up.
  std::erase_if(encoded_, [](const auto& entry) { return !entry.second.Drawn; });
  // Clears the marks of the survivors, so each must be used again before the next sweep to be
  // kept.
  for (auto& [key, decoded] : encoded_)
    decoded.Drawn = false;
}

// Measuring loads the texture into the cache, so the later draw reuses it.
std::optional<engine::ui::PictureSize> Renderer::MeasurePicture(
    const engine::ui::PictureSource& picture) {
  SDL_Texture* texture = Texture(picture);
  if (!texture) return std::nullopt;
  engine::ui::PictureSize size;
  SDL_QueryTexture(texture, nullptr, nullptr, &size.Width, &size.Height);
  return size;
}

void Renderer::DrawPicture(const engine::ui::PictureSource& picture,
                           const engine::ui::PictureRegion& region, const Rect& to, float rotation,
                           engine::Color tint) {
  SDL_Texture* texture = Texture(picture);
  if (!texture) return;
  // Fractions of a source pixel are cut off, so a region 0.9 pixels wide becomes 0 and draws
  // nothing.
  const SDL_Rect src{int(region.X), int(region.Y), int(region.Width), int(region.Height)};
  if (src.w <= 0 || src.h <= 0) return;
  const SDL_Color c = Sdl(tint);
  // The cached texture is shared by all its users, so the tint is set on each draw; otherwise the
  // previous one would carry over.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_FRect dst = PixelRect(to);
  if (rotation != 0.0f) {
    // SDL turns clockwise in degrees, hence the sign change; the null centre makes it turn about
    // the middle of `dst`.
    SDL_RenderCopyExF(target_, texture, &src, &dst, -double(rotation), nullptr, SDL_FLIP_NONE);
  } else {
    SDL_RenderCopyF(target_, texture, &src, &dst);
  }
}

void Renderer::DrawText(const engine::ui::TextLayout& layout, float left, float top) {
  const engine::ui::NodeFrame& frame = Frame();
  const float scale = box_.Scale * std::abs(frame.ScaleY);
  for (const auto& g : layout.Glyphs) {
    // Glyphs are fetched at their final pixel size instead of being stretched: size 24 at box
    // scale 0.625 and frame scale 1 asks for 15 pixels.
    const int px = int(std::lround(g.Size * scale));
    if (px < 1) continue;
    // Chosen from the layout size, not `px`, so resizing the window does not switch faces.
    const Face face = TtfMetrics::FaceFor(g.Size, g.Bold);
    const GlyphCache::Glyph& glyph = glyphs_.Get(g.Codepoint, face, px, g.Italic);
    if (!glyph.Texture) continue;
    // Glyph positions are local to the node, so its frame is applied before the letterbox. ScaleX
    // moves only the pen; the glyph's own size follows ScaleY.
    const float penX = box_.PixelX(frame.OriginX + frame.ScaleX * (left + g.X));
    const float base = box_.PixelY(frame.OriginY + frame.ScaleY * (top - g.Y));
    const SDL_Color c = Sdl(g.Color);
    SDL_SetTextureColorMod(glyph.Texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyph.Texture.get(), c.a);
    // The pen and baseline are rounded to whole pixels, as a fractional position could blur the
    // glyph.
    const SDL_FRect dst{std::round(penX) + float(glyph.OffsetX),
                        std::round(base) - float(glyph.Ascent), float(glyph.Width),
                        float(glyph.Height)};
    SDL_RenderCopyF(target_, glyph.Texture.get(), nullptr, &dst);
  }
}

// If called more than once in a frame, the last caret wins. Sizes round up, so a thin caret keeps
// at least one pixel.
void Renderer::SetTextCursor(const Rect& rect) {
  const SDL_FRect r = PixelRect(rect);
  caret_ = SDL_Rect{int(r.x), int(r.y), int(std::ceil(r.w)), int(std::ceil(r.h))};
}

}  // namespace engine::sdl
