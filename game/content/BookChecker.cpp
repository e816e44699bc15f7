/*
 * Checks that each book item without a sub-type has a text in the checked folder, and that this
 * text is free of markup. The item's name leads to a resource path, the path to a file, and the
 * file's content to the markup test.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include "game/base/BookTexts.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"
#include "game/items/ItemBase.h"

// Books/: the text of every readable book (a book item of no sub-type).
namespace tolvarin {
namespace {

using namespace check;

// Problems are filed under the items' file, where the book is declared, not under its text.
constexpr auto kFile = ContentFileId::InternalData;

// The first text file of the resource in the checked folder.
bool ReadText(const ContentSet& content, const std::string& resource, std::string& out) {
  // The first extension with an existing file decides: if that file cannot be read the result is
  // false, and later extensions are not tried.
  for (const std::string& extension : engine::Resources::TextExtensions()) {
    const std::filesystem::path file = content.Folder() / (resource + extension);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
      return engine::Files::ReadText(file, out).IsOk();
  }
  return false;
}

class BookChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "books"; }

  void References(CheckContext& c) const override {
    const auto& items = c.Data().Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemBase& item = items[i];
      if (item.ItemType != ItemType::BOOK || item.SubType != ItemSubType::Null) continue;
      const std::string label = ContentSet::Label(item.Name, i);
      const std::string at = At("Items", i) + ".Name";
      const std::optional<std::string> path = BookTexts::PathOf(item.Name);
      std::string text;
      // The order counts: the path must exist before it is dereferenced, and ReadText comes last
      // because it fills `text` for the markup test below.
      if (!path || !c.Content().HasText(*path) || !ReadText(c.Content(), *path, text)) {
        c.Problem(kFile, label, at,
                  "a readable book needs its text " + Quoted(BookTexts::Folder + item.Name));
        continue;
      }
      // The reader shows pages as they stand; a tag would read as text.
      if (text.find_first_of("<{") != std::string::npos) {
        c.Problem(kFile, label, at,
                  "the text " + Quoted(BookTexts::Folder + item.Name) +
                      " has markup ('<' or '{'); books are plain text");
      }
    }
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeBookChecker() {
  return std::make_unique<BookChecker>();
}

}  // namespace tolvarin
