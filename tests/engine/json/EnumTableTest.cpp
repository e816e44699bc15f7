/*
 * Checks tables that give enum values a code and a display text, both at compile time and through
 * the JSON layer. Rank has a gap in its numbers and one value without text, Plain has no table,
 * and Bad is used for tables that must be judged invalid. The run-time tests look values up in
 * both directions, see the same table through the type information, and confirm that JSON still
 * stores plain numbers.
 */
#include "engine/json/EnumTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Reflect.h"

namespace tabletest {

// Values with a gap, as stored data often has them.
enum class Rank : int { Low = 0, Mid = 1, Top = 5 };
inline constexpr engine::EnumEntry<Rank> kRanks[] = {
    {Rank::Low, "Low", "低"}, {Rank::Mid, "Mid", "中"}, {Rank::Top, "Top", ""}};
// The parameter has no name because its value is not used; its type alone selects the overload.
constexpr engine::EnumTable<Rank> EnumTableOf(Rank) {
  return {"Rank", "a rank", kRanks};
}
// A broken table stops the build here instead of failing a test at run time.
static_assert(EnumTableOf(Rank{}).Valid());

enum class Plain { A, B };  // no table

struct Holder {
  Rank Value = Rank::Low;
  static void Describe(engine::RecordBuilder<Holder>& r) { r.Field("Value", &Holder::Value); }
};

// Tables a declaration must refuse.
enum class Bad { X, Y };
// Each of these three tables breaks a single rule: the same value twice, the same code twice, or
// an empty code.
inline constexpr engine::EnumEntry<Bad> kSameValue[] = {{Bad::X, "X", ""}, {Bad::X, "Y", ""}};
inline constexpr engine::EnumEntry<Bad> kSameCode[] = {{Bad::X, "X", ""}, {Bad::Y, "X", ""}};
inline constexpr engine::EnumEntry<Bad> kNoCode[] = {{Bad::X, "", ""}};
static_assert(!engine::EnumTable<Bad>("Bad", "", kSameValue).Valid());
static_assert(!engine::EnumTable<Bad>("Bad", "", kSameCode).Valid());
static_assert(!engine::EnumTable<Bad>("Bad", "", kNoCode).Valid());

namespace {

TEST(EnumTableTest, NamesTextsAndCodesOfEachValue) {
  struct Case {
    Rank Value;
    std::string_view Code;
    std::string_view Text;  // with "无" for a value without a name
  };
  // 2 lies in the gap between Mid and Top, and -1 below the range; both are legal values because
  // the enum has int as its fixed underlying type. The fallback text is for unnamed values only,
  // so Top keeps its empty text.
  const Case cases[] = {{Rank::Low, "Low", "低"},
                        {Rank::Mid, "Mid", "中"},
                        {Rank::Top, "Top", ""},  // named, but shown without text
                        {static_cast<Rank>(2), "", "无"},
                        {static_cast<Rank>(-1), "", "无"}};
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.Value);
    EXPECT_EQ(engine::EnumCode(c.Value), c.Code) << n;
    EXPECT_EQ(engine::EnumText(c.Value, "无"), c.Text) << n;
    EXPECT_EQ(engine::IsNamedValue(c.Value), !c.Code.empty()) << n;
    if (!c.Code.empty()) {
      EXPECT_EQ(engine::EnumTableFor<Rank>().FromCode(c.Code), c.Value);
    }
  }
  EXPECT_EQ(engine::EnumTableFor<Rank>().FromCode("High"), std::nullopt);
  EXPECT_EQ(engine::EnumTableFor<Rank>().FromCode(""), std::nullopt);
}

TEST(EnumTableTest, TheJsonLayerSeesTheTable) {
  const engine::json::TypeInfo& type = engine::json::TypeOf<Rank>();
  EXPECT_EQ(type.Name(), "Rank");
  const engine::json::EnumInfo* info = type.Enum();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Noun, "a rank");
  ASSERT_EQ(info->Values.size(), 3u);
  // Find goes by the stored number, not by position: there are three entries, and 5 finds the
  // last.
  EXPECT_EQ(info->Find(5)->Code, "Top");
  EXPECT_EQ(info->Find(2), nullptr);
  EXPECT_EQ(engine::json::TypeOf<Plain>().Enum(), nullptr);
}

TEST(EnumTableTest, NumberListsRunsAndGaps) {
  auto list = [](std::initializer_list<std::int64_t> numbers) {
    engine::json::EnumInfo info;
    for (std::int64_t n : numbers)
      info.Values.push_back({n, "c", ""});
    return info.NumberList();
  };
  // Three or more numbers in a row become a range, while two stay separate: {0, 1, 5} gives "0, 1,
  // 5", but 30 to 33 gives "30-33". A pair such as -1 and 0 therefore has no dash between its
  // numbers.
  EXPECT_EQ(list({0, 1, 2, 3, 4, 5, 6}), "0-6");
  EXPECT_EQ(list({0, 1, 5}), "0, 1, 5");
  EXPECT_EQ(list({0, 1, 2, 8, 10, 30, 31, 32, 33}), "0-2, 8, 10, 30-33");
  EXPECT_EQ(list({-1, 0}), "-1, 0");
  EXPECT_EQ(list({7}), "7");
  EXPECT_EQ(list({}), "");
}

// The table names values; it does not change what is stored: numbers on disk, and a number
// without a name is kept as read.
TEST(EnumTableTest, ValuesStayNumbersAndUnnamedOnesAreKept) {
  Holder holder;
  holder.Value = Rank::Top;
  EXPECT_EQ(engine::json::Write(holder), R"({"Value":5})");
  // 3 has no name in the table and is accepted all the same. The code "Top" is refused where a
  // number belongs, and the failed read leaves the 3 in place.
  ASSERT_TRUE(engine::json::Read(R"({"Value":3})", holder).IsOk());
  EXPECT_EQ(static_cast<int>(holder.Value), 3);
  EXPECT_FALSE(engine::json::Read(R"({"Value":"Top"})", holder).IsOk());
  EXPECT_EQ(static_cast<int>(holder.Value), 3);
}

}  // namespace
}  // namespace tabletest
