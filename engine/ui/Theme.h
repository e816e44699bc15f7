#pragma once

#include <cstdint>

#include "engine/app/Color.h"

namespace engine::ui {

// The one visual language of every screen: colours, type sizes and shapes on the reference
// canvas. Widgets and the renderer take their looks from here, never from literals of their own.
struct Theme {
  static engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f);
  static engine::Color WithAlpha(engine::Color c, float alpha);
  // Channels mixed towards `other` by t (0 keeps `c`).
  static engine::Color Mix(engine::Color c, engine::Color other, float t);

  // Palette.
  static engine::Color Paper();      // panels
  static engine::Color PaperDeep();  // second panel tone, tracks, pressed controls
  static engine::Color Ink();        // text and borders
  static engine::Color Vermilion();  // actions and warnings
  static engine::Color Jade();       // confirmations and gains
  static engine::Color Gold();       // highlights

  // Type, in canvas units.
  static constexpr float TitleSize = 56.0f;
  static constexpr float BodySize = 32.0f;
  static constexpr float CaptionSize = 24.0f;
  static constexpr float LineHeight = 1.4f;

  // Shapes, in canvas units.
  static constexpr float PanelRadius = 12.0f;
  static constexpr float BorderWidth = 2.0f;
  static constexpr float BorderOpacity = 0.15f;
  static constexpr float ShadowOffset = 4.0f;
  static constexpr float ShadowSpread = 18.0f;
  static constexpr float ShadowOpacity = 0.14f;
  static constexpr float DisabledOpacity = 0.4f;
  static constexpr float HoverScale = 1.05f;
  static constexpr float HoverLift = 4.0f;
  static constexpr float PressedScale = 0.97f;
  static constexpr float CaretWidth = 3.0f;

  // Buttons by state.
  static engine::Color ButtonFill();
  static engine::Color ButtonHoverFill();
  static engine::Color ButtonPressedFill();
  static engine::Color ToggleOnFill();
  static engine::Color FieldFill();
  static engine::Color FocusBorder();
  static engine::Color PlaceholderText();
};

}  // namespace engine::ui
