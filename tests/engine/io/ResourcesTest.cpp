/*
 * Builds a small content folder on disk and checks how Resources turns a path without an extension
 * into a file: which extensions are tried and in what order, which paths are refused, and how
 * pictures are listed. The fixture fills the folder through Put and restores the previous content
 * folder afterwards, since that setting is shared by the whole process. A separate test covers how
 * the default content folder is chosen from an option, the environment or a fallback.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Resources::ContentFolder();
    Resources::SetContentFolder(folder_.Path());
    Put("Data/Cook.json", "json");
    Put("Data/Cook.txt", "txt");
    Put("Data/Cook.lua", "lua");
    Put("Data/Cook", "bare");
    Put("Dialogue/游戏开始.txt", "\xEF\xBB\xBF开始");
    Put("Dialogue/游戏开始.md", "md");
    Put("Scripts/Intro.lua", "lua only");
    Put("Books/Note.md", "md only");
    Put("Plain", "bare only");
    Put("Books/x.txt", "explicit");
    fs::create_directories(folder_.Path() / "Folder.json");  // a folder is never a resource
    Put("Folder.txt", "file wins");
  }
  void TearDown() override { Resources::SetContentFolder(previous_); }

  void Put(const std::string& rel, const std::string& bytes) {
    const fs::path p = folder_.Path() / rel;
    // An output stream does not create folders, so the parents are made first.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  tolvarin::test::TempFolder folder_;
  fs::path previous_;
};

TEST_F(ResourcesTest, ExtensionsAreTriedInOrder) {
  struct Case {
    const char* path;
    const char* text;
  };
  // "Data/Cook" exists in four forms and .json wins; "游戏开始" takes .txt before .md and loses its
  // byte order mark. "Plain" is reached by the empty extension, the last one tried, and so are
  // paths that already carry an extension, such as "Books/x.txt". "Folder" passes over Folder.json
  // because that is a folder.
  const Case cases[] = {
      {"Data/Cook", "json"},     {"Dialogue/游戏开始", "开始"}, {"Scripts/Intro", "lua only"},
      {"Books/Note", "md only"}, {"Plain", "bare only"},        {"Books/x.txt", "explicit"},
      {"Folder", "file wins"},   {"Data/Cook.lua", "lua"},
  };
  for (const Case& c : cases) {
    std::string text;
    ASSERT_TRUE(Resources::ReadText(c.path, text)) << c.path;
    EXPECT_EQ(text, c.text) << c.path;
  }
  EXPECT_EQ(Resources::TextExtensions(),
            (std::vector<std::string>{".json", ".txt", ".lua", ".md", ""}));
}

TEST_F(ResourcesTest, MissingResourceNamesPathAndFolder) {
  std::string text = "kept";
  engine::Status missing = Resources::ReadText("Data/Nothing", text);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Error().find("Data/Nothing"), std::string::npos) << missing.Error();
  EXPECT_NE(missing.Error().find(folder_.Str()), std::string::npos) << missing.Error();
  // A failed read leaves the caller's text as it was.
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(Resources::Exists("Data/Nothing"));
  EXPECT_TRUE(Resources::Exists("Data/Cook"));
}

TEST_F(ResourcesTest, FindFileUsesTheGivenExtensions) {
  Put("Icons/Items/剑.png", "png");
  // The given list replaces the default one, so a .png file is not found when only .jpg is asked
  // for.
  const auto found = Resources::FindFile("Icons/Items/剑", {".jpg", ".png"});
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, folder_.Path() / "Icons/Items/剑.png");
  EXPECT_FALSE(Resources::FindFile("Icons/Items/剑", {".jpg"}).has_value());
  EXPECT_FALSE(Resources::FindFile("Icons/Items/刀", {".png", ""}).has_value());
}

TEST_F(ResourcesTest, UnsafePathsAreRefused) {
  // The file really exists one level above the content folder, so refusing "../outside" shows that
  // the path itself is rejected and not merely missing.
  Put("../outside.json", "outside the content folder");
  struct Case {
    std::string path;
    bool safe;
  };
  // A ".." part is refused wherever it stands, even in "Data/..", which would not leave the
  // folder, while dots inside a name like "a..b" are fine. The NUL case passes its length, 9 + 1 +
  // 4 = 14, so that the bytes after the NUL are kept.
  const Case cases[] = {
      {"Data/Cook", true},   {"Icons/Items/剑", true},
      {"a..b", true},        {"./Data/Cook", true},
      {"", false},           {"..", false},
      {"../outside", false}, {"Data/../../outside", false},
      {"Data/..", false},    {"/etc/passwd", false},
      {"Data\\Cook", false}, {std::string("Data/Cook\0.png", 14), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resources::IsSafeResourcePath(c.path), c.safe) << c.path;
    // The lookups have to refuse such a path themselves; a caller need not ask IsSafeResourcePath
    // first.
    if (!c.safe) {
      std::string text = "kept";
      EXPECT_FALSE(Resources::ReadText(c.path, text)) << c.path;
      EXPECT_EQ(text, "kept");
      EXPECT_FALSE(Resources::Exists(c.path)) << c.path;
      EXPECT_FALSE(Resources::FindFile(c.path, {".json", ""}).has_value()) << c.path;
    }
  }
}

TEST(ContentFolderTest, DefaultResolution) {
  setenv("TOLVARIN_CONTENT", "/from/env", 1);
  // The option wins although the environment variable is set; with an empty option the variable
  // comes next.
  EXPECT_EQ(Resources::DefaultContentFolder("/from/option", "/fallback"), "/from/option");
  EXPECT_EQ(Resources::DefaultContentFolder("", "/fallback"), "/from/env");
  unsetenv("TOLVARIN_CONTENT");
  // With neither given, the answer depends on where the test runs, so both the fallback and a
  // folder that exists are accepted.
  const fs::path chosen = Resources::DefaultContentFolder("", "/fallback");
  EXPECT_TRUE(chosen == "/fallback" || fs::is_directory(chosen)) << chosen;
}

}  // namespace

namespace {

TEST_F(ResourcesTest, ListPicturesGivesThePicturesOfOneFolderSorted) {
  Put("Puzzles/b合影.png", "png");
  Put("Puzzles/a.JPG", "jpg");
  Put("Puzzles/notes.txt", "not a picture");
  Put("Puzzles/Deeper/c.png", "not directly in the folder");
  std::error_code ec;
  // The error code keeps the test going where links cannot be created. Where they can,
  // "Puzzles/link" must still be absent from the list.
  fs::create_symlink(folder_.Path() / "Puzzles/a.JPG", folder_.Path() / "Puzzles/link.png", ec);
  // Results are resource paths without extension, and the extension is matched ignoring case, so
  // a.JPG appears as "Puzzles/a".
  EXPECT_EQ(Resources::ListPictures("Puzzles"),
            (std::vector<std::string>{"Puzzles/a", "Puzzles/b合影"}));
  // A trailing slash gives the same paths, with no doubled slash in them.
  EXPECT_EQ(Resources::ListPictures("Puzzles/"),
            (std::vector<std::string>{"Puzzles/a", "Puzzles/b合影"}));
  EXPECT_TRUE(Resources::ListPictures("Nowhere").empty());
  EXPECT_TRUE(Resources::ListPictures("../Puzzles").empty());
  EXPECT_TRUE(Resources::ListPictures("/tmp").empty());
}

}  // namespace
