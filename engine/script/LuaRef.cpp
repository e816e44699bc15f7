/*
 * Gives Lua scripts live access to C++ records, lists and maps through userdata that holds a root
 * name and a path of steps instead of a pointer. Every read, write, length or iteration step walks
 * that path again with ResolveLuaRef, so a reference whose target has gone yields an error and not
 * a dangling address. Reading a nested record, list or map gives a reference with a longer path,
 * while other values, and whatever a property returns, cross over as JSON copies. The Impl
 * functions catch C++ exceptions and return -1 with a message on the Lua stack, and the
 * trampolines turn that into a Lua error. RegisterRefMetatable has to run on a Lua state before
 * PushLuaRef is used there, because the metatable is looked up by name.
 */
#include "engine/script/LuaRef.h"

#include <lua.hpp>

#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/TypeInfo.h"
#include "engine/script/LuaConvert.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"

namespace engine {

using json::Kind;
using json::MemberInfo;
using json::TypeInfo;

namespace {

// Registry name of the metatable. It is also the identity test: luaL_testudata and luaL_checkudata
// accept a userdata only if it carries this metatable.
constexpr const char* kRefMeta = "engine.LuaRef";

// Passes the length explicitly, so text with embedded zero bytes arrives whole.
void PushText(lua_State* L, const std::string& text) {
  lua_pushlstring(L, text.data(), text.size());
}

// Only pushes the message. The caller must then return -1 at once, since the trampoline raises
// whatever is on top of the stack.
void PushError(lua_State* L, const std::string& message) {
  PushText(L, message);
}

// These kinds are handed to Lua as references that can be indexed further; the other kinds are
// converted to plain Lua values.
bool IsComposite(const TypeInfo& type) {
  Kind k = type.GetKind();
  return k == Kind::Record || k == Kind::Array || k == Kind::Map;
}

// A name prints as ".name", a key as [id="x"] or [id=7], and a position as [3].
std::string StepText(const LuaPathStep& step) {
  if (const auto* name = std::get_if<std::string>(&step)) return "." + *name;
  // Built by appending: g++ 12 at -O3 takes `"[" + std::string` for an overlapping copy.
  std::string text = "[";
  if (const auto* key = std::get_if<LuaKey>(&step)) {
    text += key->Field;
    text += '=';
    if (const auto* value = std::get_if<std::string>(&key->Value)) {
      text += '"';
      text += *value;
      text += '"';
    } else {
      text += std::to_string(std::get<std::int64_t>(key->Value));
    }
  } else {
    // Positions are stored from 0 but shown as Lua counts them, so a stored 2 prints as [3].
    text += std::to_string(std::get<std::int64_t>(step) + 1);
  }
  text += ']';
  return text;
}

// A map key as text; a keyed step names no map entry.
std::string KeyText(const LuaPathStep& step) {
  if (const auto* name = std::get_if<std::string>(&step)) return *name;
  if (const auto* index = std::get_if<std::int64_t>(&step)) return std::to_string(*index);
  return std::string();
}

// How the key field of a list's elements is reached: the members from the element down to it.
struct KeyPath {
  // Holds at least one member once FindKeyPath has succeeded, and ReadKey relies on that. The last
  // one is the key field itself, the ones before it are records to step through.
  std::vector<const MemberInfo*> Members;
};

// Fails when the element type has no such field, or it holds neither a string nor an integer.
Status FindKeyPath(const TypeInfo& element, const std::string& field, KeyPath& out) {
  // Splits the field at its dots and looks each part up in the record reached so far: "a.b" finds
  // a in the element, then b in the type of a. On failure, out may already hold the first members
  // of the path.
  const TypeInfo* type = &element;
  std::size_t start = 0;
  // The comparison includes the end so that an empty last part is still looked up: for "a." the
  // second round starts at 2, equal to the size, and searches for an empty name. After the real
  // last part, start is size + 1 and the loop ends.
  while (start <= field.size()) {
    std::size_t dot = field.find('.', start);
    if (dot == std::string::npos) dot = field.size();
    const std::string name = field.substr(start, dot - start);
    const MemberInfo* member =
        type->GetKind() == Kind::Record ? type->Record()->Find(name) : nullptr;
    // A property has no address, so it can only be the last step.
    if (member == nullptr || (member->IsProperty && dot != field.size())) {
      return Status::Fail(std::string(element.Name()) + " has no key field '" + field + "'");
    }
    out.Members.push_back(member);
    type = member->Type;
    start = dot + 1;
  }
  // Enums pass here because ReadKey fetches them through their JSON form.
  const Kind k = type->GetKind();
  if (k != Kind::String && k != Kind::Int && k != Kind::Int64 && k != Kind::Enum) {
    return Status::Fail(std::string(element.Name()) + "." + field +
                        " holds neither a string nor an integer");
  }
  return Status::Ok();
}

using KeyValue = std::variant<std::string, std::int64_t>;

// The key of one element.
KeyValue ReadKey(const KeyPath& path, void* element) {
  // Follows addresses down to the record that holds the key field, then reads that field. An empty
  // path would make the subtraction below wrap around.
  void* at = element;
  const std::size_t last = path.Members.size() - 1;
  for (std::size_t i = 0; i < last; ++i)
    at = path.Members[i]->Address(at);
  const MemberInfo& member = *path.Members[last];
  // Strings and integers with an address are read directly, without building JSON. Properties and
  // enums fall through to Get below.
  if (!member.IsProperty) {
    switch (member.Type->GetKind()) {
      case Kind::String:
        return *static_cast<const std::string*>(member.Address(at));
      case Kind::Int:
        return static_cast<std::int64_t>(*static_cast<const int*>(member.Address(at)));
      case Kind::Int64:
        return *static_cast<const std::int64_t*>(member.Address(at));
      default:
        break;
    }
  }
  const nlohmann::json value = member.Get(at);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::string();
}

// The element of the list at `list` whose key is the step's, or npos.
std::size_t FindByKey(const TypeInfo& type, void* list, const KeyPath& path, const LuaKey& key) {
  // Tries the position where the element was last seen, then scans from the start. With duplicate
  // keys the hinted element wins as long as its key still matches, otherwise the first match does.
  // A text key never equals an integer key, so "7" does not find 7.
  const std::size_t n = type.Size(list);
  if (key.Hint < n && ReadKey(path, type.At(list, key.Hint)) == key.Value) return key.Hint;
  for (std::size_t i = 0; i < n; ++i) {
    if (ReadKey(path, type.At(list, i)) == key.Value) return i;
  }
  return std::string::npos;
}

// The step to element i of a list: by its key when the state knows one for the element type.
LuaPathStep ElementStep(const LuaState& state, const TypeInfo& list, void* address, std::size_t i) {
  // A keyed step still finds its element after the list is reordered, while a position means
  // whatever is there at the time. The position is the fallback when the element is no record, has
  // no registered key field, or that field cannot serve as a key.
  const TypeInfo& element = *list.Element();
  const std::string* field = element.GetKind() == Kind::Record ? state.ListKey(element) : nullptr;
  KeyPath path;
  if (field == nullptr || !FindKeyPath(element, *field, path)) {
    return static_cast<std::int64_t>(i);
  }
  KeyValue value = ReadKey(path, list.At(address, i));
  if (auto* text = std::get_if<std::string>(&value)) return LuaKey(*field, std::move(*text), i);
  return LuaKey(*field, std::get<std::int64_t>(value), i);
}

// A Lua key for a map: a string or an integer.
bool MapKeyFromLua(lua_State* L, int idx, LuaPathStep& step) {
  // Checks the exact type because lua_isstring also accepts numbers. Only numbers of Lua's integer
  // subtype pass the second test, so 2.0 is refused as a map key although a list takes it as an
  // index.
  if (lua_type(L, idx) == LUA_TSTRING) {
    step = std::string(lua_tostring(L, idx));
    return true;
  }
  if (lua_isinteger(L, idx)) {
    step = static_cast<std::int64_t>(lua_tointeger(L, idx));
    return true;
  }
  return false;
}

// A Lua key for a list: an integer from 1 (a float with no fraction counts).
bool ListIndexFromLua(lua_State* L, int idx, lua_Integer& index) {
  // Refuses numeric strings such as "2". When this returns false the index may already have been
  // overwritten, so callers must test the result first.
  if (lua_type(L, idx) != LUA_TNUMBER) return false;
  if (lua_isinteger(L, idx)) {
    index = lua_tointeger(L, idx);
    return true;
  }
  // 2.0 converts to 2 and compares equal. 2.5 also converts to 2 but then differs from the
  // original, so it is refused. NaN and values outside the integer range fail in the conversion.
  lua_Number n = lua_tonumber(L, idx);
  return lua_numbertointeger(n, &index) && static_cast<lua_Number>(index) == n;
}

// Works on a copy, so the parent reference keeps its own path. Nothing is resolved until the child
// is used.
LuaRef Child(const LuaRef& parent, LuaPathStep step) {
  LuaRef child = parent;
  child.Path.push_back(std::move(step));
  return child;
}

// Pushes a value inside a container or record: a reference when it is itself a record, list
// or map, its Lua value otherwise.
void PushMemberValue(lua_State* L, const LuaRef& childRef, const TypeInfo& type,
                     const void* address) {
  if (IsComposite(type)) {
    PushLuaRef(L, childRef);
  } else {
    LuaPushJson(L, type.ToJson(address));
  }
}

// An empty Lua table does not show whether it stands for an object or an array, so the target type
// decides for LuaToJson.
LuaEmptyTable EmptyFor(const TypeInfo& type) {
  Kind k = type.GetKind();
  return k == Kind::Record || k == Kind::Map ? LuaEmptyTable::Object : LuaEmptyTable::Array;
}

// Returns the number of values pushed, or -1 with an error message on top. The other Impl
// functions follow the same convention.
int RefIndexImpl(lua_State* L) noexcept {
  try {
    // Dereferenced without a null check because Trampoline has already verified argument 1.
    const LuaRef& ref = *ToLuaRef(L, 1);
    LuaResolved at;
    Status s = ResolveLuaRef(*LuaState::From(L), ref, at);
    if (!s) {
      PushError(L, s.Error());
      return -1;
    }
    const TypeInfo& type = *at.Type;
    switch (type.GetKind()) {
      case Kind::Record: {
        // A key that is not a string reads as nil, but a string naming no member is an error, so a
        // misspelled member does not pass silently as nil.
        if (lua_type(L, 2) != LUA_TSTRING) {
          lua_pushnil(L);
          return 1;
        }
        const MemberInfo* member = type.Record()->Find(lua_tostring(L, 2));
        if (member == nullptr) {
          PushError(L, std::string(type.Name()) + " has no member '" + lua_tostring(L, 2) + "'");
          return -1;
        }
        // A property has no address for a path to step through, so even a composite property is
        // delivered as a converted copy. Changing that copy in Lua does not touch the record.
        if (!member->IsProperty && IsComposite(*member->Type)) {
          PushLuaRef(L, Child(ref, member->Name));
        } else {
          LuaPushJson(L, member->Get(at.Address));
        }
        return 1;
      }
      case Kind::Array: {
        lua_Integer index = 0;
        // Positions outside the list read as nil, as in a plain Lua table, so index 0 or size + 1
        // is no error here. RefNewIndexImpl is stricter.
        if (!ListIndexFromLua(L, 2, index) || index < 1 ||
            static_cast<std::size_t>(index) > type.Size(at.Address)) {
          lua_pushnil(L);
          return 1;
        }
        const std::size_t i = static_cast<std::size_t>(index - 1);
        const TypeInfo& element = *type.Element();
        void* item = type.At(at.Address, i);
        if (item == nullptr) {
          // Elements without an address (vector<bool>) read through the whole list.
          LuaPushJson(L, type.ToJson(at.Address).at(i));
        } else if (IsComposite(element)) {
          PushLuaRef(L, Child(ref, ElementStep(*LuaState::From(L), type, at.Address, i)));
        } else {
          LuaPushJson(L, element.ToJson(item));
        }
        return 1;
      }
      case Kind::Map: {
        LuaPathStep key;
        if (!MapKeyFromLua(L, 2, key)) {
          lua_pushnil(L);
          return 1;
        }
        // The lookup goes by text, so 12 and "12" reach the same entry.
        void* item = type.FindKey(at.Address, KeyText(key));
        if (item == nullptr) {
          lua_pushnil(L);
          return 1;
        }
        PushMemberValue(L, Child(ref, key), *type.Element(), item);
        return 1;
      }
      default:
        PushError(L, "not a record: " + LuaRefText(ref));
        return -1;
    }
  } catch (const std::exception& e) {
    PushError(L, e.what());
  }
  return -1;
}

// Replaces a whole list with changed JSON; only for lists whose elements have no address
// (vector<bool>), where a rewrite loses nothing.
Status Rewrite(const TypeInfo& type, void* address, const std::function<void(nlohmann::json&)>& f) {
  // Takes the list through JSON and back. An exception thrown by the change, such as from a
  // checked index, leaves before FromJson is called, so the list is then untouched.
  nlohmann::json all = type.ToJson(address);
  f(all);
  return type.FromJson(address, all);
}

// Converts the Lua value at index 3 to JSON, then stores it through the type information at the
// resolved address. Success returns 0, as an assignment has no result.
int RefNewIndexImpl(lua_State* L) noexcept {
  try {
    const LuaRef& ref = *ToLuaRef(L, 1);
    LuaResolved at;
    Status s = ResolveLuaRef(*LuaState::From(L), ref, at);
    if (!s) {
      PushError(L, s.Error());
      return -1;
    }
    const TypeInfo& type = *at.Type;
    const std::string where = LuaRefText(ref);
    switch (type.GetKind()) {
      case Kind::Record: {
        if (lua_type(L, 2) != LUA_TSTRING) {
          PushError(L, where + ": a record member is named by a string");
          return -1;
        }
        const MemberInfo* member = type.Record()->Find(lua_tostring(L, 2));
        if (member == nullptr) {
          PushError(L, std::string(type.Name()) + " has no member '" + lua_tostring(L, 2) + "'");
          return -1;
        }
        nlohmann::json value;
        // The value is converted before anything is written, so one that cannot be converted
        // leaves the member as it was. Set handles properties as well as plain members.
        s = LuaToJson(L, 3, value, EmptyFor(*member->Type));
        if (s) s = member->Set(at.Address, value);
        if (!s) {
          PushError(L, where + "." + member->Name + ": " + s.Error());
          return -1;
        }
        return 0;
      }
      case Kind::Array: {
        lua_Integer index = 0;
        const std::size_t size = type.Size(at.Address);
        // Assignment replaces existing entries only. With 3 entries, index 4 is an error and does
        // not append.
        if (!ListIndexFromLua(L, 2, index) || index < 1 || static_cast<std::size_t>(index) > size) {
          PushError(L, where + ": index out of range (the list has " + std::to_string(size) +
                           " entries)");
          return -1;
        }
        const std::size_t i = static_cast<std::size_t>(index - 1);
        const TypeInfo& element = *type.Element();
        nlohmann::json value;
        s = LuaToJson(L, 3, value, EmptyFor(element));
        if (s) {
          void* item = type.At(at.Address, i);
          if (item != nullptr) {
            s = element.FromJson(item, value);
          } else {
            s = Rewrite(type, at.Address, [&](nlohmann::json& all) { all.at(i) = value; });
          }
        }
        if (!s) {
          PushError(L, where + "[" + std::to_string(index) + "]: " + s.Error());
          return -1;
        }
        return 0;
      }
      case Kind::Map: {
        LuaPathStep key;
        if (!MapKeyFromLua(L, 2, key)) {
          PushError(L, where + ": a map key is a string or an integer");
          return -1;
        }
        const std::string keyText = KeyText(key);
        const TypeInfo& element = *type.Element();
        void* item = type.FindKey(at.Address, keyText);
        // The order of the cases matters. An existing entry given a value is overwritten in place,
        // even when it is composite. What remains is adding or removing, which is refused for
        // composite entries, including a nil for a key that is absent. For other entries nil
        // removes and a value adds.
        if (item != nullptr && !lua_isnil(L, 3)) {
          nlohmann::json value;
          s = LuaToJson(L, 3, value, EmptyFor(element));
          if (s) s = element.FromJson(item, value);
        } else if (IsComposite(element)) {
          s = Status::Fail("entries holding records cannot be added or removed from a script");
        } else if (lua_isnil(L, 3)) {
          type.RemoveKey(at.Address, keyText);
        } else {
          // In place, so the map keeps its order and a new key goes to the end.
          nlohmann::json value;
          s = LuaToJson(L, 3, value, EmptyFor(element));
          if (s) s = type.SetKey(at.Address, keyText, value);
        }
        if (!s) {
          PushError(L, where + "[" + keyText + "]: " + s.Error());
          return -1;
        }
        return 0;
      }
      default:
        PushError(L, "not a record: " + where);
        return -1;
    }
  } catch (const std::exception& e) {
    PushError(L, e.what());
  }
  return -1;
}

// Lists and maps give their entry count, so a map's length also counts text keys, unlike a Lua
// table's. Other kinds give 0.
int RefLenImpl(lua_State* L) noexcept {
  try {
    LuaResolved at;
    Status s = ResolveLuaRef(*LuaState::From(L), *ToLuaRef(L, 1), at);
    if (!s) {
      PushError(L, s.Error());
      return -1;
    }
    Kind k = at.Type->GetKind();
    std::size_t n = k == Kind::Array || k == Kind::Map ? at.Type->Size(at.Address) : 0;
    lua_pushinteger(L, static_cast<lua_Integer>(n));
    return 1;
  } catch (const std::exception& e) {
    PushError(L, e.what());
  }
  return -1;
}

// A reference that no longer resolves still gives text instead of an error, so scripts can print
// it. The type name is read only after a successful resolve has filled it in.
int RefToStringImpl(lua_State* L) noexcept {
  try {
    const LuaRef& ref = *ToLuaRef(L, 1);
    LuaResolved at;
    std::string text = ResolveLuaRef(*LuaState::From(L), ref, at)
                           ? std::string(at.Type->Name()) + " " + LuaRefText(ref)
                           : "stale reference " + LuaRefText(ref);
    PushText(L, text);
    return 1;
  } catch (const std::exception& e) {
    PushError(L, e.what());
  }
  return -1;
}

// References that differ as paths still count as equal when they lead to the same object, for
// instance one by position and one by key. If they differ and either no longer resolves, the
// result is false.
int RefEqImpl(lua_State* L) noexcept {
  try {
    const LuaRef* a = ToLuaRef(L, 1);
    const LuaRef* b = ToLuaRef(L, 2);
    bool same = false;
    if (a != nullptr && b != nullptr) {
      same = *a == *b;
      LuaResolved ra;
      LuaResolved rb;
      const LuaState& state = *LuaState::From(L);
      if (!same && ResolveLuaRef(state, *a, ra) && ResolveLuaRef(state, *b, rb)) {
        // The address alone is not enough: a record and its first member can share one address,
        // and only their types tell them apart.
        same = ra.Address == rb.Address && lua_detail::SameType(*ra.Type, *rb.Type);
      }
    }
    lua_pushboolean(L, same ? 1 : 0);
    return 1;
  } catch (const std::exception& e) {
    PushError(L, e.what());
  }
  return -1;
}

// The key after `previous` (at index 2; nil for the first) in the order of the record's
// members, the list's indices or the map's keys. Pushes the key, or nil at the end.
int RefNextKeyImpl(lua_State* L) noexcept {
  // Keeps no iterator state. The place is found again from the previous key on each call.
  try {
    LuaResolved at;
    Status s = ResolveLuaRef(*LuaState::From(L), *ToLuaRef(L, 1), at);
    if (!s) {
      PushError(L, s.Error());
      return -1;
    }
    const TypeInfo& type = *at.Type;
    const bool first = lua_isnil(L, 2);
    switch (type.GetKind()) {
      case Kind::Record: {
        const auto& members = type.Record()->Members();
        std::size_t next = 0;
        if (!first) {
          const MemberInfo* prev =
              lua_type(L, 2) == LUA_TSTRING ? type.Record()->Find(lua_tostring(L, 2)) : nullptr;
          // Compares addresses, so Find must return a pointer into Members(). With members a, b, c
          // and previous b, the scan stops at 1 and the step after it gives c. An unknown previous
          // key runs past the end and yields nil.
          while (next < members.size() && &members[next] != prev)
            ++next;
          ++next;
        }
        if (next >= members.size()) {
          lua_pushnil(L);
        } else {
          PushText(L, members[next].Name);
        }
        return 1;
      }
      case Kind::Array: {
        lua_Integer index = 0;
        // A previous key that is no index becomes 2^62, far beyond a list's size, so the iteration
        // ends; adding 1 to it cannot overflow. In a list of 3, nil leads to 1, 2 leads to 3, and
        // 3 leads to 4, which ends it.
        if (!first && !ListIndexFromLua(L, 2, index)) index = static_cast<lua_Integer>(1) << 62;
        ++index;
        if (static_cast<std::size_t>(index) > type.Size(at.Address)) {
          lua_pushnil(L);
        } else {
          lua_pushinteger(L, index);
        }
        return 1;
      }
      case Kind::Map: {
        std::vector<std::string> keys = type.Keys(at.Address);
        std::size_t next = 0;
        if (!first) {
          // lua_tostring changes a number into a string in its stack slot, so it is given a copy
          // and the argument stays as it was.
          lua_pushvalue(L, 2);
          std::string prev = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "";
          lua_pop(L, 1);
          // If the previous key is no longer in the map, the scan reaches the end and the
          // iteration stops there.
          while (next < keys.size() && keys[next] != prev)
            ++next;
          ++next;
        }
        // Keys as text: indexing a map takes "12" and 12 alike.
        if (next >= keys.size()) {
          lua_pushnil(L);
        } else {
          PushText(L, keys[next]);
        }
        return 1;
      }
      default:
        lua_pushnil(L);
        return 1;
    }
  } catch (const std::exception& e) {
    PushError(L, e.what());
  }
  return -1;
}

// Runs only the destructor, as Lua owns and frees the memory block. luaL_testudata returns null
// for a foreign value where luaL_checkudata would raise an error inside a finalizer.
int RefGcImpl(lua_State* L) noexcept {
  auto* ref = static_cast<LuaRef*>(luaL_testudata(L, 1, kRefMeta));
  if (ref != nullptr) ref->~LuaRef();
  return 0;
}

// Verifies argument 1 before the Impl runs. The error is raised here, after the Impl has returned
// and its C++ objects are destroyed, because a Lua error may jump out by longjmp and skip
// destructors.
template <int (*Impl)(lua_State*) noexcept>
int Trampoline(lua_State* L) {
  luaL_checkudata(L, 1, kRefMeta);
  const int n = lua_detail::RunNative(L, [L] { return Impl(L); });
  if (n < 0) return lua_detail::RaiseWithPosition(L);
  return n;
}

// Does not demand a reference as argument 1: Lua also calls __eq when only the second operand has
// it. RefEqImpl answers false when either one is something else.
int EqTrampoline(lua_State* L) {
  const int n = lua_detail::RunNative(L, [L] { return RefEqImpl(L); });
  if (n < 0) return lua_detail::RaiseWithPosition(L);
  return n;
}

// Fixing the stack at two slots makes an omitted previous key read as nil, which starts from the
// beginning.
int RefNext(lua_State* L) {
  lua_settop(L, 2);
  luaL_checkudata(L, 1, kRefMeta);  // the iterator can be called by hand with anything
  const int n = lua_detail::RunNative(L, [L] { return RefNextKeyImpl(L); });
  if (n < 0) return lua_detail::RaiseWithPosition(L);
  if (lua_isnil(L, -1)) return 1;
  // lua_gettable replaces the key on top with the value, so a copy is used up and the original key
  // stays below it as the first result.
  lua_pushvalue(L, -1);
  lua_gettable(L, 1);  // through __index, so values are what indexing gives
  return 2;
}

// Returns the triple a generic for loop expects: the iterator, the reference as its state, and nil
// as the starting key.
int RefPairs(lua_State* L) {
  lua_pushcfunction(L, &RefNext);
  lua_pushvalue(L, 1);
  lua_pushnil(L);
  return 3;
}

}  // namespace

// Built from the path alone, so it works for references that no longer resolve. Root "world" with
// the steps "items" and 2 gives world.items[3].
std::string LuaRefText(const LuaRef& ref) {
  std::string text = ref.Root;
  for (const auto& step : ref.Path)
    text += StepText(step);
  return text;
}

// The metatable is set only after the object is constructed, so __gc cannot run the destructor on
// raw memory.
void PushLuaRef(lua_State* L, LuaRef ref) {
  void* memory = lua_newuserdatauv(L, sizeof(LuaRef), 0);
  new (memory) LuaRef(std::move(ref));
  luaL_setmetatable(L, kRefMeta);
}

// Null when the value is not one of these references. The object belongs to Lua, so the pointer is
// good only while the userdata is alive.
const LuaRef* ToLuaRef(lua_State* L, int idx) {
  return static_cast<const LuaRef*>(luaL_testudata(L, idx, kRefMeta));
}

// Starts at the root's current address and follows the steps, tracking address and type together.
// The text grows with each step, so an error names the place where the walk stopped. out is
// written only on success, and its address should be used at once and not stored, since a later
// change to a container can move the elements.
Status ResolveLuaRef(const LuaState& state, const LuaRef& ref, LuaResolved& out) {
  std::string text = ref.Root;
  auto gone = [&text]() { return Status::Fail("record no longer exists: " + text); };
  const LuaState::Root* root = state.FindRoot(ref.Root);
  if (root == nullptr || !root->Resolve || root->Type == nullptr) return gone();
  void* address = root->Resolve();
  const TypeInfo* type = root->Type;
  if (address == nullptr) return gone();
  for (const auto& step : ref.Path) {
    switch (type->GetKind()) {
      case Kind::Record: {
        const auto* name = std::get_if<std::string>(&step);
        if (name == nullptr) {
          text += StepText(step);
          return gone();
        }
        text += "." + *name;
        const MemberInfo* member = type->Record()->Find(*name);
        if (member == nullptr || member->IsProperty) return gone();
        address = member->Address(address);
        type = member->Type;
        break;
      }
      case Kind::Array: {
        text += StepText(step);
        if (const auto* key = std::get_if<LuaKey>(&step)) {
          KeyPath path;
          if (Status s = FindKeyPath(*type->Element(), key->Field, path); !s) {
            return Status::Fail(text + ": " + s.Error());
          }
          const std::size_t found = FindByKey(*type, address, path, *key);
          if (found == std::string::npos) return gone();
          // Remembers where the element was found, even through a const reference, so the next
          // resolve can try that position before scanning.
          key->Hint = found;
          address = type->At(address, found);
          type = type->Element();
          break;
        }
        const auto* index = std::get_if<std::int64_t>(&step);
        // Checked on every walk because the list may have shrunk since the reference was made.
        if (index == nullptr || *index < 0 ||
            static_cast<std::size_t>(*index) >= type->Size(address)) {
          return gone();
        }
        address = type->At(address, static_cast<std::size_t>(*index));
        type = type->Element();
        break;
      }
      case Kind::Map: {
        if (std::holds_alternative<LuaKey>(step)) {
          text += StepText(step);
          return gone();
        }
        const std::string key = KeyText(step);
        // Quotes show in the message whether the script used a text key or an integer, though the
        // lookup treats both alike.
        text += std::holds_alternative<std::string>(step) ? "[\"" + key + "\"]" : "[" + key + "]";
        address = type->FindKey(address, key);
        type = type->Element();
        break;
      }
      default:
        text += StepText(step);
        return gone();
    }
    // Catches a null from any of the cases above, such as a map key that was not found, before the
    // next step would use it.
    if (address == nullptr || type == nullptr) return gone();
  }
  out.Address = address;
  out.Type = type;
  return Status::Ok();
}

// Takes a copy of the current contents, so later changes to the record do not show in out. On
// failure out is left alone. Exceptions from the conversion are not caught here and reach the
// caller.
Status LuaRefToJson(lua_State* L, int idx, nlohmann::json& out) {
  const LuaRef* ref = ToLuaRef(L, idx);
  if (ref == nullptr) return Status::Fail("not a record reference");
  LuaResolved at;
  Status s = ResolveLuaRef(*LuaState::From(L), *ref, at);
  if (!s) return s;
  out = at.Type->ToJson(at.Address);
  return Status::Ok();
}

namespace lua_detail {

Status RecordToJson(const TypeInfo& type, const void* record, nlohmann::json& out) {
  out = type.ToJson(record);
  return Status::Ok();
}

Status RecordFromJson(const TypeInfo& type, void* record, const nlohmann::json& in) {
  return type.FromJson(record, in);
}

// Two separate descriptors with the same name count as one type; the pointer comparison just
// settles the common case sooner.
bool SameType(const TypeInfo& a, const TypeInfo& b) {
  return &a == &b || a.Name() == b.Name();
}

std::string TypeName(const TypeInfo& type) {
  return std::string(type.Name());
}

// luaL_newmetatable pushes the existing table if the name is already registered, so calling this
// again refills the same table. The stack ends as it began.
void RegisterRefMetatable(lua_State* L) {
  luaL_newmetatable(L, kRefMeta);
  const luaL_Reg methods[] = {{"__index", &Trampoline<&RefIndexImpl>},
                              {"__newindex", &Trampoline<&RefNewIndexImpl>},
                              {"__len", &Trampoline<&RefLenImpl>},
                              {"__tostring", &Trampoline<&RefToStringImpl>},
                              {"__eq", &EqTrampoline},
                              {"__pairs", &RefPairs},
                              {"__gc", &RefGcImpl},
                              {nullptr, nullptr}};
  luaL_setfuncs(L, methods, 0);
  // With this field set, getmetatable returns "record" and setmetatable raises an error, so a
  // script cannot use them to reach or replace metamethods such as __gc.
  lua_pushliteral(L, "record");
  lua_setfield(L, -2, "__metatable");
  lua_pop(L, 1);
}

}  // namespace lua_detail
}  // namespace engine
