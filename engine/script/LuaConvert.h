/*
 * Decides at compile time, from the C++ type, how a value crosses between Lua and C++. Overload
 * choice calls MatchValue or MatchRecordRef first, and the chosen function then reads its
 * arguments with ReadValue and returns its result through PushValue. All three value templates
 * call themselves for container elements, so nested containers work to any depth the Lua stack
 * allows. Records pass through JSON as copies, unless a reference parameter takes the live address
 * from ResolveTyped. MakeCallback turns the direction round, pushing C++ arguments and reading a
 * Lua result. MatchValue and ReadValue must accept the same types, or a chosen overload fails
 * while loading.
 */
#pragma once

// Conversions between Lua values and C++ values for the binding layer: matching (for overload
// choice), reading (arguments) and pushing (results). Nothing here raises a Lua error; a
// failure comes back as a message.

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/Record.h"
#include "engine/json/Reflect.h"
#include "engine/script/LuaFunction.h"
#include "engine/script/LuaRef.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"

namespace engine {

// A record type: one with a field list (static Describe).
template <class T>
concept LuaRecord = requires(RecordBuilder<T>& r) {
  // Only checked for being a valid call; nothing runs here.
  T::Describe(r);
};

namespace lua_detail {

// The numeric order matters: std::min finds the weakest argument or element, and Overloads::Invoke
// compares levels with >=. One convertible argument among exact ones makes the whole call
// kConvertible.
enum MatchLevel : int { kNoMatch = 0, kConvertible = 1, kExact = 2 };

// Tells vectors from other types and names the element type for the recursion.
template <class T>
struct VectorOf : std::false_type {};
template <class T, class A>
struct VectorOf<std::vector<T, A>> : std::true_type {
  using Elem = T;
};

// Asked only by PushValue: an optional can be returned to Lua, but as a parameter it ends in
// MatchValue's static_assert.
template <class T>
struct OptionalOf : std::false_type {};
template <class T>
struct OptionalOf<std::optional<T>> : std::true_type {};

// Covers both standard sets. Key is the only type needed, since the values of the Lua table are
// ignored.
template <class T>
struct SetOf : std::false_type {};
template <class K, class C, class A>
struct SetOf<std::set<K, C, A>> : std::true_type {
  using Key = K;
};
template <class K, class H, class E, class A>
struct SetOf<std::unordered_set<K, H, E, A>> : std::true_type {
  using Key = K;
};

// kOrdered makes ReadValue sort the entries and fill the map with Set instead of operator[].
template <class T>
struct MapOf : std::false_type {};
template <class K, class V, class C, class A>
struct MapOf<std::map<K, V, C, A>> : std::true_type {
  using Key = K;
  using Value = V;
  static constexpr bool kOrdered = false;
};
template <class K, class V, class H, class E, class A>
struct MapOf<std::unordered_map<K, V, H, E, A>> : std::true_type {
  using Key = K;
  using Value = V;
  static constexpr bool kOrdered = false;
};
template <class K, class V>
struct MapOf<OrderedMap<K, V>> : std::true_type {
  using Key = K;
  using Value = V;
  // Sorting means that K needs operator< when such a map is read from Lua.
  static constexpr bool kOrdered = true;
};

template <class T>
struct FunctionOf : std::false_type {};
template <class R, class... A>
struct FunctionOf<std::function<R(A...)>> : std::true_type {};

// Depends on T, so the static_assert in a final else branch fires only when an unsupported type is
// used, not when the template is parsed.
template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
constexpr bool IsStringLike() {
  return std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;
}

// Record data through the reflection layer (written out of line, where its header is known).
Status RecordToJson(const json::TypeInfo& type, const void* record, nlohmann::json& out);
Status RecordFromJson(const json::TypeInfo& type, void* record, const nlohmann::json& in);
bool SameType(const json::TypeInfo& a, const json::TypeInfo& b);
std::string TypeName(const json::TypeInfo& type);

// The tail of an error message. For an index past the top of the stack it reads "got no value".
inline std::string Got(lua_State* L, int idx) {
  return std::string("got ") + luaL_typename(L, idx);
}

template <class T>
bool IntegerInRange(lua_Integer v) {
  using Limits = std::numeric_limits<T>;
  // For std::uint8_t, 255 passes while 256 and -1 fail. The unsigned branch compares as
  // std::uint64_t because the largest 64-bit unsigned value does not fit a lua_Integer.
  if constexpr (std::is_signed_v<T>) {
    return v >= static_cast<lua_Integer>(Limits::min()) &&
           v <= static_cast<lua_Integer>(Limits::max());
  } else {
    return v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max());
  }
}

// The reference at idx resolved, when its record is of the type wanted.
inline Status ResolveTyped(lua_State* L, int idx, const json::TypeInfo& want, void*& out) {
  const LuaRef* ref = ToLuaRef(L, idx);
  if (ref == nullptr) return Status::Fail("expected a record reference, " + Got(L, idx));
  LuaResolved r;
  Status s = ResolveLuaRef(*LuaState::From(L), *ref, r);
  if (!s) return s;
  // The address is untyped, so this test is what entitles callers to cast it to their record type.
  // On a failure, out is left untouched.
  if (!SameType(*r.Type, want)) {
    return Status::Fail("expected a " + TypeName(want) + ", got a " + TypeName(*r.Type));
  }
  out = r.Address;
  return Status::Ok();
}

// Declared ahead because the templates need each other: ReadValue calls MakeCallback, whose lambda
// calls PushValue and ReadValue.
template <class T>
int MatchValue(lua_State* L, int idx);
template <class T>
bool ReadValue(lua_State* L, int idx, T& out, std::string& err);
template <class T>
void PushValue(lua_State* L, const T& value);
// The unnamed pointer is passed as null and serves only to deduce R and A from the std::function
// type.
template <class R, class... A>
std::function<R(A...)> MakeCallback(std::shared_ptr<LuaFunction> fn, std::function<R(A...)>*);

// Tells how well the value at idx fits T without converting it, and leaves the stack as it was.
// Containers take the level of their weakest element.
template <class T>
int MatchValue(lua_State* L, int idx) {
  // A relative index such as -1 would mean another slot as soon as an element is pushed.
  idx = lua_absindex(L, idx);
  const int t = lua_type(L, idx);
  // Must come before the integer branch, because bool is an integral type too.
  if constexpr (std::is_same_v<T, bool>) {
    return t == LUA_TBOOLEAN ? kExact : kNoMatch;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                          std::type_identity<T>>::type;
    if (t != LUA_TNUMBER) return kNoMatch;
    // Out of range is no match, so with overloads for std::uint8_t and int, 300 goes to the int
    // one.
    if (lua_isinteger(L, idx)) return IntegerInRange<I>(lua_tointeger(L, idx)) ? kExact : kNoMatch;
    lua_Integer v = 0;
    // lua_numbertointeger rejects values outside the integer range but cuts off fractions, so the
    // floor test is needed: 3.0 is convertible, 3.5 is not.
    return lua_numbertointeger(lua_tonumber(L, idx), &v) &&
                   std::floor(lua_tonumber(L, idx)) == lua_tonumber(L, idx) && IntegerInRange<I>(v)
               ? kConvertible
               : kNoMatch;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (t != LUA_TNUMBER) return kNoMatch;
    // An integer ranks lower here, so f(3) prefers an int overload to a float one.
    return lua_isinteger(L, idx) ? kConvertible : kExact;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return t == LUA_TSTRING ? kExact : (t == LUA_TNUMBER ? kConvertible : kNoMatch);
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    return t == LUA_TSTRING ? kExact : kNoMatch;
  } else if constexpr (VectorOf<T>::value) {
    if (t != LUA_TTABLE || ToLuaRef(L, idx) != nullptr) return kNoMatch;
    // Each nesting level asks for its own slots, and a stack that cannot grow counts as no match.
    if (!lua_checkstack(L, 4)) return kNoMatch;
    int level = kExact;
    // Only the list part counts. An empty table is an exact match for a vector of any element
    // type, so registration order decides between two such overloads.
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, idx));
    for (lua_Integer i = 1; i <= n && level != kNoMatch; ++i) {
      lua_rawgeti(L, idx, i);
      // For a vector of float, {1, 2.5} gives kConvertible and then kExact, so the list is
      // kConvertible.
      level = std::min(level, MatchValue<typename VectorOf<T>::Elem>(L, -1));
      lua_pop(L, 1);
    }
    return level;
  } else if constexpr (SetOf<T>::value || MapOf<T>::value) {
    if (t != LUA_TTABLE) return kNoMatch;
    if (!lua_checkstack(L, 4)) return kNoMatch;
    int level = kExact;
    // A nil key starts the traversal. Each round leaves the key at -2 and the value at -1; popping
    // just the value keeps the key for the next lua_next.
    lua_pushnil(L);
    while (lua_next(L, idx) != 0) {
      if constexpr (SetOf<T>::value) {
        level = std::min(level, MatchValue<typename SetOf<T>::Key>(L, -2));
      } else {
        level = std::min(level, MatchValue<typename MapOf<T>::Key>(L, -2));
        level = std::min(level, MatchValue<typename MapOf<T>::Value>(L, -1));
      }
      lua_pop(L, 1);
      if (level == kNoMatch) {
        // Leaving early means the key is still on the stack. At a normal end lua_next has already
        // popped it.
        lua_pop(L, 1);
        break;
      }
    }
    return level;
  } else if constexpr (FunctionOf<T>::value) {
    // Nil is accepted because ReadValue turns it into an empty std::function.
    return t == LUA_TFUNCTION ? kExact : (t == LUA_TNIL ? kConvertible : kNoMatch);
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    // Fits anything exactly, so such an overload, registered first, hides later ones when its
    // other arguments are exact too.
    return kExact;
  } else if constexpr (std::is_same_v<T, LuaRef>) {
    return ToLuaRef(L, idx) != nullptr ? kExact : kNoMatch;
  } else if constexpr (LuaRecord<T>) {
    if (ToLuaRef(L, idx) != nullptr) {
      void* address = nullptr;
      // A reference that does not resolve, or names another record type, is no match here, unlike
      // in MatchRecordRef.
      return ResolveTyped(L, idx, json::TypeOf<T>(), address) ? kExact : kNoMatch;
    }
    // The fields are not looked at, so a table with bad content can still be chosen and then fail
    // in ReadValue.
    return t == LUA_TTABLE ? kConvertible : kNoMatch;
  } else {
    static_assert(kAlwaysFalse<T>, "this type cannot cross into Lua");
    return kNoMatch;
  }
}

// A record reference parameter (T& or const T&): a live reference of that type.
template <class T>
int MatchRecordRef(lua_State* L, int idx) {
  if (ToLuaRef(L, idx) == nullptr) return kNoMatch;
  void* address = nullptr;
  // A reference that fails to resolve still counts as convertible. The overload can then be chosen
  // in the second pass, and ArgHolder::Load reports the reason that ResolveTyped gave.
  return ResolveTyped(L, idx, json::TypeOf<T>(), address) ? kExact : kConvertible;
}

// Converts the value at idx into out, or returns false with the reason in err. The list, set, map
// and record branches fill a local result first, so a failure halfway leaves out unchanged.
template <class T>
bool ReadValue(lua_State* L, int idx, T& out, std::string& err) {
  idx = lua_absindex(L, idx);
  const int t = lua_type(L, idx);
  if constexpr (std::is_same_v<T, bool>) {
    if (t != LUA_TBOOLEAN) {
      err = "expected boolean, " + Got(L, idx);
      return false;
    }
    out = lua_toboolean(L, idx) != 0;
    return true;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                          std::type_identity<T>>::type;
    // Tested by type because lua_tonumber would also accept a numeric string such as "5".
    if (t != LUA_TNUMBER) {
      err = "expected integer, " + Got(L, idx);
      return false;
    }
    lua_Integer v = 0;
    if (lua_isinteger(L, idx)) {
      v = lua_tointeger(L, idx);
    } else {
      lua_Number n = lua_tonumber(L, idx);
      // 4.0 reads as 4. The floor test stops 4.5 and NaN, and the conversion stops a whole number
      // that is too large, such as 1e300.
      if (std::floor(n) != n || !lua_numbertointeger(n, &v)) {
        err = "expected integer, got a number with a fraction";
        return false;
      }
    }
    // Without this the cast below would wrap: 300 would arrive in a std::uint8_t as 44.
    if (!IntegerInRange<I>(v)) {
      err = "integer " + std::to_string(v) + " is out of range";
      return false;
    }
    // For an enum only the range of the underlying type was checked, so the value need not be a
    // declared enumerator.
    out = static_cast<T>(static_cast<I>(v));
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (t != LUA_TNUMBER) {
      err = "expected number, " + Got(L, idx);
      return false;
    }
    // Precision can be lost: 16777217 read into a float becomes 16777216.
    out = static_cast<T>(lua_tonumber(L, idx));
    return true;
  } else if constexpr (IsStringLike<T>()) {
    if (t != LUA_TSTRING && (t != LUA_TNUMBER || std::is_same_v<T, std::string_view>)) {
      err = "expected string, " + Got(L, idx);
      return false;
    }
    std::size_t len = 0;
    // Turns a number into a string in its stack slot, which is why the table loops below read a
    // copy of each key. The explicit length keeps embedded zero bytes, and a std::string_view
    // points into Lua's own string.
    const char* s = lua_tolstring(L, idx, &len);
    out = T(s, len);
    return true;
  } else if constexpr (VectorOf<T>::value) {
    if (t != LUA_TTABLE || ToLuaRef(L, idx) != nullptr) {
      err = "expected a list (table), " + Got(L, idx);
      return false;
    }
    if (!lua_checkstack(L, 4)) {
      err = "Lua stack exhausted";
      return false;
    }
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, idx));
    T result;
    result.reserve(static_cast<std::size_t>(n));
    for (lua_Integer i = 1; i <= n; ++i) {
      lua_rawgeti(L, idx, i);
      typename VectorOf<T>::Elem e{};
      bool ok = ReadValue(L, -1, e, err);
      lua_pop(L, 1);
      if (!ok) {
        // Each level puts its index in front, so a nested list reports a path such as "[2] [1]
        // expected integer, got string".
        err = "[" + std::to_string(i) + "] " + err;
        return false;
      }
      result.push_back(std::move(e));
    }
    out = std::move(result);
    return true;
  } else if constexpr (SetOf<T>::value || MapOf<T>::value) {
    if (t != LUA_TTABLE) {
      err = "expected a table, " + Got(L, idx);
      return false;
    }
    if (!lua_checkstack(L, 6)) {
      err = "Lua stack exhausted";
      return false;
    }
    using K = typename std::conditional_t<SetOf<T>::value, SetOf<T>, MapOf<T>>::Key;
    if constexpr (SetOf<T>::value) {
      T result;
      lua_pushnil(L);
      while (lua_next(L, idx) != 0) {
        lua_pushvalue(L, -2);  // a copy: reading a key must not disturb the traversal
        K k{};
        bool ok = ReadValue(L, -1, k, err);
        // Drops the copy and the value, leaving the original key for lua_next.
        lua_pop(L, 2);
        if (!ok) {
          lua_pop(L, 1);
          err = "key: " + err;
          return false;
        }
        // Keys that become equal by conversion merge: in a set of std::string, 1 and "1" give one
        // entry.
        result.insert(std::move(k));
      }
      out = std::move(result);
      return true;
    } else {
      using V = typename MapOf<T>::Value;
      // Collected first because an ordered map has to be sorted before it is filled.
      std::vector<std::pair<K, V>> entries;
      lua_pushnil(L);
      while (lua_next(L, idx) != 0) {
        lua_pushvalue(L, -2);
        K k{};
        V v{};
        bool ok = ReadValue(L, -1, k, err);
        if (!ok) err = "key: " + err;
        // The value is at -2 because the key copy lies above it.
        if (ok && !ReadValue(L, -2, v, err)) {
          ok = false;
          err = "value: " + err;
        }
        lua_pop(L, 2);
        if (!ok) {
          lua_pop(L, 1);
          return false;
        }
        entries.emplace_back(std::move(k), std::move(v));
      }
      if constexpr (MapOf<T>::kOrdered) {
        // Lua tables have no order; sorted keys at least make the result repeatable.
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
      }
      T result;
      for (auto& [k, v] : entries) {
        if constexpr (MapOf<T>::kOrdered) {
          result.Set(k, std::move(v));
        } else {
          // If two Lua keys convert to the same K, the one visited later wins, and Lua does not
          // define the order of visits.
          result[k] = std::move(v);
        }
      }
      out = std::move(result);
      return true;
    }
  } else if constexpr (FunctionOf<T>::value) {
    if (t == LUA_TNIL) {
      // The bound function receives an empty std::function and must test it before calling.
      out = nullptr;
      return true;
    }
    if (t != LUA_TFUNCTION) {
      err = "expected function, " + Got(L, idx);
      return false;
    }
    // Shared ownership lets copies of the std::function refer to one LuaFunction.
    out = MakeCallback(std::make_shared<LuaFunction>(L, idx), static_cast<T*>(nullptr));
    return true;
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    Status s = LuaToJson(L, idx, out);
    if (!s) err = s.Error();
    return s.IsOk();
  } else if constexpr (std::is_same_v<T, LuaRef>) {
    const LuaRef* ref = ToLuaRef(L, idx);
    if (ref == nullptr) {
      err = "expected a record reference, " + Got(L, idx);
      return false;
    }
    // Copied without being resolved, so a reference whose record is gone still passes here.
    out = *ref;
    return true;
  } else if constexpr (LuaRecord<T>) {
    nlohmann::json data;
    Status s;
    // A live record is copied out through JSON, so changes to the result do not reach the
    // original.
    if (ToLuaRef(L, idx) != nullptr) {
      void* address = nullptr;
      s = ResolveTyped(L, idx, json::TypeOf<T>(), address);
      if (s) s = RecordToJson(json::TypeOf<T>(), address, data);
    } else if (t == LUA_TTABLE) {
      // An empty Lua table could mean a list or an object; a record needs the object.
      s = LuaToJson(L, idx, data, LuaEmptyTable::Object);
    } else {
      s = Status::Fail("expected a " + TypeName(json::TypeOf<T>()) + ", " + Got(L, idx));
    }
    T result{};
    // Runs only if the source was read, so the first failure is the one reported.
    if (s) s = RecordFromJson(json::TypeOf<T>(), &result, data);
    if (!s) {
      err = s.Error();
      return false;
    }
    out = std::move(result);
    return true;
  } else {
    static_assert(kAlwaysFalse<T>, "this type cannot cross into Lua");
    return false;
  }
}

// Leaves exactly one new value on the stack. Scalars do not reserve a slot themselves; PushResult
// and MakeCallback do so before calling.
template <class T>
void PushValue(lua_State* L, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    lua_pushboolean(L, value ? 1 : 0);
  } else if constexpr (std::is_enum_v<T>) {
    // Scripts see the number of an enum, not its name.
    lua_pushinteger(L, static_cast<lua_Integer>(value));
  } else if constexpr (std::is_integral_v<T>) {
    lua_pushinteger(L, static_cast<lua_Integer>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    lua_pushnumber(L, static_cast<lua_Number>(value));
  } else if constexpr (IsStringLike<T>()) {
    lua_pushlstring(L, value.data(), value.size());
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    lua_pushstring(L, value);
  } else if constexpr (VectorOf<T>::value) {
    lua_checkstack(L, 4);
    lua_createtable(L, static_cast<int>(value.size()), 0);
    lua_Integer i = 1;
    for (const auto& e : value) {
      PushValue(L, e);
      // Pops the element and stores it, counting from 1 as Lua lists do.
      lua_rawseti(L, -2, i++);
    }
  } else if constexpr (SetOf<T>::value) {
    lua_checkstack(L, 4);
    lua_createtable(L, 0, static_cast<int>(value.size()));
    for (const auto& k : value) {
      PushValue(L, k);
      // A set becomes a table of key = true, so a script can test t[k], and ReadValue can take the
      // keys back.
      lua_pushboolean(L, 1);
      lua_rawset(L, -3);
    }
  } else if constexpr (MapOf<T>::value) {
    lua_checkstack(L, 4);
    lua_createtable(L, 0, static_cast<int>(value.size()));
    for (const auto& [k, v] : value) {
      PushValue(L, k);
      PushValue(L, v);
      lua_rawset(L, -3);
    }
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    LuaPushJson(L, value);
  } else if constexpr (std::is_same_v<T, LuaRef>) {
    PushLuaRef(L, value);
  } else if constexpr (OptionalOf<T>::value) {
    // Nothing found reads as nil.
    if (value) {
      PushValue(L, *value);
    } else {
      lua_pushnil(L);
    }
  } else if constexpr (LuaRecord<T>) {
    // By value: a copy as a plain table.
    nlohmann::json data;
    if (RecordToJson(json::TypeOf<T>(), &value, data)) {
      LuaPushJson(L, data);
    } else {
      // Something must be pushed even on failure, because PushResult reports one result
      // regardless.
      lua_pushnil(L);
    }
  } else {
    static_assert(kAlwaysFalse<T>, "this type cannot cross into Lua");
  }
}

// A Lua function as a C++ callback. Errors inside it are logged and give R{}; after the state
// closed it does nothing but log.
template <class R, class... A>
std::function<R(A...)> MakeCallback(std::shared_ptr<LuaFunction> fn, std::function<R(A...)>*) {
  // The result is a local of the lambda, so a reference to it would dangle.
  static_assert(!std::is_reference_v<R>, "a Lua callback returns values, not references");
  return [fn = std::move(fn)](A... args) -> R {
    // The callback may replace the std::function that holds it while it runs.
    std::shared_ptr<LuaFunction> keep = fn;
    LuaState* state = keep->State();
    // Nothing may touch Lua once the state is gone, so this comes before any stack work.
    if (state == nullptr) {
      LogLine("a script callback was called after its script state closed: " + keep->Name());
      return R();
    }
    // Asked for at each call instead of captured, as the coroutine that passed the function in may
    // have ended since.
    lua_State* L = state->CallThread();
    // Room for the arguments and the function, with a few slots to spare.
    if (!lua_checkstack(L, static_cast<int>(sizeof...(A)) + 4)) {
      LogLine("a script callback found the Lua stack exhausted: " + keep->Name());
      return R();
    }
    // The function goes below its arguments, which are then pushed from left to right.
    keep->Push(L);
    (PushValue<std::remove_cvref_t<A>>(L, args), ...);
    constexpr int kResults = std::is_void_v<R> ? 0 : 1;
    Status s = state->ProtectedCall(L, static_cast<int>(sizeof...(A)), kResults, keep->Name());
    if constexpr (std::is_void_v<R>) {
      return;
    } else {
      R result{};
      // A result is read and popped only after a successful call; otherwise R{} is returned.
      if (s) {
        std::string err;
        if (!ReadValue(L, -1, result, err)) {
          LogLine("a script callback returned the wrong type (" + err + "): " + keep->Name());
          // Clears anything a failed read may have written, since the JSON branch of ReadValue
          // writes straight into its target.
          result = R{};
        }
        lua_pop(L, 1);
      }
      return result;
    }
  };
}

}  // namespace lua_detail
}  // namespace engine
