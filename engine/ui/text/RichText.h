#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextRun.h"

namespace engine::ui {

// Text with inline style tags, split into runs of one style.
//
// Tags: <b> <i> <color=NAME|#RRGGBB|#RRGGBBAA> <size=N>, each closed by </b> </i> </color>
// </size>, nested freely; tag words and colour names ignore ASCII case. The brace form
// {color=...}...{/color} is the same colour tag. A closing tag ends the innermost open tag of its
// kind; an open tag without a closing one lasts to the end, across line breaks. Anything else
// that looks like a tag (unknown, malformed, a closing tag with nothing open) stays as text.
struct RichText {
  std::vector<TextRun> Runs;  // never an empty run; neighbours always differ in style

  static RichText Parse(std::string_view text);
  // What the reader sees: the text of all runs.
  std::string PlainText() const;
};

// The text with its recognised tags removed; unrecognised ones stay.
std::string StripTags(std::string_view text);

}  // namespace engine::ui
