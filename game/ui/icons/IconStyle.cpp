#include "game/ui/icons/IconStyle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/base/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/text/RichText.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

// Punctuation, symbols and spaces: never shown as a name's initial.
bool IsMark(char32_t cp) {
  if (cp < 0x80) {
    const bool alnum =
        (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    return !alnum;
  }
  return (cp >= 0x00A0 && cp <= 0x00BF) || cp == 0x00D7 || cp == 0x00F7 ||
         (cp >= 0x2000 && cp <= 0x206F) ||  // general punctuation
         (cp >= 0x2190 && cp <= 0x2BFF) ||  // arrows, shapes, symbols
         (cp >= 0x3000 && cp <= 0x303F) ||  // CJK symbols and punctuation
         cp == 0x30FB || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF0F) ||
         (cp >= 0xFF1A && cp <= 0xFF20) || (cp >= 0xFF3B && cp <= 0xFF40) ||
         (cp >= 0xFF5B && cp <= 0xFF65) || cp == 0xFFFD;
}

// Two-character surnames, so "欧阳锋" shows 欧阳 rather than half a surname.
constexpr std::array<std::string_view, 24> CompoundSurnames = {
    "欧阳", "司马", "上官", "诸葛", "东方", "慕容", "令狐", "皇甫", "公孙", "南宫", "独孤", "西门",
    "长孙", "宇文", "尉迟", "夏侯", "轩辕", "端木", "司徒", "呼延", "百里", "东郭", "澹台", "钟离"};

// What follows the first full-width or ASCII colon when something does: "图纸：铁剑" is 铁剑.
std::string WithoutPrefix(const std::string& text) {
  for (std::string_view colon : {std::string_view("："), std::string_view(":")}) {
    const std::size_t at = text.find(colon);
    if (at == std::string::npos) continue;
    std::string rest = engine::Text::Trim(std::string_view(text).substr(at + colon.size()));
    if (!rest.empty()) return rest;
  }
  return text;
}

// Chinese family names of one character; a person's name that starts with none of these is a
// role or a nickname rather than a name.
constexpr std::string_view CommonSurnames =
    "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程"
    "苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝"
    "龚邵万钱严覃武戴莫孔向汤常温康施文牛樊葛邢安齐易乔伍庞颜倪庄聂章鲁岳翟殷詹申欧耿关兰焦俞"
    "左柳甘祝包宁尚符舒阮柯纪梅童凌毕单季裴霍涂成苗谷盛曲翁冉骆蓝路游辛靳管柴蒙鲍华喻祁蒲房滕"
    "屈饶解牟艾尤阳时穆农司卓古吉缪简车项连芦麦褚娄窦戚岑景党宫费卜冷晏席卫米柏宗瞿桂全佟应臧"
    "闵苟邬边卞姬师和仇栾隋商刁沙荣巫寇桑郎甄丛仲虞敖巩明佘池查麻苑迟邝阿逍";

// Words that end a place's name and say what kind of place it is.
constexpr std::array<std::string_view, 40> PlaceWords = {
    "宿舍", "酒吧",   "食堂",   "教室", "图书馆", "商店", "超市",   "医院", "公园", "广场",
    "车站", "办公室", "实验室", "操场", "体育馆", "餐厅", "咖啡馆", "书店", "大楼", "楼",
    "馆",   "店",     "厅",     "室",   "街",     "路",   "门",     "湾",   "岛",   "山",
    "湖",   "河",     "滩",     "林",   "园",     "场",   "站",     "院",   "镇",   "村"};

// Words that say a person's trade or nature.
constexpr std::array<std::string_view, 10> ShopWords = {
    "老板", "店主", "掌柜", "摊主", "店员", "老板娘", "厨师", "售货员", "服务员", "药师"};
constexpr std::array<std::string_view, 7> TeacherWords = {"老师", "教授", "教练", "校长",
                                                          "导师", "师傅", "主任"};
constexpr std::array<std::string_view, 10> EnemyWords = {"混混", "流氓", "小偷", "强盗", "打手",
                                                         "劫匪", "恶霸", "杀手", "刺客", "贼"};
constexpr std::array<std::string_view, 18> AnimalWords = {"猫", "狗", "鸡", "鸭", "鹅", "鸟",
                                                          "猴", "牛", "羊", "猪", "蛇", "兔",
                                                          "狼", "熊", "虎", "鹰", "龟", "鱼"};

template <std::size_t N>
bool Contains(std::string_view text, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words)
    if (text.find(w) != std::string_view::npos) return true;
  return false;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  for (char32_t cp : engine::Text::CodePoints(text))
    if (!IsMark(cp)) out.push_back(engine::Text::FromCodePoint(cp));
  return out;
}

std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t count) {
  std::string out;
  for (std::size_t i = from; i < chars.size() && i < from + count; ++i)
    out += chars[i];
  return out;
}

bool IsDigit(const std::string& ch) {
  return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
}

bool IsLatinLetter(const std::string& ch) {
  return ch.size() == 1 && ((ch[0] >= 'a' && ch[0] <= 'z') || (ch[0] >= 'A' && ch[0] <= 'Z'));
}

// The colour of hue h (0..360), saturation s and value v (0..1).
engine::Color Hsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = std::fmod(h < 0 ? h + 360.0f : h, 360.0f) / 60.0f;
  const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  if (hp < 1)
    r = c, g = x;
  else if (hp < 2)
    r = x, g = c;
  else if (hp < 3)
    g = c, b = x;
  else if (hp < 4)
    g = x, b = c;
  else if (hp < 5)
    r = x, b = c;
  else
    r = c, b = x;
  const float m = v - c;
  return engine::Color{r + m, g + m, b + m, 1.0f};
}

}  // namespace

IconStyle::Role IconStyle::RoleOf(std::string_view name, bool isEnemy) {
  const std::string plain = engine::ui::RichText::Parse(name).PlainText();
  if (isEnemy || Contains(plain, EnemyWords)) return Role::Enemy;
  if (Contains(plain, ShopWords)) return Role::Shopkeeper;
  if (Contains(plain, TeacherWords)) return Role::Teacher;
  // An animal is named by its kind at the end ("母鸡", "大黄狗").
  const std::vector<std::string> chars = Characters(plain);
  if (!chars.empty() && Contains(chars.back(), AnimalWords)) return Role::Animal;
  return Role::Student;
}

engine::Color IconStyle::PersonColor(Role role, std::string_view name) {
  // Each role has its band of hues: students indigo to teal, teachers plum, shopkeepers ochre,
  // enemies brick, animals moss.
  float hue = 215.0f;
  switch (role) {
    case Role::Student:
      hue = 200.0f;
      break;
    case Role::Teacher:
      hue = 290.0f;
      break;
    case Role::Shopkeeper:
      hue = 35.0f;
      break;
    case Role::Enemy:
      hue = 2.0f;
      break;
    case Role::Animal:
      hue = 95.0f;
      break;
  }
  const std::uint32_t h = StableHash(name);
  const float spread = role == Role::Student ? 70.0f : 36.0f;
  hue += (float(h % 1000u) / 999.0f - 0.5f) * spread;
  const float saturation = 0.34f + float((h / 1000u) % 100u) / 99.0f * 0.22f;
  const float value = 0.44f + float((h / 100000u) % 100u) / 99.0f * 0.2f;
  return Hsv(hue, saturation, value);
}

int IconStyle::PersonPattern(std::string_view name) {
  return int((StableHash(name) >> 7) % 4u);
}

std::string IconStyle::DistinctInitials(IconKind kind, std::string_view name,
                                        const std::vector<std::string>& siblings) {
  const std::string text = WithoutPrefix(engine::ui::RichText::Parse(name).PlainText());
  std::vector<std::string> chars = Characters(text);
  if (chars.empty()) return {};
  if (IsDigit(chars[0])) {
    std::size_t n = 0;
    while (n < chars.size() && n < 4 && IsDigit(chars[n]))
      ++n;
    return Join(chars, 0, n);
  }
  const bool person = kind == IconKind::Person;
  // A name in Latin letters: a person shows the first letter, a thing the first two, as written.
  if (IsLatinLetter(chars[0])) {
    std::string out = Join(chars, 0, person ? 1 : std::min<std::size_t>(2, chars.size()));
    if (person) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
  }
  if (person && CommonSurnames.find(chars[0]) != std::string_view::npos && chars.size() <= 3 &&
      RoleOf(text) == Role::Student) {
    return Initials(kind, name);
  }
  // What this name shares at its start with a sibling is not what tells it apart.
  std::size_t shared = 0;
  for (const std::string& other : siblings) {
    const std::vector<std::string> theirs =
        Characters(WithoutPrefix(engine::ui::RichText::Parse(other).PlainText()));
    if (theirs == chars) continue;
    std::size_t n = 0;
    while (n < chars.size() && n < theirs.size() && chars[n] == theirs[n])
      ++n;
    shared = std::max(shared, n);
  }
  std::vector<std::string> rest(chars.begin() + std::ptrdiff_t(std::min(shared, chars.size() - 1)),
                                chars.end());
  if (kind == IconKind::Scene) {
    // The words before the word of the place's kind, when there are two or more.
    for (std::string_view word : PlaceWords) {
      const std::vector<std::string> suffix = Characters(word);
      if (rest.size() < suffix.size() + 2) continue;
      if (!std::equal(suffix.begin(), suffix.end(), rest.end() - std::ptrdiff_t(suffix.size()))) {
        continue;
      }
      rest.resize(rest.size() - suffix.size());
      return Join(rest, rest.size() - 2, 2);
    }
  }
  if (person && rest.size() > 2) return Join(rest, rest.size() - 2, 2);
  if (person && rest.size() == 1 && chars.size() >= 2) return Join(chars, chars.size() - 2, 2);
  return Join(rest, 0, 2);
}

engine::Color IconStyle::KindColor(IconKind kind) {
  switch (kind) {
    case IconKind::Item:
      return Theme::Hex(0x9C7A45);  // ochre
    case IconKind::Equipment:
      return Theme::Hex(0x4D7590);  // steel blue
    case IconKind::Skill:
      return Theme::Hex(0xA4553F);  // rust
    case IconKind::GongFa:
      return Theme::Hex(0x3F7D68);  // jade
    case IconKind::Scene:
      return Theme::Hex(0x75844A);  // sage
    case IconKind::Object:
      return Theme::Hex(0x85597A);  // plum
    case IconKind::Person:
      return Theme::Hex(0x5C5A8E);  // indigo
  }
  return Theme::Hex(0x7A7066);
}

engine::Color IconStyle::TileColor(IconKind kind, std::string_view name) {
  // -1..1 from the hash: up to 9 % towards white or black.
  const float t = float(StableHash(name) % 2001u) / 1000.0f - 1.0f;
  const engine::Color base = KindColor(kind);
  if (t >= 0.0f) return Theme::Mix(base, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.09f * t);
  return Theme::Mix(base, engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, -0.09f * t);
}

engine::Color IconStyle::TileTop(engine::Color tile) {
  return Theme::Mix(tile, engine::Color{1.0f, 1.0f, 1.0f, tile.A}, 0.16f);
}

engine::Color IconStyle::TileBottom(engine::Color tile) {
  return Theme::Mix(tile, engine::Color{0.0f, 0.0f, 0.0f, tile.A}, 0.14f);
}

engine::Color IconStyle::LetterColor() {
  return Theme::Hex(0xFBF6EC);
}

std::string IconStyle::Initials(IconKind kind, std::string_view name) {
  const std::string plain = engine::ui::RichText::Parse(name).PlainText();
  const std::string text = WithoutPrefix(plain);
  if (kind == IconKind::Person) {
    for (std::string_view surname : CompoundSurnames) {
      if (engine::Text::StartsWith(text, surname) &&
          engine::Text::Length(text) > engine::Text::Length(surname)) {
        return std::string(surname);
      }
    }
  }
  const std::size_t want = kind == IconKind::Person ? 1 : 2;
  std::string out;
  std::size_t taken = 0;
  for (char32_t cp : engine::Text::CodePoints(text)) {
    if (IsMark(cp)) {
      if (taken > 0) break;  // the first word ended
      continue;
    }
    out += engine::Text::FromCodePoint(cp);
    if (++taken == want) break;
  }
  return out;
}

std::uint32_t IconStyle::StableHash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace tolvarin
