/*
 * Checks the character tables behind line breaking: which characters are wide, which allow a break
 * beside them, and which may not start or end a line. CanBreakBetween is tested on pairs that
 * combine these rules, and the start and end rules are then tested alone.
 */
#include "engine/ui/text/CharClass.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/ui/text/MonoMetrics.h"

namespace engine::ui {
namespace {

// Width and breaking are separate properties: the Hangul sample is wide but not break-anywhere,
// and half-width katakana is the reverse.
struct WidthCase {
  char32_t Cp;
  bool Wide;
  bool BreakAnywhere;
};

TEST(CharClass, SortsCharacters) {
  const WidthCase cases[] = {
      {U'中', true, true},   {U'あ', true, true},  {U'カ', true, true},   {U'，', true, true},
      {U'　', true, true},   {U'Ａ', true, true},  {0x20000, true, true}, {U'한', true, false},
      {U'a', false, false},  {U'1', false, false}, {U' ', false, false},  {U'é', false, false},
      {0xFF76, false, true},  // half-width katakana
  };
  MonoMetrics mono;
  for (const WidthCase& c : cases) {
    EXPECT_EQ(CharClass::IsWide(c.Cp), c.Wide) << static_cast<uint32_t>(c.Cp);
    EXPECT_EQ(CharClass::IsBreakAnywhere(c.Cp), c.BreakAnywhere) << static_cast<uint32_t>(c.Cp);
    // A wide character advances by the full font size and a narrow one by half, so 20 or 10 here.
    EXPECT_FLOAT_EQ(mono.Advance(c.Cp, 20, false), c.Wide ? 20.0f : 10.0f);
  }
}

TEST(CharClass, LineBreakOpportunities) {
  struct Case {
    char32_t Before;
    char32_t After;
    bool Allowed;
  };
  // One ideograph in the pair is enough to allow a break, unless a closer would start the next
  // line or an opener would end this one.
  const Case cases[] = {
      {U'一', U'二', true},  {U'a', U'一', true},   {U'一', U'a', true},   {U'a', U'b', false},
      {U'一', U'，', false}, {U'a', U'，', false},  {U'一', U'。', false}, {U'一', U'）', false},
      {U'（', U'一', false}, {U'《', U'一', false}, {U'一', U'（', true},  {U'）', U'一', true},
      {U'一', U',', false},  {U'一', U')', false},  {U'a', U',', false},   {U'，', U'一', true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharClass::CanBreakBetween(c.Before, c.After), c.Allowed)
        << static_cast<uint32_t>(c.Before) << " " << static_cast<uint32_t>(c.After);
  }
}

TEST(CharClass, AsciiClosersForbiddenOnlyAfterCjk) {
  for (char32_t closer : std::u32string_view(U",.!?;:)")) {
    // The second argument is the character before the closer: a comma may not start a line after
    // an ideograph, but after a Latin letter this rule doesn't apply.
    EXPECT_TRUE(CharClass::IsLineStartForbidden(closer, U'字'));
    EXPECT_FALSE(CharClass::IsLineStartForbidden(closer, U'x'));
  }
  for (char32_t closer : std::u32string_view(U"，。！？；：、）》」』")) {
    // Full-width closers are refused even after a Latin letter.
    EXPECT_TRUE(CharClass::IsLineStartForbidden(closer, U'x'));
  }
  for (char32_t opener : std::u32string_view(U"（《「『")) {
    EXPECT_TRUE(CharClass::IsLineEndForbidden(opener));
  }
}

}  // namespace
}  // namespace engine::ui
