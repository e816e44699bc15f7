// string.find, match, gmatch and gsub with Lua's pattern language, for scripts.
//
// Lua's own matcher backtracks inside one C call, where the instruction-count hook never fires:
// a pattern such as ".-.-.-.-x" on a long subject runs for hours. This one does the same
// matching but pays for its steps out of the run's instruction budget, so a runaway match is
// stopped like a runaway loop. Everything here is plain data (no C++ object with a destructor),
// because Lua errors unwind through it by longjmp.

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/script/LuaSandbox.h"
#include "engine/script/LuaState.h"

namespace engine::lua_detail {
namespace {

constexpr int kMaxCaptures = 32;
// Nesting of the matcher's recursion (one level per pattern item that backtracks).
constexpr int kMaxDepth = 200;
constexpr std::ptrdiff_t kUnfinished = -1;
constexpr std::ptrdiff_t kPosition = -2;
constexpr char kEsc = '%';
// Steps are paid into the budget in batches.
constexpr std::int64_t kBatch = 1000;

struct Capture {
  const char* Init;
  std::ptrdiff_t Len;
};

struct Matcher {
  const char* SrcInit;
  const char* SrcEnd;
  const char* PatEnd;
  lua_State* L;
  int Level;
  int Depth;
  std::int64_t Steps;
  // The first problem met: a message format (with at most one %d) for a malformed pattern, or
  // Stopped when the budget ran out. Matching unwinds at once after either.
  const char* Error;
  int ErrorArg;
  bool Stopped;
  Capture Captures[kMaxCaptures];
};

int Byte(char c) {
  return static_cast<unsigned char>(c);
}

// Character classes of the C locale, whatever locale the program runs in.
bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}
bool IsLower(int c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpper(int c) {
  return c >= 'A' && c <= 'Z';
}
bool IsAlpha(int c) {
  return IsLower(c) || IsUpper(c);
}
bool IsAlnum(int c) {
  return IsAlpha(c) || IsDigit(c);
}
bool IsSpace(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsCntrl(int c) {
  return c < 0x20 || c == 0x7F;
}
bool IsGraph(int c) {
  return c > 0x20 && c < 0x7F;
}
bool IsPunct(int c) {
  return IsGraph(c) && !IsAlnum(c);
}
bool IsXDigit(int c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void Flush(Matcher* ms) {
  if (ms->Steps == 0) return;
  if (!SpendInstructions(ms->L, ms->Steps)) ms->Stopped = true;
  ms->Steps = 0;
  if (ms->Stopped && ms->Error == nullptr) ms->Error = "stopped";
}

// Pays for `cost` steps; false once matching must stop.
bool Step(Matcher* ms, std::int64_t cost = 1) {
  ms->Steps += cost;
  if (ms->Steps >= kBatch) Flush(ms);
  return ms->Error == nullptr;
}

const char* Fail(Matcher* ms, const char* message, int arg = 0) {
  if (ms->Error == nullptr) {
    ms->Error = message;
    ms->ErrorArg = arg;
  }
  return nullptr;
}

void Prepare(Matcher* ms, lua_State* L, const char* s, std::size_t ls, const char* p,
             std::size_t lp) {
  ms->L = L;
  ms->SrcInit = s;
  ms->SrcEnd = s + ls;
  ms->PatEnd = p + lp;
  ms->Steps = 0;
  ms->Error = nullptr;
  ms->ErrorArg = 0;
  ms->Stopped = false;
}

void Reprepare(Matcher* ms) {
  ms->Level = 0;
  ms->Depth = kMaxDepth;
}

// Raises what stopped the match. Called with nothing but plain data alive.
int RaiseMatchError(Matcher* ms) {
  if (ms->Stopped) return RaiseStopped(ms->L);
  return luaL_error(ms->L, ms->Error, ms->ErrorArg);
}

bool ClassMatches(int c, int cl) {
  bool res = false;
  switch (IsUpper(cl) ? cl + ('a' - 'A') : cl) {
    case 'a':
      res = IsAlpha(c);
      break;
    case 'c':
      res = IsCntrl(c);
      break;
    case 'd':
      res = IsDigit(c);
      break;
    case 'g':
      res = IsGraph(c);
      break;
    case 'l':
      res = IsLower(c);
      break;
    case 'p':
      res = IsPunct(c);
      break;
    case 's':
      res = IsSpace(c);
      break;
    case 'u':
      res = IsUpper(c);
      break;
    case 'w':
      res = IsAlnum(c);
      break;
    case 'x':
      res = IsXDigit(c);
      break;
    case 'z':  // the NUL byte, an old class Lua still knows
      res = c == 0;
      break;
    default:
      return cl == c;
  }
  return IsUpper(cl) ? !res : res;
}

// p at the '[' of a set, ec at its closing ']'.
bool SetMatches(int c, const char* p, const char* ec) {
  bool found = true;
  if (*(p + 1) == '^') {
    found = false;
    ++p;
  }
  while (++p < ec) {
    if (*p == kEsc) {
      ++p;
      if (ClassMatches(c, Byte(*p))) return found;
    } else if (*(p + 1) == '-' && p + 2 < ec) {
      p += 2;
      if (Byte(*(p - 2)) <= c && c <= Byte(*p)) return found;
    } else if (Byte(*p) == c) {
      return found;
    }
  }
  return !found;
}

// The end of the single-character class at p; nullptr (with the error set) when malformed.
// Lua strings end in a NUL, so reading the byte at PatEnd is safe.
const char* ClassEnd(Matcher* ms, const char* p) {
  switch (*p++) {
    case kEsc:
      if (p == ms->PatEnd) return Fail(ms, "malformed pattern (ends with '%%')");
      return p + 1;
    case '[':
      if (*p == '^') ++p;
      do {
        if (p == ms->PatEnd) return Fail(ms, "malformed pattern (missing ']')");
        if (*(p++) == kEsc && p < ms->PatEnd) ++p;
      } while (*p != ']');
      return p + 1;
    default:
      return p;
  }
}

bool SingleMatch(const Matcher* ms, const char* s, const char* p, const char* ep) {
  if (s >= ms->SrcEnd) return false;
  const int c = Byte(*s);
  switch (*p) {
    case '.':
      return true;
    case kEsc:
      return ClassMatches(c, Byte(*(p + 1)));
    case '[':
      return SetMatches(c, p, ep - 1);
    default:
      return Byte(*p) == c;
  }
}

const char* Match(Matcher* ms, const char* s, const char* p);

const char* MatchBalance(Matcher* ms, const char* s, const char* p) {
  if (p >= ms->PatEnd - 1) return Fail(ms, "malformed pattern (missing arguments to '%%b')");
  if (s >= ms->SrcEnd || *s != *p) return nullptr;
  const char open = *p;
  const char close = *(p + 1);
  int depth = 1;
  while (++s < ms->SrcEnd) {
    if (!Step(ms)) return nullptr;
    if (*s == close) {
      if (--depth == 0) return s + 1;
    } else if (*s == open) {
      ++depth;
    }
  }
  return nullptr;
}

const char* MaxExpand(Matcher* ms, const char* s, const char* p, const char* ep) {
  std::ptrdiff_t i = 0;
  while (SingleMatch(ms, s + i, p, ep)) {
    ++i;
    if (!Step(ms)) return nullptr;
  }
  // Tries the longest run first, then shorter ones.
  while (i >= 0) {
    const char* res = Match(ms, s + i, ep + 1);
    if (res != nullptr) return res;
    if (ms->Error != nullptr) return nullptr;
    --i;
  }
  return nullptr;
}

const char* MinExpand(Matcher* ms, const char* s, const char* p, const char* ep) {
  for (;;) {
    const char* res = Match(ms, s, ep + 1);
    if (res != nullptr) return res;
    if (ms->Error != nullptr || !SingleMatch(ms, s, p, ep)) return nullptr;
    ++s;
  }
}

const char* StartCapture(Matcher* ms, const char* s, const char* p, std::ptrdiff_t what) {
  if (ms->Level >= kMaxCaptures) return Fail(ms, "too many captures");
  ms->Captures[ms->Level].Init = s;
  ms->Captures[ms->Level].Len = what;
  ms->Level++;
  const char* res = Match(ms, s, p);
  if (res == nullptr) ms->Level--;
  return res;
}

const char* EndCapture(Matcher* ms, const char* s, const char* p) {
  int open = ms->Level - 1;
  while (open >= 0 && ms->Captures[open].Len != kUnfinished)
    --open;
  if (open < 0) return Fail(ms, "invalid pattern capture");
  ms->Captures[open].Len = s - ms->Captures[open].Init;
  const char* res = Match(ms, s, p);
  if (res == nullptr) ms->Captures[open].Len = kUnfinished;
  return res;
}

const char* MatchCapture(Matcher* ms, const char* s, int digit) {
  const int l = digit - '1';
  if (l < 0 || l >= ms->Level || ms->Captures[l].Len == kUnfinished) {
    return Fail(ms, "invalid capture index %%%d", l + 1);
  }
  // A position capture has a negative length and so never matches.
  const auto len = static_cast<std::size_t>(ms->Captures[l].Len);
  if (static_cast<std::size_t>(ms->SrcEnd - s) >= len &&
      std::memcmp(ms->Captures[l].Init, s, len) == 0) {
    return s + len;
  }
  return nullptr;
}

// Matches the items of p one after another from s, until the pattern ends or an item that
// backtracks decides the rest.
const char* MatchItems(Matcher* ms, const char* s, const char* p) {
  while (p != ms->PatEnd) {
    switch (*p) {
      case '(':
        return *(p + 1) == ')' ? StartCapture(ms, s, p + 2, kPosition)
                               : StartCapture(ms, s, p + 1, kUnfinished);
      case ')':
        return EndCapture(ms, s, p + 1);
      case '$':
        if (p + 1 == ms->PatEnd) return s == ms->SrcEnd ? s : nullptr;
        break;
      case kEsc:
        if (*(p + 1) == 'b') {
          s = MatchBalance(ms, s, p + 2);
          if (s == nullptr) return nullptr;
          p += 4;
          continue;
        }
        if (*(p + 1) == 'f') {
          p += 2;
          if (*p != '[') return Fail(ms, "missing '[' after '%%f' in pattern");
          const char* ep = ClassEnd(ms, p);
          if (ep == nullptr) return nullptr;
          const int previous = s == ms->SrcInit ? '\0' : Byte(*(s - 1));
          const int current = s < ms->SrcEnd ? Byte(*s) : '\0';
          if (SetMatches(previous, p, ep - 1) || !SetMatches(current, p, ep - 1)) return nullptr;
          p = ep;
          continue;
        }
        if (IsDigit(Byte(*(p + 1)))) {
          s = MatchCapture(ms, s, Byte(*(p + 1)));
          if (s == nullptr) return nullptr;
          p += 2;
          continue;
        }
        break;
      default:
        break;
    }
    // A single-character class, maybe with a quantifier.
    const char* ep = ClassEnd(ms, p);
    if (ep == nullptr) return nullptr;
    if (!SingleMatch(ms, s, p, ep)) {
      if (*ep == '*' || *ep == '?' || *ep == '-') {  // may match nothing
        p = ep + 1;
        continue;
      }
      return nullptr;
    }
    switch (*ep) {
      case '?': {
        const char* res = Match(ms, s + 1, ep + 1);
        if (res != nullptr || ms->Error != nullptr) return res;
        p = ep + 1;
        continue;
      }
      case '+':
        return MaxExpand(ms, s + 1, p, ep);
      case '*':
        return MaxExpand(ms, s, p, ep);
      case '-':
        return MinExpand(ms, s, p, ep);
      default:
        ++s;
        p = ep;
        continue;
    }
  }
  return s;
}

// The end of a match of pattern p at s, or nullptr.
const char* Match(Matcher* ms, const char* s, const char* p) {
  if (!Step(ms)) return nullptr;
  if (ms->Depth-- == 0) return Fail(ms, "pattern too complex");
  const char* end = MatchItems(ms, s, p);
  ms->Depth++;
  return ms->Error != nullptr ? nullptr : end;
}

// The text of capture i (or of the whole match when there are none) through *cap, and its
// length; for a position capture, kPosition with the position pushed.
std::ptrdiff_t GetOneCapture(Matcher* ms, int i, const char* s, const char* e, const char** cap) {
  if (i >= ms->Level) {
    if (i != 0) luaL_error(ms->L, "invalid capture index %%%d", i + 1);
    *cap = s;
    return e - s;
  }
  const std::ptrdiff_t len = ms->Captures[i].Len;
  *cap = ms->Captures[i].Init;
  if (len == kUnfinished) {
    luaL_error(ms->L, "unfinished capture");
  } else if (len == kPosition) {
    lua_pushinteger(ms->L, (ms->Captures[i].Init - ms->SrcInit) + 1);
  }
  return len;
}

void PushOneCapture(Matcher* ms, int i, const char* s, const char* e) {
  const char* cap = nullptr;
  const std::ptrdiff_t len = GetOneCapture(ms, i, s, e, &cap);
  if (len != kPosition) lua_pushlstring(ms->L, cap, static_cast<std::size_t>(len));
}

int PushCaptures(Matcher* ms, const char* s, const char* e) {
  const int n = ms->Level == 0 && s != nullptr ? 1 : ms->Level;
  luaL_checkstack(ms->L, n, "too many captures");
  for (int i = 0; i < n; ++i)
    PushOneCapture(ms, i, s, e);
  return n;
}

// A start position from Lua's 1-based, possibly negative form.
std::size_t StartOffset(lua_Integer pos, std::size_t len) {
  if (pos > 0) return static_cast<std::size_t>(pos) - 1;
  if (pos == 0 || pos < -static_cast<lua_Integer>(len)) return 0;
  return len - static_cast<std::size_t>(-pos);
}

bool HasSpecials(const char* p, std::size_t lp) {
  for (std::size_t i = 0; i < lp; ++i) {
    if (std::strchr("^$*+?.([%-", p[i]) != nullptr && p[i] != '\0') return true;
  }
  return false;
}

// A plain search; each place where the first byte matches costs a step per 64 bytes compared.
const char* PlainFind(Matcher* ms, const char* s1, std::size_t l1, const char* s2, std::size_t l2) {
  if (l2 == 0) return s1;
  if (l2 > l1) return nullptr;
  const std::int64_t cost = static_cast<std::int64_t>(l2 / 64) + 1;
  --l2;
  l1 -= l2;
  const char* init = nullptr;
  while (l1 > 0 && (init = static_cast<const char*>(std::memchr(s1, *s2, l1))) != nullptr) {
    ++init;
    if (!Step(ms, cost)) return nullptr;
    if (std::memcmp(init, s2 + 1, l2) == 0) return init - 1;
    l1 -= static_cast<std::size_t>(init - s1);
    s1 = init;
  }
  return nullptr;
}

int FindAux(lua_State* L, bool find) {
  std::size_t ls = 0;
  std::size_t lp = 0;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  const std::size_t init = StartOffset(luaL_optinteger(L, 3, 1), ls);
  if (init > ls) {
    luaL_pushfail(L);
    return 1;
  }
  Matcher ms;
  if (find && (lua_toboolean(L, 4) || !HasSpecials(p, lp))) {
    Prepare(&ms, L, s, ls, p, lp);
    const char* found = PlainFind(&ms, s + init, ls - init, p, lp);
    Flush(&ms);
    if (ms.Error != nullptr) return RaiseMatchError(&ms);
    if (found != nullptr) {
      lua_pushinteger(L, (found - s) + 1);
      lua_pushinteger(L, static_cast<lua_Integer>((found - s) + static_cast<std::ptrdiff_t>(lp)));
      return 2;
    }
  } else {
    const char* s1 = s + init;
    const bool anchor = *p == '^';
    if (anchor) {
      ++p;
      --lp;
    }
    Prepare(&ms, L, s, ls, p, lp);
    do {
      Reprepare(&ms);
      const char* e = Match(&ms, s1, p);
      if (ms.Error != nullptr) {
        Flush(&ms);
        return RaiseMatchError(&ms);
      }
      if (e != nullptr) {
        Flush(&ms);
        if (find) {
          lua_pushinteger(L, (s1 - s) + 1);
          lua_pushinteger(L, e - s);
          return PushCaptures(&ms, nullptr, nullptr) + 2;
        }
        return PushCaptures(&ms, s1, e);
      }
    } while (s1++ < ms.SrcEnd && !anchor);
    Flush(&ms);
    if (ms.Error != nullptr) return RaiseMatchError(&ms);
  }
  luaL_pushfail(L);
  return 1;
}

int Find(lua_State* L) {
  return FindAux(L, true);
}

int MatchFn(lua_State* L) {
  return FindAux(L, false);
}

struct GMatchState {
  const char* Src;
  const char* Pattern;
  const char* LastMatch;
  Matcher Ms;
};

int GMatchNext(lua_State* L) {
  auto* gm = static_cast<GMatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
  Matcher* ms = &gm->Ms;
  ms->L = L;
  ms->Error = nullptr;
  ms->Stopped = false;
  for (const char* src = gm->Src; src <= ms->SrcEnd; ++src) {
    Reprepare(ms);
    const char* e = Match(ms, src, gm->Pattern);
    if (ms->Error != nullptr) {
      Flush(ms);
      return RaiseMatchError(ms);
    }
    if (e != nullptr && e != gm->LastMatch) {
      gm->Src = gm->LastMatch = e;
      Flush(ms);
      return PushCaptures(ms, src, e);
    }
  }
  Flush(ms);
  if (ms->Error != nullptr) return RaiseMatchError(ms);
  return 0;
}

int GMatch(lua_State* L) {
  std::size_t ls = 0;
  std::size_t lp = 0;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  std::size_t init = StartOffset(luaL_optinteger(L, 3, 1), ls);
  lua_settop(L, 2);  // the closure keeps both strings alive
  auto* gm = static_cast<GMatchState*>(lua_newuserdatauv(L, sizeof(GMatchState), 0));
  if (init > ls) init = ls + 1;
  Prepare(&gm->Ms, L, s, ls, p, lp);
  gm->Src = s + init;
  gm->Pattern = p;
  gm->LastMatch = nullptr;
  lua_pushcclosure(L, &GMatchNext, 3);
  return 1;
}

// Appends the replacement string (argument 3) with its %0-%9 and %% for the match s..e.
void AddString(Matcher* ms, luaL_Buffer* b, const char* s, const char* e) {
  lua_State* L = ms->L;
  std::size_t l = 0;
  const char* news = lua_tolstring(L, 3, &l);
  const char* p = nullptr;
  while ((p = static_cast<const char*>(std::memchr(news, kEsc, l))) != nullptr) {
    luaL_addlstring(b, news, static_cast<std::size_t>(p - news));
    ++p;
    if (*p == kEsc) {
      luaL_addchar(b, *p);
    } else if (*p == '0') {
      luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
    } else if (IsDigit(Byte(*p))) {
      const char* cap = nullptr;
      const std::ptrdiff_t len = GetOneCapture(ms, *p - '1', s, e, &cap);
      if (len == kPosition) {
        luaL_addvalue(b);
      } else {
        luaL_addlstring(b, cap, static_cast<std::size_t>(len));
      }
    } else {
      luaL_error(L, "invalid use of '%c' in replacement string", kEsc);
    }
    l -= static_cast<std::size_t>(p + 1 - news);
    news = p + 1;
  }
  luaL_addlstring(b, news, l);
}

// Appends the replacement of the match s..e; whether it changed the text.
bool AddValue(Matcher* ms, luaL_Buffer* b, const char* s, const char* e, int tr) {
  lua_State* L = ms->L;
  switch (tr) {
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      const int n = PushCaptures(ms, s, e);
      lua_call(L, n, 1);
      break;
    }
    case LUA_TTABLE:
      PushOneCapture(ms, 0, s, e);
      lua_gettable(L, 3);
      break;
    default:
      AddString(ms, b, s, e);
      return true;
  }
  if (!lua_toboolean(L, -1)) {  // nil or false keeps the original text
    lua_pop(L, 1);
    luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
    return false;
  }
  if (!lua_isstring(L, -1)) {
    luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    return false;
  }
  luaL_addvalue(b);
  return true;
}

int GSub(lua_State* L) {
  std::size_t srcl = 0;
  std::size_t lp = 0;
  const char* src = luaL_checklstring(L, 1, &srcl);
  const char* p = luaL_checklstring(L, 2, &lp);
  const char* lastMatch = nullptr;
  const int tr = lua_type(L, 3);
  const lua_Integer maxN = luaL_optinteger(L, 4, static_cast<lua_Integer>(srcl) + 1);
  const bool anchor = *p == '^';
  lua_Integer n = 0;
  bool changed = false;
  luaL_argexpected(
      L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
      "string/function/table");
  Matcher ms;
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  if (anchor) {
    ++p;
    --lp;
  }
  Prepare(&ms, L, src, srcl, p, lp);
  while (n < maxN) {
    Reprepare(&ms);
    const char* e = Match(&ms, src, p);
    if (ms.Error != nullptr) {
      Flush(&ms);
      return RaiseMatchError(&ms);
    }
    if (e != nullptr && e != lastMatch) {
      ++n;
      // The replacement may run script code, which pays its own way.
      Flush(&ms);
      if (ms.Error != nullptr) return RaiseMatchError(&ms);
      changed = AddValue(&ms, &b, src, e, tr) || changed;
      src = lastMatch = e;
    } else if (src < ms.SrcEnd) {
      luaL_addchar(&b, *src++);
    } else {
      break;
    }
    if (anchor) break;
  }
  Flush(&ms);
  if (ms.Error != nullptr) return RaiseMatchError(&ms);
  if (!changed) {
    lua_pushvalue(L, 1);
  } else {
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.SrcEnd - src));
    luaL_pushresult(&b);
  }
  lua_pushinteger(L, n);
  return 2;
}

}  // namespace

void InstallPatternFunctions(lua_State* L, int stringTable) {
  stringTable = lua_absindex(L, stringTable);
  const luaL_Reg functions[] = {
      {"find", &Find}, {"match", &MatchFn}, {"gmatch", &GMatch}, {"gsub", &GSub}};
  for (const auto& f : functions) {
    lua_pushcfunction(L, f.func);
    lua_setfield(L, stringTable, f.name);
  }
}

}  // namespace engine::lua_detail
