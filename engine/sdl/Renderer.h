#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/app/Color.h"
#include "engine/app/Node.h"
#include "engine/sdl/GlyphCache.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TtfMetrics.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Painter.h"

namespace engine::sdl {

// Draws node trees onto an SDL renderer (a window's or a software one): the painter that every
// widget paints itself with (engine::ui::PaintTree walks the tree). A second root drawn after the
// first sits above it (the host's overlay). The canvas is fitted to the output size with
// letterboxing. Pictures by path and glyphs are loaded once and kept; pictures from bytes are
// decoded once and kept while they are drawn.
class Renderer : public engine::ui::Painter {
 public:
  struct Gradient {
    engine::Color Top;
    engine::Color Bottom;
  };
  // Paints the whole output before the trees (the scene's sky); it may change every frame.
  using BackgroundFn = std::function<Gradient()>;

  // `target` and `fonts` must outlive the renderer.
  Renderer(SDL_Renderer* target, const TtfMetrics& fonts);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void SetBackground(BackgroundFn background) { background_ = std::move(background); }

  // Clears the output, paints the background and draws `root`, then `overlay` when given.
  void Draw(const engine::Node& root, const engine::Node* overlay = nullptr);
  // The background Draw would paint now.
  Gradient Background() const;
  // Fits the canvas to the output's size now (Draw does it too), so that measuring before a
  // Draw sees the pixel size the Draw will have.
  void FitOutput();

  // The transform of the last frame drawn.
  const Letterbox& Transform() const { return box_; }
  // Where the caret of the focused text field was drawn (output pixels), for the IME's window.
  std::optional<SDL_Rect> TextInputRect() const { return caret_; }

  // --- engine::ui::Painter, for the widgets being drawn ---
  float PixelsPerUnit() const override { return box_.Scale; }
  const engine::ui::FontMetrics& Metrics() const override { return fonts_; }
  void FillRect(const engine::ui::Rect& rect, engine::Color color) override;
  void FillRoundedRect(const engine::ui::Rect& rect, float radius, engine::Color color) override;
  void FillRoundedRectGradient(const engine::ui::Rect& rect, float radius, engine::Color top,
                               engine::Color bottom) override;
  void StrokeRoundedRect(const engine::ui::Rect& rect, float radius, float width,
                         engine::Color color) override;
  void SoftShadow(const engine::ui::Rect& rect, float radius, float spread, engine::Color color,
                  float visibleBody) override;
  void Line(float x0, float y0, float x1, float y1, float width, engine::Color color) override;
  std::optional<engine::ui::PictureSize> MeasurePicture(
      const engine::ui::PictureSource& picture) override;
  void DrawPicture(const engine::ui::PictureSource& picture,
                   const engine::ui::PictureRegion& region, const engine::ui::Rect& to,
                   float rotation, engine::Color tint) override;
  void DrawText(const engine::ui::TextLayout& layout, float left, float top) override;
  void PushClip(const engine::ui::Rect& rect) override;
  void PopClip() override;
  void SetTextCursor(const engine::ui::Rect& rect) override;

 private:
  void PaintBackground();
  SDL_Color Sdl(const engine::Color& c) const;
  SDL_FRect PixelRect(const engine::ui::Rect& canvas) const;
  SDL_Texture* Texture(const engine::ui::PictureSource& picture);
  SDL_Texture* Picture(std::string_view path);
  SDL_Texture* EncodedPicture(const engine::ui::PictureSource& picture);
  void DropUndrawnEncoded();
  void ApplyClip();

  SDL_Renderer* target_;
  const TtfMetrics& fonts_;
  GlyphCache glyphs_;
  Letterbox box_;
  BackgroundFn background_;
  std::optional<SDL_Rect> caret_;
  std::vector<SDL_Rect> clips_;  // the clip in force is the last one
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // By resource path; null: missing, already logged.
  std::unordered_map<std::string, TexturePtr, PathHash, std::equal_to<>> pictures_;
  struct Decoded {
    TexturePtr Texture;  // null: not decodable, already logged
    bool Drawn = false;  // drawn in the frame being drawn
  };
  std::unordered_map<std::uint64_t, Decoded> encoded_;  // by Image::EncodedKey
};

}  // namespace engine::sdl
