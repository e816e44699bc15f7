/*
 * Builds the theme's colours from a few hex palette entries; the control colours are derived from
 * those, so changing a palette entry carries through to them.
 */
#include "engine/ui/Theme.h"

namespace engine::ui {

// Takes 0xRRGGBB and ignores higher bits: the 0x3D in 0x3D7A5E gives red 61 / 255, about 0.24.
engine::Color Theme::Hex(std::uint32_t rgb, float alpha) {
  return engine::Color{float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
                       float(rgb & 0xFF) / 255.0f, alpha};
}

// Replaces the alpha rather than multiplying it.
engine::Color Theme::WithAlpha(engine::Color c, float alpha) {
  c.A = alpha;
  return c;
}

// Alpha is mixed as well, and t is not clamped, so values outside 0 to 1 overshoot.
engine::Color Theme::Mix(engine::Color c, engine::Color other, float t) {
  return engine::Color{c.R + (other.R - c.R) * t, c.G + (other.G - c.G) * t,
                       c.B + (other.B - c.B) * t, c.A + (other.A - c.A) * t};
}

engine::Color Theme::Paper() {
  return Hex(0xF4ECDD);
}
engine::Color Theme::PaperDeep() {
  return Hex(0xE8DCC4);
}
engine::Color Theme::Ink() {
  return Hex(0x2A2623);
}
engine::Color Theme::Vermilion() {
  return Hex(0xB8412F);
}
engine::Color Theme::Jade() {
  return Hex(0x3D7A5E);
}
engine::Color Theme::Gold() {
  return Hex(0xB8893A);
}

engine::Color Theme::ButtonFill() {
  return PaperDeep();
}
engine::Color Theme::ButtonHoverFill() {
  // Red goes a quarter of the way from 232 to 184, giving 220.
  return Mix(PaperDeep(), Gold(), 0.25f);
}
engine::Color Theme::ButtonPressedFill() {
  return Mix(PaperDeep(), Ink(), 0.15f);
}
engine::Color Theme::ToggleOnFill() {
  return Jade();
}
engine::Color Theme::FieldFill() {
  return Paper();
}
engine::Color Theme::FocusBorder() {
  return Vermilion();
}
engine::Color Theme::PlaceholderText() {
  return WithAlpha(Ink(), 0.45f);
}

}  // namespace engine::ui
