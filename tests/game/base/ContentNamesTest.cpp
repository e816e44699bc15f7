/*
 * Checks the lookups over fixed content names: suit tiers and pieces, item effect keys and chores.
 * Piece names are built by joining every tier with every piece, and the queries answer for one
 * exact name at a time.
 */
#include "game/base/ContentNames.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvarin {
namespace {

TEST(ContentNames, TheGeneratedPiecesAreTierAndPiece) {
  const auto& pieces = names::SuitPieceNames();
  // The piece varies fastest, so index 1 is still the first tier with its second piece, and the
  // last entry joins the last of both lists.
  ASSERT_EQ(pieces.size(), std::size(names::kSuitTiers) * std::size(names::kSuitPieces));
  EXPECT_EQ(pieces.front(), "新手衣");
  EXPECT_EQ(pieces[1], "新手鞋");
  EXPECT_EQ(pieces.back(), "降龙饰品");
  EXPECT_EQ(names::kSuitTiers[0].Level, 0);
  EXPECT_EQ(names::kSuitTiers[5].Level, 60);
  struct Case {
    const char* Name;
    bool Piece;
    bool Tier;
  };
  // A tier alone is not a piece, a known tier with an unknown ending is neither, and a trailing
  // space is enough to miss.
  const Case cases[] = {{"江湖鞋", true, false}, {"伏虎饰品", true, false}, {"新手", false, true},
                        {"降龙", false, true},   {"新手帽", false, false},  {"木剑", false, false},
                        {"", false, false},      {"新手衣 ", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(names::IsSuitPiece(c.Name), c.Piece) << c.Name;
    EXPECT_EQ(names::IsSuitTier(c.Name), c.Tier) << c.Name;
  }
}

TEST(ContentNames, EffectKeysAndTheirKinds) {
  struct Case {
    const char* Key;
    bool Known;
    bool Numeric;
    bool Attribute;
  };
  // Known keys need not be numeric, and numeric ones need not be attributes.
  const Case cases[] = {{"回复体力", true, true, false},   {"学习武功", true, false, false},
                        {"增加灵敏", true, true, true},    {"攻击镶嵌", true, true, false},
                        {"回复精神", false, false, false}, {"", false, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(names::IsItemEffectKey(c.Key), c.Known) << c.Key;
    EXPECT_EQ(names::IsNumericEffectKey(c.Key), c.Numeric) << c.Key;
    EXPECT_EQ(names::IsAttributeEffectKey(c.Key), c.Attribute) << c.Key;
  }
}

TEST(ContentNames, ChoresAreFoundByTheirTitle) {
  const names::Chore* books = names::FindChore("整理杂书");
  ASSERT_NE(books, nullptr);
  EXPECT_EQ(books->Mission, "整理杂书");
  EXPECT_EQ(books->Needed, 5);
  ASSERT_NE(names::FindChore("补考大作战"), nullptr);
  EXPECT_EQ(names::FindChore("擦黑板"), nullptr);
  EXPECT_EQ(names::FindChore(""), nullptr);
}

}  // namespace
}  // namespace tolvarin
