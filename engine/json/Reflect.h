/*
 * Turns C++ values into JSON and back, driven by the member list a record gives in Describe.
 * Describe fills a RecordBuilder, and RecordOf keeps the resulting RecordInfo for the life of the
 * program. Codec recurses through a value by type; for a record it goes through the MemberAccess
 * objects, which hide member types behind void pointers and lead back into Codec. Reading changes
 * its target step by step, so the entry points read into a copy and move it over on success.
 * TypeOf offers the same knowledge to code that does not know the C++ type.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/OrderedMap.h"
#include "engine/base/Status.h"
#include "engine/json/EnumTable.h"
#include "engine/json/Parse.h"
#include "engine/json/Record.h"
#include "engine/json/TypeInfo.h"
#include "engine/json/Writer.h"

// Reading and writing records as JSON through their field lists (see Record.h).
//
//   std::string text = engine::json::Write(data);
//   engine::Status s = engine::json::Read(text, data);   // data unchanged when !s
//   TimeData copy = engine::json::DeepCopy(data);

namespace engine::json {

template <class T>
const TypeInfo& TypeOf();

namespace detail {

// True when T::Describe accepts a RecordBuilder<T>. A class that merely inherits its base's
// Describe does not match, since RecordBuilder<Base> is another type; it needs a Describe of its
// own.
template <class T>
concept IsRecord = requires(engine::RecordBuilder<T>& r) {
  T::Describe(r);
};

template <class T>
struct VectorTraits : std::false_type {};
template <class E, class A>
struct VectorTraits<std::vector<E, A>> : std::true_type {
  using Elem = E;
};

template <class T>
struct MapTraits : std::false_type {};
template <class V>
struct MapTraits<engine::OrderedMap<std::string, V>> : std::true_type {
  using Elem = V;
  static constexpr bool IntKeys = false;
};
template <class V>
struct MapTraits<engine::OrderedMap<int, V>> : std::true_type {
  using Elem = V;
  static constexpr bool IntKeys = true;
};

// Tests size and sign instead of naming std::int64_t, so both long and long long match where each
// has 64 bits.
template <class T>
inline constexpr bool kIsInt64 = std::is_integral_v<T>&& std::is_signed_v<T> && sizeof(T) == 8;

// Depends on T so that the static_assert using it fires only when its branch is instantiated, not
// when the template is parsed.
template <class T>
inline constexpr bool kAlwaysFalse = false;

// Classifies T at compile time. A type outside the list stops the build, which is why Field and
// Property call this and drop the result.
template <class T>
constexpr Kind KindOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return Kind::Bool;
  } else if constexpr (std::is_same_v<T, int>) {
    return Kind::Int;
  } else if constexpr (kIsInt64<T>) {
    return Kind::Int64;
  } else if constexpr (std::is_same_v<T, float>) {
    return Kind::Float;
  } else if constexpr (std::is_same_v<T, double>) {
    return Kind::Double;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Kind::String;
  } else if constexpr (std::is_enum_v<T>) {
    return Kind::Enum;
  } else if constexpr (IsRecord<T>) {
    return Kind::Record;
  } else if constexpr (VectorTraits<T>::value) {
    return Kind::Array;
  } else if constexpr (MapTraits<T>::value) {
    return Kind::Map;
  } else {
    static_assert(kAlwaysFalse<T>, "type cannot be part of a record");
    return Kind::Bool;
  }
}

template <class T>
const RecordInfo& RecordOf();

// The type's name without namespaces, for records and enums that do not name themselves.
std::string ShortTypeName(const std::type_info& type);

// "a string", "null", ... for error texts.
const char* Found(nlohmann::json::value_t type);

// Sets the message and returns false so that a reader can end with one statement. The path is
// added by the callers on the way out.
inline bool Fail(ReadError& error, std::string message) {
  error.Message = std::move(message);
  return false;
}

// A const DOM node gives const parts; a mutable one gives mutable parts we may move from.
template <class J, class X>
using Part = std::conditional_t<std::is_const_v<J>, const X, X>;
template <class J>
using Dom = std::remove_const_t<J>;

// lo and hi are inclusive. The parser stores a number without a minus sign as unsigned and one
// with a minus sign as signed, hence two integer cases. 1.0 is refused like 1.5, because both are
// stored as floats.
template <class J>
bool ReadInteger(J& j, std::int64_t lo, std::int64_t hi, std::int64_t& out, ReadError& error) {
  using V = nlohmann::json::value_t;
  switch (j.type()) {
    case V::number_integer: {
      const auto v = *j.template get_ptr<const typename Dom<J>::number_integer_t*>();
      if (v < lo || v > hi) return Fail(error, "integer out of range: " + std::to_string(v));
      out = v;
      return true;
    }
    case V::number_unsigned: {
      const auto v = *j.template get_ptr<const typename Dom<J>::number_unsigned_t*>();
      // hi < 0 is tested first, since the cast would turn a negative hi into a huge bound. lo
      // needs no test because the callers pass a type's minimum, which is at most 0. For an int
      // member 3000000000 exceeds 2147483647 and fails.
      if (hi < 0 || v > static_cast<std::uint64_t>(hi)) {
        return Fail(error, "integer out of range: " + std::to_string(v));
      }
      out = static_cast<std::int64_t>(v);
      return true;
    }
    case V::number_float:
      return Fail(error, "expected an integer, found a fractional number");
    default:
      return Fail(error, std::string("expected a number, found ") + Found(j.type()));
  }
}

template <class J>
bool ReadReal(J& j, double& out, ReadError& error) {
  using V = nlohmann::json::value_t;
  switch (j.type()) {
    case V::number_integer:
      out = static_cast<double>(*j.template get_ptr<const typename Dom<J>::number_integer_t*>());
      return true;
    case V::number_unsigned:
      out = static_cast<double>(*j.template get_ptr<const typename Dom<J>::number_unsigned_t*>());
      return true;
    case V::number_float:
      out = *j.template get_ptr<const typename Dom<J>::number_float_t*>();
      if (!std::isfinite(out)) return Fail(error, "non-finite number");
      return true;
    default:
      return Fail(error, std::string("expected a number, found ") + Found(j.type()));
  }
}

bool ParseIntKey(std::string_view text, int& out);
nlohmann::json FloatToJson(float value);

template <class T>
struct Codec;

// Per-member scratch while one record object is read: small records keep it on the stack.
template <class T>
class MemberScratch {
 public:
  // Up to 64 entries live in local_, of which just the first n are set; with pointer entries the
  // rest hold no value and must not be read. Beyond 64, heap_ takes over and local_ is not filled.
  // operator[] tells the two cases apart by heap_.empty().
  explicit MemberScratch(std::size_t n) : heap_(n > kLocal ? n : 0) {
    if (n <= kLocal) std::fill_n(local_, n, T{});
  }
  T& operator[](std::size_t i) { return heap_.empty() ? local_[i] : heap_[i]; }

 private:
  static constexpr std::size_t kLocal = 64;
  T local_[kLocal];
  std::vector<T> heap_;
};

bool SameKeyIgnoringCase(std::string_view a, std::string_view b);
bool DuplicateKey(ReadError& error, std::string_view first, std::string_view again);

// Keys match members ignoring case, so two spellings of one key are the same key: a document that
// gives a key twice is refused rather than read twice in its order. Properties (whose setters
// may clamp against a field or an earlier property) are applied after every plain field, in the
// record's own order, whatever order the document lists them in.
template <class J>
bool ReadRecordObject(const RecordInfo& info, void* record, J& j, ReadError& error) {
  auto& object = *j.template get_ptr<Part<J, typename Dom<J>::object_t>*>();
  using Entry = std::remove_reference_t<decltype(*object.begin())>;
  const std::vector<MemberInfo>& members = info.Members();
  // One slot per member, pointing at the entry that supplied it: it reveals repeats and remembers
  // properties for the second pass. The pointers hold because nothing is inserted into object
  // meanwhile.
  MemberScratch<Entry*> given(members.size());
  std::vector<std::string_view> unknown;
  bool properties = false;
  std::size_t hint = 0;
  for (auto& entry : object) {
    const MemberInfo* member = info.Match(entry.first, hint);
    if (member == nullptr) {
      // Unknown keys have no effect on the record but may still not repeat: "Foo" and "foo" fail.
      for (std::string_view earlier : unknown) {
        if (SameKeyIgnoringCase(earlier, entry.first)) {
          return DuplicateKey(error, earlier, entry.first);
        }
      }
      unknown.push_back(entry.first);
      continue;
    }
    const auto index = static_cast<std::size_t>(member - members.data());
    // "day" and "Day" reach the same member index, so the second one lands here and both spellings
    // appear in the message.
    if (given[index] != nullptr) return DuplicateKey(error, given[index]->first, entry.first);
    given[index] = &entry;
    if (member->IsProperty) {
      properties = true;
      continue;
    }
    // Plain fields are written straight into the record in document order. A later failure leaves
    // earlier fields changed, so the entry points pass a copy.
    if (!member->Access->Read(record, entry.second, error)) {
      error.PrependKey(entry.first);
      return false;
    }
  }
  if (!properties) return true;
  // Runs over the members, not the document, so a setter that depends on an earlier property finds
  // it set already if the document gives it.
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (!members[i].IsProperty || given[i] == nullptr) continue;
    if (!members[i].Access->Read(record, given[i]->second, error)) {
      error.PrependKey(given[i]->first);
      return false;
    }
  }
  return true;
}

void WriteRecordObject(const RecordInfo& info, const void* record, Writer& out);
nlohmann::json RecordToJson(const RecordInfo& info, const void* record);

// Reads and writes one value of type T. The if constexpr chains pick a branch at compile time,
// containers recurse through the Codec of their element, and records go through RecordInfo, whose
// member accessors come back here.
template <class T>
struct Codec {
  static void Write(const T& v, Writer& out) {
    if constexpr (std::is_same_v<T, bool>) {
      out.Bool(v);
    } else if constexpr (std::is_same_v<T, int>) {
      out.Int(v);
    } else if constexpr (kIsInt64<T>) {
      out.Int64(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<T, float>) {
      out.Float(v);
    } else if constexpr (std::is_same_v<T, double>) {
      out.Double(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      out.String(v);
    } else if constexpr (std::is_enum_v<T>) {
      out.Int64(static_cast<std::int64_t>(v));
    } else if constexpr (IsRecord<T>) {
      WriteRecordObject(RecordOf<T>(), &v, out);
    } else if constexpr (VectorTraits<T>::value) {
      out.BeginArray();
      for (const auto& e : v)
        Codec<typename VectorTraits<T>::Elem>::Write(e, out);
      out.EndArray();
    } else if constexpr (MapTraits<T>::value) {
      out.BeginObject();
      for (const auto& [key, value] : v) {
        if constexpr (MapTraits<T>::IntKeys) {
          // 16 characters hold the longest int, "-2147483648" with 11, so to_chars cannot fail.
          char buf[16];
          auto r = std::to_chars(buf, buf + sizeof buf, key);
          out.Key(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
        } else {
          out.Key(key);
        }
        Codec<typename MapTraits<T>::Elem>::Write(value, out);
      }
      out.EndObject();
    } else {
      static_assert(kAlwaysFalse<T>, "type cannot be part of a record");
    }
  }

  // The first key of a map object that names key (keys of int maps have several spellings).
  template <class Object, class Key>
  static std::string_view FirstSpelling(const Object& object, const Key& key) {
    // Used for the error text when a key repeats: for "7" followed by "07" both parse to 7, and
    // the first, "7", is returned. The view points into object.
    for (const auto& entry : object) {
      if constexpr (std::is_same_v<Key, int>) {
        int k = 0;
        if (ParseIntKey(entry.first, k) && k == key) return entry.first;
      } else if (entry.first == key) {
        return entry.first;
      }
    }
    return {};
  }

  // J is nlohmann::ordered_json (strings are moved out) or const nlohmann::json.
  template <class J>
  static bool Read(T& v, J& j, ReadError& error) {
    if constexpr (VectorTraits<T>::value || MapTraits<T>::value) {
      return ReadContainer(v, j, error, false);
    } else if constexpr (std::is_same_v<T, bool>) {
      // bool has to be handled before the integral branch, because std::is_integral_v<bool> is
      // true.
      if (!j.is_boolean()) {
        return Fail(error, std::string("expected a boolean, found ") + Found(j.type()));
      }
      v = *j.template get_ptr<const typename Dom<J>::boolean_t*>();
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      std::int64_t n = 0;
      if (!ReadInteger(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), n, error))
        return false;
      v = static_cast<T>(n);
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      double d = 0;
      if (!ReadReal(j, d, error)) return false;
      // Tested before the cast: 1e39 fits a double but exceeds the float maximum of about 3.4e38,
      // and converting it would be undefined behaviour.
      if (std::abs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
        return Fail(error, "number out of range");
      }
      v = static_cast<T>(d);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (j.is_string()) {
        auto* s = j.template get_ptr<Part<J, typename Dom<J>::string_t>*>();
        // A const DOM may still be used by its owner, so the text is copied; the mutable one is
        // built for a single read and gives its strings away.
        if constexpr (std::is_const_v<J>) {
          v = *s;
        } else {
          v = std::move(*s);
        }
        return true;
      }
      if (j.is_null()) {
        v.clear();
        return true;
      }
      return Fail(error, std::string("expected a string, found ") + Found(j.type()));
    } else if constexpr (std::is_enum_v<T>) {
      using U = std::underlying_type_t<T>;
      constexpr auto kHi = std::numeric_limits<U>::max();
      // The upper bound must fit std::int64_t. An underlying std::uint8_t gives 255, so 300 is
      // refused; for an unsigned 64-bit type the maximum would not fit, and INT64_MAX is used
      // instead.
      constexpr std::int64_t kLimit =
          static_cast<std::uint64_t>(kHi) > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(kHi);
      std::int64_t n = 0;
      if (!ReadInteger(j, static_cast<std::int64_t>(std::numeric_limits<U>::min()), kLimit, n,
                       error))
        return false;
      // A number missing from the enum table is accepted, as this branch checks just the range of
      // the underlying type.
      v = static_cast<T>(static_cast<U>(n));
      return true;
    } else if constexpr (IsRecord<T>) {
      if (j.is_null()) {
        // A nested null resets the record to its creation values; ReadTop refuses null for a whole
        // document before it gets here.
        v = T{};
        return true;
      }
      if (!j.is_object()) {
        return Fail(error, std::string("expected an object, found ") + Found(j.type()));
      }
      return ReadRecordObject(RecordOf<T>(), &v, j, error);
    } else {
      static_assert(kAlwaysFalse<T>, "type cannot be part of a record");
      return false;
    }
  }

  // Arrays and maps. `keep` appends to (or, for maps, merges into) what v holds.
  template <class J>
  static bool ReadContainer(T& v, J& j, ReadError& error, bool keep) {
    // With v = [1, 2] and JSON [3], keep gives [1, 2, 3] and otherwise the result is [3]. null
    // empties v in both cases. A failure can leave v partly filled, which is why the outermost
    // reader works on a copy.
    if constexpr (VectorTraits<T>::value) {
      using E = typename VectorTraits<T>::Elem;
      if (j.is_null()) {
        v.clear();
        return true;
      }
      if (!j.is_array()) {
        return Fail(error, std::string("expected an array, found ") + Found(j.type()));
      }
      auto& array = *j.template get_ptr<Part<J, typename Dom<J>::array_t>*>();
      if (!keep) v.clear();
      v.reserve(v.size() + array.size());
      for (std::size_t i = 0; i < array.size(); ++i) {
        // vector<bool> packs its bits and back() yields a proxy, which cannot bind to the bool&
        // that Read takes; a local stands in.
        if constexpr (std::is_same_v<E, bool>) {
          bool b = false;
          if (!Codec<bool>::Read(b, array[i], error)) {
            error.PrependIndex(i);
            return false;
          }
          v.push_back(b);
        } else {
          // The element is created first and read in place, so keys missing from a record element
          // keep their creation values.
          v.emplace_back();
          if (!Codec<E>::Read(v.back(), array[i], error)) {
            // i counts within the JSON array, not within v: if v already held two elements, a bad
            // first one is still reported as [0].
            error.PrependIndex(i);
            return false;
          }
        }
      }
      return true;
    } else if constexpr (MapTraits<T>::value) {
      using E = typename MapTraits<T>::Elem;
      if (j.is_null()) {
        v.Clear();
        return true;
      }
      if (!j.is_object()) {
        return Fail(error, std::string("expected an object, found ") + Found(j.type()));
      }
      auto& object = *j.template get_ptr<Part<J, typename Dom<J>::object_t>*>();
      if (!keep) v.Clear();
      // A key given twice is refused; merging into what v holds must tell the document's own keys
      // from those v held before.
      using Key = std::conditional_t<MapTraits<T>::IntKeys, int, std::string>;
      engine::OrderedMap<Key, bool> read;
      for (auto& entry : object) {
        int intKey = 0;
        if constexpr (MapTraits<T>::IntKeys) {
          if (!ParseIntKey(entry.first, intKey)) {
            error.PrependKey(entry.first);
            return Fail(error, "expected an integer key");
          }
        }
        const Key& key = [&]() -> const Key& {
          if constexpr (MapTraits<T>::IntKeys) {
            return intKey;
          } else {
            return entry.first;
          }
        }();
        // Without keep, v was emptied above, so a key it contains came from this document. With
        // keep it may be an older key that the document is allowed to replace, so read tracks the
        // document's own keys.
        if (keep ? !read.Insert(key, true) : v.Contains(key)) {
          return DuplicateKey(error, FirstSpelling(object, key), entry.first);
        }
        // A new value, not the one v may hold for key: when merging, keys missing from the JSON
        // value take creation values rather than the old ones.
        E value{};
        if (!Codec<E>::Read(value, entry.second, error)) {
          error.PrependKey(entry.first);
          return false;
        }
        v.Set(key, std::move(value));
      }
      return true;
    } else {
      return Read(v, j, error);
    }
  }

  // The DOM counterpart of Write. float and double come before the general arithmetic branch
  // because they turn infinity and NaN, which JSON cannot express, into 0.
  static nlohmann::json ToJson(const T& v) {
    if constexpr (std::is_same_v<T, float>) {
      return FloatToJson(v);
    } else if constexpr (std::is_same_v<T, double>) {
      return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(0);
    } else if constexpr (std::is_enum_v<T>) {
      return nlohmann::json(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return nlohmann::json(v);
    } else if constexpr (IsRecord<T>) {
      return RecordToJson(RecordOf<T>(), &v);
    } else if constexpr (VectorTraits<T>::value) {
      nlohmann::json out = nlohmann::json::array();
      for (const auto& e : v) {
        out.push_back(Codec<typename VectorTraits<T>::Elem>::ToJson(e));
      }
      return out;
    } else if constexpr (MapTraits<T>::value) {
      // nlohmann::json objects sort their keys: the insertion order is lost here.
      nlohmann::json out = nlohmann::json::object();
      for (const auto& [key, value] : v) {
        std::string k;
        if constexpr (MapTraits<T>::IntKeys) {
          k = std::to_string(key);
        } else {
          k = key;
        }
        out[k] = Codec<typename MapTraits<T>::Elem>::ToJson(value);
      }
      return out;
    } else {
      static_assert(kAlwaysFalse<T>, "type cannot be part of a record");
      return {};
    }
  }
};

// Builds names recursively, as in "map<int,vector<string>>". Enums with a table use its name;
// others fall back to the C++ name without namespaces.
template <class T>
std::string TypeName() {
  if constexpr (std::is_same_v<T, bool>) {
    return "bool";
  } else if constexpr (std::is_same_v<T, int>) {
    return "int";
  } else if constexpr (kIsInt64<T>) {
    return "int64";
  } else if constexpr (std::is_same_v<T, float>) {
    return "float";
  } else if constexpr (std::is_same_v<T, double>) {
    return "double";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (IsRecord<T>) {
    return std::string(RecordOf<T>().Name());
  } else if constexpr (VectorTraits<T>::value) {
    return "vector<" + TypeName<typename VectorTraits<T>::Elem>() + ">";
  } else if constexpr (MapTraits<T>::value) {
    return std::string(MapTraits<T>::IntKeys ? "map<int," : "map<string,") +
           TypeName<typename MapTraits<T>::Elem>() + ">";
  } else if constexpr (engine::HasEnumTable<T>) {
    return std::string(engine::EnumTableFor<T>().Name());
  } else {
    return ShortTypeName(typeid(T));
  }
}

// A whole document or value: null stands for "no record" there, which is not a record.
template <class T, class J>
bool ReadTop(T& v, J& j, ReadError& error) {
  if constexpr (IsRecord<T>) {
    if (j.is_null()) return Fail(error, "expected an object, found null");
  }
  return Codec<T>::Read(v, j, error);
}

// Answers questions about T for code that holds values as void pointers. The caller must pass a
// pointer to an actual T, as nothing checks it. The class adds no state of its own, so the one
// object per type made by TypeOf is enough.
template <class T>
class TypeImpl final : public TypeInfo {
 public:
  Kind GetKind() const override { return KindOf<T>(); }
  std::string_view Name() const override {
    static const std::string name = TypeName<T>();
    return name;
  }
  nlohmann::json ToJson(const void* value) const override {
    return Codec<T>::ToJson(*static_cast<const T*>(value));
  }
  engine::Status FromJson(void* value, const nlohmann::json& j) const override {
    T& target = *static_cast<T*>(value);
    // Starts from the current value so that keys absent from j keep it, and is moved over only
    // after a full read, which leaves the target unchanged on error.
    T scratch = target;
    ReadError error;
    if (!ReadTop(scratch, j, error)) return engine::Status::Fail(error.Text());
    target = std::move(scratch);
    return engine::Status::Ok();
  }
  // RecordOf is called on request, not when this object is made: a record with a vector of itself
  // needs TypeOf while its own RecordOf is still being built, and entering that again would be
  // undefined behaviour.
  const RecordInfo* Record() const override {
    if constexpr (IsRecord<T>) {
      return &RecordOf<T>();
    } else {
      return nullptr;
    }
  }
  const EnumInfo* Enum() const override {
    if constexpr (engine::HasEnumTable<T>) {
      // Built once on the first call; the values keep the table's order, which decides the ranges
      // NumberList can form.
      static const EnumInfo info = [] {
        constexpr engine::EnumTable<T> table = engine::EnumTableFor<T>();
        EnumInfo out;
        out.Name = table.Name();
        out.Noun = table.Noun();
        for (const auto& entry : table)
          out.Values.push_back({static_cast<std::int64_t>(entry.Value), entry.Code, entry.Text});
        return out;
      }();
      return &info;
    } else {
      return nullptr;
    }
  }
  const TypeInfo* Element() const override {
    if constexpr (VectorTraits<T>::value) {
      return &TypeOf<typename VectorTraits<T>::Elem>();
    } else if constexpr (MapTraits<T>::value) {
      return &TypeOf<typename MapTraits<T>::Elem>();
    } else {
      return nullptr;
    }
  }
  std::size_t Size(const void* container) const override {
    if constexpr (VectorTraits<T>::value) {
      return static_cast<const T*>(container)->size();
    } else if constexpr (MapTraits<T>::value) {
      return static_cast<const T*>(container)->Size();
    } else {
      return 0;
    }
  }
  // Gives null past the end, for vector<bool>, whose elements have no address, and for types that
  // are not vectors; map values are reached through FindKey. The pointer lasts until the vector
  // reallocates.
  void* At(void* container, std::size_t index) const override {
    if constexpr (VectorTraits<T>::value) {
      if constexpr (!std::is_same_v<typename VectorTraits<T>::Elem, bool>) {
        auto& v = *static_cast<T*>(container);
        return index < v.size() ? static_cast<void*>(&v[index]) : nullptr;
      }
    }
    return nullptr;
  }
  // For int maps the text is parsed, so "07" looks up the entry of 7, and text that is no int
  // gives null.
  void* FindKey(void* map, std::string_view key) const override {
    if constexpr (MapTraits<T>::value) {
      auto& m = *static_cast<T*>(map);
      if constexpr (MapTraits<T>::IntKeys) {
        int k = 0;
        if (!ParseIntKey(key, k)) return nullptr;
        return m.Find(k);
      } else {
        return m.Find(std::string(key));
      }
    } else {
      return nullptr;
    }
  }
  std::vector<std::string> Keys(const void* map) const override {
    std::vector<std::string> keys;
    if constexpr (MapTraits<T>::value) {
      const auto& m = *static_cast<const T*>(map);
      keys.reserve(m.Size());
      for (const auto& entry : m) {
        if constexpr (MapTraits<T>::IntKeys) {
          keys.push_back(std::to_string(entry.first));
        } else {
          keys.push_back(entry.first);
        }
      }
    }
    return keys;
  }
  // Reads into a new value and parses the key before touching the map, so a failed read or key
  // leaves the map as it was.
  engine::Status SetKey(void* map, std::string_view key, const nlohmann::json& j) const override {
    if constexpr (MapTraits<T>::value) {
      using E = typename MapTraits<T>::Elem;
      ReadError error;
      // Adds the map key in front of the inner path: key "abc" on an int map gives "$.abc:
      // expected an integer key".
      auto fail = [&] {
        error.PrependKey(key);
        return engine::Status::Fail(error.Text());
      };
      E value{};
      if (!ReadTop(value, j, error)) return fail();
      auto& m = *static_cast<T*>(map);
      if constexpr (MapTraits<T>::IntKeys) {
        int k = 0;
        if (!ParseIntKey(key, k)) {
          error.Message = "expected an integer key";
          return fail();
        }
        m.Set(k, std::move(value));
      } else {
        m.Set(std::string(key), std::move(value));
      }
      return engine::Status::Ok();
    } else {
      return TypeInfo::SetKey(map, key, j);
    }
  }
  bool RemoveKey(void* map, std::string_view key) const override {
    if constexpr (MapTraits<T>::value) {
      auto& m = *static_cast<T*>(map);
      if constexpr (MapTraits<T>::IntKeys) {
        int k = 0;
        // Text that is no int gives false before Remove is called; without that test, k = 0 could
        // remove the entry of 0.
        return ParseIntKey(key, k) && m.Remove(k);
      } else {
        return m.Remove(std::string(key));
      }
    } else {
      return false;
    }
  }
};

// A public field; `Keep` reads a list into what the member already holds.
template <class T, class M, bool Keep>
class FieldAccess final : public MemberAccess {
 public:
  explicit FieldAccess(M T::*member) : member_(member) {}
  void* Address(void* record) const override { return &Of(record); }
  void Write(const void* record, Writer& out) const override {
    Codec<M>::Write(static_cast<const T*>(record)->*member_, out);
  }
  bool Read(void* record, nlohmann::ordered_json& j, ReadError& error) const override {
    return ReadInto(Of(record), j, error);
  }
  bool Read(void* record, const nlohmann::json& j, ReadError& error) const override {
    return ReadInto(Of(record), j, error);
  }
  // Read works on the member directly because its caller owns a scratch record. Assign serves
  // single changes to a live record through MemberInfo::Set, so it reads into a copy; with Keep
  // that copy already holds the old elements and the new ones are added.
  bool Assign(void* record, const nlohmann::json& j, ReadError& error) const override {
    M scratch = Of(record);
    if (!ReadInto(scratch, j, error)) return false;
    Of(record) = std::move(scratch);
    return true;
  }
  nlohmann::json Get(const void* record) const override {
    return Codec<M>::ToJson(static_cast<const T*>(record)->*member_);
  }

 private:
  M& Of(void* record) const { return static_cast<T*>(record)->*member_; }
  template <class J>
  static bool ReadInto(M& m, J& j, ReadError& error) {
    if constexpr (Keep) {
      return Codec<M>::ReadContainer(m, j, error, true);
    } else {
      return Codec<M>::Read(m, j, error);
    }
  }
  M T::*member_;
};

// A public property over a private member: read through the setter, so clamps apply.
template <class T, class M, class Getter, class Setter>
class PropertyAccess final : public MemberAccess {
 public:
  PropertyAccess(Getter get, Setter set) : get_(get), set_(set) {}
  // Null tells callers that there is no direct way in; writing past the setter would skip its
  // clamps.
  void* Address(void*) const override { return nullptr; }
  void Write(const void* record, Writer& out) const override {
    // Binding to const M& fits both getter forms: a returned reference is used without a copy, and
    // the lifetime of a returned value is extended to the end of the scope.
    const M& value = (static_cast<const T*>(record)->*get_)();
    Codec<M>::Write(value, out);
  }
  bool Read(void* record, nlohmann::ordered_json& j, ReadError& error) const override {
    return ReadInto(record, j, error);
  }
  bool Read(void* record, const nlohmann::json& j, ReadError& error) const override {
    return ReadInto(record, j, error);
  }
  bool Assign(void* record, const nlohmann::json& j, ReadError& error) const override {
    // Needs no scratch copy of its own, because ReadInto calls the setter only after the whole
    // value was read.
    return ReadInto(record, j, error);
  }
  nlohmann::json Get(const void* record) const override {
    const M& value = (static_cast<const T*>(record)->*get_)();
    return Codec<M>::ToJson(value);
  }

 private:
  template <class J>
  bool ReadInto(void* record, J& j, ReadError& error) const {
    T& r = *static_cast<T*>(record);
    M value = (r.*get_)();
    if (!Codec<M>::Read(value, j, error)) return false;
    (r.*set_)(std::move(value));
    return true;
  }
  Getter get_;
  Setter set_;
};

// A member of base record B seen from derived record T.
template <class T, class B>
class BaseAccess final : public MemberAccess {
 public:
  explicit BaseAccess(const MemberAccess* inner) : inner_(inner) {}
  void* Address(void* record) const override { return inner_->Address(Up(record)); }
  void Write(const void* record, Writer& out) const override {
    inner_->Write(static_cast<const B*>(static_cast<const T*>(record)), out);
  }
  bool Read(void* record, nlohmann::ordered_json& j, ReadError& error) const override {
    return inner_->Read(Up(record), j, error);
  }
  bool Read(void* record, const nlohmann::json& j, ReadError& error) const override {
    return inner_->Read(Up(record), j, error);
  }
  bool Assign(void* record, const nlohmann::json& j, ReadError& error) const override {
    return inner_->Assign(Up(record), j, error);
  }
  nlohmann::json Get(const void* record) const override {
    return inner_->Get(static_cast<const B*>(static_cast<const T*>(record)));
  }

 private:
  // The void pointer must go back to T* before the step to B*: with several bases, B may start at
  // an offset inside T, and a direct cast to B* would miss it.
  static B* Up(void* record) { return static_cast<B*>(static_cast<T*>(record)); }
  const MemberAccess* inner_;  // owned by B's record info, which lives as long as the program
};

}  // namespace detail

}  // namespace engine::json

namespace engine {

// Collects a record's member list; handed to T::Describe once per type.
template <class T>
class RecordBuilder {
 public:
  RecordBuilder() = default;
  RecordBuilder(const RecordBuilder&) = delete;
  RecordBuilder& operator=(const RecordBuilder&) = delete;

  // The record's name in type descriptions; defaults to the C++ name without namespaces.
  void Name(std::string name) { name_ = std::move(name); }

  // The members of base record B (fields and properties) come before T's own.
  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "B must be a base of T");
    // B's list already includes what B took from its own bases, so chains work. Entries are
    // appended in call order, so Describe has to call Base before Field or Property for B's
    // members to come first.
    for (const auto& m : json::detail::RecordOf<B>().Members()) {
      json::MemberInfo info;
      info.Name = m.Name;
      info.IsProperty = m.IsProperty;
      info.IsList = m.IsList;
      info.Type = m.Type;
      info.Access = std::make_unique<json::detail::BaseAccess<T, B>>(m.Access.get());
      (m.IsProperty ? properties_ : fields_).push_back(std::move(info));
    }
  }

  // A public field. A std::vector field is an array: reading replaces it.
  template <class C, class M>
  void Field(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the record");
    static_assert(!std::is_function_v<M>, "use Property for member functions");
    json::detail::KindOf<M>();
    // &T::x for an inherited x has type M Base::*; this implicit conversion turns it into a
    // pointer to a member of T.
    M T::*own = member;
    Add(fields_, name, false, false, &json::TypeOf<M>(),
        std::make_unique<json::detail::FieldAccess<T, M, false>>(own));
  }

  // A public std::vector (or OrderedMap) field that is a list: reading appends to (merges
  // into) what it already holds.
  template <class C, class M>
  void List(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the record");
    static_assert(json::detail::VectorTraits<M>::value || json::detail::MapTraits<M>::value,
                  "List needs a std::vector or OrderedMap member");
    M T::*own = member;
    Add(fields_, name, false, true, &json::TypeOf<M>(),
        std::make_unique<json::detail::FieldAccess<T, M, true>>(own));
  }

  // A public property: written after all fields, read through the setter.
  template <class C1, class G, class C2, class R, class S>
  void Property(std::string_view name, G (C1::*get)() const, R (C2::*set)(S)) {
    // Getter and setter may pass M by value or by reference, as remove_cvref_t levels the two, and
    // a result returned by the setter is ignored. The getter must be const because writing holds a
    // const record.
    static_assert(std::is_base_of_v<C1, T> && std::is_base_of_v<C2, T>,
                  "the accessors must belong to the record");
    using M = std::remove_cvref_t<G>;
    static_assert(std::is_same_v<std::remove_cvref_t<S>, M>,
                  "getter and setter must agree on the type");
    json::detail::KindOf<M>();
    using Access = json::detail::PropertyAccess<T, M, G (C1::*)() const, R (C2::*)(S)>;
    Add(properties_, name, true, false, &json::TypeOf<M>(), std::make_unique<Access>(get, set));
  }

  // Puts properties behind the fields, whatever order Describe named them in; this is the order
  // for writing and for the second pass in ReadRecordObject. It moves the builder's contents out,
  // so it is meant for one call.
  json::RecordInfo Finish(std::string fallbackName) {
    std::vector<json::MemberInfo> members = std::move(fields_);
    for (auto& p : properties_)
      members.push_back(std::move(p));
    return json::RecordInfo(name_.empty() ? std::move(fallbackName) : std::move(name_),
                            std::move(members));
  }

 private:
  static void Add(std::vector<json::MemberInfo>& to, std::string_view name, bool property,
                  bool list, const json::TypeInfo* type,
                  std::unique_ptr<const json::detail::MemberAccess> access) {
    json::MemberInfo info;
    info.Name = std::string(name);
    info.IsProperty = property;
    info.IsList = list;
    info.Type = type;
    info.Access = std::move(access);
    to.push_back(std::move(info));
  }

  std::string name_;
  std::vector<json::MemberInfo> fields_;
  std::vector<json::MemberInfo> properties_;
};

}  // namespace engine

namespace engine::json {

namespace detail {

// Describe runs on the first call for T. The info then lives until the program ends, which the raw
// pointers in BaseAccess and the references returned here rely on. Describe must not lead back
// into RecordOf<T>, because the static is still being initialised.
template <class T>
const RecordInfo& RecordOf() {
  static const RecordInfo info = [] {
    engine::RecordBuilder<T> builder;
    T::Describe(builder);
    return builder.Finish(ShortTypeName(typeid(T)));
  }();
  return info;
}

}  // namespace detail

// const, volatile and reference forms share the object of the bare type, so one type has one
// TypeInfo, whose address MemberInfo can store.
template <class T>
const TypeInfo& TypeOf() {
  if constexpr (!std::is_same_v<T, std::remove_cvref_t<T>>) {
    return TypeOf<std::remove_cvref_t<T>>();
  } else {
    static const detail::TypeImpl<T> info;
    return info;
  }
}

// Compact JSON: fields (base fields first) in declaration order, then properties.
template <class T>
std::string Write(const T& value) {
  Writer out(512);
  detail::Codec<T>::Write(value, out);
  return out.Take();
}

// Reads a DOM into target as Read does; target is unchanged on error, which names the JSON path.
template <class T>
engine::Status ReadDom(const nlohmann::json& j, T& target) {
  T scratch = target;
  detail::ReadError error;
  if (!detail::ReadTop(scratch, j, error)) return engine::Status::Fail(error.Text());
  target = std::move(scratch);
  return engine::Status::Ok();
}

// Reads JSON text into target: keys matched ignoring case, unknown keys ignored, missing
// keys keep what target holds, properties set after the fields in the record's order. A key
// given twice in one object (for records, in any spelling) is an error. Target is unchanged on
// error.
template <class T>
engine::Status Read(std::string_view text, T& target, const ParseOptions& options = {}) {
  nlohmann::ordered_json dom;
  if (engine::Status s = detail::ParseOrdered(text, dom, options); !s) return s;
  T scratch = target;
  detail::ReadError error;
  // dom is not const, so ReadTop takes the path that moves strings out of it; dom is of no further
  // use afterwards.
  if (!detail::ReadTop(scratch, dom, error)) return engine::Status::Fail(error.Text());
  target = std::move(scratch);
  return engine::Status::Ok();
}

// A write followed by a read into a new value: members not in the field list come back at
// their creation values.
template <class T>
T DeepCopy(const T& value) {
  T copy{};
  engine::Status s = Read(Write(value), copy);
  (void)s;  // our own output always reads back
  return copy;
}

}  // namespace engine::json
