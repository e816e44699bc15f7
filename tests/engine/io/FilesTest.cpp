/*
 * Exercises file reading, atomic writing, folder helpers and name checks against real files in a
 * temporary folder. Contents are checked through RawBytes and WriteRaw, which use plain streams,
 * so a mistake in Files cannot hide itself by being made in both directions. FolderEntries shows
 * whether a write left a stray file behind. Failed writes are provoked with a switch in Files that
 * stays on until it is turned off.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;

std::string RawBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteRaw(const fs::path& path, const std::string& bytes) {
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the caller reads it.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  // directory_iterator gives entries in no fixed order, so they are sorted to be comparable.
  std::sort(names.begin(), names.end());
  return names;
}

class FilesTest : public ::testing::Test {
 protected:
  // The switch is static and outlives the fixture. A failed ASSERT leaves a test early, so
  // resetting it here keeps later tests from failing with it.
  void TearDown() override { Files::SetFailBeforeRenameForTests(false); }
  fs::path In(const std::string& name) const { return folder_.Path() / name; }
  tolvarin::test::TempFolder folder_;
};

TEST_F(FilesTest, WritesWithOrWithoutByteOrderMark) {
  ASSERT_TRUE(Files::WriteTextAtomic(In("bom.json"), "{\"名字\":1}", true));
  ASSERT_TRUE(Files::WriteTextAtomic(In("plain.txt"), "abc", false));
  EXPECT_EQ(RawBytes(In("bom.json")), "\xEF\xBB\xBF{\"名字\":1}");
  EXPECT_EQ(RawBytes(In("plain.txt")), "abc");

  std::string text;
  ASSERT_TRUE(Files::ReadText(In("bom.json"), text));
  EXPECT_EQ(text, "{\"名字\":1}");
  ASSERT_TRUE(Files::ReadText(In("plain.txt"), text));
  EXPECT_EQ(text, "abc");
}

TEST_F(FilesTest, ReadSkipsOnlyOneLeadingByteOrderMark) {
  struct Case {
    std::string raw;
    std::string text;
  };
  // Exactly one mark is removed, and only at the very start: two marks leave one, a mark after "a"
  // stays, and so do two bytes of an unfinished mark. The NUL case passes its length, 3 + 1 + 6 =
  // 10, because a string built from a plain literal would stop at the NUL.
  const Case cases[] = {
      {"\xEF\xBB\xBFhello", "hello"},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
      {"\xEF\xBB\xBF", ""},
      {"", ""},
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
      {"\xEF\xBBx", "\xEF\xBBx"},
      {std::string("nul\0inside", 10), std::string("nul\0inside", 10)},
  };
  for (const Case& c : cases) {
    WriteRaw(In("f"), c.raw);
    // A leftover value shows that reading an empty file clears the output instead of leaving it
    // alone.
    std::string text = "stale";
    ASSERT_TRUE(Files::ReadText(In("f"), text));
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(FilesTest, ReadFailsWithoutTouchingTheOutput) {
  std::string text = "kept";
  engine::Status missing = Files::ReadText(In("missing.json"), text);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("missing.json"), std::string::npos) << missing.Error();
  EXPECT_EQ(text, "kept");

  EXPECT_FALSE(Files::ReadText(folder_.Path(), text));  // a folder is not a file
  EXPECT_EQ(text, "kept");

  WriteRaw(In("big.txt"), std::string(100, 'x'));
  // The size limit is inclusive: 100 bytes are refused with a limit of 99 and read with a limit of
  // 100.
  EXPECT_FALSE(Files::ReadText(In("big.txt"), text, 99));
  EXPECT_EQ(text, "kept");
  EXPECT_TRUE(Files::ReadText(In("big.txt"), text, 100));
  EXPECT_EQ(text.size(), 100u);
}

TEST_F(FilesTest, AtomicWriteReplacesTheOldFileWhole) {
  ASSERT_TRUE(Files::WriteTextAtomic(In("save.json"), std::string(5000, 'a')));
  // Five bytes over 5000 would leave a long tail if the old file were overwritten in place. The
  // single folder entry shows that no temporary file remains.
  ASSERT_TRUE(Files::WriteTextAtomic(In("save.json"), "short"));
  EXPECT_EQ(RawBytes(In("save.json")), "short");
  EXPECT_EQ(FolderEntries(folder_.Path()), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailureBeforeRenameKeepsTheOldFile) {
  ASSERT_TRUE(Files::WriteTextAtomic(In("自动存档.json"), "old content", true));
  // Stays on for both failing writes below: one over an existing file, one to a new name.
  Files::SetFailBeforeRenameForTests(true);
  engine::Status failed = Files::WriteTextAtomic(In("自动存档.json"), "new content", true);
  EXPECT_FALSE(failed);
  EXPECT_FALSE(failed.Error().empty());
  EXPECT_EQ(RawBytes(In("自动存档.json")), "\xEF\xBB\xBFold content");
  EXPECT_EQ(FolderEntries(folder_.Path()), std::vector<std::string>{"自动存档.json"});

  // A failed first write leaves nothing behind at all.
  EXPECT_FALSE(Files::WriteTextAtomic(In("new.json"), "x"));
  EXPECT_FALSE(Files::Exists(In("new.json")));
  EXPECT_EQ(FolderEntries(folder_.Path()), std::vector<std::string>{"自动存档.json"});

  // The same path can be written again afterwards, so a failed attempt leaves nothing that blocks
  // the next.
  Files::SetFailBeforeRenameForTests(false);
  ASSERT_TRUE(Files::WriteTextAtomic(In("自动存档.json"), "new content", true));
  std::string text;
  ASSERT_TRUE(Files::ReadText(In("自动存档.json"), text));
  EXPECT_EQ(text, "new content");
}

TEST_F(FilesTest, WriteIntoMissingFolderFailsCleanly) {
  // The missing parents are not created by a write; the folder is still empty afterwards.
  // EnsureFolder is the call for that.
  engine::Status failed = Files::WriteTextAtomic(In("no/such/folder.json"), "x");
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.Error().find("folder.json"), std::string::npos) << failed.Error();
  EXPECT_TRUE(FolderEntries(folder_.Path()).empty());
}

TEST_F(FilesTest, FolderHelpers) {
  ASSERT_TRUE(Files::EnsureFolder(In("a/b/c")));
  EXPECT_TRUE(fs::is_directory(In("a/b/c")));
  EXPECT_TRUE(Files::EnsureFolder(In("a/b/c")));  // already there

  WriteRaw(In("a/x.json"), "1");
  WriteRaw(In("a/y.json"), "2");
  WriteRaw(In("a/z.txt"), "3");
  // A name that is nothing but ".json" counts as having no extension, so the filtered list leaves
  // it out, while the unfiltered one includes it: x.json, y.json, z.txt and .json make 4.
  WriteRaw(In("a/.json"), "4");
  EXPECT_EQ(Files::List(In("a"), ".json"), (std::vector<std::string>{"x.json", "y.json"}));
  EXPECT_EQ(Files::List(In("a")).size(), 4u);  // folders are not listed
  EXPECT_TRUE(Files::List(In("missing")).empty());

  EXPECT_TRUE(Files::Exists(In("a/x.json")));
  EXPECT_TRUE(Files::Remove(In("a/x.json")));
  EXPECT_FALSE(Files::Exists(In("a/x.json")));
  EXPECT_TRUE(Files::Remove(In("a/x.json")));  // already gone

  // A regular file stands where a parent folder would be needed, so the folder cannot be made.
  WriteRaw(In("blocker"), "file");
  EXPECT_FALSE(Files::EnsureFolder(In("blocker/sub")));
}

TEST(FileNameTest, IsPlainFileName) {
  struct Case {
    std::string name;
    bool plain;
  };
  // Only the exact names "." and ".." are refused for their dots, so "a..b" and "..." pass. Length
  // is limited to 120, with 121 just over. Separators of either kind, control characters, NUL and
  // malformed UTF-8 are refused.
  const Case cases[] = {
      {"档1", true},
      {"档10", true},
      {"自动存档", true},
      {"save.json", true},
      {"a..b", true},
      {"...", true},
      {std::string(120, 'a'), true},
      {std::string(121, 'a'), false},
      {"", false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"/etc", false},
      {"x\\y", false},
      {"a\x01", false},
      {"tab\there", false},
      {"del\x7F", false},
      {std::string("nul\0x", 5), false},
      {"\xFF\xFE", false},      // not UTF-8
      {"\xC0\xAF", false},      // overlong "/"
      {"\xED\xA0\x80", false},  // a surrogate
      {"\xE6\xA1", false},      // truncated
  };
  for (const Case& c : cases)
    EXPECT_EQ(Files::IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(FileNameTest, ValidUtf8) {
  EXPECT_TRUE(engine::IsValidUtf8(""));
  EXPECT_TRUE(engine::IsValidUtf8("ascii 中文 \xF0\x9F\x98\x80"));
  // These bytes decode to U+110000, one past the last code point. The lone 0x80 below is a
  // continuation byte with no lead byte before it.
  EXPECT_FALSE(engine::IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(engine::IsValidUtf8("\x80"));
}

}  // namespace
