#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "game/world/WorldMgr.h"
#include "tests/game/session/GameMgrTestSupport.h"

namespace tolvarin {
namespace {

using test::GameFixture;

bool LogHas(const std::string& part) {
  for (const std::string& line : engine::Log::Recent()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// EquipData.json of the fixture holds one template; the generated pieces follow it.
constexpr size_t kTemplates = 1;

class GameStartTest : public GameFixture {};

TEST_F(GameStartTest, LoadingSpreadsTheTiersOverFramesAndStartsHalfASecondLater) {
  int starts = 0;
  EventSubscription onStart(
      EventManager::Listener::Make(this, 1, [&starts](ISFEventData*) { ++starts; }),
      {EventCode::EVENT_GAME_START});
  LoadMain();
  GameMgr& mgr = *GameMgr::Instance;
  // Tier 0 is made while the manager is created.
  EXPECT_EQ(GameMgr::InData().Equips.size(), kTemplates + 3);
  EXPECT_TRUE(mgr.IsLoading());
  // Tiers 1 to 5 at the ends of frames 0 to 4.
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    EXPECT_EQ(GameMgr::InData().Equips.size(), kTemplates + 3 * (frame + 2)) << frame;
    EXPECT_TRUE(mgr.IsLoading()) << frame;
  }
  Step();  // frame 5: the sequence ends
  EXPECT_FALSE(mgr.IsLoading());
  EXPECT_FALSE(mgr.IsGameStarted());
  // Loading ended at frame time 6/64; the start waits 0.5 s = 32 frames, so it happens in the
  // first frame whose time reaches 38/64: frame 37.
  Step(31);  // frames 6..36
  EXPECT_FALSE(mgr.IsGameStarted());
  EXPECT_EQ(starts, 0);
  Step();  // frame 37
  EXPECT_TRUE(mgr.IsGameStarted());
  EXPECT_EQ(starts, 1);
  Step(10);
  EXPECT_EQ(starts, 1);
}

TEST_F(GameStartTest, GeneratesTheEighteenBasicPieces) {
  LoadMain();
  StepUntilStarted();
  struct Expected {
    const char* Name;
    int Level;
    EquipType Type;
  };
  const std::vector<Expected> expected = {
      {"新手衣", 0, EquipType::Body},        {"新手鞋", 0, EquipType::Shoes},
      {"新手饰品", 0, EquipType::Ornament},  {"江湖衣", 10, EquipType::Body},
      {"江湖鞋", 10, EquipType::Shoes},      {"江湖饰品", 10, EquipType::Ornament},
      {"纵横衣", 20, EquipType::Body},       {"纵横鞋", 20, EquipType::Shoes},
      {"纵横饰品", 20, EquipType::Ornament}, {"风云衣", 30, EquipType::Body},
      {"风云鞋", 30, EquipType::Shoes},      {"风云饰品", 30, EquipType::Ornament},
      {"伏虎衣", 45, EquipType::Body},       {"伏虎鞋", 45, EquipType::Shoes},
      {"伏虎饰品", 45, EquipType::Ornament}, {"降龙衣", 60, EquipType::Body},
      {"降龙鞋", 60, EquipType::Shoes},      {"降龙饰品", 60, EquipType::Ornament},
  };
  const auto& equips = GameMgr::InData().Equips;
  ASSERT_EQ(equips.size(), kTemplates + expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const EquipmentBase& piece = equips[kTemplates + i];
    EXPECT_EQ(piece.Id, static_cast<int>(i));
    EXPECT_EQ(piece.Name, expected[i].Name);
    EXPECT_EQ(piece.Level, expected[i].Level) << piece.Name;
    EXPECT_EQ(piece.EquipType, expected[i].Type) << piece.Name;
    EXPECT_EQ(piece.Quality, ObjectQuality::NORMAL);
  }
  // A piece's own description wins over its tier's.
  EXPECT_EQ(equips[kTemplates + 0].Description, "印着校徽的训练服。");
  EXPECT_EQ(equips[kTemplates + 1].Description, "入学时发的基础装备。");
  EXPECT_EQ(equips[kTemplates + 17].Description, "传说中的一套装备。");
}

TEST_F(GameStartTest, NewGameState) {
  int staminaEvents = 0;
  EventSubscription onTp(
      EventManager::Listener::Make(this, 1, [&staminaEvents](ISFEventData*) { ++staminaEvents; }),
      {EventCode::EVENT_TP});
  LoadMain();
  StepUntilStarted();
  const GameData& rt = GameMgr::RtData();
  const NpcData& player = GameMgr::Player();
  EXPECT_EQ(player.SkillPoint, 500);
  EXPECT_FLOAT_EQ(player.GetMoney(), 3000.0f);
  EXPECT_EQ(InventoryMgr::GetItemNum("美好的祝福"), 1);
  EXPECT_EQ(rt.Time.Day, 0);
  EXPECT_EQ(rt.Time.Hour, 18);
  EXPECT_EQ(rt.ChuanWenCount, 10);
  EXPECT_EQ(rt.EggCount, 1);
  // People start with full stamina, so the 20 of the new-day refresh are capped; the change is
  // still announced once.
  EXPECT_FLOAT_EQ(player.GetTp(), player.MaxTp);
  EXPECT_EQ(staminaEvents, 1);
  EXPECT_EQ(rt.PlayStartTime, "2026/09/01 08:30:00");
  // No creation window (and so no opening story) yet: the game begins in the first root scene.
  EXPECT_EQ(rt.SceneName, "校园");
  // The content is copied: scenes, people (rolled where the data gives no numbers), shops.
  ASSERT_EQ(rt.Scenes.size(), 2u);
  EXPECT_EQ(rt.Scenes[0].Name, "校园");
  ASSERT_EQ(rt.Npcs.size(), 3u);
  EXPECT_EQ(rt.Npcs[1].Name, "林小雨");
  EXPECT_GT(rt.Npcs[1].MaxHp, 0.0f);
  EXPECT_FLOAT_EQ(rt.Npcs[2].MaxHp, 300.0f);
  ASSERT_EQ(rt.Trades.size(), 1u);
  ASSERT_EQ(rt.Trades[0].Slots.size(), 2u);
  EXPECT_EQ(rt.Trades[0].Slots[0].Num, 20);
  EXPECT_EQ(rt.Trades[0].LastRefresh.Day, 0);
  EXPECT_EQ(rt.Trades[0].LastRefresh.Hour, 0);
  // The player is party member 0, from the prepared template.
  ASSERT_EQ(rt.Companion.size(), 1u);
  EXPECT_EQ(player.Name, "主角");
  // Money and the gift came without a message.
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
}

TEST_F(GameStartTest, WelcomeLineAndStartBookkeeping) {
  GameMgr::LoadStr = "";
  LoadMain();
  int finished = 0;
  GameMgr::Instance->OnLoadFinish.push_back([&finished] { ++finished; });
  int clockChanges = 0;
  auto handle = WorldMgr::OnTimeChanged().Add([&clockChanges] { ++clockChanges; });
  StepUntilStarted();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(clockChanges, 1);
  EXPECT_EQ(GameMgr::LoadStr, "");
  const auto& log = MessageHelper::LogLines();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "欢迎进入Tolvarin,版本0.11");
}

TEST_F(GameStartTest, CompanionTemplatesArePrepared) {
  LoadMain();
  const auto& templates = GameMgr::InData().Companions;
  ASSERT_EQ(templates.size(), 2u);
  // The player's template is the first person of the data; the others are their namesakes at
  // level 0.
  EXPECT_EQ(templates[0].Npc.Name, "主角");
  EXPECT_FLOAT_EQ(templates[0].Npc.MaxHp, 100.0f);
  EXPECT_EQ(templates[1].Npc.Name, "林小雨");
  EXPECT_EQ(templates[1].Npc.GetLevel(), 0);
  EXPECT_EQ(templates[1].Npc.Feeling, 10);
}

TEST_F(GameStartTest, ItemIndexes) {
  LoadMain();
  GameMgr& mgr = *GameMgr::Instance;
  EXPECT_EQ(mgr.ItemIdDict.Size(), 5u);
  EXPECT_EQ(mgr.ItemNameDict.Size(), 5u);
  ASSERT_NE(mgr.ItemNameDict.Find("矿泉水"), nullptr);
  EXPECT_EQ(mgr.ItemNameDict.Find("矿泉水")->Id, 2);
  // A card that is also loot is only a card.
  EXPECT_TRUE(mgr.ItemGuaJiCardDict.Contains(3));
  EXPECT_FALSE(mgr.ItemBattleMaterialDict.Contains(3));
  EXPECT_TRUE(mgr.ItemBattleCertificateDict.Contains(4));
  EXPECT_TRUE(mgr.ItemBattleMaterialDict.Contains(5));
  EXPECT_EQ(mgr.ItemGuaJiCardDict.Size() + mgr.ItemBattleCertificateDict.Size() +
                mgr.ItemBattleMaterialDict.Size(),
            3u);
}

TEST_F(GameStartTest, TickEverySixtyFiveFramesAndPlayTime) {
  LoadMain();
  StepUntilStarted();
  GameMgr& mgr = *GameMgr::Instance;
  const float before = GameMgr::RtData().PlayTotalTime;
  EXPECT_EQ(before, 0.0f);
  // 64 frames make exactly 1 s, which is not yet more than 1 s.
  Step(64);
  EXPECT_EQ(mgr.TickCount(), 0);
  Step();
  EXPECT_EQ(mgr.TickCount(), 1);
  // The timer restarts from 0, not from the excess.
  Step(64);
  EXPECT_EQ(mgr.TickCount(), 1);
  Step();
  EXPECT_EQ(mgr.TickCount(), 2);
  EXPECT_FLOAT_EQ(GameMgr::RtData().PlayTotalTime, 130 * test::kFrame);
}

TEST_F(GameStartTest, NoTickNorPlayTimeBeforeTheStart) {
  LoadMain();
  Step(30);
  EXPECT_FALSE(GameMgr::Instance->IsGameStarted());
  EXPECT_EQ(GameMgr::RtData().PlayTotalTime, 0.0f);
  EXPECT_EQ(GameMgr::Instance->TickCount(), 0);
}

// ---- content faults stop the start --------------------------------------------------------

class ContentFaultTest : public GameFixture {
 protected:
  void Rewrite(const std::string& file, const std::string& from, const std::string& to) {
    auto path = CopyContent() / file;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::trunc) << text;
  }
  void ExpectStopped(const std::string& why) {
    LoadMain();
    Step(120);
    ASSERT_NE(GameMgr::Instance, nullptr);
    EXPECT_FALSE(GameMgr::Instance->IsGameStarted());
    EXPECT_TRUE(GameMgr::Instance->IsLoading());
    EXPECT_FALSE(GameMgr::Instance->StartError().IsOk());
    EXPECT_NE(GameMgr::Instance->StartError().Error().find(why), std::string::npos)
        << GameMgr::Instance->StartError().Error();
    EXPECT_TRUE(LogHas(why));
  }
};

TEST_F(ContentFaultTest, DuplicateItemIdStopsLoading) {
  Rewrite("InternalData.json", R"("Id": 2, "Name": "矿泉水")", R"("Id": 1, "Name": "矿泉水")");
  ExpectStopped("item id 1");
}

TEST_F(ContentFaultTest, DuplicateItemNameStopsLoading) {
  Rewrite("InternalData.json", R"("Name": "矿泉水")", R"("Name": "美好的祝福")");
  ExpectStopped("美好的祝福");
}

TEST_F(ContentFaultTest, MissingTierDescriptionStopsLoading) {
  Rewrite("InternalData.json", R"("伏虎": "只有高手才穿得起。",)", "");
  ExpectStopped("伏虎");
}

TEST_F(ContentFaultTest, MissingDataFileStopsLoading) {
  std::filesystem::remove(CopyContent() / "TitleData.json");
  ExpectStopped("TitleData");
}

TEST_F(ContentFaultTest, InvalidDataFileStopsLoading) {
  Rewrite("SceneData.json", R"("Unlocked": true,)", R"("Unlocked": "yes",)");
  ExpectStopped("SceneData");
}

}  // namespace
}  // namespace tolvarin
