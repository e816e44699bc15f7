/*
 * Fills a bare session with a small fixed world for activity tests. SetUp puts items and a shop
 * into the content data, and the player, characters and scenes into the running data; the static
 * helpers then read the results back. Records refer to one another by name, so a renamed item,
 * person or scene must be changed wherever it appears. Messages and the random generator are reset
 * for each test, so outcomes do not depend on the order of the tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/TradeData.h"
#include "game/session/GameMgr.h"
#include "game/world/SceneData.h"
#include "tests/support/BareSession.h"

namespace tolvarin::test {

// A session with a small catalogue: the spot lists, tools, cards, the goods the bounties pay,
// a player, two enemies and two people in a shown scene.
class ActivityFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    engine::Random::Seed(20261225);
    auto& items = GameMgr::InData().Items;
    // Ids follow the order of the add calls: the 17 herbs get 100 to 116, the fish start at 117
    // and the last card gets 155. Inserting an item shifts the ids of all that follow.
    int id = 100;
    auto add = [&](const std::string& name, int quality, ItemSubType sub = ItemSubType::Null,
                   std::vector<StringToString> effect = {}) {
      ItemBase item;
      item.Id = id++;
      item.Name = name;
      item.Quality = static_cast<ObjectQuality>(quality);
      item.SubType = sub;
      item.Effect = std::move(effect);
      items.push_back(item);
    };
    const char* herbs[] = {"野菜",   "槐树花", "地瓜", "板栗",   "黑松露", "菊花",
                           "山楂",   "三七",   "枸杞", "灵芝",   "松茸",   "薄荷",
                           "金银花", "藏红花", "柴胡", "何首乌", "人参"};
    // Qualities pair with the names above by position, so herbs[4] gets 4. The loop runs over the
    // names, so both arrays must keep the same length.
    const int herbQ[] = {0, 0, 0, 1, 4, 1, 1, 2, 2, 3, 2, 0, 1, 3, 2, 4, 3};
    for (size_t i = 0; i < std::size(herbs); ++i)
      add(herbs[i], herbQ[i]);
    const char* fish[] = {"水草", "小龙虾",   "蟹老板", "河虾",   "草鱼", "鲤鱼",
                          "鳜鱼", "金龙鱼",   "海带",   "章鱼哥", "扇贝", "黄花鱼",
                          "鲅鱼", "大马哈鱼", "金枪鱼", "鲍鱼",   "海参"};
    const int fishQ[] = {0, 0, 1, 0, 1, 1, 2, 3, 0, 1, 1, 2, 2, 3, 4, 4, 4};
    for (size_t i = 0; i < std::size(fish); ++i)
      add(fish[i], fishQ[i]);
    add("小铲子", 0, ItemSubType::Function, {{"增加采集", "5"}, {"增加采集时间", "3"}});
    add("精致的铲子", 1, ItemSubType::Function, {{"增加采集", "20"}, {"增加采集时间", "5"}});
    // The gathering time here is text that is not a number, unlike the 3 and 5 of the other
    // shovels.
    add("神之铲子", 4, ItemSubType::Function, {{"增加采集", "40"}, {"增加采集时间", "x"}});
    add("老旧的鱼竿", 0, ItemSubType::Function, {{"增加钓鱼", "6"}});
    add("崭新的鱼竿", 1, ItemSubType::Function, {{"增加钓鱼", "16"}});
    add("神之鱼竿", 4, ItemSubType::Function, {{"增加钓鱼", "30"}});
    for (const char* goods : {"小包裹", "普通的包裹", "能量饮料-小", "能量饮料-中", "钱包",
                              "刮刮乐", "木头", "彩票", "狼牙"})
      add(goods, 0);
    add("馒头", 0, ItemSubType::Food);
    add("黄酒", 2, ItemSubType::Wine);
    add("砖头", 0);
    // Cards: resource cards by spot and a battle card.
    add("采集卡:雪山", 2, ItemSubType::GuaJiCard,
        {{"挂机", "1.5"}, {"挂机收益", "0"}, {"采集卡", "0"}});
    add("钓鱼卡:海上公园垂钓台", 2, ItemSubType::GuaJiCard,
        {{"挂机", "6"}, {"挂机收益", "1"}, {"钓鱼卡", "2"}});
    add("战斗卡:野狼", 3, ItemSubType::GuaJiCard,
        {{"挂机", "30"}, {"挂机收益", "野狼"}, {"战斗卡", "1"}});
    add("战斗卡:山贼", 3, ItemSubType::GuaJiCard,
        {{"挂机", "2"}, {"挂机收益", "山贼"}, {"战斗卡", "0"}});
    // These two cards bypass add because they need the fixed ids 710 and 709, well clear of the
    // counted ones.
    ItemBase speed;
    speed.Id = 710;
    speed.Name = "挂机加速卡";
    items.push_back(speed);
    speed.Id = 709;
    speed.Name = "挂机完成卡";
    items.push_back(speed);

    CompanionData player;
    player.Npc.Id = 1;
    player.Npc.Name = "主角";
    player.Npc.MaxTp = 100;
    player.Npc.SetTp(100);
    player.Npc.SetLevel(10);
    // Player() reads slot 0, so the player has to be the first companion.
    GameMgr::RtData().Companion.push_back(player);
    for (auto [name, level] : {std::pair{"野狼", 8}, std::pair{"山贼", 44}, std::pair{"王伯", 3},
                               std::pair{"李婶", 3}}) {
      NpcData npc;
      npc.Name = name;
      npc.SetLevel(level);
      // The name is a plain character pointer here; without std::string, == would compare
      // addresses instead of text.
      npc.IsEnemy = std::string(name) == "野狼" || std::string(name) == "山贼";
      GameMgr::RtData().Npcs.push_back(npc);
    }
    SceneData town;
    town.Name = "小镇";
    // The town's entry carries the name of the second scene, and the street's entries carry the
    // names of the two villagers. The two enemies stand in no scene.
    town.Contents.push_back({"街道", SceneGridType::Location, true, {}});
    SceneData street;
    street.Name = "街道";
    street.Contents.push_back({"王伯", SceneGridType::Npc, true, {}});
    street.Contents.push_back({"李婶", SceneGridType::Npc, true, {}});
    // Assignment replaces whatever scenes the session held, whereas the other lists are appended
    // to.
    GameMgr::RtData().Scenes = {town, street};

    TradeData shop;
    shop.Name = "小卖部";
    shop.Slots.push_back({"馒头", 5, 5, 0, -1, 0, "", 0, 0});
    shop.Slots.push_back({"黄酒", 5, 5, 0, -1, 0, "", 0, 0});
    shop.Slots.push_back({"砖头", 5, 5, 0, -1, 0, "", 0, 0});  // not food
    // The same goods as the first slot, differing only in the sixth value, so a lookup by name
    // alone cannot tell the two apart.
    shop.Slots.push_back({"馒头", 5, 5, 0, -1, 1, "", 0, 0});  // priced in fame
    GameMgr::InData().Trades.push_back(shop);
  }
  // Pending messages are reached through static calls and do not belong to this object, so they
  // are cleared here as well as in SetUp.
  void TearDown() override { MessageHelper::Reset(); }

  // Returns a reference into the running data, so a test that changes the player changes the
  // session itself.
  static NpcData& Player() { return GameMgr::RtData().Companion[0].Npc; }
  // Copies the texts in their pending order, so the result stays usable after the messages are
  // reset.
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }
  static int Count(const std::string& name) { return InventoryMgr::GetItemNum(name); }

  // As a member, the session is constructed before SetUp fills it and destroyed only after
  // TearDown has run.
  BareSession game;
};

}  // namespace tolvarin::test
