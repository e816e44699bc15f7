#pragma once

#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionMgr.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/CommonInput.h"
#include "tests/game/ui/main/MainScreenFixture.h"

namespace tolvarin::test {

// The main scene with a few goods of the screens' own added to the catalogue: a food, a plain
// book, a legendary jade and an expensive gem; and pieces made from the sword template.
class InventoryFixture : public MainScreenFixture {
 protected:
  void SetUp() override {
    MainScreenFixture::SetUp();
    AddItem(900, "葱油饼", ItemType::CONSUME, ItemSubType::Food, ObjectQuality::NORMAL, 60,
            {{"回复体力", "3"}});
    AddItem(901, "山居杂记", ItemType::BOOK, ItemSubType::Null, ObjectQuality::GOOD, 40,
            {{"可阅读", "1"}});
    AddItem(902, "古玉", ItemType::OTHER, ItemSubType::Null, ObjectQuality::LEGENDARY, 500, {});
    AddItem(903, "金刚石", ItemType::MATERIAL, ItemSubType::Null, ObjectQuality::PERFECT, 15000000,
            {});
    AddItem(904, "桂花糕", ItemType::CONSUME, ItemSubType::Gift, ObjectQuality::NICE, 30,
            {{"送礼", "5"}});
  }

  static void AddItem(int id, const std::string& name, ItemType type, ItemSubType sub,
                      ObjectQuality quality, int buyPrice, std::vector<StringToString> effects) {
    ItemBase item;
    item.Id = id;
    item.Name = name;
    item.ItemType = type;
    item.SubType = sub;
    item.Quality = quality;
    item.BuyPrice = buyPrice;
    item.Weight = 0.5f;
    item.Effect = std::move(effects);
    GameMgr::InData().Items.push_back(item);
  }

  // A piece rolled from the sword template, in the player's bag; its instance id.
  static int AddSword(EquipType type = EquipType::Weapon) {
    std::optional<EquipmentBase> sword =
        InventoryMgr::GenerateEquip("木剑", ObjectQuality::NORMAL, "");
    EXPECT_TRUE(sword.has_value());
    sword->EquipType = type;
    const int id = sword->Id;
    InventoryMgr::AddEquip(*sword, false);
    return id;
  }

  void Press(const std::string& text) {
    engine::ui::Button* button = engine::ui::FindButtonByText(app->Root(), text);
    ASSERT_NE(button, nullptr) << "no button " << text;
    Click(*button);
    Step(2);
  }

  // The sell box on screen, or null.
  CommonInput* SellBoxShown() {
    auto* box = dynamic_cast<CommonInput*>(app->Root().FindDeep(CommonInput::TemplateName));
    return box && !box->IsPendingDestroy() ? box : nullptr;
  }
};

}  // namespace tolvarin::test
