#pragma once

namespace tolvarin {

struct NpcData;

// The person a screen shows. A party member is held by its place in the party, so the screen
// still finds it after the party grew (and its records moved); anyone else by address.
class PersonRef {
 public:
  void Set(NpcData& person);
  void Reset() { index_ = -1, other_ = nullptr; }
  bool IsSet() const { return index_ >= 0 || other_ != nullptr; }
  // The person, or the player when none was set (null without a running game).
  NpcData* Get() const;
  int PartyIndex() const { return index_; }

 private:
  int index_ = -1;
  NpcData* other_ = nullptr;
};

}  // namespace tolvarin
