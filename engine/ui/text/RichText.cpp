/*
 * Splits tagged text into styled runs in one pass. Run copies bytes into current_ until a '<' or
 * '{' starts something TryTag accepts; the tag then goes through Change, which flushes the pending
 * text under the old style before setting the new one. A refused tag uses no bytes, so its bracket
 * is copied as text and scanning goes on right behind it. The final Flush stores what follows the
 * last tag.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>
#include <optional>

#include "engine/base/Text.h"
#include "engine/ui/text/ColorValue.h"

namespace engine::ui {
namespace {

// Longer "tags" are text: no real tag is this long, and it bounds the look-ahead.
constexpr size_t kMaxTagLength = 48;
constexpr float kMaxSize = 1000.0f;

std::optional<float> ParseSize(std::string_view text) {
  // Requiring a digit first refuses "-5", ".5" and "inf" before the conversion sees them.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  float value = 0.0f;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // The whole text must be consumed: "12px" stops at 'p', and "1e3" stops at 'e' because the fixed
  // format takes no exponent.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!(value > 0.0f) || value > kMaxSize) return std::nullopt;
  return value;
}

class Parser {
 public:
  RichText Run(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
      const char c = text[pos];
      if (c == '<' || c == '{') {
        if (const size_t used = TryTag(text.substr(pos)); used > 0) {
          pos += used;
          continue;
        }
      }
      current_.Text.push_back(c);
      ++pos;
    }
    Flush();
    return std::move(out_);
  }

 private:
  // Applies the tag at the start of `rest`; the bytes it used, 0 when it is not a tag.
  size_t TryTag(std::string_view rest) {
    const char open = rest.front();
    const char close = open == '<' ? '>' : '}';
    size_t end = 1;
    while (end < rest.size() && end <= kMaxTagLength && rest[end] != close) {
      // Another opener or a line break means the first bracket was plain text: in "a < b <b>" the
      // first '<' is kept and "<b>" still gets its own try.
      if (rest[end] == '<' || rest[end] == '{' || rest[end] == '\n') return 0;
      ++end;
    }
    if (end >= rest.size() || rest[end] != close) return 0;
    // Only this copy is lowered; a refused tag keeps its original case in the output.
    const std::string body = Text::ToLowerAscii(rest.substr(1, end - 1));
    const bool applied = open == '<' ? ApplyAngle(body) : ApplyBrace(body);
    // Counts both brackets: for "<b>", end is 2 and 3 bytes are used.
    return applied ? end + 1 : 0;
  }

  bool ApplyAngle(std::string_view body) {
    // A counter rather than a flag, so after two nested <b> the text stays bold until the second
    // </b>.
    if (body == "b") return Change([&] { ++bold_; });
    if (body == "i") return Change([&] { ++italic_; });
    if (body == "/b") return bold_ > 0 && Change([&] { --bold_; });
    if (body == "/i") return italic_ > 0 && Change([&] { --italic_; });
    if (body.starts_with("size=")) {
      const std::optional<float> size = ParseSize(body.substr(5));
      return size && Change([&] { sizes_.push_back(*size); });
    }
    if (body == "/size") return !sizes_.empty() && Change([&] { sizes_.pop_back(); });
    return ApplyBrace(body);
  }

  // The colour tag, which both forms share.
  bool ApplyBrace(std::string_view body) {
    if (body.starts_with("color=")) {
      const std::optional<Color> color = ParseColorValue(body.substr(6));
      return color && Change([&] { colors_.push_back(*color); });
    }
    if (body == "/color") return !colors_.empty() && Change([&] { colors_.pop_back(); });
    return false;
  }

  // Flushes first, since the pending text belongs to the style before the change. Returns true so
  // that callers can chain it behind their own check with &&.
  template <typename F>
  bool Change(F&& change) {
    Flush();
    change();
    // The top of the stack applies, so closing blue inside red brings red back; an empty stack
    // leaves the choice to the layout options.
    current_.Color = colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
    current_.Size = sizes_.empty() ? std::nullopt : std::optional<float>(sizes_.back());
    current_.Bold = bold_ > 0;
    current_.Italic = italic_ > 0;
    return true;
  }

  void Flush() {
    if (current_.Text.empty()) return;
    // Tags around nothing can return to the same style: "a<b></b>b" flushes "a" and "b" with equal
    // styles, and merging makes them the single run "ab".
    if (!out_.Runs.empty() && out_.Runs.back().SameStyle(current_)) {
      out_.Runs.back().Text += current_.Text;
    } else {
      out_.Runs.push_back(current_);
    }
    // Clears only the text; the style stays for what follows.
    current_.Text.clear();
  }

  RichText out_;
  TextRun current_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
  int italic_ = 0;
};

}  // namespace

RichText RichText::Parse(std::string_view text) {
  return Parser().Run(text);
}

std::string RichText::PlainText() const {
  std::string plain;
  for (const TextRun& run : Runs)
    plain += run.Text;
  return plain;
}

std::string StripTags(std::string_view text) {
  return RichText::Parse(text).PlainText();
}

}  // namespace engine::ui
