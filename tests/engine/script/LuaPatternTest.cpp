/*
 * Checks the sandbox's own pattern matching against the stock Lua string library. Each case is one
 * Lua expression, which Code wraps in a script that turns all its results, or its error, into a
 * single text. InPlainLua and InSandbox run that script in fresh states, and the test compares the
 * two texts. No expected values are written down, so a new case only needs its expression.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/script/LuaState.h"

namespace {

// The sandbox matches patterns itself (so that matching pays out of the instruction budget);
// scripts must not tell the difference. Each case runs in the sandbox and in a plain Lua state
// with the stock string library, and both must give the same values or the same error.
struct PlainLua {
  PlainLua() : L(luaL_newstate()) { luaL_openlibs(L); }
  ~PlainLua() { lua_close(L); }
  // The destructor closes the state, so a copy would close it a second time.
  PlainLua(const PlainLua&) = delete;
  PlainLua& operator=(const PlainLua&) = delete;
  lua_State* L;
};

// Runs the expression and describes what it gave: every result, or the error.
const char* kDescribe = R"(
local function show(...)
  local out = {}
  for i = 1, select('#', ...) do
    local v = select(i, ...)
    out[#out + 1] = type(v) == 'string' and string.format('%q', v) or tostring(v)
  end
  return table.concat(out, ', ')
end
return show(pcall(function() return %s end))
)";

// Puts the expression in place of the first "%s" by plain search, 2 characters long. A
// printf-style call would not do, because the template also holds '%q'.
std::string Code(const std::string& expr) {
  std::string code = kDescribe;
  code.replace(code.find("%s"), 2, expr);
  return code;
}

std::string InPlainLua(const std::string& expr) {
  PlainLua plain;
  const std::string code = Code(expr);
  // The leading '=' makes Lua use the name as it stands, so messages start with "case:" and a line
  // number. The sandbox run is named case too, which lets errors be compared along with their
  // positions.
  if (luaL_loadbuffer(plain.L, code.data(), code.size(), "=case") != LUA_OK ||
      lua_pcall(plain.L, 0, 1, 0) != LUA_OK) {
    // Reached only if the script as a whole fails, for instance on a syntax error; an error raised
    // by the expression is caught by the pcall inside the template.
    return std::string("failed: ") + lua_tostring(plain.L, -1);
  }
  // The result is copied into a std::string before plain closes the state that owns the
  // characters.
  return lua_tostring(plain.L, -1);
}

std::string InSandbox(const std::string& expr) {
  engine::LuaState lua;
  // The template ends in a return, so it is wrapped in a function to make it a value that can be
  // stored in a global. No line break is added in front, which keeps the line numbers in errors
  // equal to those of the plain run.
  engine::Status s = lua.RunString("__described = (function() " + Code(expr) + " end)()", "case");
  if (!s) return "failed: " + s.Error();
  const std::string json = lua.GetGlobalJson("__described");
  // The global comes back as JSON, so the text is quoted and escaped and has to be parsed before
  // it is compared.
  return nlohmann::json::parse(json).get<std::string>();
}

// Empty, because the helpers make their own states; it only carries the expression as the test
// parameter.
class LuaPatterns : public ::testing::TestWithParam<const char*> {};

TEST_P(LuaPatterns, MatchLikeTheStockLibrary) {
  const std::string expr = GetParam();
  EXPECT_EQ(InSandbox(expr), InPlainLua(expr)) << expr;
}

// Many cases sit at the edges of the start position. In 'hello', position 6 is just past the end
// and an empty pattern still matches there, while at 10 it does not; -100 is taken as the start of
// the text. 1.5 is an error, but 2.0 counts as 2. '\\0' in C++ reaches Lua as '\0', a zero byte
// inside the text, at which matching must not stop.
INSTANTIATE_TEST_SUITE_P(
    Find, LuaPatterns,
    ::testing::Values("string.find('hello world', 'o w')", "string.find('hello world', 'o', 6)",
                      "string.find('hello', 'l', -2)", "string.find('hello', 'l', -100)",
                      "string.find('hello', '', 10)", "string.find('hello', '', 6)",
                      "string.find('hello', 'x', 99)", "string.find('a.b', '.', 1, true)",
                      "string.find('a+b', '+', 1, true)", "string.find('a+b', 'a+')",
                      "string.find('hello', '(l)(l)')", "string.find('hello', '()ll()')",
                      "string.find('a\\0b', '\\0', 1, true)", "string.find('a\\0b', 'a.b')",
                      "string.find('aaab', '^a-b')", "string.find('baaa', '^a')",
                      "string.find(12345, 34)", "string.find('abc', '[a-')",
                      "string.find('abc', 'b', 1.5)", "string.find('abc', 'b', 2.0)",
                      "string.match('a\\0b', 'a%zb')", "string.gsub('abc', '', 'x', 2)",
                      "string.find('abc', '%')", "string.find('abc')",
                      "string.find(('a'):rep(10), ('a'):rep(4) .. 'b', 1, true)"));

// Broken patterns are as important here as good ones, since the wording of the error has to agree
// too: open sets, captures that are not closed and references such as %4 with only three captures.
// The last two cases go past limits: 300 optional items nest deeper than the stock matcher's
// default depth of 200, and 40 captures exceed its default of 32.
INSTANTIATE_TEST_SUITE_P(
    Match, LuaPatterns,
    ::testing::Values(
        "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
        "string.match('  trim  ', '^%s*(.-)%s*$')",
        "string.match('2024-01-15', '(%d+)-(%d+)-(%d+)')",
        "string.match('THE (quick) fox', '%((%a+)%)')", "string.match('f(a(b)c)d', '%b()')",
        "string.match('f(a(b c)d', '%b()')", "string.match('THE (quick) fox', '%f[%a]%a+', 5)",
        "string.match('THE fox', '%f[%l]%a+')", "string.match('hello hello', '(h%a+) %1')",
        "string.match('aaab', 'a-b')", "string.match('aaa', 'a-b')", "string.match('aaab', 'a*')",
        "string.match('aaab', 'a+')", "string.match('aaab', 'a?a?a?a?b')",
        "string.match('x]y', '[]]')", "string.match('x]y', '[^]]+')",
        "string.match('b-2a', '[a-c%d]+')", "string.match('a, b;c', '%W+')",
        "string.match('xAbc', '%u%l')", "string.match('abc', '.$')", "string.match('ab$', 'b$$')",
        "string.match('a$b', 'a$b')", "string.match('αβγ', '[\\128-\\255]+')",
        "string.match('x^y', 'x^y')", "string.match('a-b', 'a%-b')", "string.match('a.b', '%.')",
        "string.match('  x', '^%s*()')", "string.match(12345, '3(4)')",
        "string.match('abc', '(a)(b)(c)%4')", "string.match('abc', '((a)')",
        "string.match('abc', 'a)')", "string.match('x', '[%a')", "string.match('x', '%f')",
        "string.match('x', '%bx')", "string.match('x', '(()')", "string.match('abc', '%1')",
        "string.match(string.rep('a', 300), string.rep('a?', 300) .. string.rep('a', 300))",
        "string.match(string.rep('a', 40), string.rep('(a)', 40))"));

// Replacements come as text, table and function. A false or nil result keeps the original match,
// while a table or true is an error. An anchored pattern is tried once only, so '^a' on 'aaa'
// gives 'Xaa', and a limit of 0 or -1 replaces nothing.
INSTANTIATE_TEST_SUITE_P(
    GSub, LuaPatterns,
    ::testing::Values(
        "string.gsub('hello world', 'o', '0')", "string.gsub('hello world', 'o', '0', 1)",
        "string.gsub('hello', '', '-')", "string.gsub('abc', '%w', '%0%0')",
        "string.gsub('abc', '(%w)', '%1-')", "string.gsub('hello world', '(%w+)', '<%1>')",
        "string.gsub('abc', '()', '%1')", "string.gsub('abc', 'b', '%%')",
        "string.gsub('abc', 'b', '%2')", "string.gsub('abc', 'b', '%x')",
        "string.gsub('abc', 'b', 'x%')",
        "string.gsub('$name is $age', '%$(%w+)', {name = 'Bob', age = 3})",
        "string.gsub('abc', '%w', function(c) return c:upper() .. '.' end)",
        "string.gsub('abc', '%w', function(c) if c == 'b' then return false end return 'X' end)",
        "string.gsub('abc', '%w', function() return {} end)",
        "string.gsub('abc', '.', {a = 1, b = true})", "string.gsub('abc', '^a', 'X')",
        "string.gsub('aaa', '^a', 'X')", "string.gsub('abc', 'x*', '-')",
        "string.gsub('abc', '.', 'x', -1)", "string.gsub(123, 2, 9)", "string.gsub('abc', 'b')",
        "string.gsub('a b', '%s', '%0', 0)", "string.gsub('one two', '(%w+) (%w+)', '%2 %1')",
        "string.gsub('x', 'x', function() error('inside') end)"));

// Each loop sits in a function that is called at once, because a case must be an expression. An
// empty pattern matches before each character and at the end, so 'abc' counts 4. In gmatch '^' is
// no anchor but a plain character, so '^a' is found twice in '^a^a'.
INSTANTIATE_TEST_SUITE_P(
    GMatch, LuaPatterns,
    ::testing::Values(
        "(function() local t = {} for w in ('one two  three'):gmatch('%a+') do t[#t + 1] = w end "
        "return table.concat(t, '|') end)()",
        "(function() local t = {} for k, v in ('k=v, a=b'):gmatch('(%w+)=(%w+)') do "
        "t[#t + 1] = k .. v end return table.concat(t, '|') end)()",
        "(function() local n = 0 for _ in ('abc'):gmatch('') do n = n + 1 end return n end)()",
        "(function() local t = {} for w in ('hello'):gmatch('l*') do t[#t + 1] = '<' .. w .. '>' "
        "end return table.concat(t) end)()",
        "(function() local t = {} for w in ('abcabc'):gmatch('a.', 3) do t[#t + 1] = w end "
        "return table.concat(t, '|') end)()",
        "(function() local t = {} for w in ('^a^a'):gmatch('^a') do t[#t + 1] = w end "
        "return table.concat(t, '|') end)()",
        "(function() local t = {} for p in ('abc'):gmatch('()') do t[#t + 1] = p end "
        "return table.concat(t, '|') end)()",
        "(function() for _ in ('abc'):gmatch('%') do end end)()"));

// Every character class over every byte, against the C locale's.
INSTANTIATE_TEST_SUITE_P(
    Classes, LuaPatterns,
    ::testing::Values("(function() local t = {} for _, c in ipairs({'a', 'c', 'd', 'g', 'l', 'p', "
                      "'s', 'u', 'w', 'x', 'A', 'C', 'D', 'G', 'L', 'P', 'S', 'U', 'W', 'X', 'z'}) "
                      "do local s = '' for b = 0, 255 do if string.char(b):find('^%' .. c .. '$') "
                      "then s = s .. b .. ' ' end end t[#t + 1] = s end "
                      "return table.concat(t, ';') end)()"));

}  // namespace
