/*
 * Exercises learning recipes and crafting from them. Learning adds names to one list per craft in
 * the session and reports whether anything was new. Crafting is a timed run: Start checks the
 * materials and takes the first, Step moves the run on by the time passed, and Finish carries out
 * what remains. Materials and products move through the shared backpack, and callbacks tell of a
 * material taken, the product and the end. The product is found by the part of the recipe name
 * after the colon, so catalogue and recipe names have to agree.
 */
#include "game/activities/MixCraft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/activities/MixManager.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

ItemBase Item(int id, const std::string& name) {
  ItemBase item;
  item.Id = id;
  item.Name = name;
  return item;
}

MixData Recipe(const std::string& name, std::vector<StringToInt> materials,
               ObjectQuality min = ObjectQuality::NORMAL,
               ObjectQuality max = ObjectQuality::NORMAL) {
  MixData recipe;
  recipe.Name = name;
  recipe.Data = std::move(materials);
  recipe.MinQuality = min;
  recipe.MaxQuality = max;
  return recipe;
}

class MixCraftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    GameMgr::InData().Items = {Item(1, "鸡蛋"),         Item(2, "面粉"),
                               Item(3, "野菜"),         Item(4, "槐花饼"),
                               Item(5, "食谱：槐花饼"), Item(6, "图纸：江湖套装"),
                               Item(7, "铁矿石"),       Item(8, "图纸：铁剑")};
    // The drawing's product 铁剑 is an equipment entry, not an item, so a Make run needs this list
    // filled as well.
    EquipmentBase sword;
    sword.Id = 20;
    sword.Name = "铁剑";
    GameMgr::InData().Equips = {sword};
    CompanionData player;
    player.Npc.Name = "林青";
    GameMgr::RtData().Companion.push_back(player);
  }
  void TearDown() override { MessageHelper::Reset(); }

  static int Held(const std::string& name) { return InventoryMgr::GetItemNum(name); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }
  static const ItemBase& Book(const std::string& name) { return *InventoryMgr::GetItem(name); }

  test::BareSession game;
};

TEST_F(MixCraftTest, LearningANewRecipeAppendsItAndAKnownOneKeepsTheItem) {
  const ItemBase& book = Book("食谱：槐花饼");
  EXPECT_TRUE(MixManager::AddCook(book));
  EXPECT_EQ(GameMgr::RtData().Cooks, std::vector<std::string>{"食谱：槐花饼"});
  EXPECT_EQ(Lines().back(), "学会" + book.ColorName());
  EXPECT_FALSE(MixManager::AddCook(book));
  EXPECT_EQ(GameMgr::RtData().Cooks, std::vector<std::string>{"食谱：槐花饼"});
  EXPECT_EQ(Lines().back(), book.ColorName() + "已经学会了！");
  // Each craft keeps its own list.
  EXPECT_TRUE(MixManager::AddMedicine(book));
  EXPECT_EQ(GameMgr::RtData().Medicines.size(), 1u);
}

TEST_F(MixCraftTest, ASuitDrawingTeachesItsThreePiecesOnce) {
  const ItemBase& suit = Book("图纸：江湖套装");
  EXPECT_TRUE(MixManager::AddMake(suit, true));
  // The pieces replace the suit: 套装 gives way to 衣, 鞋 and 饰品, and the suit's own name isn't
  // stored. A second attempt therefore has to be recognised from the pieces.
  EXPECT_EQ(GameMgr::RtData().Makes,
            (std::vector<std::string>{"图纸：江湖衣", "图纸：江湖鞋", "图纸：江湖饰品"}));
  EXPECT_FALSE(MixManager::AddMake(suit, true));
  EXPECT_EQ(GameMgr::RtData().Makes.size(), 3u);
  EXPECT_EQ(Lines().back(), suit.ColorName() + "已经学会了！");
}

TEST_F(MixCraftTest, LearningFromAnItemFollowsItsEffect) {
  struct Case {
    const char* key;
    const char* value;
    std::vector<std::string>* list;
    std::size_t learned;
  };
  auto& rt = GameMgr::RtData();
  const Case cases[] = {
      {"学习食谱", "", &rt.Cooks, 1},
      {"学习配方", "", &rt.Medicines, 1},
      {"学习图纸", "", &rt.Makes, 1},
      {"学习图纸", "1", &rt.Makes, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + c.value);
    // Two of the rows share the Makes list, so it must start empty. Clearing keeps the vectors
    // themselves in place, and the pointers in the table stay valid.
    rt.Cooks.clear();
    rt.Medicines.clear();
    rt.Makes.clear();
    ItemBase book = Item(9, "图纸：江湖套装");
    book.Effect = {{c.key, c.value}};
    EXPECT_TRUE(MixManager::LearnFromItem(book));
    EXPECT_EQ(c.list->size(), c.learned);
    EXPECT_FALSE(MixManager::LearnFromItem(book)) << "a second use keeps the item";
  }
  EXPECT_FALSE(MixManager::LearnFromItem(Item(10, "鸡蛋")));
}

// Three materials are taken at 0, 0.25 and 0.5 s; the product comes at 0.95 s and the run ends
// 0.75 s later.
TEST_F(MixCraftTest, CookingSequenceTakesEachMaterialInTurnThenGivesTheProduct) {
  InventoryMgr::AddItem("鸡蛋", 2, false);
  InventoryMgr::AddItem("面粉", 1, false);
  InventoryMgr::AddItem("野菜", 3, false);
  const MixData recipe = Recipe("食谱：槐花饼", {{"鸡蛋", 2}, {"面粉", 1}, {"野菜", 3}});
  MixCraft craft;
  std::vector<std::string> taken;
  craft.OnMaterialTaken = [&](std::size_t, const std::string& name) { taken.push_back(name); };
  int products = 0;
  craft.OnProduct = [&] { ++products; };
  ASSERT_TRUE(craft.Start(MixKind::Cook, recipe, "林青"));
  struct Mark {
    float at;
    std::size_t taken;
    int product;
    bool running;
  };
  // The marks sit around the moments of change: at 0.2 s one material is taken, at 0.25 s two. The
  // product follows the last material by 0.45 s, so 2 x 0.25 + 0.45 = 0.95, and 0.95 + 0.75 = 1.7
  // ends the run.
  const Mark marks[] = {{0.0f, 1, 0, true},  {0.2f, 1, 0, true},  {0.25f, 2, 0, true},
                        {0.45f, 2, 0, true}, {0.5f, 3, 0, true},  {0.9f, 3, 0, true},
                        {0.95f, 3, 1, true}, {1.65f, 3, 1, true}, {1.7f, 3, 1, false}};
  float now = 0.0f;
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.at);
    // Step takes the time since the last call, not the time since the start, so going from 0.2 to
    // 0.25 passes 0.05.
    craft.Step(m.at - now);
    now = m.at;
    EXPECT_EQ(taken.size(), m.taken);
    EXPECT_EQ(products, m.product);
    EXPECT_EQ(Held("槐花饼"), m.product);
    EXPECT_EQ(craft.Running(), m.running);
  }
  EXPECT_EQ(taken, (std::vector<std::string>{"鸡蛋", "面粉", "野菜"}));
  EXPECT_EQ(Held("鸡蛋") + Held("面粉") + Held("野菜"), 0);
  EXPECT_FLOAT_EQ(MixCraft::ProductTime(MixKind::Cook, 3), 0.95f);
}

TEST_F(MixCraftTest, AMissingMaterialStopsTheRunBeforeAnythingIsTaken) {
  InventoryMgr::AddItem("鸡蛋", 2, false);
  InventoryMgr::AddItem("面粉", 1, false);
  MixCraft craft;
  // 面粉 is one short and 野菜 missing altogether, but the single message names 面粉, the first one
  // found lacking. There is enough 鸡蛋 and it still isn't taken, because the whole list is checked
  // first.
  const MixData recipe = Recipe("食谱：槐花饼", {{"鸡蛋", 2}, {"面粉", 2}, {"野菜", 1}});
  EXPECT_FALSE(craft.Start(MixKind::Cook, recipe, ""));
  EXPECT_FALSE(craft.Running());
  EXPECT_EQ(Held("鸡蛋"), 2);
  EXPECT_EQ(Held("面粉"), 1);
  EXPECT_EQ(Lines(),
            std::vector<std::string>{InventoryMgr::GetItem("面粉")->ColorName() + "数量不足！"});
}

// Something else spends a material after the check: what was already taken comes back.
TEST_F(MixCraftTest, AMaterialGoneMidwayGivesTheTakenOnesBack) {
  InventoryMgr::AddItem("鸡蛋", 2, false);
  InventoryMgr::AddItem("面粉", 1, false);
  MixCraft craft;
  // Starts as true so that the later false can come only from the callback.
  bool made = true;
  craft.OnFinished = [&](bool m) { made = m; };
  ASSERT_TRUE(craft.Start(MixKind::Cook, Recipe("食谱：槐花饼", {{"鸡蛋", 2}, {"面粉", 1}}), ""));
  // The first material goes within Start itself, before any Step.
  EXPECT_EQ(Held("鸡蛋"), 0);
  InventoryMgr::AddItem("面粉", -1, false);
  // 0.3 s passes the 0.25 s mark, where the second material is due.
  craft.Step(0.3f);
  EXPECT_FALSE(craft.Running());
  EXPECT_FALSE(made);
  EXPECT_EQ(Held("鸡蛋"), 2);
  EXPECT_EQ(Held("槐花饼"), 0);
}

TEST_F(MixCraftTest, FinishCarriesTheRestOutAtOnce) {
  InventoryMgr::AddItem("鸡蛋", 1, false);
  InventoryMgr::AddItem("面粉", 1, false);
  MixCraft craft;
  ASSERT_TRUE(
      craft.Start(MixKind::Medicine, Recipe("配方：槐花饼", {{"鸡蛋", 1}, {"面粉", 1}}), ""));
  // An empty material list can't fail for lack of anything, so the refusal comes from the run in
  // progress.
  EXPECT_FALSE(craft.Start(MixKind::Medicine, Recipe("配方：槐花饼", {}), "")) << "one at a time";
  craft.Finish();
  EXPECT_FALSE(craft.Running());
  EXPECT_EQ(Held("面粉"), 0);
  EXPECT_EQ(Held("槐花饼"), 1);
}

TEST_F(MixCraftTest, MakingRollsTheQualityWithinTheBoundsAndSignsThePiece) {
  struct Case {
    ObjectQuality min, max;
  };
  // The first pair leaves one possible quality; the second leaves a range, and 20 runs give the
  // roll several chances to step outside it.
  const Case cases[] = {{ObjectQuality::NICE, ObjectQuality::NICE},
                        {ObjectQuality::GOOD, ObjectQuality::RARE}};
  for (const Case& c : cases) {
    for (int run = 0; run < 20; ++run) {
      InventoryMgr::AddItem("铁矿石", 4, false);
      MixCraft craft;
      ASSERT_TRUE(
          craft.Start(MixKind::Make, Recipe("图纸：铁剑", {{"铁矿石", 4}}, c.min, c.max), "林青"));
      // The piece can be read once the product time is reached, before Finish is called.
      craft.Step(MixCraft::ProductTime(MixKind::Make, 1));
      ASSERT_TRUE(craft.MadeEquip().has_value());
      EXPECT_GE(craft.MadeEquip()->Quality, c.min);
      EXPECT_LE(craft.MadeEquip()->Quality, c.max);
      EXPECT_EQ(craft.MadeEquip()->Maker, "林青");
      craft.Finish();
    }
  }
  // 2 pairs x 20 runs make 40 pieces, so Finish after the product doesn't hand out another.
  EXPECT_EQ(GameMgr::Player().Backpack.EquipSlots.size(), 40u);
  EXPECT_FLOAT_EQ(MixCraft::TotalTime(MixKind::Make, 2), 0.7f + 0.35f + 0.5f);
}

}  // namespace
}  // namespace tolvarin
