/*
 * Computes MD5 digests of byte strings held whole in memory, as 16 raw bytes or as hex text.
 * Md5Digest runs each full 64-byte block through Transform, then the padded remainder, and writes
 * the state out. The state is local to the call and carries from block to block, so blocks must go
 * in input order. Md5Hex only formats that digest.
 */
#include "game/base/Md5.h"

#include <cstddef>

namespace tolvarin {
namespace {

// Per-round shift amounts and the sine-derived constants of RFC 1321, section 3.4.
constexpr std::uint32_t kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                      5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                      4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                      6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

std::uint32_t RotateLeft(std::uint32_t x, std::uint32_t n) {
  // n must stay within 1 to 31: at 0 the right shift would be by 32, which is undefined for a
  // 32-bit value. kShift holds 4 to 23.
  return (x << n) | (x >> (32 - n));
}

struct State {
  std::uint32_t A = 0x67452301;
  std::uint32_t B = 0xefcdab89;
  std::uint32_t C = 0x98badcfe;
  std::uint32_t D = 0x10325476;
};

void Transform(State& s, const std::uint8_t* block) {
  std::uint32_t m[16];
  for (int i = 0; i < 16; ++i) {
    // Words are little-endian whatever the machine.
    m[i] = static_cast<std::uint32_t>(block[i * 4]) |
           (static_cast<std::uint32_t>(block[i * 4 + 1]) << 8) |
           (static_cast<std::uint32_t>(block[i * 4 + 2]) << 16) |
           (static_cast<std::uint32_t>(block[i * 4 + 3]) << 24);
  }
  std::uint32_t a = s.A, b = s.B, c = s.C, d = s.D;
  for (std::uint32_t i = 0; i < 64; ++i) {
    std::uint32_t f = 0;
    std::uint32_t g = 0;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      // The factors 5, 3 and 7 are coprime with 16, so each group of 16 rounds reads every word of
      // the block once, in its own order: here 1, 6, 11, 0 and so on.
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    const std::uint32_t next = b + RotateLeft(a + f + kSine[i] + m[g], kShift[i]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  // Adding to the old state, rather than replacing it, chains this block to those before it.
  s.A += a;
  s.B += b;
  s.C += c;
  s.D += d;
}

}  // namespace

std::array<std::uint8_t, 16> Md5Digest(std::string_view bytes) {
  State s;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t done = 0;
  for (; size - done >= 64; done += 64)
    Transform(s, data + done);

  // Padding: a 1 bit, zeros up to 56 bytes modulo 64, then the bit length (little-endian).
  std::uint8_t tail[128] = {};
  const std::size_t rest = size - done;
  for (std::size_t i = 0; i < rest; ++i)
    tail[i] = data[done + i];
  tail[rest] = 0x80;
  // The 0x80 byte and the 8 length bytes need 9 bytes after the rest. With 55 left they just fill
  // one block; with 56 a second is needed. A size that is a multiple of 64 still gets one block of
  // padding alone.
  const std::size_t tailSize = rest < 56 ? 64 : 128;
  // Widened before multiplying, so the bit count doesn't wrap at 32 bits where size_t is that
  // narrow.
  const std::uint64_t bits = static_cast<std::uint64_t>(size) * 8u;
  for (int i = 0; i < 8; ++i)
    tail[tailSize - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  Transform(s, tail);
  if (tailSize == 128) Transform(s, tail + 64);

  std::array<std::uint8_t, 16> out{};
  const std::uint32_t words[4] = {s.A, s.B, s.C, s.D};
  for (int w = 0; w < 4; ++w) {
    for (int i = 0; i < 4; ++i)
      out[w * 4 + i] = static_cast<std::uint8_t>(words[w] >> (8 * i));
  }
  return out;
}

std::string Md5Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(32);
  for (std::uint8_t byte : Md5Digest(bytes)) {
    // High half first: 0x3f becomes "3f", and a small byte keeps its leading zero, so the text is
    // always 32 characters.
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

}  // namespace tolvarin
