/*
 * Checks how an IconView presents a thing: as its picture if a usable file exists, otherwise as a
 * coloured tile with one or two letters and a frame for its quality. Set, or a setter such as
 * SetItem that works out the arguments, decides between the two and repaints; IconStyle supplies
 * the colours, letters and roles. Views are reused for different things, so several tests call Set
 * repeatedly on one view and look for leftovers. Tests with pictures write files into a temporary
 * content folder, which is a global setting restored after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/ui/icons/IconStyle.h"
#include "game/ui/icons/IconView.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {
namespace {

using engine::ui::Theme;

// The colour tests loop over this list, so a kind that is not entered here goes unchecked.
constexpr IconKind AllKinds[] = {IconKind::Item,   IconKind::Equipment, IconKind::Skill,
                                 IconKind::GongFa, IconKind::Scene,     IconKind::Object,
                                 IconKind::Person};

// Straight-line distance in RGB with channels from 0 to 1. Alpha is left out, so colours that
// differ only in opacity have distance 0.
float Distance(const engine::Color& a, const engine::Color& b) {
  return std::sqrt((a.R - b.R) * (a.R - b.R) + (a.G - b.G) * (a.G - b.G) +
                   (a.B - b.B) * (a.B - b.B));
}

bool SameColor(const engine::Color& a, const engine::Color& b) {
  // Alpha is compared separately because Distance ignores it. The tolerance is far below one step
  // of an 8-bit channel, which is about 0.0039.
  return Distance(a, b) < 1e-4f && std::abs(a.A - b.A) < 1e-4f;
}

// An icon of a given size inside a holder, as a cell would hold it.
struct Holder {
  engine::Node root;
  // Points into the tree owned by root and is valid only as long as the holder.
  IconView* icon;
  explicit Holder(float w = 120.0f, float h = 120.0f) {
    auto& cell = root.Add<engine::ui::Widget>("Cell");
    cell.Width = w;
    cell.Height = h;
    icon = &cell.Add<IconView>();
    // Anchors from 0 to 1 on both axes stretch the icon over the whole cell, so the cell's size is
    // the icon's size.
    icon->AnchorMinX = icon->AnchorMinY = 0.0f;
    icon->AnchorMaxX = icon->AnchorMaxY = 1.0f;
  }
};

// A content folder of its own, restored afterwards.
class IconContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before the switch, or TearDown would restore the temporary folder instead of the
    // earlier one.
    previous_ = engine::Resources::ContentFolder();
    engine::Resources::SetContentFolder(content_.Path());
  }
  void TearDown() override { engine::Resources::SetContentFolder(previous_); }
  // A file that starts like a picture of the kind its extension names (JPEG for ".jpg").
  void Picture(const std::string& file) {
    const bool jpeg = std::filesystem::path(file).extension() == ".jpg";
    // Only the opening signature is written, four bytes for JPEG and eight for PNG, which is all
    // these tests need for a file to count as a picture. The lengths are given explicitly so the
    // strings hold exactly those bytes.
    Write(file, jpeg ? std::string("\xFF\xD8\xFF\xE0", 4) : std::string("\x89PNG\r\n\x1a\n", 8));
  }
  void Write(const std::string& file, const std::string& bytes) {
    const std::filesystem::path path = content_.Path() / file;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode matters: text mode on Windows would turn the line feeds of the PNG signature
    // into two bytes and spoil it.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  TempFolder content_;
  std::filesystem::path previous_;
};

TEST(IconStyleTest, KindHuesAreDistinctAndEveryShadeStaysNearestItsOwnKind) {
  for (IconKind a : AllKinds) {
    for (IconKind b : AllKinds) {
      if (a == b) continue;
      EXPECT_GT(Distance(IconStyle::KindColor(a), IconStyle::KindColor(b)), 0.12f)
          << int(a) << " vs " << int(b);
    }
  }
  // A tile's shade varies with the name, so names of different length and script are tried, the
  // empty one included.
  const std::vector<std::string> names = {"木剑", "寒潭心经", "崔雪儿", "食堂", "小还丹", "a", ""};
  for (IconKind kind : AllKinds) {
    for (const std::string& name : names) {
      const engine::Color shade = IconStyle::TileColor(kind, name);
      for (IconKind other : AllKinds) {
        if (other == kind) continue;
        // The shade may drift from its kind's base colour, but never so far that the base colour
        // of another kind is closer.
        EXPECT_LT(Distance(shade, IconStyle::KindColor(kind)),
                  Distance(shade, IconStyle::KindColor(other)))
            << name << " of kind " << int(kind) << " looks like kind " << int(other);
      }
    }
  }
}

TEST(IconStyleTest, LettersStandOutOnEveryTile) {
  // Light letters on a darker tile: the tile's lightest end must still be clearly darker.
  auto luminance = [](const engine::Color& c) {
    // The weights add up to 1 and follow the eye, which sees green as brightest and blue as
    // darkest. They are applied to the channel values as stored.
    return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B;
  };
  for (IconKind kind : AllKinds) {
    const engine::Color top = IconStyle::TileTop(IconStyle::TileColor(kind, "测试"));
    EXPECT_GT(luminance(IconStyle::LetterColor()) - luminance(top), 0.35f) << int(kind);
  }
}

struct InitialsCase {
  IconKind Kind;
  const char* Name;
  const char* Expected;
};

class InitialsTest : public ::testing::TestWithParam<InitialsCase> {};

TEST_P(InitialsTest, SkipsPrefixesAndPunctuation) {
  const InitialsCase& c = GetParam();
  EXPECT_EQ(IconStyle::Initials(c.Kind, c.Name), c.Expected) << c.Name;
}

// The letters are the first two characters left after brackets, markup and leading spaces are
// dropped. Words inside brackets still count, so 【稀有】火龙果 gives 稀有. A prefix up to a colon, wide or
// plain, is skipped, but 图纸： has nothing behind the colon and keeps 图纸. People show their surname:
// one character for 崔雪儿, two for the double surname 欧阳锋. A name of punctuation alone gives no
// letters.
INSTANTIATE_TEST_SUITE_P(
    Names, InitialsTest,
    ::testing::Values(InitialsCase{IconKind::Item, "木剑", "木剑"},
                      InitialsCase{IconKind::Item, "丹", "丹"},
                      InitialsCase{IconKind::Skill, "寒潭心经", "寒潭"},
                      InitialsCase{IconKind::Item, "《寒潭心经》", "寒潭"},
                      InitialsCase{IconKind::Item, "【稀有】火龙果", "稀有"},
                      InitialsCase{IconKind::Item, "图纸：铁剑", "铁剑"},
                      InitialsCase{IconKind::Item, "图纸: 铁剑", "铁剑"},
                      InitialsCase{IconKind::Item, "图纸：", "图纸"},
                      InitialsCase{IconKind::Equipment, "铁剑·改", "铁剑"},
                      InitialsCase{IconKind::Equipment, "「剑」", "剑"},
                      InitialsCase{IconKind::Item, "<color=red>长剑</color>", "长剑"},
                      InitialsCase{IconKind::Item, "  HP药水", "HP"},
                      InitialsCase{IconKind::Item, "……", ""}, InitialsCase{IconKind::Item, "", ""},
                      InitialsCase{IconKind::Person, "崔雪儿", "崔"},
                      InitialsCase{IconKind::Person, "欧阳锋", "欧阳"},
                      InitialsCase{IconKind::Person, "“王”", "王"}));

TEST(IconViewTest, SameNameGivesTheSamePaintEvenAfterRecycling) {
  Holder a;
  Holder b;
  a.icon->Set(IconKind::Skill, "太极拳", 3);
  // This view is first painted as something else, so a colour, radius or font size that Set forgot
  // to renew would differ from the fresh view.
  b.icon->Set(IconKind::Item, "木头", 1);
  b.icon->Set(IconKind::Skill, "太极拳", 3);  // a recycled cell
  const engine::ui::Panel& ta = a.icon->Tile();
  const engine::ui::Panel& tb = b.icon->Tile();
  EXPECT_TRUE(SameColor(ta.Fill, tb.Fill));
  EXPECT_TRUE(SameColor(ta.FillBottom, tb.FillBottom));
  EXPECT_TRUE(SameColor(ta.BorderColor, tb.BorderColor));
  EXPECT_EQ(ta.Radius, tb.Radius);
  EXPECT_EQ(a.icon->Letters().Text(), b.icon->Letters().Text());
  EXPECT_EQ(a.icon->Letters().PlainText(), "太极");
  EXPECT_EQ(a.icon->Letters().FontSize, b.icon->Letters().FontSize);
}

TEST(IconViewTest, TileIsShadedTopToBottomInTheKindsHue) {
  Holder h;
  h.icon->Set(IconKind::GongFa, "舒筋诀", 2);
  const engine::ui::Panel& tile = h.icon->Tile();
  EXPECT_TRUE(tile.Gradient);
  EXPECT_FALSE(SameColor(tile.Fill, tile.FillBottom));
  // Fill is the upper end of the gradient and FillBottom the lower one, so the upper end is
  // compared with TileTop.
  EXPECT_TRUE(
      SameColor(tile.Fill, IconStyle::TileTop(IconStyle::TileColor(IconKind::GongFa, "舒筋诀"))));
}

// Pairs a quality from 0 to 6 with its frame colour, written as 0xRRGGBB.
struct QualityCase {
  int Quality;
  std::uint32_t Frame;
};

class QualityFrameTest : public ::testing::TestWithParam<QualityCase> {};

TEST_P(QualityFrameTest, FrameTakesTheQualityColour) {
  Holder h;
  h.icon->Set(IconKind::Equipment, "长剑", GetParam().Quality);
  const engine::ui::Panel& tile = h.icon->Tile();
  EXPECT_TRUE(tile.Border);
  EXPECT_TRUE(SameColor(tile.BorderColor, Theme::Hex(GetParam().Frame)));
  EXPECT_GT(tile.BorderWidth, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Qualities, QualityFrameTest,
                         ::testing::Values(QualityCase{0, 0x6D6D6D}, QualityCase{1, 0x139A00},
                                           QualityCase{2, 0x0070FF}, QualityCase{3, 0xA335EE},
                                           QualityCase{4, 0xF82919}, QualityCase{5, 0xFF8000},
                                           QualityCase{6, 0xEC37BE}));

TEST(IconViewTest, NoQualityMeansNoFrameAndAQualityLaterBringsItBack) {
  Holder h;
  // A quality of -1 stands for none. The sequence of none, 4 and none on one view shows that the
  // frame is switched both on and off and does not just keep its first state.
  h.icon->Set(IconKind::Object, "书架", -1);
  EXPECT_FALSE(h.icon->Tile().Border);
  h.icon->Set(IconKind::Object, "书架", 4);
  EXPECT_TRUE(h.icon->Tile().Border);
  h.icon->Set(IconKind::Object, "书架", -1);
  EXPECT_FALSE(h.icon->Tile().Border);
}

TEST(IconViewTest, PeopleGetARoundMedallionWithTheSurname) {
  // The shorter side decides the diameter: a slot of 120 by 160 gives a medallion of 120 by 120.
  Holder h(120.0f, 160.0f);  // a portrait slot taller than wide
  h.icon->Set(IconKind::Person, "崔雪儿");
  const engine::ui::Panel& medallion = h.icon->Tile();
  EXPECT_EQ(medallion.Width, 120.0f);
  EXPECT_EQ(medallion.Height, 120.0f);
  // Equal anchors mean a fixed size instead of stretching with the slot, which keeps the medallion
  // round.
  EXPECT_EQ(medallion.AnchorMinX, medallion.AnchorMaxX);
  EXPECT_EQ(medallion.AnchorMinY, medallion.AnchorMaxY);
  // A radius of at least half the width turns the rounded rectangle into a circle.
  EXPECT_GE(medallion.Radius * 2.0f, medallion.Width);
  EXPECT_EQ(h.icon->Letters().PlainText(), "崔");

  // Back to a thing: the tile fills the slot again with corners far below half its side.
  h.icon->Set(IconKind::Item, "木头", 0);
  // The same view has to undo the fixed size and the full radius. The limit below means a corner
  // radius under 30 in a slot of 120.
  EXPECT_EQ(h.icon->Tile().AnchorMinX, 0.0f);
  EXPECT_EQ(h.icon->Tile().AnchorMaxX, 1.0f);
  EXPECT_LT(h.icon->Tile().Radius * 2.0f, 120.0f * 0.5f);
}

TEST(IconViewTest, OneLetterIsSetLargerThanTwo) {
  Holder one;
  Holder two;
  one.icon->Set(IconKind::Item, "丹");
  // Three characters are cut to two letters, so this stands for the two-letter case.
  two.icon->Set(IconKind::Item, "金疮药");
  EXPECT_GT(one.icon->Letters().FontSize, two.icon->Letters().FontSize);
  // Two letters side by side still fit inside the tile.
  EXPECT_LT(two.icon->Letters().FontSize * 2.0f, 120.0f);
}

TEST(IconViewTest, FollowsASizeSetByALayoutAfterwards) {
  // A running app is needed here because the view adapts its letters during a frame and not at the
  // moment the cell changes.
  engine::App app;
  IconView* icon = nullptr;
  engine::Node* cell = nullptr;
  app.RegisterScene("Icons", [&](engine::Node& root) {
    cell = &root.Add<engine::ui::Widget>("Cell");
    cell->Width = cell->Height = 100.0f;
    icon = &cell->Add<IconView>();
    icon->AnchorMinX = icon->AnchorMinY = 0.0f;
    icon->AnchorMaxX = icon->AnchorMaxY = 1.0f;
  });
  ASSERT_TRUE(app.LoadSceneNow("Icons").IsOk());
  icon->Set(IconKind::Item, "木头");
  const float before = icon->Letters().FontSize;
  cell->Width = cell->Height = 200.0f;
  app.Step(1.0f / 60.0f);
  // The font size is proportional to the tile, so doubling the cell from 100 to 200 doubles it.
  EXPECT_FLOAT_EQ(icon->Letters().FontSize, before * 2.0f);
}

TEST_F(IconContentTest, AnExistingPictureIsShownInsteadOfTheTile) {
  Picture("Icons/Items/木剑.png");
  Holder h;
  // The path carries no extension; the .png written above is found for it.
  h.icon->Set(IconKind::Item, "木剑", 2, "Icons/Items/木剑");
  EXPECT_TRUE(h.icon->ShowsPicture());
  EXPECT_TRUE(h.icon->Picture().ActiveSelf());
  EXPECT_EQ(h.icon->Picture().Path, "Icons/Items/木剑");
  EXPECT_FALSE(h.icon->Tile().ActiveSelf());

  // A missing picture, and then no path at all, paint the tile again.
  for (const std::string path : {"Icons/Items/铁剑", ""}) {
    // Going from a picture back to a tile has to bring the tile and its letters back, both for a
    // path without a file and for an empty path.
    h.icon->Set(IconKind::Item, "铁剑", 2, path);
    EXPECT_FALSE(h.icon->ShowsPicture()) << path;
    EXPECT_TRUE(h.icon->Tile().ActiveSelf()) << path;
    EXPECT_EQ(h.icon->Letters().PlainText(), "铁剑") << path;
  }
}

TEST_F(IconContentTest, ThingSettersFollowThePictureRules) {
  Picture("Icons/Npcs/AAPlayer3.png");
  Picture("Icons/Items/AAA武功.png");
  // One view is used for a person, an item and a piece of equipment in turn, so each setter must
  // replace the kind, quality and picture of the one before.
  Holder h;
  h.icon->SetNpc("主角", true, 3);
  EXPECT_EQ(h.icon->Kind(), IconKind::Person);
  EXPECT_TRUE(h.icon->ShowsPicture());
  EXPECT_EQ(h.icon->Picture().Path, "Icons/Npcs/AAPlayer3");

  ItemBase book;
  book.Name = "太极拳谱";
  book.ItemType = ItemType::BOOK;
  book.SubType = ItemSubType::SkillBook;
  book.Quality = ObjectQuality::RARE;
  h.icon->SetItem(book);
  EXPECT_EQ(h.icon->Quality(), 3);
  // A skill book without a skill picture falls back to the shared one, so the setter goes through
  // the same order as IconPaths::Item.
  EXPECT_EQ(h.icon->Picture().Path, "Icons/Items/AAA武功");

  // Nothing in the content for a piece of equipment: painted, framed in its quality.
  EquipmentBase sword;
  sword.Name = "青锋剑";
  sword.Quality = ObjectQuality::EPIC;
  h.icon->SetEquip(sword);
  // The book's picture must be gone: with no file for the sword, the default path leads nowhere
  // and the tile is painted.
  EXPECT_FALSE(h.icon->ShowsPicture());
  EXPECT_EQ(h.icon->Kind(), IconKind::Equipment);
  EXPECT_TRUE(h.icon->Tile().Border);
  EXPECT_EQ(h.icon->Letters().PlainText(), "青锋");
}

TEST_F(IconContentTest, AJpegCountsAsAPicture) {
  Picture("Icons/Scenes/食堂.jpg");
  Holder h;
  h.icon->Set(IconKind::Scene, "食堂", -1, "Icons/Scenes/食堂");
  EXPECT_TRUE(h.icon->ShowsPicture());
}

TEST_F(IconContentTest, AFileThatIsNoPictureIsPaintedOver) {
  struct Case {
    const char* File;
    std::string Bytes;
  };
  // Existing is not enough; the contents must look like a picture. The rows cover plain text, an
  // empty file, a signature cut to four of its eight bytes, GIF data named .jpg, and a file
  // without extension.
  const Case cases[] = {
      {"Icons/Items/木剑.png", "not a picture"},
      {"Icons/Items/木剑.png", ""},
      {"Icons/Items/木剑.png", std::string("\x89PNG", 4)},  // cut short
      {"Icons/Items/木剑.jpg", "GIF89a"},
      {"Icons/Items/木剑", "plain text"},  // the name as given, without extension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    // Removes the file of the case before, so that only the one under test can be found.
    std::filesystem::remove_all(content_.Path() / "Icons");
    Write(c.File, c.Bytes);
    Holder h;
    h.icon->Set(IconKind::Item, "木剑", 2, "Icons/Items/木剑");
    EXPECT_FALSE(h.icon->ShowsPicture());
    EXPECT_TRUE(h.icon->Tile().ActiveSelf());
    EXPECT_TRUE(h.icon->Tile().Border);
    EXPECT_EQ(h.icon->Letters().PlainText(), "木剑");
    // A rejected file must not leave its path behind in the image.
    EXPECT_TRUE(h.icon->Picture().Path.empty());
  }
  // The picture mended in place is shown on the next Set.
  Picture("Icons/Items/木剑.png");
  // The text file without extension from the last case is still there, so the good .png has to be
  // chosen despite it. The earlier refusals of this path must not be remembered either.
  Holder h;
  h.icon->Set(IconKind::Item, "木剑", 2, "Icons/Items/木剑");
  EXPECT_TRUE(h.icon->ShowsPicture());
}

}  // namespace
}  // namespace tolvarin::test

namespace tolvarin::test {
namespace {

struct DistinctCase {
  IconKind Kind;
  const char* Name;
  // The names that stand beside the thing, which may include the thing itself.
  std::vector<std::string> Siblings;
  const char* Expected;
};

// What a tile shows is what tells the thing apart from what stands beside it.
TEST(IconStyleTest, TilesShowWhatTellsSiblingsApart) {
  const std::vector<std::string> street = {"商业街老板", "商业街小混混", "商业街流氓"};
  const std::vector<std::string> train = {"火车乘客甲", "火车乘客乙"};
  // A beginning shared with the siblings is dropped: 商业街 goes from 商业街老板 and leaves 老板. 火车乘客甲
  // would keep only 甲, so one character before it is added and it shows 客甲. A leading number is
  // kept whole, as in 302. A person with a plain surname still shows just that, even when a
  // sibling shares it, and Latin names of people give one capital letter, so amy becomes A.
  const std::vector<DistinctCase> cases = {
      {IconKind::Scene, "302宿舍", {"301宿舍", "302宿舍"}, "302"},
      {IconKind::Scene, "老码头酒吧", {}, "码头"},
      {IconKind::Scene, "图书馆", {}, "图书"},
      {IconKind::Scene, "东门", {"东门", "西门"}, "东门"},
      {IconKind::Person, "商业街老板", street, "老板"},
      {IconKind::Person, "商业街小混混", street, "混混"},
      {IconKind::Person, "商业街流氓", street, "流氓"},
      {IconKind::Person, "火车乘客甲", train, "客甲"},
      {IconKind::Person, "火车乘客乙", train, "客乙"},
      {IconKind::Person, "林小雨", {"林小雨", "林大山"}, "林"},
      {IconKind::Person, "欧阳锋", {}, "欧阳"},
      {IconKind::Object, "雕花木床", {}, "雕花"},
      {IconKind::Person, "Lin", {"Lin", "林大山"}, "L"},
      {IconKind::Person, "amy", {}, "A"},
      {IconKind::Object, "TV机", {}, "TV"},
  };
  for (const DistinctCase& c : cases) {
    EXPECT_EQ(IconStyle::DistinctInitials(c.Kind, c.Name, c.Siblings), c.Expected) << c.Name;
  }
}

TEST(IconStyleTest, RolesComeFromTheWordsOfTheName) {
  EXPECT_EQ(IconStyle::RoleOf("商业街老板"), IconStyle::Role::Shopkeeper);
  // 小混混 makes an enemy by its word alone, without the flag used below.
  EXPECT_EQ(IconStyle::RoleOf("商业街小混混"), IconStyle::Role::Enemy);
  EXPECT_EQ(IconStyle::RoleOf("王老师"), IconStyle::Role::Teacher);
  EXPECT_EQ(IconStyle::RoleOf("母鸡"), IconStyle::Role::Animal);
  // Without a telling word the role is Student; passing true makes the same name an enemy.
  EXPECT_EQ(IconStyle::RoleOf("崔雪儿"), IconStyle::Role::Student);
  EXPECT_EQ(IconStyle::RoleOf("崔雪儿", true), IconStyle::Role::Enemy);
}

// Three people of one street never share a medallion: colour, pattern or characters differ.
TEST(IconViewTest, PeopleOfOnePlaceGetMedallionsThatDiffer) {
  const std::vector<std::string> street = {"商业街老板", "商业街小混混", "商业街流氓", "火车乘客甲",
                                           "火车乘客乙"};
  std::vector<std::string> looks;
  for (const std::string& name : street) {
    Holder h;
    // The neighbours are given before Set, so that the letters can be chosen against them.
    h.icon->SetSiblings(street);
    h.icon->Set(IconKind::Person, name);
    const engine::Color c = h.icon->Tile().Fill;
    // A look is the letters plus the fill colour in 8-bit steps, so two people pass if either
    // differs. Colours less than a step apart can come out equal, and then the letters must tell
    // them apart.
    looks.push_back(h.icon->Letters().PlainText() + "/" + std::to_string(int(c.R * 255)) + "," +
                    std::to_string(int(c.G * 255)) + "," + std::to_string(int(c.B * 255)));
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a look with itself: five people give ten
    // pairs.
    for (std::size_t j = i + 1; j < looks.size(); ++j)
      EXPECT_NE(looks[i], looks[j]);
  }
  // An enemy's medallion is in the enemies' warm hues, a shopkeeper's in ochre.
  const engine::Color enemy = IconStyle::PersonColor(IconStyle::Role::Enemy, "商业街流氓");
  const engine::Color shop = IconStyle::PersonColor(IconStyle::Role::Shopkeeper, "商业街老板");
  // More red than blue is the test for a warm hue; the exact shade may vary with the name.
  EXPECT_GT(enemy.R, enemy.B);
  EXPECT_GT(shop.R, shop.B);
}

}  // namespace
}  // namespace tolvarin::test
