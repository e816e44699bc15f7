#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvarin {

// The MD5 digest (RFC 1321) of a byte string. For checksums and keys only, never for secrets.
std::array<std::uint8_t, 16> Md5Digest(std::string_view bytes);
// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace tolvarin
