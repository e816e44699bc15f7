#include "game/ui/save/SaveSummaryReader.h"

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "engine/json/Reflect.h"
#include "game/session/GameData.h"

namespace tolvarin {
namespace {

bool IsWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
         c == '+' || c == '.';
}

// A walk over JSON text that finds where values begin and end without building anything.
class Walker {
 public:
  explicit Walker(std::string_view text) : text_(text) {}

  std::size_t Pos() const { return pos_; }
  const std::string& Error() const { return error_; }
  bool Failed() const { return !error_.empty(); }

  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }
  bool At(char c) {
    SkipSpace();
    return pos_ < text_.size() && text_[pos_] == c;
  }
  bool Expect(char c) {
    if (!At(c)) return Fail(std::string("expected '") + c + "'");
    ++pos_;
    return true;
  }
  bool AtEnd() {
    SkipSpace();
    return pos_ >= text_.size();
  }

  // A string; `out` (when given) gets its raw contents, escapes left as written. Only its end
  // is looked for (a quote after an even run of backslashes): the bulk of a save is strings.
  bool String(std::string_view* out = nullptr) {
    if (!Expect('"')) return false;
    const std::size_t start = pos_;
    const char* const base = text_.data();
    for (std::size_t from = pos_; from < text_.size();) {
      const void* hit = std::memchr(base + from, '"', text_.size() - from);
      if (!hit) break;
      const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(hit) - base);
      std::size_t slashes = 0;
      while (quote - slashes > start && base[quote - slashes - 1] == '\\')
        ++slashes;
      if (slashes % 2 == 0) {
        if (out) *out = text_.substr(start, quote - start);
        pos_ = quote + 1;
        return true;
      }
      from = quote + 1;
    }
    pos_ = text_.size();
    return Fail("a string without its end");
  }

  bool Value(int depth) {
    if (depth > SaveSummaryReader::MaxDepth) return Fail("nested too deep");
    SkipSpace();
    if (pos_ >= text_.size()) return Fail("a value is missing");
    const char c = text_[pos_];
    if (c == '{') return Object(depth, nullptr);
    if (c == '[') return Array(depth, nullptr);
    if (c == '"') return String();
    return Scalar();
  }

  // An object; `member` (when given) sees each key and walks its value itself.
  template <class F>
  bool Object(int depth, F* member) {
    if (!Expect('{')) return false;
    if (At('}')) {
      ++pos_;
      return true;
    }
    for (;;) {
      std::string_view key;
      if (!String(&key) || !Expect(':')) return false;
      if (member ? !(*member)(key) : !Value(depth + 1)) return false;
      if (At(',')) {
        ++pos_;
        continue;
      }
      return Expect('}');
    }
  }
  bool Object(int depth, std::nullptr_t) {
    auto plain = [this, depth](std::string_view) { return Value(depth + 1); };
    return Object(depth, &plain);
  }

  // An array; `first` (when given) gets the span of its first element.
  bool Array(int depth, std::string_view* first) {
    if (!Expect('[')) return false;
    if (At(']')) {
      ++pos_;
      return true;
    }
    for (bool isFirst = true;; isFirst = false) {
      SkipSpace();
      const std::size_t start = pos_;
      if (!Value(depth + 1)) return false;
      if (isFirst && first) *first = text_.substr(start, pos_ - start);
      if (At(',')) {
        ++pos_;
        continue;
      }
      return Expect(']');
    }
  }

  // A value's span, walked at the top level's depth.
  bool Span(std::string_view& out) {
    SkipSpace();
    const std::size_t start = pos_;
    if (!Value(1)) return false;
    out = text_.substr(start, pos_ - start);
    return true;
  }

  bool Fail(const std::string& what) {
    if (error_.empty()) error_ = what + " at byte " + std::to_string(pos_);
    return false;
  }

 private:
  // A number or true / false / null, checked for its characters only; the small values the
  // summary takes are parsed for real afterwards.
  bool Scalar() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsWordChar(text_[pos_]))
      ++pos_;
    const std::string_view word = text_.substr(start, pos_ - start);
    if (word.empty()) return Fail("not a value");
    if (word == "true" || word == "false" || word == "null") return true;
    const char lead = word.front();
    if (lead != '-' && !std::isdigit(static_cast<unsigned char>(lead))) return Fail("not a value");
    for (char c : word) {
      if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != '.' &&
          c != 'e' && c != 'E') {
        return Fail("not a number");
      }
    }
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The span of `key`'s value in the object `text` (already walked once, so known well-formed);
// empty when the object has no such member or `text` is not an object.
std::string_view MemberOf(std::string_view text, std::string_view key) {
  Walker walk(text);
  if (!walk.At('{')) return {};
  std::string_view found;
  auto member = [&](std::string_view name) {
    if (found.empty() && Lower(name) == Lower(key)) return walk.Span(found);
    return walk.Value(1);
  };
  walk.Object(0, &member);
  return found;
}

}  // namespace

engine::Status SaveSummaryReader::Read(std::string_view text, GameData& summary) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Walker walk(text);
  if (!walk.At('{')) return engine::Status::Fail("not a save: the text is not an object");
  std::set<std::string> seen;
  std::string picked = "{";
  std::string_view party;
  bool hasParty = false;
  auto member = [&](std::string_view key) {
    const std::string lower = Lower(key);
    if (!seen.insert(lower).second) return walk.Fail("the key \"" + std::string(key) + "\" twice");
    if (lower == Lower(PartyField)) {
      hasParty = true;
      if (!walk.At('[')) return walk.Fail("Companion is not a list");
      return walk.Array(1, &party);
    }
    for (const char* field : Fields) {
      if (lower != Lower(field)) continue;
      std::string_view value;
      if (!walk.Span(value)) return false;
      if (picked.size() > 1) picked += ',';
      picked += '"';
      picked += field;
      picked += "\":";
      picked += value;
      return true;
    }
    return walk.Value(1);
  };
  if (!walk.Object(0, &member)) return engine::Status::Fail(walk.Error());
  if (!walk.AtEnd())
    return engine::Status::Fail("text after the save at byte " + std::to_string(walk.Pos()));
  if (!hasParty || party.empty()) return engine::Status::Fail("no player in the party");
  if (picked.size() > 1) picked += ',';
  // Of the player only the level: the rest of the character is the bulk of a late save.
  const std::string_view npc = MemberOf(party, "Npc");
  const std::string_view level = MemberOf(npc, "Level");
  if (!party.empty() && party.front() != '{')
    return engine::Status::Fail("the player is not a record");
  if (!npc.empty() && npc.front() != '{')
    return engine::Status::Fail("the player's Npc is not a record");
  picked += "\"Companion\":[{\"Npc\":{";
  if (!level.empty()) {
    picked += "\"Level\":";
    picked += level;
  }
  picked += "}}]}";
  GameData read;
  if (engine::Status status = engine::json::Read(picked, read); !status) return status;
  if (read.Companion.empty()) return engine::Status::Fail("no player in the party");
  summary = std::move(read);
  return engine::Status::Ok();
}

}  // namespace tolvarin
