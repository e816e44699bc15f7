#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/content/CheckContext.h"

namespace tolvarin {

// The checks of one kind of data file. Each kind of check is a step of its own, so a tool can
// run some kinds without the others (see CheckGroup); every step reports into the file it
// checks.
class FileChecker {
 public:
  virtual ~FileChecker() = default;

  // The kind of file, for tools and tests ("items", "people").
  virtual std::string_view Name() const = 0;
  // Each record alone: enum values, required members, unique keys, value ranges.
  virtual void Records(CheckContext& /*context*/) const {}
  // Names and ids that must lead to a record of another table.
  virtual void References(CheckContext& /*context*/) const {}
  // How records must be shaped to work together.
  virtual void Rules(CheckContext& /*context*/) const {}
  // Names, ids and features the game code relies on.
  virtual void Required(CheckContext& /*context*/) const {}
  // The counts are always recorded (for a summary); `asProblems` adds one problem per unmet
  // minimum and one per record that lacks the text a player reads.
  virtual void Counts(CheckContext& /*context*/, bool /*asProblems*/) const {}
};

// One checker per kind of data file, in the order their lines and counts come out.
const std::vector<std::unique_ptr<FileChecker>>& FileCheckers();

std::unique_ptr<FileChecker> MakeSceneChecker();
std::unique_ptr<FileChecker> MakeSceneObjectChecker();
std::unique_ptr<FileChecker> MakePeopleChecker();
std::unique_ptr<FileChecker> MakeCompanionChecker();
std::unique_ptr<FileChecker> MakeItemChecker();
std::unique_ptr<FileChecker> MakeEquipmentChecker();
std::unique_ptr<FileChecker> MakeSkillChecker();
std::unique_ptr<FileChecker> MakeArtChecker();
std::unique_ptr<FileChecker> MakeSpecialEffectChecker();
std::unique_ptr<FileChecker> MakeMissionChecker();
std::unique_ptr<FileChecker> MakeShopChecker();
std::unique_ptr<FileChecker> MakeTitleChecker();
std::unique_ptr<FileChecker> MakeScheduleChecker();
std::unique_ptr<FileChecker> MakeSmallTalkChecker();
std::unique_ptr<FileChecker> MakeRecipeChecker();
std::unique_ptr<FileChecker> MakeMinigameChecker();
std::unique_ptr<FileChecker> MakeDialogueChecker();
std::unique_ptr<FileChecker> MakeSourceChecker();
std::unique_ptr<FileChecker> MakeUseChecker();
std::unique_ptr<FileChecker> MakeBookChecker();

}  // namespace tolvarin
