/*
 * Holds the non-template half of record reading and writing: error paths, key parsing, float
 * conversion and the member lookup of a record. ReadError starts with an empty path and gains
 * steps at the front while a failed read returns outwards, so the finished text leads from the
 * document root to the bad value. RecordInfo builds a sorted index of lower-case names once, and
 * Match and Find use it to pair JSON keys with members.
 */
#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/json/Reflect.h"

namespace engine::json {

namespace {

// Changes ASCII letters only and does not depend on the locale; the bytes of UTF-8 sequences pass
// unchanged.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    c = Lower(c);
  return out;
}

bool NeedsBrackets(std::string_view key) {
  if (key.empty()) return true;
  for (char c : key) {
    if (c == '.' || c == '[' || c == ']' || c == '"' || static_cast<unsigned char>(c) < 0x20) {
      return true;
    }
  }
  return false;
}

}  // namespace

namespace detail {

// Callers add steps from the inside out: key "c", then index 2, then key "b" build ".c", "[2].c",
// ".b[2].c".
void ReadError::PrependKey(std::string_view key) {
  std::string step;
  if (NeedsBrackets(key)) {
    step = "[\"";
    for (char c : key) {
      if (c == '"' || c == '\\') step += '\\';
      step += c;
    }
    step += "\"]";
  } else {
    step.reserve(key.size() + 1);
    step += '.';
    step += key;
  }
  Path.insert(0, step);
}

void ReadError::PrependIndex(std::size_t index) {
  // Built by appending: g++ 12 at -O3 takes `"[" + std::string` for an overlapping copy.
  std::string step = "[";
  step += std::to_string(index);
  step += ']';
  Path.insert(0, step);
}

std::string ReadError::Text() const {
  return "$" + Path + ": " + Message;
}

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop the namespaces of the outer name only; template arguments keep theirs.
  const std::size_t end = std::min(name.find('<'), name.size());
  // Searching back from the first '<' turns "a::B<c::D>" into "B<c::D>".
  const std::size_t colon = name.rfind("::", end);
  if (colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

const char* Found(nlohmann::json::value_t type) {
  using V = nlohmann::json::value_t;
  switch (type) {
    case V::null:
      return "null";
    case V::boolean:
      return "a boolean";
    case V::number_integer:
    case V::number_unsigned:
    case V::number_float:
      return "a number";
    case V::string:
      return "a string";
    case V::array:
      return "an array";
    case V::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

// The whole text must be one int: "12a", " 1", "+1" and numbers beyond int are refused, while
// "007" gives 7. After a refusal out may have changed, as "12a" leaves 12 in it.
bool ParseIntKey(std::string_view text, int& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto r = std::from_chars(first, last, out);
  return r.ec == std::errc() && r.ptr == last;
}

nlohmann::json FloatToJson(float value) {
  // JSON has no infinity or NaN, so these become 0.
  if (!std::isfinite(value)) return nlohmann::json(0);
  // The double nearest the float's shortest text, so 0.1f shows as 0.1 and not 0.100000001.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return nlohmann::json(d);
}

bool SameKeyIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool DuplicateKey(ReadError& error, std::string_view first, std::string_view again) {
  // The path names the second key; the message quotes both spellings when they differ.
  error.PrependKey(again);
  if (first == again) return Fail(error, "duplicate key");
  return Fail(error, "duplicate key (given as \"" + std::string(first) + "\" and as \"" +
                         std::string(again) + "\")");
}

void WriteRecordObject(const RecordInfo& info, const void* record, Writer& out) {
  out.BeginObject();
  for (const MemberInfo& m : info.Members()) {
    out.Key(m.Name);
    m.Access->Write(record, out);
  }
  out.EndObject();
}

nlohmann::json RecordToJson(const RecordInfo& info, const void* record) {
  nlohmann::json out = nlohmann::json::object();
  for (const MemberInfo& m : info.Members())
    out[m.Name] = m.Access->Get(record);
  return out;
}

}  // namespace detail

engine::Status MemberInfo::Set(void* record, const nlohmann::json& j) const {
  detail::ReadError error;
  if (!Access->Assign(record, j, error)) {
    error.PrependKey(Name);
    return engine::Status::Fail(error.Text());
  }
  return engine::Status::Ok();
}

RecordInfo::RecordInfo(std::string name, std::vector<MemberInfo> members)
    : name_(std::move(name)), members_(std::move(members)) {
  lookup_.reserve(members_.size());
  for (std::size_t i = 0; i < members_.size(); ++i) {
    lookup_.emplace_back(LowerCopy(members_[i].Name), i);
  }
  // Stable, so that of two names differing only in case the first declared wins.
  std::stable_sort(lookup_.begin(), lookup_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

const MemberInfo* RecordInfo::Find(std::string_view name) const {
  char small[64];
  std::string large;
  std::string_view key;
  if (name.size() <= sizeof small) {
    // Names up to 64 bytes are lowered on the stack, which avoids an allocation per lookup.
    for (std::size_t i = 0; i < name.size(); ++i)
      small[i] = Lower(name[i]);
    key = std::string_view(small, name.size());
  } else {
    large = LowerCopy(name);
    key = large;
  }
  auto it = std::lower_bound(
      lookup_.begin(), lookup_.end(), key,
      [](const std::pair<std::string, std::size_t>& e, std::string_view k) { return e.first < k; });
  // lower_bound stops at the first entry not below key, so equality must still be tested.
  if (it == lookup_.end() || it->first != key) return nullptr;
  return &members_[it->second];
}

const MemberInfo* RecordInfo::Match(std::string_view key, std::size_t& hint) const {
  // Keys that arrive in member order cost one comparison: with Day and Hour, hint runs 0, 1, 2.
  // Another key goes through Find, and hint then points behind the member found; an unknown key
  // leaves hint alone.
  if (hint < members_.size() && members_[hint].Name == key) return &members_[hint++];
  const MemberInfo* m = Find(key);
  if (m != nullptr) hint = static_cast<std::size_t>(m - members_.data()) + 1;
  return m;
}

}  // namespace engine::json
