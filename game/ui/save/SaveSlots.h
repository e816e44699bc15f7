#pragma once

#include <string>
#include <vector>

namespace tolvarin {

// The slot list as the player sees it: the auto-save, the quick save, then the numbered slots.
struct SaveSlots {
  static constexpr const char* AutoSave = "自动存档";
  static constexpr const char* QuickSave = "快速存档";
  static constexpr int MaxSlot = 10;

  // The twelve save names in display order.
  static const std::vector<std::string>& Names();

  // What a slot shows. Damaged: the file exists but cannot be read as a save (the reason goes
  // to the developer log); such a slot can still be saved over.
  struct Summary {
    bool Exists = false;
    bool Damaged = false;
    std::string LevelText;
    std::string TimeText;
    std::string PlayTimeText;
    int PlayerId = 0;
  };
  // Reads the slot's file once; a file over the size cap is refused without being read.
  static Summary Read(const std::string& saveName);

  // "H小时M分S秒" of the seconds truncated to an integer; negative counts as 0.
  static std::string SecondToHour(double seconds);
  // A save stamp as "MM/dd HH:mm"; a stamp that does not parse is shown as it stands.
  static std::string SaveTimeText(const std::string& saveTime);

  static constexpr const char* DamagedText = "存档损坏";
  static constexpr const char* EmptyText = "无存档";
};

}  // namespace tolvarin
