#pragma once

namespace tolvarin {

struct NpcData;
enum class EquipType : int;

// The equipment bag in character mode, as the character screen's slots ask for it: the bag
// window ("InventoryEquipWindow") implements it. Ready once the opened bag can take the request.
class CharacterModeBag {
 public:
  static constexpr const char* WndName = "InventoryEquipWindow";

  virtual ~CharacterModeBag() = default;
  virtual bool IsReadyForSpecial() const { return true; }
  // Lists the pieces of that type for that person, tabs hidden.
  virtual void OpenWithSpecial(EquipType type, NpcData& person) = 0;
};

}  // namespace tolvarin
