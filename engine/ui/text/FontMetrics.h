#pragma once

#include <atomic>
#include <cstdint>

namespace engine::ui {

// How wide and tall glyphs are, in canvas units, for a font at a size. The layout asks only this,
// so it runs the same with a real font backend or without a display.
class FontMetrics {
 public:
  FontMetrics() : id_(NextId()) {}
  virtual ~FontMetrics() = default;

  // The horizontal pen advance of the code point.
  virtual float Advance(char32_t cp, float size, bool bold) const = 0;
  // Distance between the baselines of consecutive lines.
  virtual float LineHeight(float size) const { return size * 1.4f; }
  // Height of the em box above the baseline (the rest of the em lies below it).
  virtual float Ascent(float size) const { return size * 0.8f; }

  // Unique per metrics object made, never reused, so a layout cached for one metrics is not
  // taken for another that happens to live at the same address later.
  std::uint64_t Id() const { return id_; }

 private:
  static std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }

  std::uint64_t id_;
};

}  // namespace engine::ui
