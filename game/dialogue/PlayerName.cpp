/*
 * Turns typed text into a player name and judges it, working on UTF-8 bytes. Clean comes first;
 * Check measures its argument as it stands, so untrimmed spaces would count as characters.
 */
#include "game/dialogue/PlayerName.h"

namespace tolvarin {

std::string PlayerName::Clean(const std::string& typed) {
  std::string kept;
  kept.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto c = static_cast<unsigned char>(typed[i]);
    if (c < 0x20 || c == 0x7f) continue;
    if (c == '<' || c == '>' || c == '{' || c == '}') continue;
    // C1 controls and the line and paragraph separators, as UTF-8.
    if (c == 0xc2 && i + 1 < typed.size()) {
      // The bytes c2 85 are dropped as a pair, while c2 b7 (a middle dot) fails the range and is
      // kept.
      const auto n = static_cast<unsigned char>(typed[i + 1]);
      if (n >= 0x80 && n <= 0x9f) {
        ++i;
        continue;
      }
    }
    if (c == 0xe2 && i + 2 < typed.size() && static_cast<unsigned char>(typed[i + 1]) == 0x80) {
      const auto n = static_cast<unsigned char>(typed[i + 2]);
      if (n == 0xa8 || n == 0xa9) {
        i += 2;
        continue;
      }
    }
    kept.push_back(typed[i]);
  }
  auto isSpace = [](char c) { return c == ' '; };
  std::size_t begin = 0;
  std::size_t end = kept.size();
  // One space goes per pass, so both kinds may be mixed. A name of nothing but spaces ends with
  // begin equal to end and comes out empty.
  while (true) {
    if (begin < end && isSpace(kept[begin])) {
      ++begin;
    } else if (end - begin >= 3 && kept.compare(begin, 3, "\xe3\x80\x80") == 0) {
      begin += 3;  // the ideographic space
    } else {
      break;
    }
  }
  while (true) {
    if (end > begin && isSpace(kept[end - 1])) {
      --end;
    } else if (end - begin >= 3 && kept.compare(end - 3, 3, "\xe3\x80\x80") == 0) {
      end -= 3;
    } else {
      break;
    }
  }
  return kept.substr(begin, end - begin);
}

int PlayerName::CountCharacters(const std::string& text) {
  int count = 0;
  for (char c : text) {
    // Continuation bytes have the form 10xxxxxx and are skipped: "李a" is four bytes but two
    // characters.
    if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
  }
  return count;
}

std::string PlayerName::Check(const std::string& cleaned) {
  if (cleaned.empty()) return EmptyText;
  if (CountCharacters(cleaned) > MaxCharacters) return TooLongText;
  return {};
}

}  // namespace tolvarin
