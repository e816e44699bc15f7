#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace tolvarin {

// The readable books: a text resource "Books/" + title in the content folder. A title that
// would lead out of the books folder ("../x", an absolute path) names no book.
struct BookTexts {
  static constexpr const char* Folder = "Books/";
  static constexpr std::size_t PageLength = 1000;  // characters (code points) per page

  // The resource path of a title, or none when the title would leave the folder.
  static std::optional<std::string> PathOf(std::string_view title);
  static bool Have(std::string_view title);
  static engine::Status Read(std::string_view title, std::string& out);

  // The text cut into pages of `perLen` code points, the last one holding what remains; an
  // empty text is one empty page. A broken UTF-8 byte counts as one character.
  static std::vector<std::string> Pages(std::string_view text, std::size_t perLen = PageLength);

  // What a typed page number asks for.
  enum class JumpKind { NotANumber, Invalid, TooLarge, Page };
  struct Jump {
    JumpKind Kind = JumpKind::NotANumber;
    int Page = 0;  // 1-based, for Kind == Page
  };
  // Whole numbers only (an optional sign, then digits); numbers too long for any page count
  // are too large, or invalid when negative.
  static Jump ParseJump(std::string_view text, int pageCount);

  // The book reader on that title, through the presenter; false without a screen.
  static bool Open(const std::string& title);
};

}  // namespace tolvarin
