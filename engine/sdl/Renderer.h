#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/app/Color.h"
#include "engine/app/Node.h"
#include "engine/sdl/GlyphCache.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TtfMetrics.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class Bar;
class Button;
class Image;
class InputField;
class Label;
class Panel;
}  // namespace engine::ui

namespace engine::sdl {

// Draws node trees onto an SDL renderer (a window's or a software one). Trees are drawn in draw
// order, depth first with later siblings on top; a second root drawn after the first sits above
// it (the host's overlay). The canvas is fitted to the output size with letterboxing; opacity
// multiplies down the tree and clipping widgets cut their subtrees. Pictures by path and glyphs
// are loaded once and kept; pictures from bytes are decoded once and kept while they are drawn.
class Renderer {
 public:
  struct Gradient {
    engine::Color Top;
    engine::Color Bottom;
  };
  // Paints the whole output before the trees (the scene's sky); it may change every frame.
  using BackgroundFn = std::function<Gradient()>;

  // `target` and `fonts` must outlive the renderer.
  Renderer(SDL_Renderer* target, const TtfMetrics& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void SetBackground(BackgroundFn background) { background_ = std::move(background); }

  // Clears the output, paints the background and draws `root`, then `overlay` when given.
  void Draw(const engine::Node& root, const engine::Node* overlay = nullptr);

  // The transform of the last frame drawn.
  const Letterbox& Transform() const { return box_; }
  // Where the caret of the focused text field was drawn (output pixels), for the IME's window.
  std::optional<SDL_Rect> TextInputRect() const { return caret_; }

 private:
  void DrawTree(const engine::Node& node, engine::ui::NodeFrame frame, float opacity,
                std::optional<SDL_Rect> clip);
  void DrawPanel(const engine::ui::Panel& panel, const engine::ui::NodeFrame& frame, float opacity);
  void DrawButton(const engine::ui::Button& button, const engine::ui::NodeFrame& frame,
                  float opacity);
  void DrawBar(const engine::ui::Bar& bar, const engine::ui::NodeFrame& frame, float opacity);
  void DrawImage(const engine::ui::Image& image, const engine::ui::NodeFrame& frame, float opacity);
  void DrawLabel(const engine::ui::Label& label, const engine::ui::NodeFrame& frame, float opacity);
  void DrawField(const engine::ui::InputField& field, const engine::ui::NodeFrame& frame,
                 float opacity, std::optional<SDL_Rect> clip);
  void PaintBackground();

  SDL_FRect PixelRect(const engine::ui::Rect& canvas) const;
  SDL_Texture* Picture(const std::string& path);
  SDL_Texture* EncodedPicture(const engine::ui::Image& image);
  void DropUndrawnEncoded();
  void SetClip(std::optional<SDL_Rect> clip);

  SDL_Renderer* target_;
  const TtfMetrics& fonts_;
  GlyphCache glyphs_;
  Letterbox box_;
  BackgroundFn background_;
  std::optional<SDL_Rect> caret_;
  std::unordered_map<std::string, TexturePtr> pictures_;  // null: missing, already logged
  struct Decoded {
    TexturePtr Texture;  // null: not decodable, already logged
    bool Drawn = false;  // drawn in the frame being drawn
  };
  std::unordered_map<std::uint64_t, Decoded> encoded_;  // by Image::EncodedKey
};

}  // namespace engine::sdl
