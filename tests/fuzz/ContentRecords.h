#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tolvarin::fuzz {

// A record type of the content, read from text as the game reads its data file.
struct ContentRecordKind {
  const char* Resource;  // the data file it comes from ("SkillData", "Data/Cook")
  // Reads the text into the record; when that succeeds, what is written back must read again
  // and write the same text, and a deep copy must write it too.
  void (*ReadWriteRead)(std::string_view text);
};

// Every data file the game reads, each with its own reader; a fuzz input picks one by its
// first byte. InternalData's items come once more on their own.
std::span<const ContentRecordKind> ContentRecordKinds();

}  // namespace tolvarin::fuzz
