/*
 * Locates and reads book texts, cuts them into pages and interprets a typed page number. Have and
 * Read both get their path from PathOf, so the check that a title stays inside the folder sits in
 * one place. Pages steps through the text with SequenceLength, which keeps a page break from
 * splitting a valid character. Open only forwards the title to the current presenter.
 */
#include "game/base/BookTexts.h"

#include "engine/io/Resources.h"
#include "game/base/GamePresenter.h"

namespace tolvarin {

std::optional<std::string> BookTexts::PathOf(std::string_view title) {
  std::string path = std::string(Folder) + std::string(title);
  // An empty title is refused on its own, since the joined path would be just the folder.
  if (title.empty() || !engine::Resources::IsSafeResourcePath(path)) return std::nullopt;
  return path;
}

bool BookTexts::Have(std::string_view title) {
  const std::optional<std::string> path = PathOf(title);
  return path && engine::Resources::Exists(*path, engine::Resources::TextExtensions());
}

engine::Status BookTexts::Read(std::string_view title, std::string& out) {
  const std::optional<std::string> path = PathOf(title);
  if (!path) {
    return engine::Status::Fail("book \"" + std::string(title) +
                                "\" is not a name inside the books folder");
  }
  return engine::Resources::ReadText(*path, out);
}

namespace {

// Bytes of the UTF-8 sequence that starts with `lead`; a stray byte is one.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = lead < 0xF0 ? 3 : 1;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  // A sequence cut short by the end of the text counts as a single byte, so the caller's position
  // never passes the end.
  if (at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::vector<std::string> BookTexts::Pages(std::string_view text, std::size_t perLen) {
  // The count below is compared after its increment, so 0 would never match and the text would
  // stay uncut.
  if (perLen == 0) perLen = PageLength;
  std::vector<std::string> pages;
  std::size_t start = 0;
  std::size_t at = 0;
  std::size_t count = 0;
  while (at < text.size()) {
    at += SequenceLength(text, at);
    if (++count == perLen) {
      pages.emplace_back(text.substr(start, at - start));
      start = at;
      count = 0;
    }
  }
  // A text ending exactly on a page boundary gets no empty extra page: 2000 characters at 1000
  // each make two.
  if (start < text.size() || pages.empty()) pages.emplace_back(text.substr(start));
  return pages;
}

BookTexts::Jump BookTexts::ParseJump(std::string_view text, int pageCount) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    negative = text[at] == '-';
    ++at;
  }
  if (at == text.size()) return {};
  long long value = 0;
  bool huge = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c < '0' || c > '9') return {};
    if (!huge) {
      value = value * 10 + (c - '0');
      // Past this bound digits are still checked but no longer added, so value cannot overflow and
      // "99999999999x" is still not a number.
      if (value > 1'000'000'000LL) huge = true;
    }
  }
  // "-0" passes this test and is caught as Invalid by the next check on value. With 12 pages, "+7"
  // gives page 7, "13" is TooLarge and "0" is Invalid.
  if (negative && (value != 0 || huge)) return {JumpKind::Invalid, 0};
  if (huge) return {JumpKind::TooLarge, 0};
  if (value <= 0) return {JumpKind::Invalid, 0};
  if (value > pageCount) return {JumpKind::TooLarge, 0};
  return {JumpKind::Page, static_cast<int>(value)};
}

bool BookTexts::Open(const std::string& title) {
  return GamePresenter::Current().OpenBook(title);
}

}  // namespace tolvarin
