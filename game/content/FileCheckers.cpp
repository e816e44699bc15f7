/*
 * Builds one shared list with a checker for each kind of data file on the first call, and hands
 * out that same list on later calls.
 */
#include "game/content/FileChecker.h"

namespace tolvarin {

const std::vector<std::unique_ptr<FileChecker>>& FileCheckers() {
  // A local static is initialised once, even if several threads make the first call together.
  static const std::vector<std::unique_ptr<FileChecker>> checkers = [] {
    std::vector<std::unique_ptr<FileChecker>> list;
    // A unique_ptr cannot be copied out of an initializer list, so every checker is moved in by
    // push_back.
    list.push_back(MakeSceneChecker());
    list.push_back(MakeSceneObjectChecker());
    list.push_back(MakePeopleChecker());
    list.push_back(MakeCompanionChecker());
    list.push_back(MakeItemChecker());
    list.push_back(MakeEquipmentChecker());
    list.push_back(MakeSkillChecker());
    list.push_back(MakeArtChecker());
    list.push_back(MakeSpecialEffectChecker());
    list.push_back(MakeMissionChecker());
    list.push_back(MakeShopChecker());
    list.push_back(MakeTitleChecker());
    list.push_back(MakeScheduleChecker());
    list.push_back(MakeSmallTalkChecker());
    list.push_back(MakeRecipeChecker());
    list.push_back(MakeMinigameChecker());
    list.push_back(MakeDialogueChecker());
    list.push_back(MakeSourceChecker());
    list.push_back(MakeUseChecker());
    list.push_back(MakeBookChecker());
    return list;
  }();
  return checkers;
}

}  // namespace tolvarin
