#pragma once

// Character classes that drive measuring and line breaking of mixed Chinese and Latin text.
namespace engine::ui::CharClass {

// Takes a full em of width in a monospaced fallback: CJK ideographs, kana, Hangul, CJK symbols
// and punctuation, full-width forms.
bool IsWide(char32_t cp);
// Text that needs no spaces between words, so a line may break before or after any character
// (CJK ideographs, kana, CJK and full-width punctuation). Hangul is wide but breaks at spaces.
bool IsBreakAnywhere(char32_t cp);
// White space where Latin text breaks (the ideographic space is a CJK character instead).
bool IsSpace(char32_t cp);
// Closing punctuation that must not begin a line. The ASCII closers ",.!?;:)" count only after
// a CJK character, so Latin text keeps its normal word breaks.
bool IsLineStartForbidden(char32_t cp, char32_t previous);
// Opening punctuation that must not end a line.
bool IsLineEndForbidden(char32_t cp);
// Whether a soft break may go between `before` and `after` (neither of which is a space).
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine::ui::CharClass
