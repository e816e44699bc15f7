// Content records: the first byte picks the data file, the rest is its text, read through the
// records' field lists as the game reads it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/ContentRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto kinds = tolvarin::fuzz::ContentRecordKinds();
  const auto& kind = kinds[data[0] % kinds.size()];
  kind.ReadWriteRead(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
