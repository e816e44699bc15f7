// The text and encoding helpers on arbitrary bytes: colours, Base64, MD5, UTF-8, numbers.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/base/NumberText.h"
#include "engine/base/Text.h"
#include "engine/base/Utf8.h"
#include "engine/ui/text/ColorValue.h"
#include "game/base/Base64.h"
#include "game/base/ColorBuffer.h"
#include "game/base/Md5.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using tolvarin::fuzz::Require;

// A NaN channel fails both comparisons, so it counts as outside the range.
bool InUnit(const engine::Color& c) {
  auto unit = [](float v) { return v >= 0.0f && v <= 1.0f; };
  return unit(c.R) && unit(c.G) && unit(c.B) && unit(c.A);
}

void Colours(std::string_view text) {
  if (auto c = engine::ui::ParseColorValue(text)) Require(InUnit(*c), "parsed colours are 0..1");
  // The four channels start with different values, so a refusal that had already overwritten or
  // swapped some of them would show in the comparison with before.
  engine::Color color{0.25f, 0.5f, 0.75f, 1.0f};
  const engine::Color before = color;
  if (tolvarin::ColorBuffer::StringToColor(text, color)) {
    Require(InUnit(color), "hex colours are 0..1");
  } else {
    Require(color == before, "a refused colour leaves the target alone");
  }
}

void Base64(std::string_view bytes) {
  std::string decoded;
  Require(tolvarin::Base64Decode(tolvarin::Base64Encode(bytes), decoded) && decoded == bytes,
          "Base64 decodes what it encodes");
  // The marker text shows whether a refused decode touched its output; an empty string could not
  // reveal that it had been cleared.
  std::string out = "untouched";
  if (!tolvarin::Base64Decode(bytes, out)) Require(out == "untouched", "a refused text leaves out");
}

void Md5(std::string_view bytes) {
  const std::string hex = tolvarin::Md5Hex(bytes);
  Require(hex.size() == 32 && hex.find_first_not_of("0123456789abcdef") == std::string::npos,
          "an MD5 is 32 lower-case hex digits");
}

// Walks the text one decoding step at a time and compares the walk with the helpers that answer
// for the whole text. Sequence lengths of 1 and 3 make two points in four bytes; lengths of 1, 0,
// 0, 0 make four points and mark the text invalid.
void Utf8(std::string_view text) {
  bool valid = true;
  std::size_t points = 0;
  std::string again;
  // DecodeUtf8 advances pos itself, so the loop header counts only the points. The check that pos
  // has grown also keeps the loop from running forever.
  for (std::size_t pos = 0; pos < text.size(); ++points) {
    const std::size_t length = engine::Utf8SequenceLength(text, pos);
    if (length == 0) valid = false;
    const std::size_t start = pos;
    const char32_t cp = engine::DecodeUtf8(text, pos);
    Require(pos > start && pos - start <= 4, "decoding always moves on, by at most 4 bytes");
    // A length of 0 marks a bad sequence, which must cost exactly one byte so that decoding
    // resumes at the very next one.
    Require(length == 0 ? pos == start + 1 : pos == start + length,
            "decoding moves by the sequence length");
    again += engine::Text::FromCodePoint(cp);
  }
  Require(valid == engine::IsValidUtf8(text), "validity agrees with the sequence lengths");
  Require(engine::Text::Length(text) == points, "the length counts every step");
  if (valid) Require(again == text, "valid text re-encodes to itself");
  if (valid) {
    Require(engine::Text::Substring(text, 0) == text, "the whole substring is the text");
    std::string pages;
    for (const std::string& page : engine::Text::Pages(text, 7))
      pages += page;
    Require(pages == text, "the pages together are the text");
  }
  (void)engine::Text::Trim(text);
  (void)engine::Text::ToLowerAscii(text);
}

void Numbers(std::string_view text, const std::uint8_t* data, std::size_t size) {
  int value = 0;
  if (engine::NumberText::ParseInt32(text, value)) {
    int back = 0;
    // Values are compared, not texts, because to_string writes one plain form: if "+7" is
    // accepted, it comes back as "7".
    Require(engine::NumberText::ParseInt32(std::to_string(value), back) && back == value,
            "a parsed number parses back from its digits");
  }
  if (size >= 4) {
    float f = 0;
    // The first four bytes become the float's bit pattern, so NaN, infinities and tiny values all
    // occur. Copying them avoids reading a float through a byte pointer that may not be aligned.
    std::memcpy(&f, data, sizeof f);
    const std::string shortest = engine::NumberText::FloatText(f);
    // NaN is unequal even to itself, so the read-back holds for finite values only; the exponent
    // check below covers the others too.
    if (std::isfinite(f)) {
      Require(std::strtof(shortest.c_str(), nullptr) == f, "the shortest text reads back");
    }
    Require(shortest.find_first_of("eE") == std::string::npos, "no exponent");
    (void)engine::NumberText::Fixed(f, data[size - 1] % 8);
    (void)engine::NumberText::General(f);
  }
}

}  // namespace

// Every helper gets the same bytes, and empty input goes through as well; only the float part of
// Numbers needs a minimum size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Colours(text);
  Base64(text);
  Md5(text);
  Utf8(text);
  Numbers(text, data, size);
  return 0;
}
