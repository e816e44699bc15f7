/*
 * Checks the exact text that Writer produces for strings, numbers and nested containers. Calls are
 * made in document order: in an object a Key goes before its value, and a Begin is closed by the
 * matching End. The writer places commas and quotes itself, and Str returns the text built so far.
 */
#include "engine/json/Writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using engine::json::Writer;

struct StringCase {
  std::string input;
  std::string written;
};

class WriterStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(WriterStringTest, EscapesAndPassesUtf8) {
  Writer w;
  w.String(GetParam().input);
  EXPECT_EQ(w.Str(), GetParam().written);
  // Whatever went in, the output must be JSON that reads back.
  EXPECT_TRUE(nlohmann::json::accept(w.Str())) << w.Str();
}

// The "nul" row passes its length because a plain literal would end at the zero byte. For broken
// UTF-8 the count follows the input bytes: the two bytes E5 B4, cut off from a three-byte
// character, give two replacement characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriterStringTest,
    testing::Values(StringCase{"", R"("")"}, StringCase{"plain", R"("plain")"},
                    StringCase{"say \"hi\"", R"("say \"hi\"")"},
                    StringCase{"back\\slash", R"("back\\slash")"},
                    StringCase{"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
                    StringCase{std::string("nul\0x", 5), R"("nul\u0000x")"},
                    StringCase{"\x01\x1f", R"("\u0001\u001f")"}, StringCase{"崔雪儿", "\"崔雪儿\""},
                    StringCase{"emoji \xF0\x9F\x98\x80", "\"emoji \xF0\x9F\x98\x80\""},
                    // Invalid UTF-8: a lone continuation byte, a truncated sequence, an
                    // overlong form and an encoded surrogate each become U+FFFD per byte.
                    StringCase{"a\x80z", "\"a\xEF\xBF\xBDz\""},
                    StringCase{"\xE5\xB4", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                    StringCase{"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                    StringCase{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}));

struct FloatCase {
  float value;
  std::string written;
};

class WriterFloatTest : public testing::TestWithParam<FloatCase> {};

TEST_P(WriterFloatTest, ShortestRoundTripText) {
  Writer w;
  w.Float(GetParam().value);
  EXPECT_EQ(w.Str(), GetParam().written);
}

// JSON has no spelling for NaN or the infinities, so they are written as 0. The other rows expect
// the fewest digits that still identify the float.
INSTANTIATE_TEST_SUITE_P(Cases, WriterFloatTest,
                         testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{3000.0f, "3000"},
                                         FloatCase{1.5f, "1.5"}, FloatCase{-2.25f, "-2.25"},
                                         FloatCase{0.11f, "0.11"}, FloatCase{1e20f, "1e+20"},
                                         FloatCase{16777216.0f, "16777216"},
                                         FloatCase{std::numeric_limits<float>::quiet_NaN(), "0"},
                                         FloatCase{std::numeric_limits<float>::infinity(), "0"},
                                         FloatCase{-std::numeric_limits<float>::infinity(), "0"}));

TEST(WriterTest, DoublesUseDoublePrecision) {
  Writer w;
  w.BeginArray();
  w.Double(0.1);
  w.Double(1.0 / 3.0);
  w.Double(std::nan(""));
  w.EndArray();
  // 1/3 gets the sixteen digits a double needs; float precision would cut it short.
  EXPECT_EQ(w.Str(), "[0.1,0.3333333333333333,0]");
}

TEST(WriterTest, PlacesCommasInNestedContainers) {
  Writer w;
  w.BeginObject();
  w.Key("a");
  w.Int(-7);
  w.Key("b");
  // An empty container gets no comma inside, but the value after it needs one in front.
  w.BeginArray();
  w.BeginObject();
  w.EndObject();
  w.BeginArray();
  w.EndArray();
  w.Null();
  w.Bool(true);
  w.EndArray();
  w.Key("c");
  // Written as a subtraction because 9223372036854775808 does not fit a long long before the minus
  // sign is applied.
  w.Int64(-9223372036854775807LL - 1);
  // Keys are escaped like string values.
  w.Key("q\"k");
  w.Bool(false);
  w.EndObject();
  EXPECT_EQ(w.Str(), R"({"a":-7,"b":[{},[],null,true],"c":-9223372036854775808,"q\"k":false})");
}

}  // namespace
