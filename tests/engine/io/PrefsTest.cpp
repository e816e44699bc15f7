/*
 * Tests a string store kept as one JSON object in prefs.json inside the data folder. Prefs holds
 * its values in static state, so the fixture points DataFolder at a fresh temporary folder, and
 * Prefs::Reload stands in for a new process by making the next access look at the file again. The
 * cases follow values through set, remove, reload, damaged files, failed writes and a change of
 * data folder, comparing the store's answers with what is on disk.
 */
#include "engine/io/Prefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

std::string RawBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::DataFolder::Set(folder_.Path()); }
  void TearDown() override {
    // The sink set by a test captures a vector local to that test, so it must be gone before
    // anything logs again.
    engine::Log::SetSink(nullptr);
    engine::DataFolder::Set({});
  }
  fs::path PrefsFile() const { return folder_.Path() / "prefs.json"; }
  void WriteFile(const std::string& bytes) {
    std::ofstream(PrefsFile(), std::ios::binary) << bytes;
    // The file was changed behind the store's back, so without a reload it could go on answering
    // from values already loaded.
    Prefs::Reload();
  }
  tolvarin::test::TempFolder folder_;
};

TEST_F(PrefsTest, MissingKeysGiveTheFallback) {
  EXPECT_FALSE(Prefs::Has("Volume"));
  EXPECT_EQ(Prefs::Get("Volume"), "");
  EXPECT_EQ(Prefs::Get("Volume", "0.8"), "0.8");
  EXPECT_FALSE(fs::exists(PrefsFile()));  // reading never creates the file
}

TEST_F(PrefsTest, ValuesPersistAcrossInstances) {
  ASSERT_TRUE(Prefs::Set("Volume", "0.5"));
  ASSERT_TRUE(Prefs::Set("系统数据", "{\"Language\":\"中文\"}"));
  ASSERT_TRUE(Prefs::Set("Volume", "0.75"));

  Prefs::Reload();  // as a fresh process would see it
  EXPECT_TRUE(Prefs::Has("Volume"));
  EXPECT_EQ(Prefs::Get("Volume"), "0.75");
  EXPECT_EQ(Prefs::Get("系统数据"), "{\"Language\":\"中文\"}");

  // Three calls to Set on two keys leave two members, as the second "Volume" replaces the first.
  // Values are stored as JSON strings, even when they look like numbers or hold JSON text
  // themselves.
  const nlohmann::json doc = nlohmann::json::parse(RawBytes(PrefsFile()));
  ASSERT_TRUE(doc.is_object());
  EXPECT_EQ(doc.size(), 2u);
  EXPECT_EQ(doc["Volume"], "0.75");
}

TEST_F(PrefsTest, RemoveIsPersisted) {
  ASSERT_TRUE(Prefs::Set("a", "1"));
  ASSERT_TRUE(Prefs::Set("b", "2"));
  ASSERT_TRUE(Prefs::Remove("a"));
  // Removing a key that does not exist counts as success.
  EXPECT_TRUE(Prefs::Remove("never-there"));
  Prefs::Reload();
  EXPECT_FALSE(Prefs::Has("a"));
  EXPECT_EQ(Prefs::Get("b"), "2");
}

TEST_F(PrefsTest, CorruptFileReadsAsEmptyAndIsReplacedOnSet) {
  // Beside broken JSON, the list has documents that parse but are not an object, and an empty
  // file; all are treated alike.
  const std::string corrupt[] = {"{\"a\": \"1\"", "not json", "[1, 2]", "\"text\"", ""};
  for (const std::string& bytes : corrupt) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    WriteFile(bytes);
    EXPECT_FALSE(Prefs::Has("a")) << bytes;
    EXPECT_EQ(Prefs::Get("a", "fallback"), "fallback") << bytes;
    EXPECT_FALSE(lines.empty()) << "a corrupt file is worth a developer-log line: " << bytes;
    EXPECT_EQ(RawBytes(PrefsFile()), bytes) << "reading leaves the file alone";

    // The first successful Set writes a new, valid file over the corrupt one, which the reload
    // then proves.
    ASSERT_TRUE(Prefs::Set("b", "2"));
    Prefs::Reload();
    EXPECT_EQ(Prefs::Get("b"), "2");
    EXPECT_FALSE(Prefs::Has("a"));
  }
}

TEST_F(PrefsTest, HandEditedFileIsRead) {
  // The byte order mark is skipped, and numbers and booleans are handed out as text, so 5 reads as
  // "5". A list has no such text form here, and its key counts as missing.
  WriteFile("\xEF\xBB\xBF{\"Name\": \"档1\", \"Count\": 5, \"On\": true, \"List\": [1]}");
  EXPECT_EQ(Prefs::Get("Name"), "档1");
  EXPECT_EQ(Prefs::Get("Count"), "5");
  EXPECT_EQ(Prefs::Get("On"), "true");
  EXPECT_FALSE(Prefs::Has("List"));
}

TEST_F(PrefsTest, ChangeThatCannotBeWrittenIsTakenBack) {
  ASSERT_TRUE(Prefs::Set("kept", "1"));
  ASSERT_TRUE(Prefs::Set("other", "2"));
  // With writes failing, changing, adding and removing a key must each report failure and undo the
  // change in memory. The loop below asks first without a reload, to see the memory, and then with
  // one, to see the file.
  engine::Files::SetFailBeforeRenameForTests(true);
  EXPECT_FALSE(Prefs::Set("kept", "changed"));
  EXPECT_FALSE(Prefs::Set("new", "3"));
  EXPECT_FALSE(Prefs::Remove("other"));
  engine::Files::SetFailBeforeRenameForTests(false);

  // What the store answers is what the file holds, before and after a fresh read.
  for (bool reload : {false, true}) {
    if (reload) Prefs::Reload();
    EXPECT_EQ(Prefs::Get("kept"), "1") << reload;
    EXPECT_FALSE(Prefs::Has("new")) << reload;
    EXPECT_EQ(Prefs::Get("other"), "2") << reload;
  }
  ASSERT_TRUE(Prefs::Set("new", "3"));
  Prefs::Reload();
  // The successful write saves the whole store, so a refused "changed" still held in memory would
  // surface here.
  EXPECT_EQ(Prefs::Get("kept"), "1");
  EXPECT_EQ(Prefs::Get("new"), "3");
}

TEST_F(PrefsTest, ReloadsWhenTheDataFolderChanges) {
  ASSERT_TRUE(Prefs::Set("where", "first"));
  tolvarin::test::TempFolder other;
  // No Reload is called in this test: the store has to notice the new folder by itself. Going back
  // and forth shows that the two folders keep separate values.
  engine::DataFolder::Set(other.Path());
  EXPECT_FALSE(Prefs::Has("where"));
  ASSERT_TRUE(Prefs::Set("where", "second"));
  engine::DataFolder::Set(folder_.Path());
  EXPECT_EQ(Prefs::Get("where"), "first");
  engine::DataFolder::Set(other.Path());
  EXPECT_EQ(Prefs::Get("where"), "second");
}

}  // namespace
