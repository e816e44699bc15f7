/*
 * Checks which picture path IconPaths picks for items, equipment, skills, places and people,
 * depending on which files exist. A case fills a new temporary content folder through Content,
 * asks IconPaths for a path, and compares it with the one expected. The answers are resource paths
 * without extension, found by trying candidates in a fixed order and ending at Icons/AAADefault.
 * The content folder is a global setting of engine::Resources, so the fixture saves it before a
 * test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "game/items/ItemBase.h"
#include "game/ui/icons/IconPaths.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {
namespace {

// Pictures in a temporary content folder; each case lists the files that exist.
class IconPathsTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = engine::Resources::ContentFolder(); }
  void TearDown() override { engine::Resources::SetContentFolder(previous_); }

  // A fresh content folder holding exactly these pictures (resource paths with extension).
  void Content(const std::vector<std::string>& files) {
    // A new folder for each case, so a picture left by the case before cannot satisfy this one.
    folder_ = std::make_unique<TempFolder>();
    engine::Resources::SetContentFolder(folder_->Path());
    for (const std::string& file : files) {
      const std::filesystem::path path = folder_->Path() / file;
      std::filesystem::create_directories(path.parent_path());
      // The bytes are not those of a real picture: the tests expect a path to be chosen because
      // the file exists, whatever is in it.
      std::ofstream(path) << "picture";
    }
  }

  // Kept as a member so the folder outlives the Content call. TearDown switches back to the
  // earlier folder before this member is destroyed.
  std::unique_ptr<TempFolder> folder_;
  std::filesystem::path previous_;
};

// The quality is passed as a plain number because it turns up as a digit in file names, such as
// AAABook2 for quality 2.
ItemBase MakeItem(const std::string& name, ItemType type, ItemSubType sub, int quality = 0) {
  ItemBase item;
  item.Name = name;
  item.ItemType = type;
  item.SubType = sub;
  item.Quality = static_cast<ObjectQuality>(quality);
  return item;
}

struct ItemCase {
  const char* Name;
  ItemBase Item;
  std::vector<std::string> Files;
  const char* Expected;
};

// Each sub-type has its own order of candidates. Skill and inner-art books look for the picture of
// what they teach, then for a shared one, and the skill book ignores a picture under its own item
// name. Other books, mission items and gems prefer their own picture and only then take the shared
// one. A battle certificate goes by quality even when a picture of its own exists.
TEST_F(IconPathsTest, ItemsFollowTheirSubTypesChain) {
  ItemBase gem = MakeItem("红宝石", ItemType::MATERIAL, ItemSubType::Gem);
  // The attribute in the effect's name picks the shared gem picture: 镶嵌攻击 leads to AAA宝石攻击. The
  // value 5 plays no part in the path.
  gem.Effect.push_back({"镶嵌攻击", "5"});
  // Many rows also hold a file that must lose, which proves the order and not just that a file is
  // found. The first rows show that Icons/AAADefault is returned even when no such file exists, so
  // callers cannot take the result as proof of a picture. The pet egg is cut after five
  // characters, not bytes: 小白狐狸蛋·稀有 becomes 小白狐狸蛋, which is 15 bytes in UTF-8.
  const std::vector<ItemCase> cases = {
      {"own picture",
       MakeItem("木头", ItemType::MATERIAL, ItemSubType::Null),
       {"Icons/Items/木头.png"},
       "Icons/Items/木头"},
      {"nothing at all",
       MakeItem("木头", ItemType::MATERIAL, ItemSubType::Null),
       {},
       "Icons/AAADefault"},
      {"default picture",
       MakeItem("木头", ItemType::MATERIAL, ItemSubType::Null),
       {"Icons/AAADefault.png"},
       "Icons/AAADefault"},
      {"skill book shows the skill",
       MakeItem("太极拳谱", ItemType::BOOK, ItemSubType::SkillBook),
       {"Icons/Skills/太极拳谱.png", "Icons/Items/太极拳谱.png", "Icons/Items/AAA武功.png"},
       "Icons/Skills/太极拳谱"},
      {"skill book without skill picture",
       MakeItem("太极拳谱", ItemType::BOOK, ItemSubType::SkillBook),
       {"Icons/Items/太极拳谱.png", "Icons/Items/AAA武功.png"},
       "Icons/Items/AAA武功"},
      {"skill book with nothing",
       MakeItem("太极拳谱", ItemType::BOOK, ItemSubType::SkillBook),
       {"Icons/Items/太极拳谱.png"},
       "Icons/AAADefault"},
      {"inner-art book",
       MakeItem("舒筋诀", ItemType::BOOK, ItemSubType::GongFaBook),
       {"Icons/GongFas/舒筋诀.jpg"},
       "Icons/GongFas/舒筋诀"},
      {"inner-art book fallback",
       MakeItem("舒筋诀", ItemType::BOOK, ItemSubType::GongFaBook),
       {"Icons/Items/AAA功法.png"},
       "Icons/Items/AAA功法"},
      {"other book keeps its own",
       MakeItem("菜谱", ItemType::BOOK, ItemSubType::CookBook, 2),
       {"Icons/Items/菜谱.png", "Icons/Items/AAABook2.png"},
       "Icons/Items/菜谱"},
      {"other book by quality",
       MakeItem("菜谱", ItemType::BOOK, ItemSubType::CookBook, 2),
       {"Icons/Items/AAABook1.png", "Icons/Items/AAABook2.png"},
       "Icons/Items/AAABook2"},
      {"battle certificate by quality",
       MakeItem("战斗证明", ItemType::OTHER, ItemSubType::BattleCertificate, 4),
       {"Icons/Items/战斗证明.png", "Icons/Items/AAA战斗证明4.png"},
       "Icons/Items/AAA战斗证明4"},
      {"idle card by its kind",
       MakeItem("高级钓鱼卡", ItemType::OTHER, ItemSubType::GuaJiCard),
       {"Icons/Items/钓鱼卡.png"},
       "Icons/Items/钓鱼卡"},
      {"idle card of another kind",
       MakeItem("神秘卡", ItemType::OTHER, ItemSubType::GuaJiCard),
       {"Icons/Items/神秘卡.png", "Icons/Items/钓鱼卡.png"},
       "Icons/Items/神秘卡"},
      {"pet egg by its first five characters",
       MakeItem("小白狐狸蛋·稀有", ItemType::OTHER, ItemSubType::PetEgg),
       {"Icons/Items/小白狐狸蛋.png"},
       "Icons/Items/小白狐狸蛋"},
      {"mission item",
       MakeItem("密信", ItemType::OTHER, ItemSubType::Mission),
       {"Icons/Items/AAA任务物品.png"},
       "Icons/Items/AAA任务物品"},
      {"mission item with its own",
       MakeItem("密信", ItemType::OTHER, ItemSubType::Mission),
       {"Icons/Items/密信.png", "Icons/Items/AAA任务物品.png"},
       "Icons/Items/密信"},
      {"gem by attribute", gem, {"Icons/Items/AAA宝石攻击.png"}, "Icons/Items/AAA宝石攻击"},
      {"gem with its own",
       gem,
       {"Icons/Items/红宝石.png", "Icons/Items/AAA宝石攻击.png"},
       "Icons/Items/红宝石"},
  };
  for (const ItemCase& c : cases) {
    // Must come before the lookup, which searches the folder that is current at that moment.
    Content(c.Files);
    EXPECT_EQ(IconPaths::Item(c.Item), c.Expected) << c.Name;
  }
}

struct FolderCase {
  const char* Name;
  // A function and not a ready string, because the lookup may only run once Content has laid out
  // the files of its case.
  std::function<std::string()> Resolve;
  std::vector<std::string> Files;
  const char* Expected;
};

TEST_F(IconPathsTest, OtherThingsFallBackWithinTheirFolderThenToTheDefault) {
  // Things fall back from their own picture to AADefault in their folder, then to
  // Icons/AAADefault; scenes try the backup name in between. A player's portrait goes by number,
  // so portrait 3 gives AAPlayer3 even if a picture with the player's name exists, and a missing
  // one goes straight to Icons/AAADefault without trying AAPlayer0. For others the number is
  // ignored. A character looks in Icons/Characters first and then follows the rule for people.
  // ByPath keeps a path that exists and otherwise gives the default.
  const std::vector<FolderCase> cases = {
      {"equip own",
       [] { return IconPaths::Equip("长剑"); },
       {"Icons/Equips/长剑.png", "Icons/Equips/AADefault.png"},
       "Icons/Equips/长剑"},
      {"equip folder default",
       [] { return IconPaths::Equip("长剑"); },
       {"Icons/Equips/AADefault.png"},
       "Icons/Equips/AADefault"},
      {"equip nothing", [] { return IconPaths::Equip("长剑"); }, {}, "Icons/AAADefault"},
      {"skill",
       [] { return IconPaths::Skill("太极拳"); },
       {"Icons/Skills/AADefault.png"},
       "Icons/Skills/AADefault"},
      {"inner art",
       [] { return IconPaths::GongFa("舒筋诀"); },
       {"Icons/GongFas/舒筋诀.png"},
       "Icons/GongFas/舒筋诀"},
      {"location",
       [] { return IconPaths::Location("图书馆"); },
       {"Icons/Locations/AADefault.png"},
       "Icons/Locations/AADefault"},
      {"object",
       [] { return IconPaths::Object("书架"); },
       {"Icons/Objects/书架.png"},
       "Icons/Objects/书架"},
      {"scene own",
       [] { return IconPaths::Scene("食堂", "校园"); },
       {"Icons/Scenes/食堂.png", "Icons/Scenes/校园.png"},
       "Icons/Scenes/食堂"},
      {"scene backup",
       [] { return IconPaths::Scene("食堂", "校园"); },
       {"Icons/Scenes/校园.png", "Icons/Scenes/AADefault.png"},
       "Icons/Scenes/校园"},
      {"scene default",
       [] { return IconPaths::Scene("食堂", "校园"); },
       {"Icons/Scenes/AADefault.png"},
       "Icons/Scenes/AADefault"},
      {"player portrait",
       [] { return IconPaths::Npc("张三", true, 3); },
       {"Icons/Npcs/AAPlayer3.png", "Icons/Npcs/张三.png"},
       "Icons/Npcs/AAPlayer3"},
      {"player portrait missing",
       [] { return IconPaths::Npc("张三", true, 3); },
       {"Icons/Npcs/AAPlayer0.png"},
       "Icons/AAADefault"},
      {"person by name",
       [] { return IconPaths::Npc("崔雪儿", false, 3); },
       {"Icons/Npcs/崔雪儿.png", "Icons/Npcs/AAPlayer3.png"},
       "Icons/Npcs/崔雪儿"},
      {"person default",
       [] { return IconPaths::Npc("崔雪儿", false, 0); },
       {"Icons/Npcs/AADefault.png"},
       "Icons/Npcs/AADefault"},
      {"character own",
       [] { return IconPaths::Character("崔雪儿", false, 0); },
       {"Icons/Characters/崔雪儿.png", "Icons/Npcs/崔雪儿.png"},
       "Icons/Characters/崔雪儿"},
      {"character by the people rule",
       [] { return IconPaths::Character("主角", true, 2); },
       {"Icons/Npcs/AAPlayer2.png"},
       "Icons/Npcs/AAPlayer2"},
      {"any path kept",
       [] { return IconPaths::ByPath("Icons/Story/开场"); },
       {"Icons/Story/开场.png"},
       "Icons/Story/开场"},
      {"any path missing",
       [] { return IconPaths::ByPath("Icons/Story/开场"); },
       {},
       "Icons/AAADefault"},
      {"item path of an unknown item",
       [] { return IconPaths::ByPath("Icons/Items/无名"); },
       {"Icons/Items/无名.png"},
       "Icons/Items/无名"},
  };
  for (const FolderCase& c : cases) {
    Content(c.Files);
    // Resolve is called here, after Content, so it sees this row's files and no others.
    EXPECT_EQ(c.Resolve(), c.Expected) << c.Name;
  }
}

TEST_F(IconPathsTest, UnsafePathsNeverResolve) {
  // With this picture present, the backslash spelling would be found if it were treated as a
  // separator, so the refusal is due to the form of the path and not to a missing file.
  Content({"Icons/AAADefault.png"});
  for (const char* path : {"../Icons/AAADefault", "/etc/passwd", "Icons\\AAADefault"}) {
    EXPECT_FALSE(IconPaths::Exists(path)) << path;
    // A refused path is not an error for the caller, who gets the default picture like for any
    // missing one.
    EXPECT_EQ(IconPaths::ByPath(path), "Icons/AAADefault") << path;
  }
}

}  // namespace
}  // namespace tolvarin::test
