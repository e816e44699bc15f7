#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ImageBytesTest, PictureHeadersAreRecognised) {
  struct Case {
    std::string Head;
    bool Picture;
  };
  const Case cases[] = {
      {std::string("\x89PNG\r\n\x1a\n", 8), true},
      {std::string("\x89PNG\r\n\x1a\nmore", 12), true},
      {std::string("\xFF\xD8\xFF", 3), true},
      {std::string("\xFF\xD8\xFF\xE1", 4), true},
      {std::string("\x89PNG\r\n", 6), false},  // cut short
      {std::string("\x89png\r\n\x1a\n", 8), false},
      {std::string("\xFF\xD8", 2), false},
      {std::string("BM6\0\0\0", 6), false},
      {"GIF89a", false},
      {"", false},
      {"picture", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Head));
    EXPECT_EQ(engine::ui::Image::LooksLikePicture(c.Head), c.Picture);
  }
}

TEST(ImageBytesTest, EverySettingOfBytesGetsAKeyOfItsOwn) {
  engine::ui::Image a("A", "Pictures/Plain");
  engine::ui::Image b("B");
  EXPECT_FALSE(a.HasEncoded());
  EXPECT_EQ(a.EncodedKey(), 0u);
  EXPECT_EQ(a.Encoded(), nullptr);

  a.SetEncoded("same bytes");
  const auto first = a.EncodedKey();
  b.SetEncoded("same bytes");
  a.SetEncoded("same bytes");
  // Equal bytes set again still count as new: a renderer never keeps a picture it was told to
  // replace, and two images never share a key.
  EXPECT_NE(first, 0u);
  EXPECT_NE(a.EncodedKey(), first);
  EXPECT_NE(a.EncodedKey(), b.EncodedKey());
  ASSERT_TRUE(a.HasEncoded());
  EXPECT_EQ(*a.Encoded(), "same bytes");

  // Bytes held elsewhere outlive a clearing; the path was never touched.
  const auto held = a.Encoded();
  a.ClearEncoded();
  EXPECT_FALSE(a.HasEncoded());
  EXPECT_EQ(a.EncodedKey(), 0u);
  EXPECT_EQ(*held, "same bytes");
  EXPECT_EQ(a.Path, "Pictures/Plain");
}

TEST(ImageBytesTest, SharedBytesKeepTheirKeyAndOutliveTheSource) {
  engine::ui::Image source("Source");
  engine::ui::Image viewer("Viewer");
  viewer.SetEncoded("old bytes");
  source.SetEncoded("photo");
  viewer.ShareEncoded(source);
  EXPECT_EQ(viewer.EncodedKey(), source.EncodedKey());
  ASSERT_TRUE(viewer.HasEncoded());
  EXPECT_EQ(*viewer.Encoded(), "photo");

  source.ClearEncoded();
  EXPECT_EQ(*viewer.Encoded(), "photo");
  // Sharing from an image without bytes takes them away.
  viewer.ShareEncoded(source);
  EXPECT_FALSE(viewer.HasEncoded());
  EXPECT_EQ(viewer.EncodedKey(), 0u);
}

}  // namespace
