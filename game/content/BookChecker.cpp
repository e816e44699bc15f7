#include <string>

#include "game/base/BookTexts.h"
#include "game/content/CheckTables.h"
#include "game/content/CheckText.h"
#include "game/content/FileChecker.h"
#include "game/items/ItemBase.h"

// Books/: the text of every readable book (a book item of no sub-type).
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::InternalData;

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
      std::string text;
      if (!BookTexts::Have(item.Name) || !BookTexts::Read(item.Name, text)) {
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
