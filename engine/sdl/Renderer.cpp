#include "engine/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Resources.h"
#include "engine/sdl/Shapes.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace engine::sdl {

using engine::ui::NodeFrame;
using engine::ui::Theme;

namespace {

Uint8 Channel(float v) {
  return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const engine::Color& c, float opacity = 1.0f) {
  return SDL_Color{Channel(c.R), Channel(c.G), Channel(c.B), Channel(c.A * opacity)};
}

std::optional<SDL_Rect> Intersect(std::optional<SDL_Rect> clip, const SDL_FRect& r) {
  const int x0 = int(std::floor(r.x));
  const int y0 = int(std::floor(r.y));
  const int x1 = int(std::ceil(r.x + r.w));
  const int y1 = int(std::ceil(r.y + r.h));
  SDL_Rect own{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  if (!clip) return own;
  SDL_Rect out{};
  if (!SDL_IntersectRect(&*clip, &own, &out)) out = SDL_Rect{own.x, own.y, 0, 0};
  return out;
}

// The frame scaled about its rectangle's centre by k and moved up by `lift` canvas units: the
// hover lift and press of buttons, applied to the whole button with its label.
NodeFrame Lifted(NodeFrame f, float k, float lift) {
  const engine::ui::Rect r = f.CanvasRect();
  const float cx = r.CentreX();
  const float cy = r.CentreY();
  f.OriginX = cx + k * (f.OriginX - cx);
  f.OriginY = cy + k * (f.OriginY - cy) + lift;
  f.ScaleX *= k;
  f.ScaleY *= k;
  return f;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const TtfMetrics& fonts)
    : target_(target), fonts_(fonts), glyphs_(target, fonts) {}

Renderer::~Renderer() = default;

SDL_FRect Renderer::PixelRect(const engine::ui::Rect& c) const {
  const float x0 = box_.PixelX(c.XMin);
  const float y0 = box_.PixelY(c.YMax);
  return SDL_FRect{x0, y0, box_.PixelX(c.XMax) - x0, box_.PixelY(c.YMin) - y0};
}

void Renderer::SetClip(std::optional<SDL_Rect> clip) {
  SDL_RenderSetClipRect(target_, clip ? &*clip : nullptr);
}

void Renderer::PaintBackground() {
  Gradient g{Theme::Paper(), Theme::PaperDeep()};
  if (background_) g = background_();
  const SDL_FRect all{0.0f, 0.0f, float(box_.OutputWidth), float(box_.OutputHeight)};
  FillVerticalGradient(target_, all, ToSdl(g.Top), ToSdl(g.Bottom));
}

void Renderer::Draw(const engine::Node& root, const engine::Node* overlay) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  box_ = Letterbox::Fit(w, h);
  caret_.reset();
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  const SDL_Color ink = ToSdl(Theme::Ink());
  SDL_SetRenderDrawColor(target_, ink.r, ink.g, ink.b, 255);
  SDL_RenderClear(target_);
  PaintBackground();
  DrawTree(root, engine::ui::CanvasFrame(), 1.0f, std::nullopt);
  if (overlay) DrawTree(*overlay, engine::ui::CanvasFrame(), 1.0f, std::nullopt);
  SDL_RenderSetClipRect(target_, nullptr);
  DropUndrawnEncoded();
}

void Renderer::DrawTree(const engine::Node& node, NodeFrame frame, float opacity,
                        std::optional<SDL_Rect> clip) {
  if (!node.ActiveSelf() || node.IsPendingDestroy()) return;
  opacity *= std::clamp(node.Opacity, 0.0f, 1.0f);
  if (!(opacity > 0.0f)) return;

  const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
  if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) {
    switch (button->CurrentState()) {
      case engine::ui::Button::State::Disabled:
        opacity *= Theme::DisabledOpacity;
        break;
      case engine::ui::Button::State::Hovered:
        frame = Lifted(frame, Theme::HoverScale, Theme::HoverLift);
        break;
      case engine::ui::Button::State::Pressed:
        frame = Lifted(frame, Theme::PressedScale, 0.0f);
        break;
      case engine::ui::Button::State::Normal:
        break;
    }
    DrawButton(*button, frame, opacity);
  } else if (const auto* panel = dynamic_cast<const engine::ui::Panel*>(&node)) {
    DrawPanel(*panel, frame, opacity);
  } else if (const auto* bar = dynamic_cast<const engine::ui::Bar*>(&node)) {
    DrawBar(*bar, frame, opacity);
  } else if (const auto* image = dynamic_cast<const engine::ui::Image*>(&node)) {
    DrawImage(*image, frame, opacity);
  } else if (const auto* label = dynamic_cast<const engine::ui::Label*>(&node)) {
    DrawLabel(*label, frame, opacity);
  } else if (const auto* field = dynamic_cast<const engine::ui::InputField*>(&node)) {
    DrawField(*field, frame, opacity, clip);
  }

  if (node.ChildCount() == 0) return;
  std::optional<SDL_Rect> childClip = clip;
  const bool clips = widget && widget->Clip;
  if (clips) {
    childClip = Intersect(clip, PixelRect(frame.CanvasRect()));
    SetClip(childClip);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const engine::Node& child = *node.ChildAt(i);
    DrawTree(child, engine::ui::ChildFrame(frame, child), opacity, childClip);
  }
  if (clips) SetClip(clip);
}

void Renderer::DrawPanel(const engine::ui::Panel& panel, const NodeFrame& frame, float opacity) {
  const SDL_FRect r = PixelRect(frame.CanvasRect());
  const float radius = panel.Radius * box_.Scale * std::abs(frame.ScaleY);
  if (panel.Shadow) {
    SDL_FRect s = r;
    s.y += Theme::ShadowOffset * box_.Scale;
    // Under an opaque panel only the rim of the shadow's body shows (it sits lower).
    const bool opaque =
        opacity >= 1.0f && panel.Fill.A >= 1.0f && (!panel.Gradient || panel.FillBottom.A >= 1.0f);
    const float rim = opaque ? Theme::ShadowOffset * box_.Scale + 2.0f : 0.0f;
    SoftShadow(target_, s, radius, Theme::ShadowSpread * box_.Scale,
               ToSdl(Theme::Ink(), Theme::ShadowOpacity * opacity * panel.Fill.A), rim);
  }
  if (panel.Gradient) {
    FillRoundedRectGradient(target_, r, radius, ToSdl(panel.Fill, opacity),
                            ToSdl(panel.FillBottom, opacity));
  } else {
    FillRoundedRect(target_, r, radius, ToSdl(panel.Fill, opacity));
  }
  if (panel.Border && panel.BorderWidth > 0.0f) {
    const float width = std::max(panel.BorderWidth * box_.Scale * std::abs(frame.ScaleY), 1.0f);
    StrokeRoundedRect(target_, r, radius, width, ToSdl(panel.BorderColor, opacity));
  }
}

void Renderer::DrawButton(const engine::ui::Button& button, const NodeFrame& frame, float opacity) {
  const SDL_FRect r = PixelRect(frame.CanvasRect());
  const float pill = std::min(r.w, r.h) * 0.5f;
  engine::Color fill = Theme::ButtonFill();
  switch (button.CurrentState()) {
    case engine::ui::Button::State::Hovered:
      fill = Theme::ButtonHoverFill();
      break;
    case engine::ui::Button::State::Pressed:
      fill = Theme::ButtonPressedFill();
      break;
    default:
      break;
  }
  const auto* toggle = dynamic_cast<const engine::ui::Toggle*>(&button);
  const float border = std::max(Theme::BorderWidth * box_.Scale, 1.0f);
  FillRoundedRect(target_, r, pill, ToSdl(fill, opacity));
  StrokeRoundedRect(target_, r, pill, border, ToSdl(Theme::Ink(), Theme::BorderOpacity * opacity));
  if (toggle) {
    // The state mark sits at the left end of the pill: a filled jade dot when on, a ring when off.
    const float d = r.h * 0.44f;
    const SDL_FRect dot{r.x + r.h * 0.5f - d * 0.5f, r.y + (r.h - d) * 0.5f, d, d};
    if (toggle->IsOn()) {
      FillRoundedRect(target_, dot, d * 0.5f, ToSdl(Theme::ToggleOnFill(), opacity));
    } else {
      StrokeRoundedRect(target_, dot, d * 0.5f, border * 1.5f, ToSdl(Theme::Ink(), 0.5f * opacity));
    }
  }
}

void Renderer::DrawBar(const engine::ui::Bar& bar, const NodeFrame& frame, float opacity) {
  const SDL_FRect r = PixelRect(frame.CanvasRect());
  const float radius = std::min(r.w, r.h) * 0.5f;
  FillRoundedRect(target_, r, radius, ToSdl(bar.BackColor, opacity));
  SDL_FRect f = r;
  if (bar.Vertical) {
    f.h = r.h * bar.Value();
    f.y = r.y + r.h - f.h;
  } else {
    f.w = r.w * bar.Value();
  }
  FillRoundedRect(target_, f, std::min(radius, std::min(f.w, f.h) * 0.5f),
                  ToSdl(bar.FillColor, opacity));
}

SDL_Texture* Renderer::Picture(const std::string& path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second.get();
  TexturePtr texture;
  if (auto file = engine::Resources::FindFile(path, engine::Resources::PictureExtensions())) {
    texture.reset(IMG_LoadTexture(target_, file->string().c_str()));
  }
  if (!texture) {
    // Once per process, not per renderer: every shot makes a renderer of its own.
    static std::set<std::string> reported;
    if (reported.insert(path).second) {
      engine::Log::Debug("picture not found or not decodable, skipped: " + path);
    }
  } else {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  SDL_Texture* raw = texture.get();
  pictures_.emplace(path, std::move(texture));
  return raw;
}

SDL_Texture* Renderer::EncodedPicture(const engine::ui::Image& image) {
  const std::uint64_t key = image.EncodedKey();
  auto it = encoded_.find(key);
  if (it == encoded_.end()) {
    it = encoded_.emplace(key, Decoded{}).first;
    const std::shared_ptr<const std::string> bytes = image.Encoded();
    // Only the two formats pictures come in: the bytes may come from a save, and no other
    // decoder should be handed them.
    const char* type = nullptr;
    if (bytes && engine::ui::Image::LooksLikePicture(*bytes)) {
      type = static_cast<unsigned char>((*bytes)[0]) == 0x89 ? "PNG" : "JPG";
    }
    std::string why = "neither PNG nor JPEG";
    if (type && bytes->size() <= std::size_t(INT32_MAX)) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
      if (rw) it->second.Texture.reset(IMG_LoadTextureTyped_RW(target_, rw, 1, type));
      why = SDL_GetError();
    }
    if (it->second.Texture) {
      SDL_SetTextureBlendMode(it->second.Texture.get(), SDL_BLENDMODE_BLEND);
    } else {
      // Once per set of bytes for the process: every shot makes a renderer of its own.
      static std::set<std::uint64_t> reported;
      if (reported.insert(key).second) {
        engine::Log::Debug("picture bytes of " + image.Name() +
                           " cannot be decoded, skipped: " + why);
      }
    }
  }
  it->second.Drawn = true;
  return it->second.Texture.get();
}

void Renderer::DropUndrawnEncoded() {
  // Bytes set anew give a new key: what was not drawn this frame is let go, so replaced
  // pictures do not pile up.
  std::erase_if(encoded_, [](const auto& entry) { return !entry.second.Drawn; });
  for (auto& [key, decoded] : encoded_)
    decoded.Drawn = false;
}

void Renderer::DrawImage(const engine::ui::Image& image, const NodeFrame& frame, float opacity) {
  SDL_Texture* texture = nullptr;
  if (image.HasEncoded()) {
    texture = EncodedPicture(image);
  } else if (!image.Path.empty()) {
    texture = Picture(image.Path);
  }
  if (!texture) return;
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const SDL_Color tint = ToSdl(image.Tint, opacity);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);

  // Uv counts from the picture's bottom-left, like the canvas.
  const auto& uv = image.Uv;
  const float sx = float(tw) * uv.U0;
  const float sy = float(th) * (1.0f - uv.V1);
  const float sw = float(tw) * (uv.U1 - uv.U0);
  const float sh = float(th) * (uv.V1 - uv.V0);
  SDL_FRect dst = PixelRect(frame.CanvasRect());
  if (image.PreserveAspect && sw > 0.0f && sh > 0.0f) {
    const float k = std::min(dst.w / sw, dst.h / sh);
    const float w = sw * k;
    const float h = sh * k;
    dst = SDL_FRect{dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
  }
  const auto& b = image.Slices;
  const bool sliced = b.Left > 0 || b.Right > 0 || b.Top > 0 || b.Bottom > 0;
  if (!sliced) {
    const SDL_Rect src{int(sx), int(sy), int(sw), int(sh)};
    SDL_RenderCopyExF(target_, texture, &src, &dst, -double(image.Rotation), nullptr,
                      SDL_FLIP_NONE);
    return;
  }
  // Nine-slice: corners keep their size (picture pixels as canvas units), edges and the middle
  // stretch.
  const float k = box_.Scale * std::abs(frame.ScaleX);
  const float srcX[4] = {sx, sx + b.Left, sx + sw - b.Right, sx + sw};
  const float srcY[4] = {sy, sy + b.Top, sy + sh - b.Bottom, sy + sh};
  const float dstX[4] = {dst.x, dst.x + b.Left * k, dst.x + dst.w - b.Right * k, dst.x + dst.w};
  const float dstY[4] = {dst.y, dst.y + b.Top * k, dst.y + dst.h - b.Bottom * k, dst.y + dst.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{int(srcX[col]), int(srcY[row]), int(srcX[col + 1] - srcX[col]),
                         int(srcY[row + 1] - srcY[row])};
      const SDL_FRect to{dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                         dstY[row + 1] - dstY[row]};
      if (src.w <= 0 || src.h <= 0 || to.w <= 0.0f || to.h <= 0.0f) continue;
      SDL_RenderCopyF(target_, texture, &src, &to);
    }
  }
}

void Renderer::DrawLabel(const engine::ui::Label& label, const NodeFrame& frame, float opacity) {
  if (label.Text().empty()) return;
  const engine::ui::TextLayout& layout = label.Layout(fonts_);
  const engine::ui::Rect local = frame.Local;
  const float scale = box_.Scale * std::abs(frame.ScaleY);
  for (const auto& g : layout.Glyphs) {
    const int px = int(std::lround(g.Size * scale));
    if (px < 1) continue;
    const Face face = TtfMetrics::FaceFor(g.Size, g.Bold);
    const GlyphCache::Glyph& glyph = glyphs_.Get(g.Codepoint, face, px, g.Italic);
    if (!glyph.Texture) continue;
    const float penX = box_.PixelX(frame.OriginX + frame.ScaleX * (local.XMin + g.X));
    const float base = box_.PixelY(frame.OriginY + frame.ScaleY * (local.YMax - g.Y));
    const SDL_Color c = ToSdl(g.Color, opacity);
    SDL_SetTextureColorMod(glyph.Texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyph.Texture.get(), c.a);
    const SDL_FRect dst{std::round(penX) + float(glyph.OffsetX),
                        std::round(base) - float(glyph.Ascent), float(glyph.Width),
                        float(glyph.Height)};
    SDL_RenderCopyF(target_, glyph.Texture.get(), nullptr, &dst);
  }
}

void Renderer::DrawField(const engine::ui::InputField& field, const NodeFrame& frame, float opacity,
                         std::optional<SDL_Rect> clip) {
  const engine::ui::Rect canvasBox = frame.CanvasRect();
  const SDL_FRect r = PixelRect(canvasBox);
  const float radius = Theme::PanelRadius * box_.Scale * std::abs(frame.ScaleY);
  const float border = std::max(Theme::BorderWidth * box_.Scale, 1.0f);
  FillRoundedRect(target_, r, radius, ToSdl(Theme::FieldFill(), opacity));
  if (field.Focused()) {
    StrokeRoundedRect(target_, r, radius, border * 1.5f, ToSdl(Theme::FocusBorder(), opacity));
  } else {
    StrokeRoundedRect(target_, r, radius, border,
                      ToSdl(Theme::Ink(), Theme::BorderOpacity * 2.0f * opacity));
  }

  const float localH = frame.Local.Height();
  const float padding = 16.0f;
  const float innerW = std::max(frame.Local.Width() - 2.0f * padding, 0.0f);
  const std::string display = field.DisplayText();
  const bool placeholder = display.empty() && !field.Focused();
  engine::ui::TextRun run;
  run.Text = placeholder ? field.Placeholder : display;
  run.Color = placeholder ? Theme::PlaceholderText() : Theme::Ink();
  engine::ui::TextLayoutOptions o;
  o.Size = std::min(Theme::BodySize, localH * 0.6f);
  o.Height = localH;
  o.Vertical = engine::ui::VAlign::Middle;
  o.Overflow = engine::ui::TextOverflow::NoWrap;
  const engine::ui::TextLayout layout =
      engine::ui::TextLayout::Build(std::span<const engine::ui::TextRun>(&run, 1), fonts_, o);

  // Where the caret stands in the drawn text: after the composition when there is one.
  const std::size_t selStart = std::min(field.Caret(), field.SelectionAnchor());
  const std::size_t compLen = engine::Text::Length(field.CompositionText());
  const std::size_t caretIndex = compLen > 0 ? selStart + compLen : field.Caret();
  auto penAt = [&](std::size_t index) {
    if (layout.Glyphs.empty()) return layout.Lines.empty() ? 0.0f : layout.Lines[0].X;
    if (index < layout.Glyphs.size()) return layout.Glyphs[index].X;
    const auto& last = layout.Glyphs.back();
    return last.X + last.Advance;
  };
  const float caretX = placeholder ? 0.0f : penAt(caretIndex);
  // Long text scrolls so that the caret stays in the box.
  const float shift = std::max(caretX - innerW, 0.0f);
  const float originX = frame.Local.XMin + padding - shift;
  const float scale = box_.Scale * std::abs(frame.ScaleY);

  const engine::ui::Rect inner{canvasBox.XMin + padding * frame.ScaleX, canvasBox.YMin,
                               canvasBox.XMax - padding * frame.ScaleX, canvasBox.YMax};
  const std::optional<SDL_Rect> textClip = Intersect(clip, PixelRect(inner));
  SetClip(textClip);
  auto toPixelX = [&](float localX) {
    return box_.PixelX(frame.OriginX + frame.ScaleX * (originX + localX));
  };
  auto toPixelY = [&](float fromTop) {
    return box_.PixelY(frame.OriginY + frame.ScaleY * (frame.Local.YMax - fromTop));
  };
  for (const auto& g : layout.Glyphs) {
    const int px = int(std::lround(g.Size * scale));
    if (px < 1) continue;
    const GlyphCache::Glyph& glyph =
        glyphs_.Get(g.Codepoint, TtfMetrics::FaceFor(g.Size, g.Bold), px, g.Italic);
    if (!glyph.Texture) continue;
    const SDL_Color c = ToSdl(g.Color, opacity);
    SDL_SetTextureColorMod(glyph.Texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyph.Texture.get(), c.a);
    const SDL_FRect dst{std::round(toPixelX(g.X)) + float(glyph.OffsetX),
                        std::round(toPixelY(g.Y)) - float(glyph.Ascent), float(glyph.Width),
                        float(glyph.Height)};
    SDL_RenderCopyF(target_, glyph.Texture.get(), nullptr, &dst);
  }
  const float lineTop = layout.Lines.empty() ? (localH - o.Size * 1.4f) * 0.5f : layout.Lines[0].Y;
  const float lineH = layout.Lines.empty() ? o.Size * 1.4f : layout.Lines[0].Height;
  const float baseline = layout.Lines.empty() ? lineTop + o.Size : layout.Lines[0].Baseline;
  const SDL_Color inkColor = ToSdl(Theme::Ink(), opacity);
  if (compLen > 0 && !placeholder) {
    const float x0 = toPixelX(penAt(selStart));
    const float x1 = toPixelX(penAt(selStart + compLen));
    const SDL_FRect underline{x0, toPixelY(baseline) + 2.0f * scale, x1 - x0,
                              std::max(2.0f * scale, 1.0f)};
    FillRoundedRect(target_, underline, 0.0f, inkColor);
  }
  if (field.Focused()) {
    const float x = toPixelX(caretX);
    const SDL_FRect caret{x, toPixelY(lineTop + lineH * 0.1f),
                          std::max(Theme::CaretWidth * scale, 1.0f), lineH * 0.8f * scale};
    FillRoundedRect(target_, caret, 0.0f, ToSdl(Theme::Vermilion(), opacity));
    caret_ = SDL_Rect{int(caret.x), int(caret.y), int(std::ceil(caret.w)), int(std::ceil(caret.h))};
  }
  SetClip(clip);
}

}  // namespace engine::sdl
