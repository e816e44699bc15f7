/*
 * Converts bytes to Base64 text and back, three bytes to four six-bit symbols at a time. Both
 * directions gather a group into one 24-bit number and cut it up again with shifts. The encoder
 * looks symbols up in kAlphabet and the decoder reverses that through ValueOf, so the two must
 * keep the same order. The functions share no state.
 */
#include "game/base/Base64.h"

#include <cstdint>
#include <utility>

namespace tolvarin {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The position of c in kAlphabet, or -1. "=" also gives -1, so the decoder has to deal with
// padding before it calls this.
int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  // Rounded up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 symbols.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Going through uint8_t keeps a negative char from sign-extending over the bits of its
    // neighbours.
    const std::uint32_t n = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                            (static_cast<std::uint8_t>(bytes[i + 1]) << 8) |
                            static_cast<std::uint8_t>(bytes[i + 2]);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing bytes count as zero bits. "A" (0x41) gives n = 0x410000, so symbols 16 and 16,
    // then two pads: "QQ==".
    std::uint32_t n = static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 16;
    if (rest == 2) n |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1])) << 8;
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

bool Base64Decode(std::string_view text, std::string& out) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) symbols.push_back(c);
  }
  // Text that is empty or only white space passes with no groups, and decodes to an empty string
  // with true.
  if (symbols.size() % 4 != 0) return false;
  std::string bytes;
  bytes.reserve(symbols.size() / 4 * 3);
  for (std::size_t i = 0; i < symbols.size(); i += 4) {
    const bool last = i + 4 == symbols.size();
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = symbols[i + k];
      if (c == '=') {
        // Padding only at the end of the last group, in its last one or two places.
        if (!last || k < 2) return false;
        ++padding;
        v[k] = 0;
        continue;
      }
      // A symbol may not follow padding inside the group, as in "QQ=A".
      if (padding > 0) return false;
      v[k] = ValueOf(c);
      if (v[k] < 0) return false;
    }
    // The bits below the last whole byte must be zero: "QR==" is not another spelling of "QQ==".
    if ((padding == 2 && (v[1] & 0x0f) != 0) || (padding == 1 && (v[2] & 0x03) != 0)) {
      return false;
    }
    const std::uint32_t n =
        (static_cast<std::uint32_t>(v[0]) << 18) | (static_cast<std::uint32_t>(v[1]) << 12) |
        (static_cast<std::uint32_t>(v[2]) << 6) | static_cast<std::uint32_t>(v[3]);
    bytes.push_back(static_cast<char>((n >> 16) & 0xff));
    if (padding < 2) bytes.push_back(static_cast<char>((n >> 8) & 0xff));
    if (padding < 1) bytes.push_back(static_cast<char>(n & 0xff));
  }
  out = std::move(bytes);
  return true;
}

}  // namespace tolvarin
