#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Status.h"

// Run-time descriptions of the types that records are made of. The typed templates in
// Reflect.h create one TypeInfo per C++ type and one RecordInfo per record; code that
// walks records without knowing their types (scripts, save checks) goes through these.

namespace engine::json {

class Writer;
class RecordInfo;

enum class Kind { Bool, Int, Int64, Float, Double, String, Enum, Record, Array, Map };

// The named values of an enumeration that has a table (EnumTable.h), seen without its type.
struct EnumInfo {
  struct Value {
    std::int64_t Number = 0;
    std::string_view Code;
    std::string_view Text;
  };
  std::string_view Name;
  std::string_view Noun;
  std::vector<Value> Values;  // in table order

  const Value* Find(std::int64_t number) const;  // nullptr for a value without a name
  // The named numbers: "0-6" when they run without a gap, else "0-4, 8, 10" (in order).
  std::string NumberList() const;
};

namespace detail {

// Where a read failed: built only while unwinding from the failure, so a good read
// never pays for path text.
struct ReadError {
  std::string Path;
  std::string Message;

  void PrependKey(std::string_view key);
  void PrependIndex(std::size_t index);
  std::string Text() const;  // "$.A[2].B: message"
};

// How one member is reached inside its record. Typed subclasses live in Reflect.h.
class MemberAccess {
 public:
  virtual ~MemberAccess() = default;
  virtual void* Address(void* record) const = 0;  // nullptr for properties
  virtual void Write(const void* record, Writer& out) const = 0;
  // Reads in place; the caller reads into a scratch copy, so a failure may leave this
  // member half-read.
  virtual bool Read(void* record, nlohmann::ordered_json& j, ReadError& error) const = 0;
  virtual bool Read(void* record, const nlohmann::json& j, ReadError& error) const = 0;
  // Reads leaving the member unchanged on failure.
  virtual bool Assign(void* record, const nlohmann::json& j, ReadError& error) const = 0;
  virtual nlohmann::json Get(const void* record) const = 0;
};

}  // namespace detail

// One per C++ type used in records.
class TypeInfo {
 public:
  virtual ~TypeInfo() = default;
  virtual Kind GetKind() const = 0;
  virtual std::string_view Name() const = 0;  // "NpcData", "int", "vector<ItemSlot>"
  virtual nlohmann::json ToJson(const void* value) const = 0;
  // Leaves the value unchanged on error.
  virtual engine::Status FromJson(void* value, const nlohmann::json& j) const = 0;
  virtual const RecordInfo* Record() const { return nullptr; }  // Kind::Record
  // Kind::Enum with a table; nullptr for an enumeration without one.
  virtual const EnumInfo* Enum() const { return nullptr; }
  virtual const TypeInfo* Element() const { return nullptr; }  // Array/Map element type
  virtual std::size_t Size(const void* /*container*/) const { return 0; }
  // Array element; nullptr when out of range (and always for vector<bool>).
  virtual void* At(void* /*container*/, std::size_t /*index*/) const { return nullptr; }
  // Map value by key text; nullptr when absent.
  virtual void* FindKey(void* /*map*/, std::string_view /*key*/) const { return nullptr; }
  virtual std::vector<std::string> Keys(const void* /*map*/) const { return {}; }  // in order
  // Map entry by key text: replaced where it stands, or added at the end. The map is unchanged
  // on error (a value of the wrong type, a key that is not an integer for int keys).
  virtual engine::Status SetKey(void* /*map*/, std::string_view /*key*/,
                                const nlohmann::json& /*value*/) const {
    return engine::Status::Fail("not a map");
  }
  // Whether an entry was there to remove.
  virtual bool RemoveKey(void* /*map*/, std::string_view /*key*/) const { return false; }
};

struct MemberInfo {
  std::string Name;  // as declared
  bool IsProperty = false;
  bool IsList = false;
  const TypeInfo* Type = nullptr;
  std::unique_ptr<const detail::MemberAccess> Access;

  // Address of the member inside a record (fields only; nullptr for properties).
  void* Address(void* record) const { return Access->Address(record); }
  nlohmann::json Get(const void* record) const { return Access->Get(record); }
  // Through the setter for properties; the member is unchanged on error.
  engine::Status Set(void* record, const nlohmann::json& j) const;
};

class RecordInfo {
 public:
  // Members: fields first, then properties.
  RecordInfo(std::string name, std::vector<MemberInfo> members);
  RecordInfo(const RecordInfo&) = delete;
  RecordInfo& operator=(const RecordInfo&) = delete;

  std::string_view Name() const { return name_; }
  const MemberInfo* Find(std::string_view name) const;  // ignoring ASCII case
  const std::vector<MemberInfo>& Members() const { return members_; }

  // Finds the member for a document key. `hint` is the member expected next: documents we
  // wrote ourselves list members in order, so the exact-case check at the hint almost
  // always hits.
  const MemberInfo* Match(std::string_view key, std::size_t& hint) const;

 private:
  std::string name_;
  std::vector<MemberInfo> members_;
  // Lower-cased names, sorted, with the member index.
  std::vector<std::pair<std::string, std::size_t>> lookup_;
};

}  // namespace engine::json
