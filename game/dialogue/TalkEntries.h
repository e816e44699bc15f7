#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tolvarin {

class BookThief;
class DialogMgr;
struct NpcData;

// What the talk panel lends its entries: how a window opens, how the redeem code is asked
// for, the developer code (a setting) and the book-stealing counters of the running game.
struct TalkHost {
  std::function<void(const std::string&)> Open;
  // Asks for the code, then hands the typed text on.
  std::function<void(std::function<void(const std::string&)>)> AskCode;
  std::string DeveloperCode;
  BookThief* Thief = nullptr;
};

// One line of the talk panel: its text and what pressing it does.
struct TalkEntry {
  std::string Text;
  std::function<void()> Action;
  // The special missions' step talk keeps the panel open.
  bool KeepOpen = false;
};

// What the talk panel offers a person or object (an object is a record with Id −99), in the
// panel's order: mission talk, special topics, small talk, other talk; a lone
// "(没有可互动的内容……)" when there is nothing.
struct TalkEntries {
  static constexpr int ObjectId = -99;
  static constexpr std::size_t SlotCount = 10;
  static constexpr const char* NothingText = "(没有可互动的内容……)";
  static constexpr const char* SmallTalkText = "闲聊";

  // `opened` is how the panel shows a window for an entry (the trade window).
  static std::vector<TalkEntry> Build(const NpcData& person, DialogMgr& dialog,
                                      const TalkHost& host);
  static std::vector<TalkEntry> Build(const NpcData& person, DialogMgr& dialog,
                                      const std::function<void(const std::string&)>& opened) {
    return Build(person, dialog, TalkHost{opened, nullptr, "", nullptr});
  }
  // The person whose food bounty the player opened last (not saved).
  static std::string& MinYiShiNpcName();
  // The panel's ten slots: an entry takes the first free slot; with all ten in use the first
  // slot is cleared and reused, so the eleventh and later entries each replace the first.
  static std::vector<TalkEntry> Slots(std::vector<TalkEntry> entries);
  // Small talk: the person's own "-闲聊" conversation, else one of their lines.
  static void SmallTalk(const std::string& name, DialogMgr& dialog);
};

}  // namespace tolvarin
