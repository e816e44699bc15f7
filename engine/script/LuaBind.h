#pragma once

// Exposing C++ functions and properties to Lua, one line each:
//   lua.Table("MyHelper").Function("AddMoney", &MyHelper::AddMoney);
//   lua.Table("WorldMgr").Function("AddHour", [](int h, bool b) { ... });
//   lua.Table("GameMgr").Property("Player", []() -> NpcData& { ... });
//   lua.Table("InventoryMgr").Function("AddItem", &InventoryMgr::AddItem,
//                                      engine::LuaDefaults(1, true, std::string()));
//   lua.Table("InventoryMgr").Method("AddItem", &Backpack::AddItem, &session.Bag());
// Defaults are values for the trailing parameters, taken when a script leaves them out or
// passes nil, so one binding serves every shorter form of a call. Method binds a member function
// of an object that outlives the state (a pointer), or of whatever a getter returns at each call
// (a pointer or a reference; nullptr makes the call a Lua error).
// Registering a second function under one name makes an overload set: a call picks the first
// signature whose argument count and Lua types match exactly (an integer is an int, a float a
// float, a string a std::string), else the first that matches after conversion (an integer
// passed where a float is wanted). A table is taken for a std::vector (its array part), a set
// (its keys) or a map; a Lua function for a std::function; a record reference for T& / const T&.
// A function returning a live record must return engine::LuaRef; a record returned by value
// reaches Lua as a plain table (a copy). Wrong arguments raise a Lua error naming the function
// and the argument; C++ exceptions become Lua errors.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/script/LuaConvert.h"

namespace engine {

// Values for the last parameters of a bound function, in order.
template <class... D>
struct LuaDefaults {
  explicit LuaDefaults(D... values) : Values(std::move(values)...) {}
  std::tuple<D...> Values;
};

namespace lua_detail {

// One C++ signature of an overload set.
class Callable {
 public:
  virtual ~Callable() = default;
  // The argument counts it takes: fewer than MaxArity when the last parameters have defaults.
  virtual int MinArity() const = 0;
  virtual int MaxArity() const = 0;
  // The weakest match among the arguments 1..MaxArity() (kNoMatch, kConvertible, kExact).
  virtual int Match(lua_State* L) const = 0;
  // The first argument that does not match, and what it should be.
  virtual std::string Explain(lua_State* L) const = 0;
  // Converts, calls and pushes the results; returns their count, or -1 with err set.
  virtual int Call(lua_State* L, std::string& err) = 0;
};

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Ret = R;
  using Args = std::tuple<A...>;
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (*)(A...)> {};

// Holds one converted argument for the length of a call.
template <class A>
struct ArgHolder {
  using Raw = std::remove_cvref_t<A>;
  static constexpr bool kRecordRef = std::is_lvalue_reference_v<A> && LuaRecord<Raw>;
  static constexpr bool kConstRef = std::is_const_v<std::remove_reference_t<A>>;
  static_assert(!std::is_lvalue_reference_v<A> || kConstRef || kRecordRef,
                "a non-const reference parameter must be a record");
  static_assert(!std::is_pointer_v<Raw> || std::is_same_v<Raw, const char*>,
                "pointer parameters cannot be bound; take a record reference");

  using Stored = std::conditional_t<std::is_same_v<Raw, const char*>, std::string, Raw>;
  // A non-const record reference refers to a live record: it has no default.
  static constexpr bool kCanDefault = !kRecordRef || kConstRef;

  Raw* ref = nullptr;
  Stored value{};

  void SetDefault(const Stored& d) {
    value = d;
    if constexpr (kRecordRef) ref = &value;
  }

  static int Match(lua_State* L, int idx) {
    if constexpr (std::is_same_v<Raw, const char*>) {
      return MatchValue<std::string>(L, idx);
    } else if constexpr (kRecordRef) {
      int level = MatchRecordRef<Raw>(L, idx);
      // A const reference also takes a table, copied into a temporary record.
      if (level == kNoMatch && kConstRef && lua_type(L, idx) == LUA_TTABLE) return kConvertible;
      return level;
    } else {
      return MatchValue<Raw>(L, idx);
    }
  }

  bool Load(lua_State* L, int idx, std::string& err) {
    if constexpr (kRecordRef) {
      if (ToLuaRef(L, idx) != nullptr) {
        void* address = nullptr;
        Status s = ResolveTyped(L, idx, json::TypeOf<Raw>(), address);
        if (!s) {
          err = s.Error();
          return false;
        }
        ref = static_cast<Raw*>(address);
        return true;
      }
      if constexpr (kConstRef) {
        if (!ReadValue(L, idx, value, err)) return false;
        ref = &value;
        return true;
      } else {
        err = "expected a " + TypeName(json::TypeOf<Raw>()) + " reference, " + Got(L, idx);
        return false;
      }
    } else {
      return ReadValue(L, idx, value, err);
    }
  }

  decltype(auto) Get() {
    if constexpr (kRecordRef) {
      return static_cast<A>(*ref);
    } else if constexpr (std::is_same_v<Raw, const char*>) {
      return value.c_str();
    } else if constexpr (std::is_reference_v<A>) {
      return static_cast<const Raw&>(value);
    } else {
      return std::move(value);
    }
  }
};

template <class T>
inline constexpr bool kReturnsRecordRef =
    std::is_reference_v<T>&& LuaRecord<std::remove_cvref_t<T>>;

template <class R>
int PushResult(lua_State* L, R&& result) {
  using Raw = std::remove_cvref_t<R>;
  if (!lua_checkstack(L, 8)) return -1;
  if constexpr (std::is_same_v<Raw, const char*> || std::is_same_v<Raw, char*>) {
    lua_pushstring(L, result != nullptr ? result : "");
  } else {
    PushValue<Raw>(L, result);
  }
  return 1;
}

template <class F, class Sig = Signature<F>, class Args = typename Sig::Args>
class BoundFunction;

template <class F, class Sig, class... A>
class BoundFunction<F, Sig, std::tuple<A...>> final : public Callable {
 public:
  using R = typename Sig::Ret;
  static_assert(!kReturnsRecordRef<R>,
                "return engine::LuaRef for a live record, or the record by value for a copy");
  static constexpr std::size_t N = sizeof...(A);

  explicit BoundFunction(F f) : f_(std::move(f)) {}

  template <class... D>
  BoundFunction(F f, LuaDefaults<D...> defaults) : f_(std::move(f)), given_(sizeof...(D)) {
    static_assert(sizeof...(D) <= N, "more defaults than parameters");
    SetDefaults(defaults, std::index_sequence_for<D...>{});
  }

  int MinArity() const override { return static_cast<int>(N - given_); }
  int MaxArity() const override { return static_cast<int>(N); }

  int Match(lua_State* L) const override { return MatchAll(L, std::index_sequence_for<A...>{}); }

  std::string Explain(lua_State* L) const override {
    return ExplainAll(L, std::index_sequence_for<A...>{});
  }

  int Call(lua_State* L, std::string& err) override {
    return CallWith(L, err, std::index_sequence_for<A...>{});
  }

 private:
  template <std::size_t I>
  using Holder = ArgHolder<std::tuple_element_t<I, std::tuple<A...>>>;

  template <class... D, std::size_t... J>
  void SetDefaults(LuaDefaults<D...>& defaults, std::index_sequence<J...>) {
    (SetDefault<N - sizeof...(D) + J>(std::get<J>(defaults.Values)), ...);
  }

  template <std::size_t I, class V>
  void SetDefault(V& v) {
    using H = Holder<I>;
    static_assert(H::kCanDefault, "a parameter that takes a live record cannot have a default");
    static_assert(std::is_constructible_v<typename H::Stored, V&>,
                  "a default does not fit its parameter");
    std::get<I>(defaults_) = typename H::Stored(v);
  }

  // Whether argument I (from 0) takes its default: it is left out or nil, and has one.
  template <std::size_t I>
  bool TakesDefault(lua_State* L) const {
    const int idx = static_cast<int>(I) + 1;
    return std::get<I>(defaults_).has_value() && (idx > lua_gettop(L) || lua_isnil(L, idx));
  }

  template <std::size_t I>
  int MatchOne(lua_State* L) const {
    return TakesDefault<I>(L) ? kExact : Holder<I>::Match(L, static_cast<int>(I) + 1);
  }

  template <std::size_t... I>
  int MatchAll([[maybe_unused]] lua_State* L, std::index_sequence<I...>) const {
    int level = kExact;
    ((level = std::min(level, level == kNoMatch ? kNoMatch : MatchOne<I>(L))), ...);
    return level;
  }

  template <std::size_t... I>
  std::string ExplainAll([[maybe_unused]] lua_State* L, std::index_sequence<I...>) const {
    std::string why;
    (void)((MatchOne<I>(L) == kNoMatch ? (why = Describe<A>(L, static_cast<int>(I) + 1), true)
                                       : false) ||
           ...);
    return why;
  }

  template <class P>
  static std::string Describe(lua_State* L, int idx) {
    ArgHolder<P> probe;
    std::string err;
    if (probe.Load(L, idx, err)) err = "does not fit";
    return "argument " + std::to_string(idx) + ": " + err;
  }

  template <std::size_t... I>
  int CallWith([[maybe_unused]] lua_State* L, [[maybe_unused]] std::string& err,
               std::index_sequence<I...>) {
    std::tuple<ArgHolder<A>...> holders;
    int failed = 0;
    (void)((TakesDefault<I>(L) ? (std::get<I>(holders).SetDefault(*std::get<I>(defaults_)), true)
            : std::get<I>(holders).Load(L, static_cast<int>(I) + 1, err)
                ? true
                : (failed = static_cast<int>(I) + 1, false)) &&
           ...);
    if (failed != 0) {
      err = "argument " + std::to_string(failed) + ": " + err;
      return -1;
    }
    if constexpr (std::is_void_v<R>) {
      std::invoke(f_, std::get<I>(holders).Get()...);
      return 0;
    } else {
      int n = PushResult(L, std::invoke(f_, std::get<I>(holders).Get()...));
      if (n < 0) err = "Lua stack exhausted";
      return n;
    }
  }

  F f_;
  std::size_t given_ = 0;
  std::tuple<std::optional<typename ArgHolder<A>::Stored>...> defaults_;
};

// Calls a member function on the object a getter gives at each call.
template <class M, class Get>
struct MemberCall {
  M method;
  Get get;
  template <class... X>
  decltype(auto) operator()(X&&... args) {
    auto* object = get();
    if (object == nullptr) throw std::runtime_error("its object is gone");
    return std::invoke(method, *object, std::forward<X>(args)...);
  }
};

// A getter of the object, from a pointer or from a callable giving a pointer or a reference.
template <class O>
auto ObjectGetter(O object) {
  if constexpr (std::is_pointer_v<O>) {
    return [object]() { return object; };
  } else {
    using Got = decltype(object());
    static_assert(std::is_pointer_v<Got> || std::is_lvalue_reference_v<Got>,
                  "the getter must give the object by pointer or reference");
    return [object]() mutable {
      if constexpr (std::is_pointer_v<Got>) {
        return object();
      } else {
        return &object();
      }
    };
  }
}

// The functions registered under one name.
class Overloads {
 public:
  explicit Overloads(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void Add(std::unique_ptr<Callable> c) { callables_.push_back(std::move(c)); }
  // Picks and calls; returns the result count, or -1 with the error message pushed.
  int Invoke(lua_State* L) noexcept;

 private:
  std::string name_;
  std::vector<std::unique_ptr<Callable>> callables_;
};

// A static property: a getter and maybe a setter, each returning a result count or -1 with
// the error message in err.
struct PropertyFns {
  std::function<int(lua_State*, std::string&)> Get;
  std::function<int(lua_State*, int valueIdx, std::string&)> Set;
};

// The properties of one global table, served by its metatable.
class TableInfo {
 public:
  explicit TableInfo(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void Add(const std::string& key, PropertyFns fns) { properties_[key] = std::move(fns); }
  bool Has(const std::string& key) const { return properties_.count(key) != 0; }
  int Index(lua_State* L) noexcept;
  int NewIndex(lua_State* L) noexcept;

 private:
  std::string name_;
  std::unordered_map<std::string, PropertyFns> properties_;
};

int CallTrampoline(lua_State* L);
// Pushes the global table of that name (the globals themselves for ""), creating it if absent.
void PushTable(lua_State* L, const std::string& name);
void AttachTableMetatable(lua_State* L, TableInfo& info);

}  // namespace lua_detail

class LuaTable {
 public:
  LuaTable(LuaState& state, std::string name);

  template <class F>
  LuaTable& Function(const std::string& name, F f) {
    using Fn = std::decay_t<F>;
    state_.OverloadsFor(name_, name)
        .Add(std::make_unique<lua_detail::BoundFunction<Fn>>(Fn(std::move(f))));
    return *this;
  }

  template <class F, class... D>
  LuaTable& Function(const std::string& name, F f, LuaDefaults<D...> defaults) {
    using Fn = std::decay_t<F>;
    state_.OverloadsFor(name_, name)
        .Add(
            std::make_unique<lua_detail::BoundFunction<Fn>>(Fn(std::move(f)), std::move(defaults)));
    return *this;
  }

  template <class M, class O>
  LuaTable& Method(const std::string& name, M method, O object) {
    static_assert(std::is_member_function_pointer_v<M>, "Method takes a member function");
    auto call = MakeMemberCall(method, std::move(object));
    using Call = decltype(call);
    state_.OverloadsFor(name_, name)
        .Add(std::make_unique<lua_detail::BoundFunction<Call, lua_detail::Signature<M>>>(
            std::move(call)));
    return *this;
  }

  template <class M, class O, class... D>
  LuaTable& Method(const std::string& name, M method, O object, LuaDefaults<D...> defaults) {
    static_assert(std::is_member_function_pointer_v<M>, "Method takes a member function");
    auto call = MakeMemberCall(method, std::move(object));
    using Call = decltype(call);
    state_.OverloadsFor(name_, name)
        .Add(std::make_unique<lua_detail::BoundFunction<Call, lua_detail::Signature<M>>>(
            std::move(call), std::move(defaults)));
    return *this;
  }

  // A read-only static property. A getter returning a record reference makes the property a
  // live reference (the getter is asked again on every access).
  template <class G>
  LuaTable& Property(const std::string& name, G getter) {
    return AddProperty(name, std::move(getter), nullptr);
  }

  template <class G, class S>
  LuaTable& Property(const std::string& name, G getter, S setter) {
    return AddProperty(name, std::move(getter), std::move(setter));
  }

 private:
  template <class M, class O>
  static auto MakeMemberCall(M method, O object) {
    auto get = lua_detail::ObjectGetter(std::move(object));
    return lua_detail::MemberCall<M, decltype(get)>{method, std::move(get)};
  }

  template <class G, class S>
  LuaTable& AddProperty(const std::string& name, G getter, S setter) {
    using R = decltype(getter());
    lua_detail::PropertyFns fns;
    const std::string full = name_ + "." + name;
    if constexpr (lua_detail::kReturnsRecordRef<R>) {
      using Raw = std::remove_cvref_t<R>;
      state_.RegisterRoot(
          full,
          [getter]() mutable -> void* {
            return const_cast<void*>(static_cast<const void*>(&getter()));
          },
          json::TypeOf<Raw>());
      fns.Get = [full](lua_State* L, std::string&) {
        PushLuaRef(L, LuaRef{full, {}});
        return 1;
      };
    } else {
      fns.Get = [getter](lua_State* L, std::string& err) mutable {
        int n = lua_detail::PushResult(L, getter());
        if (n < 0) err = "Lua stack exhausted";
        return n;
      };
    }
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      using Arg = std::tuple_element_t<0, typename lua_detail::Signature<S>::Args>;
      fns.Set = [setter, full](lua_State* L, int idx, std::string& err) mutable {
        lua_detail::ArgHolder<Arg> holder;
        if (!holder.Load(L, idx, err)) {
          err = full + ": " + err;
          return -1;
        }
        setter(holder.Get());
        return 0;
      };
    }
    state_.TableInfoFor(name_).Add(name, std::move(fns));
    return *this;
  }

  LuaState& state_;
  std::string name_;
};

}  // namespace engine
