#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json {

// Compact JSON text, appended to one string. Commas are placed automatically; the caller
// is trusted to nest Begin/End and Key calls correctly.
class Writer {
 public:
  Writer() = default;
  explicit Writer(std::size_t reserve) { out_.reserve(reserve); }

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);

  void Int(int value);
  void Int64(std::int64_t value);
  // Shortest text that reads back to the same value; non-finite values are written as 0.
  void Float(float value);
  void Double(double value);
  void Bool(bool value);
  // Control characters, quotes and backslashes are escaped; valid UTF-8 passes through and
  // each invalid byte becomes U+FFFD, so the output is always readable again.
  void String(std::string_view value);
  void Null();

  const std::string& Str() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void Separate() {
    if (needComma_) out_ += ',';
    needComma_ = true;
  }
  void Quoted(std::string_view text);

  std::string out_;
  bool needComma_ = false;
};

}  // namespace engine::json
