/*
 * Builds JSON text piece by piece at the end of one string. Every value, key and opening bracket
 * goes through Separate first, which writes a comma if needComma_ is set and then sets it. Opening
 * brackets and keys clear the flag again, since what follows them takes no comma, while closing
 * brackets set it for the next sibling. Keys and string values share Quoted for escaping.
 */
#include "engine/json/Writer.h"

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/base/Utf8.h"

namespace engine::json {

namespace {

// Shortest round-trip text; a non-finite value, which JSON cannot hold, is written as 0.
template <class T>
void AppendNumber(std::string& out, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) {
      out += '0';
      return;
    }
  }
  // Room enough without checking r.ec: a shortest-form double such as -2.2250738585072014e-308
  // takes 24 characters and an int64_t at most 20.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

}  // namespace

void Writer::BeginObject() {
  Separate();
  out_ += '{';
  needComma_ = false;
}

void Writer::EndObject() {
  out_ += '}';
  // Needed after an empty object too, where BeginObject left the flag false: [{},1] must get its
  // comma.
  needComma_ = true;
}

void Writer::BeginArray() {
  Separate();
  out_ += '[';
  needComma_ = false;
}

void Writer::EndArray() {
  out_ += ']';
  needComma_ = true;
}

void Writer::Key(std::string_view key) {
  Separate();
  Quoted(key);
  out_ += ':';
  needComma_ = false;
}

void Writer::Int(int value) {
  Separate();
  AppendNumber(out_, value);
}

void Writer::Int64(std::int64_t value) {
  Separate();
  AppendNumber(out_, value);
}

void Writer::Float(float value) {
  Separate();
  AppendNumber(out_, value);
}

void Writer::Double(double value) {
  Separate();
  AppendNumber(out_, value);
}

void Writer::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
}

void Writer::String(std::string_view value) {
  Separate();
  Quoted(value);
}

void Writer::Null() {
  Separate();
  out_ += "null";
}

void Writer::Quoted(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // A valid sequence joins the run whole. Length 0 falls through, so one byte is replaced and
      // scanning resumes at the next.
      if (std::size_t len = engine::Utf8SequenceLength(s, i)) {
        i += len;
        continue;
      }
    }
    out_.append(s.data() + run, i - run);
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (c < 0x20) {
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 0xF];
        } else {
          out_ += "\xEF\xBF\xBD";  // an invalid UTF-8 byte
        }
    }
    ++i;
    run = i;
  }
  out_.append(s.data() + run, s.size() - run);
  out_ += '"';
}

}  // namespace engine::json
