/*
 * Checks a set of static helpers for copying objects through their described fields, shuffling
 * lists, working on scene nodes, reading and writing text files, and converting Base64, MD5 and
 * time stamps. The node tests build a small app and drive it frame by frame, since some helpers
 * finish their work in a later frame. The random seed, the wall clock, the time zone and the
 * registered templates are shared by the process, so tests set the ones they depend on, and the
 * last three are put back afterwards. Failing input is expected to leave the target as it was or
 * to return a fallback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/json/Reflect.h"
#include "engine/ui/Image.h"
#include "game/base/Base64.h"
#include "game/base/Md5.h"
#include "game/base/Templates.h"
#include "game/base/UtilityHelper.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {
namespace {

// A record with a plain field, a clamped property and a member outside the field list.
struct CopyProbe {
  int Shown = 1;
  // Level is described through its getter and setter, so a copy passes through the clamp to 0 to
  // 10. ForceLevel goes around it to plant a value that the setter would not accept.
  int GetLevel() const { return level_; }
  void SetLevel(int v) { level_ = std::clamp(v, 0, 10); }
  void ForceLevel(int v) { level_ = v; }
  int Hidden() const { return hidden_; }
  void SetHidden(int v) { hidden_ = v; }
  static void Describe(engine::RecordBuilder<CopyProbe>& r) {
    r.Field("Shown", &CopyProbe::Shown);
    r.Property("Level", &CopyProbe::GetLevel, &CopyProbe::SetLevel);
  }

 private:
  int level_ = 0;
  // Not described, so a copy keeps this starting value whatever the source holds.
  int hidden_ = 7;
};

TEST(UtilityHelperJson, NewTCopiesFieldsThroughPropertiesAndDropsPrivateState) {
  CopyProbe old;
  old.Shown = 42;
  old.ForceLevel(50);
  old.SetHidden(99);
  // The level of 50 is read by the getter and written by the setter, which brings it down to 10.
  // The copy is therefore not a member-by-member one.
  const CopyProbe copy = UtilityHelper::NewT(old);
  EXPECT_EQ(copy.Shown, 42);
  EXPECT_EQ(copy.GetLevel(), 10);  // read back through the clamping setter
  EXPECT_EQ(copy.Hidden(), 7);     // the creation value
}

TEST(UtilityHelperJson, DeserializeOfBadTextKeepsTheTarget) {
  CopyProbe target;
  target.Shown = 5;
  // A word where a number belongs makes the read fail, and the earlier 5 must survive.
  EXPECT_FALSE(UtilityHelper::Deserialize(R"({"Shown":"many"})", target));
  EXPECT_EQ(target.Shown, 5);
  CopyProbe three;
  three.Shown = 3;
  EXPECT_TRUE(UtilityHelper::Deserialize(UtilityHelper::Serialize(three), target));
  EXPECT_EQ(target.Shown, 3);
  // The form that returns a value has no target to keep, so text that cannot be parsed gives a
  // newly created object with its default of 1.
  EXPECT_EQ(UtilityHelper::Deserialize<CopyProbe>("[1,2").Shown, 1);
}

struct RandomCase {
  const char* Name;
  int Count;
  // How many elements are wanted. Zero, a negative number or more than there are all mean the
  // whole list; with five elements, 0, -2 and 7 all give five.
  int Num;
  std::size_t Expected;
};

class RandomListTest : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomListTest, ShuffledCopyOfTheRightLength) {
  const RandomCase& c = GetParam();
  std::vector<int> input;
  // The values are all different, so a repeated pick makes the set below smaller than the list.
  for (int i = 0; i < c.Count; ++i)
    input.push_back(i * 10);
  const std::vector<int> before = input;
  engine::Random::Seed(11);
  const std::vector<int> picked = UtilityHelper::RandomList(input, c.Num);
  // The input has to stay in its order; the shuffling happens on a copy.
  EXPECT_EQ(input, before);
  ASSERT_EQ(picked.size(), c.Expected);
  const std::set<int> distinct(picked.begin(), picked.end());
  EXPECT_EQ(distinct.size(), picked.size());
  for (int v : picked)
    EXPECT_NE(std::find(input.begin(), input.end(), v), input.end());
  // One seed, one result.
  engine::Random::Seed(11);
  // Seeding again before the second call is what makes the results equal; without it the generator
  // would simply go on from where it stood.
  EXPECT_EQ(UtilityHelper::RandomList(input, c.Num), picked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomListTest,
    ::testing::Values(RandomCase{"SomeOfFive", 5, 3, 3}, RandomCase{"ZeroMeansAll", 5, 0, 5},
                      RandomCase{"MoreThanThereAre", 5, 7, 5}, RandomCase{"Negative", 5, -2, 5},
                      RandomCase{"ExactlyAll", 5, 5, 5}, RandomCase{"Empty", 0, 3, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(UtilityHelperRandom, EveryElementReachesEveryPlace) {
  engine::Random::Seed(3);
  const std::vector<int> input{0, 1, 2, 3};
  std::set<std::pair<int, int>> seen;  // (value, position)
  // Four values in four places make 16 pairs. In a fair shuffle one pair stays unseen through 400
  // rounds with a chance of 0.75 to the power of 400, so a missing one points to a biased shuffle.
  // The fixed seed keeps the outcome repeatable.
  for (int round = 0; round < 400; ++round) {
    const std::vector<int> list = UtilityHelper::RandomList(input, 0);
    for (int p = 0; p < 4; ++p)
      seen.insert({list[static_cast<std::size_t>(p)], p});
  }
  EXPECT_EQ(seen.size(), 16u);
}

// ---- nodes ---------------------------------------------------------------------------------

constexpr float kDt = 1.0f / 64.0f;

class UtilityHelperNodes : public ::testing::Test {
 protected:
  // Loads an empty scene and runs one frame, so a test starts with a live root to add nodes to.
  void SetUp() override {
    app.RegisterScene("Util", [](engine::Node&) {});
    ASSERT_TRUE(app.LoadSceneNow("Util").IsOk());
    app.Step(kDt);
  }
  void TearDown() override {
    // Templates are registered for the whole process, not for this app, so the paths a test has
    // noted are removed again.
    for (const std::string& path : registered)
      Templates::Unregister(path);
  }
  // Adds a list with children Old0, Old1 and so on under the root. The tree owns the node; the
  // reference is valid until the node is destroyed.
  engine::Node& Parent(int children) {
    engine::Node& p = app.Root().Add<engine::Node>("List");
    for (int i = 0; i < children; ++i)
      p.Add<engine::Node>("Old" + std::to_string(i));
    return p;
  }
  static std::vector<std::string> Names(const engine::Node& n) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n.ChildCount(); ++i)
      names.push_back(n.ChildAt(i)->Name());
    return names;
  }

  engine::App app;
  std::vector<std::string> registered;
};

TEST_F(UtilityHelperNodes, DeferredRemovalKeepsChildrenAddedInTheSameFrame) {
  struct Case {
    int StartIndex;
    std::vector<std::string> Left;
  };
  for (const Case& c : {Case{0, {"New0", "New1"}}, Case{2, {"Old0", "Old1", "New0", "New1"}}}) {
    SCOPED_TRACE(c.StartIndex);
    engine::Node& list = Parent(3);
    // Marks the children from the start index on but leaves them in place until the frame ends.
    // With index 2 that is Old2 alone.
    UtilityHelper::DestroyChilds(list, c.StartIndex);
    // Still there for code of the same frame.
    EXPECT_EQ(list.ChildCount(), 3u);
    EXPECT_NE(list.Find("Old2"), nullptr);
    // Added after the call, so they must not be swept up at the end of the frame. This is how a
    // list is emptied and refilled in one go.
    list.Add<engine::Node>("New0");
    list.Add<engine::Node>("New1");
    app.Step(kDt);
    EXPECT_EQ(Names(list), c.Left);
    // Removes the list itself, so the next row starts with a tree that holds no leftovers.
    list.DestroyImmediate();
  }
}

TEST_F(UtilityHelperNodes, ImmediateRemovalIsAtOnce) {
  engine::Node& list = Parent(3);
  UtilityHelper::DestroyChilds(list, 1, true);
  EXPECT_EQ(Names(list), std::vector<std::string>{"Old0"});
  // The bool has to select the overload that removes everything at once. Read as a number it would
  // be start index 1 and would leave Old0 behind.
  UtilityHelper::DestroyChilds(list, true);
  EXPECT_EQ(list.ChildCount(), 0u);
}

TEST_F(UtilityHelperNodes, FadesMoveLinearlyFromTheStartOpacityOncePerFrame) {
  using Fader = engine::RoutineHandle (*)(engine::Node&, float, float);
  // Both fades go from the present opacity to the given target and differ in name alone here: with
  // a target of 1, FadeOut also rises.
  for (Fader fade : {&UtilityHelper::FadeIn, &UtilityHelper::FadeOut}) {
    engine::Node& group = app.Root().Add<engine::Node>("Group");
    group.Opacity = 0.2f;
    // 0.25 s is 16 frames: the first step is taken with the call.
    const engine::RoutineHandle h = fade(group, 1.0f, 0.25f);
    // The way from 0.2 to 1 is 0.8, so a frame adds 0.05 and the call itself already brings 0.25.
    // Together with the 1 + 13 + 1 frames below that makes 16 steps. A frame of 1/64 s is exact in
    // binary, so no rounding error shifts the last step.
    EXPECT_FLOAT_EQ(group.Opacity, 0.2f + 0.8f / 16.0f);
    app.Step(kDt);
    EXPECT_FLOAT_EQ(group.Opacity, 0.2f + 0.8f * 2.0f / 16.0f);
    for (int i = 0; i < 13; ++i)
      app.Step(kDt);
    EXPECT_FLOAT_EQ(group.Opacity, 0.2f + 0.8f * 15.0f / 16.0f);
    // After 15 of 16 steps the handle must still count as running; it ends in the same frame in
    // which the target is reached.
    EXPECT_TRUE(h.IsRunning());
    app.Step(kDt);
    EXPECT_FLOAT_EQ(group.Opacity, 1.0f);
    EXPECT_FALSE(h.IsRunning());
    group.DestroyImmediate();
  }
}

TEST_F(UtilityHelperNodes, FadeOnAnInactiveGroupIsRefused) {
  engine::Node& group = app.Root().Add<engine::Node>("Group");
  group.SetActive(false);
  // The refusal shows in a handle that is not running, and the opacity stays at its starting value
  // instead of jumping to the target.
  EXPECT_FALSE(UtilityHelper::FadeOut(group, 0.0f, 1.0f).IsRunning());
  EXPECT_FLOAT_EQ(group.Opacity, 1.0f);
}

TEST_F(UtilityHelperNodes, ElementsComeFromTemplatesByPath) {
  // Noted before registering, so TearDown removes the template even if an assertion ends the test
  // early.
  registered.push_back("Prefabs/UtilProbe");
  Templates::Register("Prefabs/UtilProbe", [] { return std::make_unique<engine::Node>("Probe"); });
  engine::Node& parent = app.Root().Add<engine::Node>("Parent");
  // RePrefab takes the name without its folder and puts "Prefabs/" in front, while
  // CreateFromResources below wants the full path. An unknown path gives null with or without a
  // parent.
  engine::Node* made = UtilityHelper::RePrefab("UtilProbe", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), &parent);
  EXPECT_NE(UtilityHelper::CreateFromResources("Prefabs/UtilProbe"), nullptr);
  EXPECT_EQ(UtilityHelper::CreateFromResources("Prefabs/NoSuchThing", parent), nullptr);
  EXPECT_EQ(UtilityHelper::CreateFromResources("Prefabs/NoSuchThing"), nullptr);
}

TEST_F(UtilityHelperNodes, AndroidLoadTxtDeliversOneFrameLater) {
  TempFolder folder;
  const auto path = folder.Path() / "a.txt";
  ASSERT_TRUE(UtilityHelper::WriteTxt("内容", path));
  std::string got = "unset";
  engine::Node& owner = app.Root().Add<engine::Node>("Owner");
  UtilityHelper::AndroidLoadTxt(owner, path, [&](const std::string& t) { got = t; });
  // The text must not arrive during the call, so callers can finish their own setup first. It
  // comes with the next frame, without the mark that WriteTxt puts at the start of the file.
  EXPECT_EQ(got, "unset");
  app.Step(kDt);
  EXPECT_EQ(got, "内容");
}

// ---- files ---------------------------------------------------------------------------------

TEST(UtilityHelperFiles, WriteTxtWritesABomThatLoadTxtSkips) {
  TempFolder folder;
  const auto path = folder.Path() / "notes.txt";
  ASSERT_TRUE(UtilityHelper::WriteTxt("第一行\n第二行", path));
  // Reads the raw bytes past LoadTxt, which would hide the mark. Binary mode also keeps line
  // breaks from being translated.
  std::ifstream raw(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "\xEF\xBB\xBF第一行\n第二行");

  std::string text;
  std::string heard;
  // The text is delivered twice, through the parameter and through the optional callback, and both
  // must agree.
  ASSERT_TRUE(UtilityHelper::LoadTxt(path, text, [&](const std::string& t) { heard = t; }));
  EXPECT_EQ(text, "第一行\n第二行");
  EXPECT_EQ(heard, text);

  // Written again, the file is replaced, not appended to.
  ASSERT_TRUE(UtilityHelper::WriteTxt("短", path));
  // The second text is shorter than the first, so anything left of the old content would show up
  // here.
  ASSERT_TRUE(UtilityHelper::LoadTxt(path, text));
  EXPECT_EQ(text, "短");
}

TEST(UtilityHelperFiles, MissingFileIsAnErrorThatLeavesTheTarget) {
  TempFolder folder;
  std::string text = "kept";
  bool called = false;
  // On failure neither output is touched: the variable keeps its text and the callback is not run.
  EXPECT_FALSE(UtilityHelper::LoadTxt(folder.Path() / "absent.txt", text,
                                      [&](const std::string&) { called = true; }));
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(called);
}

// ---- conversions ---------------------------------------------------------------------------

struct Base64Case {
  const char* Text;
  const char* Encoded;
};

TEST(UtilityHelperBase64, RoundTripOfTheStandardVectorsAndChinese) {
  // Three bytes become four characters, so the lengths one to six cover both kinds of padding: "f"
  // needs two signs, "fo" one, "foo" none. The Chinese text is six bytes in UTF-8 and comes out as
  // eight characters.
  for (const Base64Case c :
       {Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
        Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="}, Base64Case{"fooba", "Zm9vYmE="},
        Base64Case{"foobar", "Zm9vYmFy"}, Base64Case{"中文", "5Lit5paH"}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(UtilityHelper::EncodeBase64(c.Text), c.Encoded);
    EXPECT_EQ(UtilityHelper::DecodeBase64(c.Encoded), c.Text);
  }
  // A line break between groups is skipped, as wrapped Base64 text needs.
  EXPECT_EQ(UtilityHelper::DecodeBase64("Zm9v\nYmFy"), "foobar");
}

TEST(UtilityHelperBase64, InvalidDataOrBytesThatAreNoTextComeBackUnchanged) {
  // Covers a short last group, padding inside a group or followed by more data, a stray sign and
  // padding without data. "//4=" is well formed but decodes to the bytes FF FE, which are not
  // UTF-8. As the input itself comes back, a caller cannot tell failure from the returned text
  // alone.
  for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zm9v!", "====", "Zg==Zg==", "//4="}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(UtilityHelper::DecodeBase64(bad), bad);
  }
}

// Every byte string has one spelling: the bits a last group carries beyond its bytes are zero.
TEST(UtilityHelperBase64, OnlyTheCanonicalSpellingDecodes) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // The index of a character is its six-bit value. Two characters carry 12 bits for one byte, so
  // the low four bits of the second must be zero: v is 0, 16, 32 or 48. Three carry 18 bits for
  // two bytes, which leaves two bits, so v must be a multiple of 4.
  for (std::size_t v = 0; v < alphabet.size(); ++v) {
    const std::string two = std::string("Q") + alphabet[v] + "==";
    const std::string three = std::string("QU") + alphabet[v] + "=";
    std::string out = "untouched";
    EXPECT_EQ(Base64Decode(two, out), v % 16 == 0) << two;
    if (v % 16 != 0) {
      // A refused text must not leave a partly decoded result in the output.
      EXPECT_EQ(out, "untouched") << two;
    }
    EXPECT_EQ(Base64Decode(three, out), v % 4 == 0) << three;
  }
  std::string out;
  // R has the value 17, one above Q, so "QR==" has a spare bit set and is refused although its
  // first eight bits are the same as those of "QQ==".
  EXPECT_FALSE(Base64Decode("QR==", out));
  ASSERT_TRUE(Base64Decode("QQ==", out));
  EXPECT_EQ(out, "A");
  EXPECT_FALSE(Base64Decode("Zm9vYmF=", out));
  EXPECT_EQ(UtilityHelper::DecodeBase64("QR=="), "QR==");
  EXPECT_EQ(UtilityHelper::DecodeBase64("QUI="), "AB");
}

TEST(UtilityHelperMd5, RfcTestSuite) {
  struct Case {
    const char* Text;
    const char* Digest;
  };
  // The digest is expected as 32 lower-case hex digits. The last text is 80 bytes long, written as
  // two joined literals, and so runs over the 64 bytes of one block.
  for (const Case c : {
           Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
           Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
           Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
           Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
           Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                "d174ab98d277d9f5a5611c2c9f419d9f"},
           Case{"1234567890123456789012345678901234567890123456789012345678901234567890123456"
                "7890",
                "57edf4a22be3c955ac49da2e2107b67a"},
       }) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(UtilityHelper::UserMd5(c.Text), c.Digest);
  }
}

TEST(UtilityHelperMd5, PaddingEdgesAroundOneBlock) {
  // Up to 55 bytes the length fits into the last block; from 56 on padding needs another one.
  struct Case {
    std::size_t Length;
    const char* Digest;
  };
  // Padding adds one marker byte and eight length bytes. 55 + 1 + 8 is exactly 64, one block; 56
  // gives 65 and spills into a second. 64 is a full block of data followed by one of padding
  // alone.
  for (const Case c :
       {Case{55, "ef1772b6dff9a122358552954ad0df65"}, Case{56, "3b0c8ac703f828b04c6c197006d17218"},
        Case{63, "b06521f39153d618550606be297466d5"}, Case{64, "014842d480b571495a4a0363793f7367"},
        Case{65, "c743a45e0d2e6a95cb859adae0248435"}}) {
    SCOPED_TRACE(c.Length);
    EXPECT_EQ(Md5Hex(std::string(c.Length, 'a')), c.Digest);
  }
}

// The process's time zone for one test: a POSIX rule, so no zone files are needed.
class ScopedTimeZone {
 public:
  // Changes the environment of the whole process, so two of these must not overlap on different
  // threads. The conversions under test have to run while the object lives.
  explicit ScopedTimeZone(const char* zone) {
    // Copies the old value into a string before it is replaced, because the pointer from getenv
    // may no longer be valid after setenv.
    if (const char* old = std::getenv("TZ")) before_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    // A variable that was absent is removed again rather than set to an empty text, which is a
    // different state.
    if (before_) {
      ::setenv("TZ", before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty when TZ was not set at all.
  std::optional<std::string> before_;
};

TEST(UtilityHelperTime, TimeStampsAreMillisecondsSince1970) {
  const ScopedTimeZone utc("UTC0");
  EXPECT_EQ(UtilityHelper::GetTimeStamp(engine::DateTime{1970, 1, 1, 0, 0, 0, 0}), 0);
  const engine::DateTime day{2026, 12, 23, 10, 30, 15, 250};
  EXPECT_EQ(UtilityHelper::ConvertDateTimeToInt(day), 1798021815250);
  EXPECT_EQ(UtilityHelper::ConvertStringToDateTime("1798021815250"), day);
  // Freezes the clock at the given time, so the helper for the present moment can be compared
  // exactly. The switch back to the system clock below keeps later tests from seeing the frozen
  // time.
  engine::WallClock::Set(day);
  EXPECT_EQ(UtilityHelper::GetTimeStampNow(), 1798021815250);
  engine::WallClock::UseSystem();
}

TEST(UtilityHelperTime, TextThatIsNoTimeStampGivesTheEpoch) {
  const ScopedTimeZone utc("UTC0");
  const engine::DateTime epoch{1970, 1, 1, 0, 0, 0, 0};
  // The fourth text is too large for 64 bits. The last one fits, but as milliseconds it lies far
  // beyond the calendar. Both are refused like plain letters instead of wrapping around.
  for (const char* bad : {"", "abc", "12x", "99999999999999999999", "999999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(UtilityHelper::ConvertStringToDateTime(bad), epoch);
  }
  // Spaces around the number are allowed. 86400000 milliseconds are one day, hence the second of
  // January.
  EXPECT_EQ(UtilityHelper::ConvertStringToDateTime(" 86400000 "),
            (engine::DateTime{1970, 1, 2, 0, 0, 0, 0}));
}

// The wall clock and the game's dates are local times; Unix time stamps count from midnight UTC.
TEST(UtilityHelperTime, TimeStampsConvertFromAndToLocalTime) {
  struct Case {
    const char* zone;
    engine::DateTime local;
    std::int64_t ms;
  };
  // POSIX rules count the offset westwards, so "TST-8" is eight hours ahead of UTC and "WST+5"
  // five behind. The two rows of the zone with a clock change both lie at noon UTC, yet read 7:00
  // in January and 8:00 in July, so one fixed offset cannot satisfy both.
  const Case cases[] = {
      {"TST-8", {1970, 1, 1, 8, 0, 0, 0}, 0},
      {"TST-8", {2026, 12, 23, 18, 30, 15, 250}, 1798021815250},
      {"WST+5", {1969, 12, 31, 19, 0, 0, 0}, 0},
      {"WST+5", {2026, 12, 23, 5, 30, 15, 250}, 1798021815250},
      // Winter and summer of a zone with a clock change.
      {"EST5EDT,M3.2.0,M11.1.0", {2026, 1, 15, 7, 0, 0, 0}, 1768478400000},
      {"EST5EDT,M3.2.0,M11.1.0", {2026, 7, 15, 8, 0, 0, 0}, 1784116800000},
      {"UTC0", {1, 1, 1, 0, 0, 0, 0}, -62135596800000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + engine::FormatDateTime(c.local));
    // Lives for one round of the loop, so the former zone is back before the next row sets its
    // own.
    const ScopedTimeZone zone(c.zone);
    EXPECT_EQ(UtilityHelper::GetTimeStamp(c.local), c.ms);
    EXPECT_EQ(UtilityHelper::ConvertDateTimeToInt(c.local), c.ms);
    EXPECT_EQ(UtilityHelper::ConvertStringToDateTime(std::to_string(c.ms)), c.local);
    // The clock is given the local time, so reading the present moment has to apply the zone as
    // well.
    engine::WallClock::Set(c.local);
    EXPECT_EQ(UtilityHelper::GetTimeStampNow(), c.ms);
    engine::WallClock::UseSystem();
  }
  // Text that is no time stamp reads as the count 0, in local time.
  const ScopedTimeZone zone("TST-8");
  // Eight hours ahead of UTC the count 0 reads as 8:00. The same offset moves the count in the
  // next check, the last millisecond of the year 9999 in UTC, into the year 10000.
  EXPECT_EQ(UtilityHelper::ConvertStringToDateTime("abc"),
            (engine::DateTime{1970, 1, 1, 8, 0, 0, 0}));
  // A count whose local time would leave the calendar's years is refused too.
  EXPECT_EQ(UtilityHelper::ConvertStringToDateTime("253402300799999"),
            (engine::DateTime{1970, 1, 1, 8, 0, 0, 0}));
}

TEST(UtilityHelperImage, PictureDataIsPutOnTheImageCentred) {
  // A 1x1 PNG, and the start of a JPEG: only the header decides here, the renderer decodes.
  const std::string png =
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJg"
      "gg==";
  // The length is given because the header contains a zero byte, at which a plain C string would
  // end after four bytes.
  const std::string jpegBytes("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
  for (const std::string& data : {png, UtilityHelper::EncodeBase64(jpegBytes)}) {
    SCOPED_TRACE(data);
    engine::ui::Image image("Photo", "Icons/AAADefault");
    ASSERT_TRUE(UtilityHelper::Base64ToImg(image, data));
    ASSERT_TRUE(image.HasEncoded());
    std::string expected;
    ASSERT_TRUE(Base64Decode(data, expected));
    // The image keeps the decoded bytes as they are, still compressed, and not the Base64 text.
    EXPECT_EQ(*image.Encoded(), expected);
    EXPECT_TRUE(image.PreserveAspect);
  }
}

TEST(UtilityHelperImage, DataThatIsNoPictureLeavesTheImageAsItWas) {
  engine::ui::Image image("Photo", "Icons/AAADefault");
  // The eight signature bytes are enough to be accepted, which gives the image a state that the
  // failures below could damage.
  ASSERT_TRUE(UtilityHelper::Base64ToImg(image, UtilityHelper::EncodeBase64("\x89PNG\r\n\x1a\n")));
  const auto before = image.Encoded();
  const auto key = image.EncodedKey();
  // Turned off by hand, because a successful call turns it on. A failing call that did so before
  // checking its data would be caught.
  image.PreserveAspect = false;
  // The rows fail at different stages. "iVBORw0KGgo" is eleven characters, not a multiple of four,
  // so decoding already fails, while "Zm9vYmFy" decodes to "foobar" and fails for want of a known
  // header.
  for (const char* bad : {"not base64", "iVBORw0KGgo", "", "Zm9vYmFy", "R0lGODlhAQABAAAAACw="}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(UtilityHelper::Base64ToImg(image, bad));
    EXPECT_EQ(image.Encoded(), before);
    EXPECT_EQ(image.EncodedKey(), key);
    EXPECT_FALSE(image.PreserveAspect);
    EXPECT_EQ(image.Path, "Icons/AAADefault");
  }
}

TEST(UtilityHelperPointer, NotOverTheInterfaceWithoutAnInput) {
  // No app is created in this test, so the helper must answer without one instead of relying on an
  // input to ask.
  EXPECT_FALSE(UtilityHelper::IsOverUI());
}

}  // namespace
}  // namespace tolvarin::test
