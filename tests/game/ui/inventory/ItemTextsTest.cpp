/*
 * Checks the texts and the selling rules of the inventory windows without opening a window or
 * starting the game. Small builders make pieces and items in memory, and tables of cases pass them
 * to static functions whose results are compared word for word. For selling, one function decides
 * whether a typed amount may be sold and another words the prompt shown while typing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/ui/inventory/InventoryListWindow.h"
#include "game/ui/inventory/ItemTexts.h"
#include "game/ui/inventory/SellBox.h"

namespace tolvarin::test {
namespace {

// Only the attributes matter to the text under test; the name is a filler.
EquipmentBase PieceWith(std::vector<IntToFloat> inherent) {
  EquipmentBase piece;
  piece.Name = "试剑";
  piece.Inherent = std::move(inherent);
  return piece;
}

TEST(AttributeText, NamesSignsAndDecimalsByAttributeId) {
  struct Case {
    std::vector<IntToFloat> pairs;
    std::string separator;
    std::string expected;
  };
  // The id chooses both the name and the form of the number. Ids 5, 6 and 7 are fractions shown as
  // percentages, so 0.0123 reads 1.23%. Ids 40 and 43 are shown whole, and the other named ones
  // get two decimals. Zero takes a plus sign, and an empty list reads 无.
  const Case cases[] = {
      {{{0, 120.456f}, {6, 0.0123f}}, "，", "生命+120.46，暴击+1.23%"},
      {{{5, -0.05f}}, "，", "闪避-5.00%"},
      {{{40, 3.0f}}, "，", "悟性+3"},
      {{{43, -2.0f}}, ",", "正邪-2"},
      {{{10, 0.0f}, {11, -1.5f}}, ",", "攻击+0.00,防御-1.50"},
      {{{7, 0.5f}, {3, 12.0f}}, "\n", "暴伤+50.00%\n速度+12.00"},
      {{{8, 4.0f}}, ",", "+"},  // an id without a name or a value form shows only the sign
      {{}, "，", "无"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(ItemTexts::EquipEffect(PieceWith(c.pairs), c.separator), c.expected);
  }
}

// Infinity and not-a-number are replaced before formatting, so the id's usual form is kept,
// percent sign included.
TEST(AttributeText, NonFiniteValuesReadAsZero) {
  EXPECT_EQ(ItemTexts::AttributeText(0, std::numeric_limits<float>::infinity()), "生命+0.00");
  EXPECT_EQ(ItemTexts::AttributeText(6, std::numeric_limits<float>::quiet_NaN()), "暴击+0.00%");
}

ItemBase ItemWith(ItemType type, ItemSubType sub, std::vector<StringToString> effects,
                  std::string name = "测试物品") {
  ItemBase item;
  item.Name = std::move(name);
  item.ItemType = type;
  item.SubType = sub;
  item.Effect = std::move(effects);
  return item;
}

TEST(ItemEffects, DetailLinesJoinedSkippedAndDefaulted) {
  struct Case {
    ItemBase item;
    std::string separator;
    bool readable;
    std::string expected;
  };
  // Fractions become percentages: 0.2 reads 20% and 0.955 reads 95.5%, while 50 stays as it is.
  // Keys the panel does not show are left out without a stray separator, and if none remain the
  // text is 无效果. The readable flag adds its ending to every line. A cookbook line takes the item's
  // own name, and 中毒3 is split into the state and its 3 layers.
  const Case cases[] = {
      {ItemWith(ItemType::CONSUME, ItemSubType::Food, {{"回复生命", "50"}, {"回复体力", "0.2"}}),
       "\n", false, "回复50生命\n回复20%体力"},
      {ItemWith(ItemType::CONSUME, ItemSubType::Food, {{"钱包", "1"}, {"增加金钱", "30"}}), ",",
       false, "获得30金钱"},
      {ItemWith(ItemType::OTHER, ItemSubType::Null, {{"战斗证明", "某人"}, {"钱包", "2"}}), ",",
       false, "无效果"},
      {ItemWith(ItemType::OTHER, ItemSubType::Null, {}), ",", false, "无效果"},
      {ItemWith(ItemType::OTHER, ItemSubType::Gem, {{"攻击镶嵌", "12"}, {"暴击镶嵌", "0.05"}}), ",",
       false, "增加装备属性：攻击*12,增加装备属性：暴击*5%"},
      {ItemWith(ItemType::OTHER, ItemSubType::Gem, {{"镶嵌闪避", "0.955"}}), ",", false,
       "增加装备属性：闪避*95.5%"},
      // Not a gem: the key means nothing to the panel.
      {ItemWith(ItemType::OTHER, ItemSubType::Null, {{"攻击镶嵌", "12"}}), ",", false, "无效果"},
      {ItemWith(ItemType::BOOK, ItemSubType::Null, {{"可阅读", "1"}, {"增加思维", "2"}}), "\n",
       true, "可阅读可阅读：\n思维增加2点可阅读："},
      {ItemWith(ItemType::BOOK, ItemSubType::CookBook, {{"学习食谱", "1"}}, "食谱：红烧鱼"), ",",
       false, "可学习食谱：红烧鱼"},
      {ItemWith(ItemType::OTHER, ItemSubType::Null, {{"减少状态", "中毒3"}}), ",", false,
       "减少3层中毒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(ItemTexts::ItemEffects(c.item, c.separator, {}, c.readable), c.expected);
  }
}

TEST(ItemEffects, NamedThingsComeInTheirColourWhenTheCatalogueKnowsThem) {
  ItemTexts::Names names;
  // The lookup stands in for the catalogue and knows one name. For the other it returns no text,
  // and the effect falls back to the plain name.
  names.Item = [](const std::string& n) { return n == "馒头" ? "<color=#fff>馒头</color>" : ""; };
  const ItemBase parcel = ItemWith(ItemType::OTHER, ItemSubType::Null,
                                   {{"增加物品", "馒头"}, {"增加物品", "不存在的东西"}});
  EXPECT_EQ(ItemTexts::ItemEffects(parcel, ",", names, false),
            "获得物品：<color=#fff>馒头</color>,获得物品：不存在的东西");
}

TEST(LoadLine, GreyLabelAndTwoDecimals) {
  // As a float, 12.345 lies slightly above the decimal value, so it rounds up to 12.35.
  EXPECT_EQ(InventoryListWindow::LoadLine(12.345f), "<color=#949494>负重:</color>12.35");
  EXPECT_EQ(InventoryListWindow::LoadLine(0.0f), "<color=#949494>负重:</color>0.00");
}

TEST(SellBox, TypedAmounts) {
  struct Case {
    std::string text;
    int held;
    SellBox::Verdict verdict;
    std::string message;
  };
  // Both limits are inclusive: 5 of 5 and 999 of 999 can be sold. The cap applies even when 5000
  // are held. The whole text must be a positive whole number, so "3abc" is refused, and a number
  // too large to read counts as no number, not as too many.
  const Case cases[] = {
      {"3", 5, SellBox::Verdict::Sell, ""},
      {"5", 5, SellBox::Verdict::Sell, ""},
      {"999", 999, SellBox::Verdict::Sell, ""},
      {"1000", 5000, SellBox::Verdict::TooMany, "数量不能超过999！"},
      {"6", 5, SellBox::Verdict::NotEnough, "超出最大数量，当前数量：5"},
      {"0", 5, SellBox::Verdict::NotANumber, "请输入正确数值！"},
      {"-5", 5, SellBox::Verdict::NotANumber, "请输入正确数值！"},
      {"1.5", 5, SellBox::Verdict::NotANumber, "请输入正确数值！"},
      {"abc", 5, SellBox::Verdict::NotANumber, "请输入正确数值！"},
      {"", 5, SellBox::Verdict::NotANumber, "请输入正确数值！"},
      {"99999999999", 5, SellBox::Verdict::NotANumber, "请输入正确数值！"},
      {"3abc", 5, SellBox::Verdict::NotANumber, "请输入正确数值！"},
  };
  for (const Case& c : cases) {
    // The quotes keep the empty text visible in a failure message.
    SCOPED_TRACE("\"" + c.text + "\"");
    const SellBox::Decision d = SellBox::Decide(c.text, c.held);
    EXPECT_EQ(d.Outcome, c.verdict);
    EXPECT_EQ(d.Message, c.message);
  }
}

TEST(SellBox, PromptFollowsTheTypedAmountAndIgnoresWhatIsNoAmount) {
  EXPECT_EQ(SellBox::Prompt("<c>饼</c>", 3, 12), "你确定要出售<c>饼</c>*3吗？\n你可以获得36金钱。");
  // If no prompt came back, the comparison fails instead of throwing.
  EXPECT_EQ(SellBox::PromptFor("3", "饼", 12).value_or(""),
            "你确定要出售饼*3吗？\n你可以获得36金钱。");
  // Above the cap the message takes the place of the prompt. Text that is no amount gives no value
  // at all, which tells the caller to leave the old prompt standing.
  EXPECT_EQ(SellBox::PromptFor("1000", "饼", 12).value_or(""), "数量不能超过999！");
  for (const char* text : {"abc", "", "0", "-5", "1.5", "99999999999"})
    EXPECT_FALSE(SellBox::PromptFor(text, "饼", 12).has_value()) << text;
}

TEST(SellBox, TotalsDoNotOverflow) {
  // The product does not fit in a signed 32-bit integer, so the multiplication itself must be done
  // in 64 bits; widening the result afterwards would be too late.
  EXPECT_EQ(SellBox::Total(999, 3000000), 2997000000LL);
  EXPECT_EQ(SellBox::Prompt("饼", 999, 3000000),
            "你确定要出售饼*999吗？\n你可以获得2997000000金钱。");
}

}  // namespace
}  // namespace tolvarin::test
