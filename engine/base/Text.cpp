/*
 * Walks UTF-8 text one sequence at a time to count, cut and page it by code point, and adds
 * byte-wise helpers for case, search and trimming. The measuring functions step by SequenceLength,
 * which is at least 1, so their loops end on broken bytes too. Positions are not cached: each call
 * scans its text again.
 */
#include "engine/base/Text.h"

#include "engine/base/Regex.h"
#include "engine/base/Utf8.h"

namespace engine::Text {
namespace {

// Length in bytes of the character at s[i]; a byte that starts no valid sequence counts alone.
size_t SequenceLength(std::string_view s, size_t i) {
  const size_t len = Utf8SequenceLength(s, i);
  return len == 0 ? 1 : len;
}

// Byte offset of code point `index` (s.size() when past the end).
size_t ByteOffset(std::string_view s, size_t index) {
  size_t pos = 0;
  // A sequence never reaches past the end of s, so pos stops at s.size() at most and is a valid
  // substr start. In "a中b", index 2 gives 1 + 3 = 4.
  while (index > 0 && pos < s.size()) {
    pos += SequenceLength(s, pos);
    --index;
  }
  return pos;
}

bool IsAsciiSpace(unsigned char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Bytes of the white space ending (or starting) here, 0 when none.
size_t SpaceAtStart(std::string_view s) {
  if (s.empty()) return 0;
  if (IsAsciiSpace(static_cast<unsigned char>(s[0]))) return 1;
  if (s.starts_with("\xC2\xA0")) return 2;
  if (s.starts_with("\xE3\x80\x80")) return 3;
  return 0;
}

size_t SpaceAtEnd(std::string_view s) {
  if (s.empty()) return 0;
  if (IsAsciiSpace(static_cast<unsigned char>(s.back()))) return 1;
  // Both bytes must match, since 0xA0 alone also ends other characters, such as U+00E0 (C3 A0).
  if (s.ends_with("\xC2\xA0")) return 2;
  if (s.ends_with("\xE3\x80\x80")) return 3;
  return 0;
}

}  // namespace

size_t Length(std::string_view s) {
  size_t count = 0;
  for (size_t pos = 0; pos < s.size(); pos += SequenceLength(s, pos))
    ++count;
  return count;
}

std::string Substring(std::string_view s, size_t start, size_t count) {
  const size_t from = ByteOffset(s, start);
  // Measured on the rest of the text, so the default SIZE_MAX simply stops at the end and no start
  // + count sum can overflow.
  const size_t to = from + ByteOffset(s.substr(from), count);
  return std::string(s.substr(from, to - from));
}

std::vector<std::string> Pages(std::string_view s, size_t size) {
  std::vector<std::string> pages;
  // A size of 0 would give empty pages and the loop would never advance.
  if (size == 0) size = 1;
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t length = ByteOffset(s.substr(pos), size);
    pages.emplace_back(s.substr(pos, length));
    pos += length;
  }
  return pages;
}

std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> cps;
  for (size_t pos = 0; pos < s.size();)
    cps.push_back(DecodeUtf8(s, pos));
  return cps;
}

std::string FromCodePoint(char32_t cp) {
  std::string out;
  // Surrogates and values above U+10FFFF have no UTF-8 form, so the branches below see only
  // encodable values.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+4E2D splits into 4, 0x38 and 0x2D, giving the bytes E4 B8 AD.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    // Bytes of multi-byte characters lie outside A to Z, so they pass through unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool Contains(std::string_view s, std::string_view part) {
  // An empty part is found at position 0, so the answer is then true.
  return s.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  return Regex::ReplaceAll(s, from, to);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.starts_with(prefix);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.ends_with(suffix);
}

std::string Trim(std::string_view s) {
  // Takes off one space of 1 to 3 bytes per pass, so mixed runs go too. Text of nothing but spaces
  // is already empty before the second loop.
  while (size_t n = SpaceAtStart(s))
    s.remove_prefix(n);
  while (size_t n = SpaceAtEnd(s))
    s.remove_suffix(n);
  return std::string(s);
}

}  // namespace engine::Text
