# Instruments the whole tree for libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer;
# the fuzz targets of tests/fuzz then link libFuzzer's main with -fsanitize=fuzzer.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] TOLVARIN_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT TOLVARIN_HAVE_LIBFUZZER)
  message(FATAL_ERROR "TOLVARIN_FUZZ needs a compiler that links -fsanitize=fuzzer (clang with "
                      "its runtime: apt-get install clang libclang-rt-dev; CXX=clang++)")
endif()
if(TOLVARIN_SANITIZE)
  message(FATAL_ERROR "TOLVARIN_FUZZ brings its own sanitizers; leave TOLVARIN_SANITIZE off")
endif()
# clang 14 cannot assemble the function-type check's prologue data beside the coverage
# counters ("Cannot represent a difference across sections"), so that one check stays off.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
