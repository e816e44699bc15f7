#include "game/ui/icons/IconStyle.h"

#include <array>
#include <vector>

#include "engine/base/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/text/RichText.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

// Punctuation, symbols and spaces: never shown as a name's initial.
bool IsMark(char32_t cp) {
  if (cp < 0x80) {
    const bool alnum =
        (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    return !alnum;
  }
  return (cp >= 0x00A0 && cp <= 0x00BF) || cp == 0x00D7 || cp == 0x00F7 ||
         (cp >= 0x2000 && cp <= 0x206F) ||  // general punctuation
         (cp >= 0x2190 && cp <= 0x2BFF) ||  // arrows, shapes, symbols
         (cp >= 0x3000 && cp <= 0x303F) ||  // CJK symbols and punctuation
         cp == 0x30FB || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF0F) ||
         (cp >= 0xFF1A && cp <= 0xFF20) || (cp >= 0xFF3B && cp <= 0xFF40) ||
         (cp >= 0xFF5B && cp <= 0xFF65) || cp == 0xFFFD;
}

// Two-character surnames, so "欧阳锋" shows 欧阳 rather than half a surname.
constexpr std::array<std::string_view, 24> CompoundSurnames = {
    "欧阳", "司马", "上官", "诸葛", "东方", "慕容", "令狐", "皇甫", "公孙", "南宫", "独孤", "西门",
    "长孙", "宇文", "尉迟", "夏侯", "轩辕", "端木", "司徒", "呼延", "百里", "东郭", "澹台", "钟离"};

// What follows the first full-width or ASCII colon when something does: "图纸：铁剑" is 铁剑.
std::string WithoutPrefix(const std::string& text) {
  for (std::string_view colon : {std::string_view("："), std::string_view(":")}) {
    const std::size_t at = text.find(colon);
    if (at == std::string::npos) continue;
    std::string rest = engine::Text::Trim(std::string_view(text).substr(at + colon.size()));
    if (!rest.empty()) return rest;
  }
  return text;
}

}  // namespace

engine::Color IconStyle::KindColor(IconKind kind) {
  switch (kind) {
    case IconKind::Item:
      return Theme::Hex(0x9C7A45);  // ochre
    case IconKind::Equipment:
      return Theme::Hex(0x4D7590);  // steel blue
    case IconKind::Skill:
      return Theme::Hex(0xA4553F);  // rust
    case IconKind::GongFa:
      return Theme::Hex(0x3F7D68);  // jade
    case IconKind::Scene:
      return Theme::Hex(0x75844A);  // sage
    case IconKind::Object:
      return Theme::Hex(0x85597A);  // plum
    case IconKind::Person:
      return Theme::Hex(0x5C5A8E);  // indigo
  }
  return Theme::Hex(0x7A7066);
}

engine::Color IconStyle::TileColor(IconKind kind, std::string_view name) {
  // -1..1 from the hash: up to 9 % towards white or black.
  const float t = float(StableHash(name) % 2001u) / 1000.0f - 1.0f;
  const engine::Color base = KindColor(kind);
  if (t >= 0.0f) return Theme::Mix(base, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.09f * t);
  return Theme::Mix(base, engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, -0.09f * t);
}

engine::Color IconStyle::TileTop(engine::Color tile) {
  return Theme::Mix(tile, engine::Color{1.0f, 1.0f, 1.0f, tile.A}, 0.16f);
}

engine::Color IconStyle::TileBottom(engine::Color tile) {
  return Theme::Mix(tile, engine::Color{0.0f, 0.0f, 0.0f, tile.A}, 0.14f);
}

engine::Color IconStyle::LetterColor() {
  return Theme::Hex(0xFBF6EC);
}

std::string IconStyle::Initials(IconKind kind, std::string_view name) {
  const std::string plain = engine::ui::RichText::Parse(name).PlainText();
  const std::string text = WithoutPrefix(plain);
  if (kind == IconKind::Person) {
    for (std::string_view surname : CompoundSurnames) {
      if (engine::Text::StartsWith(text, surname) &&
          engine::Text::Length(text) > engine::Text::Length(surname)) {
        return std::string(surname);
      }
    }
  }
  const std::size_t want = kind == IconKind::Person ? 1 : 2;
  std::string out;
  std::size_t taken = 0;
  for (char32_t cp : engine::Text::CodePoints(text)) {
    if (IsMark(cp)) {
      if (taken > 0) break;  // the first word ended
      continue;
    }
    out += engine::Text::FromCodePoint(cp);
    if (++taken == want) break;
  }
  return out;
}

std::uint32_t IconStyle::StableHash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace tolvarin
