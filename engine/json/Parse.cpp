#include "engine/json/Parse.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::json {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

// The nesting check runs before parsing so no deep document is ever built. Valid JSON is
// counted exactly; invalid JSON fails in the parser anyway.
engine::Status CheckDepth(std::string_view text, int maxDepth, std::size_t offset) {
  int depth = 0;
  bool inString = false;
  const char* p = text.data();
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = p[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > maxDepth) {
        return engine::Status::Fail("$: nesting deeper than " + std::to_string(maxDepth) +
                                    " at byte " + std::to_string(i + offset));
      }
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return engine::Status::Ok();
}

std::string WithoutTag(const char* what) {
  std::string text = what;
  if (auto close = text.find("] "); close != std::string::npos) text.erase(0, close + 2);
  return text;
}

// Checks shared by both DOM kinds; leaves `text` without its byte-order mark.
engine::Status Prepare(std::string_view& text, std::size_t& offset, const ParseOptions& options) {
  if (text.size() > options.MaxBytes) {
    return engine::Status::Fail("$: document of " + std::to_string(text.size()) +
                                " bytes is larger than the limit of " +
                                std::to_string(options.MaxBytes));
  }
  offset = 0;
  if (text.substr(0, kBom.size()) == kBom) {
    text.remove_prefix(kBom.size());
    offset = kBom.size();
  }
  if (IsBlank(text)) return engine::Status::Fail("$: empty document");
  return CheckDepth(text, options.MaxDepth, offset);
}

using Ordered = nlohmann::ordered_json;

// Builds an ordered DOM from parser events. nlohmann's own ordered parse looks every key up
// before adding it, which is quadratic in the size of an object; this appends instead. The
// members of an open object wait in a plain vector (movable keys) and go into the object once,
// reserved, when it closes: growing the object itself would copy whole subtrees, because its
// entries have const keys. A repeated key is kept twice, for the reader to refuse
// naming its path.
class OrderedBuilder {
 public:
  explicit OrderedBuilder(Ordered& root) : root_(root) {}

  bool null() { return Put(nullptr) != nullptr; }
  bool boolean(bool v) { return Put(v) != nullptr; }
  bool number_integer(Ordered::number_integer_t v) { return Put(v) != nullptr; }
  bool number_unsigned(Ordered::number_unsigned_t v) { return Put(v) != nullptr; }
  bool number_float(Ordered::number_float_t v, const Ordered::string_t&) {
    return Put(v) != nullptr;
  }
  bool string(Ordered::string_t& v) { return Put(std::move(v)) != nullptr; }
  bool binary(Ordered::binary_t&) { return false; }
  bool start_object(std::size_t) {
    Ordered* object = Put(nlohmann::json::value_t::object);
    stack_.push_back(Frame{object, {}});
    return true;
  }
  bool key(Ordered::string_t& k) {
    stack_.back().members.emplace_back(std::move(k), nullptr);
    return true;
  }
  bool end_object() {
    Frame& frame = stack_.back();
    auto& object =
        static_cast<Ordered::object_t::Container&>(*frame.value->get_ptr<Ordered::object_t*>());
    object.reserve(frame.members.size());
    for (auto& [k, v] : frame.members)
      object.emplace_back(std::move(k), std::move(v));
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    Ordered* array = Put(nlohmann::json::value_t::array);
    stack_.push_back(Frame{array, {}});
    return true;
  }
  bool end_array() {
    stack_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    errorByte_ = position;
    error_ = WithoutTag(e.what());
    return false;
  }

  std::size_t ErrorByte() const { return errorByte_; }
  const std::string& Error() const { return error_; }

 private:
  struct Frame {
    Ordered* value;
    std::vector<std::pair<std::string, Ordered>> members;  // objects only
  };

  // Only the innermost open container grows, so pointers to the outer ones stay valid.
  template <class V>
  Ordered* Put(V&& value) {
    if (stack_.empty()) {
      root_ = Ordered(std::forward<V>(value));
      return &root_;
    }
    Frame& top = stack_.back();
    if (top.value->is_array()) {
      auto& array = *top.value->get_ptr<Ordered::array_t*>();
      array.emplace_back(std::forward<V>(value));
      return &array.back();
    }
    Ordered& slot = top.members.back().second;
    slot = Ordered(std::forward<V>(value));
    return &slot;
  }

  Ordered& root_;
  std::vector<Frame> stack_;
  std::size_t errorByte_ = 0;
  std::string error_;
};

}  // namespace

engine::Status ParseDom(std::string_view text, nlohmann::json& out, const ParseOptions& options) {
  std::size_t offset = 0;
  if (engine::Status s = Prepare(text, offset, options); !s) return s;
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    return engine::Status::Fail("$: invalid JSON at byte " + std::to_string(e.byte + offset) +
                                ": " + WithoutTag(e.what()));
  } catch (const nlohmann::json::exception& e) {
    return engine::Status::Fail("$: invalid JSON: " + WithoutTag(e.what()));
  }
  return engine::Status::Ok();
}

namespace detail {
engine::Status ParseOrdered(std::string_view text, nlohmann::ordered_json& out,
                            const ParseOptions& options) {
  std::size_t offset = 0;
  if (engine::Status s = Prepare(text, offset, options); !s) return s;
  Ordered dom;
  OrderedBuilder builder(dom);
  if (!Ordered::sax_parse(text.begin(), text.end(), &builder)) {
    return engine::Status::Fail("$: invalid JSON at byte " +
                                std::to_string(builder.ErrorByte() + offset) + ": " +
                                builder.Error());
  }
  out = std::move(dom);
  return engine::Status::Ok();
}
}  // namespace detail

}  // namespace engine::json
