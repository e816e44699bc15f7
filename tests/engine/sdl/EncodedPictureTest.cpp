#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/app/Color.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/Shot.h"
#include "engine/ui/Image.h"
#include "tests/engine/sdl/ShotPicture.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::sdl::test::Pixel;

enum class Format { Png, Jpeg, Bmp };

bool Near(const Pixel& p, SDL_Color c, int tolerance) {
  return std::abs(p.R - c.r) <= tolerance && std::abs(p.G - c.g) <= tolerance &&
         std::abs(p.B - c.b) <= tolerance;
}

// Picture bytes and frames drawn by one renderer, as the window draws them frame after frame.
class EncodedPictureTest : public ::testing::Test {
 protected:
  static constexpr int OutW = 320;  // the 2560x1440 canvas at an eighth
  static constexpr int OutH = 180;

  void SetUp() override {
    engine::Log::ClearRecent();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, OutW, OutH, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface_);
    target_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_TRUE(target_);
    renderer_ = std::make_unique<engine::sdl::Renderer>(target_.get(), engine::sdl::ShotFonts());
  }
  void TearDown() override {
    renderer_.reset();  // its textures go before the renderer they belong to
    target_.reset();
  }

  // A file of one colour, w x h pixels, in the given format, read back as bytes.
  std::string Encode(Format format, SDL_Color c, int w = 4, int h = 4) {
    engine::sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    EXPECT_TRUE(s);
    if (!s) return {};
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    const auto path = folder_.Path() / ("picture" + std::to_string(files_++));
    const std::string file = path.string();
    int rc = -1;
    switch (format) {
      case Format::Png:
        rc = IMG_SavePNG(s.get(), file.c_str());
        break;
      case Format::Jpeg:
        rc = IMG_SaveJPG(s.get(), file.c_str(), 95);
        break;
      case Format::Bmp:
        rc = SDL_SaveBMP(s.get(), file.c_str());
        break;
    }
    EXPECT_EQ(rc, 0) << SDL_GetError();
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // An image of 160x160 pixels in the middle of the canvas.
  engine::ui::Image& AddImage(const std::string& name) {
    auto& image = root_->Add<engine::ui::Image>(name);
    image.Width = 1280;
    image.Height = 1280;
    return image;
  }

  Pixel Draw(int x, int y) {
    renderer_->Draw(*root_);
    SDL_RenderPresent(target_.get());
    engine::sdl::SurfacePtr rgba(
        SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Pixel{p[0], p[1], p[2]};
  }
  Pixel DrawCentre() { return Draw(OutW / 2, OutH / 2); }

  // Lines of the developer log that name the image.
  static int LinesAbout(const std::string& name) {
    const auto lines = engine::Log::Recent();
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(name) != std::string::npos;
    }));
  }

  tolvarin::test::TempFolder folder_;
  int files_ = 0;
  std::unique_ptr<engine::Node> root_ = std::make_unique<engine::Node>("Root");
  engine::sdl::SurfacePtr surface_;
  engine::sdl::RendererPtr target_;
  std::unique_ptr<engine::sdl::Renderer> renderer_;
};

constexpr SDL_Color Jade{40, 160, 110, 255};
constexpr SDL_Color Plum{120, 40, 150, 255};
constexpr SDL_Color Ochre{200, 140, 40, 255};

TEST_F(EncodedPictureTest, PngAndJpegBytesAreDrawnLikeAPictureByPath) {
  struct Case {
    const char* Name;
    Format Kind;
    int Tolerance;  // JPEG is lossy even for one colour
  };
  for (const Case c : {Case{"png", Format::Png, 2}, Case{"jpeg", Format::Jpeg, 8}}) {
    SCOPED_TRACE(c.Name);
    root_ = std::make_unique<engine::Node>("Root");
    engine::ui::Image& image = AddImage(c.Name);
    image.SetEncoded(Encode(c.Kind, Jade));
    EXPECT_TRUE(Near(DrawCentre(), Jade, c.Tolerance));
    EXPECT_EQ(LinesAbout(c.Name), 0);
  }
}

TEST_F(EncodedPictureTest, PictureKeepsItsShapeCentredWhenAskedTo) {
  engine::ui::Image& image = AddImage("Wide");
  image.SetEncoded(Encode(Format::Png, Plum, 8, 2));  // four times as wide as high
  image.PreserveAspect = true;
  // In the 160x160 pixels of the image the picture is 160x40 about the centre.
  EXPECT_TRUE(Near(DrawCentre(), Plum, 2));
  EXPECT_TRUE(Near(Draw(OutW / 2, OutH / 2 + 16), Plum, 2));
  EXPECT_FALSE(Near(Draw(OutW / 2, OutH / 2 + 30), Plum, 40)) << "not centred or stretched";
  EXPECT_FALSE(Near(Draw(OutW / 2, OutH / 2 - 30), Plum, 40)) << "not centred or stretched";
}

TEST_F(EncodedPictureTest, BytesGoBeforeThePathAndNewBytesReplaceTheOld) {
  const std::filesystem::path previous = engine::Resources::ContentFolder();
  engine::Resources::SetContentFolder(folder_.Path());
  std::filesystem::create_directories(folder_.Path() / "Pictures");
  {
    const std::string ochre = Encode(Format::Png, Ochre);
    std::ofstream(folder_.Path() / "Pictures/Photo.png", std::ios::binary) << ochre;
  }
  engine::ui::Image& image = AddImage("Photo");
  image.Path = "Pictures/Photo";
  EXPECT_TRUE(Near(DrawCentre(), Ochre, 2));
  image.SetEncoded(Encode(Format::Png, Jade));
  EXPECT_TRUE(Near(DrawCentre(), Jade, 2));
  image.SetEncoded(Encode(Format::Png, Plum));
  EXPECT_TRUE(Near(DrawCentre(), Plum, 2)) << "the first bytes' picture was kept";
  image.ClearEncoded();
  EXPECT_TRUE(Near(DrawCentre(), Ochre, 2));
  engine::Resources::SetContentFolder(previous);
}

TEST_F(EncodedPictureTest, ImagesSharingBytesBothShowThem) {
  engine::ui::Image& source = AddImage("Source");
  source.Width = source.Height = 320;
  source.X = -1000;  // clear of the viewer, 125 pixels left of the centre
  source.SetEncoded(Encode(Format::Png, Jade));
  engine::ui::Image& viewer = AddImage("Viewer");
  viewer.ShareEncoded(source);
  EXPECT_TRUE(Near(DrawCentre(), Jade, 2));
  EXPECT_TRUE(Near(Draw(OutW / 2 - 125, OutH / 2), Jade, 2));
  // The source's bytes replaced: the viewer keeps what it was given.
  source.SetEncoded(Encode(Format::Png, Plum));
  EXPECT_TRUE(Near(DrawCentre(), Jade, 2));
  EXPECT_TRUE(Near(Draw(OutW / 2 - 125, OutH / 2), Plum, 2));
}

TEST_F(EncodedPictureTest, BytesThatDoNotDecodeDrawNothingAndAreLoggedOnce) {
  const std::string pngSignature("\x89PNG\r\n\x1a\n", 8);
  const std::string png = Encode(Format::Png, Jade);
  struct Case {
    const char* Name;
    std::string Bytes;
  };
  const Case cases[] = {
      {"Garbage", "no picture at all"},
      {"Empty", ""},
      {"SignatureOnly", pngSignature},
      {"TruncatedPng", png.substr(0, png.size() / 2)},
      {"JpegStartOnly", std::string("\xFF\xD8\xFF\xE0", 4)},
      // A sound picture of another format: only PNG and JPEG are decoded.
      {"Bitmap", Encode(Format::Bmp, Jade)},
  };
  const Pixel empty = DrawCentre();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    root_ = std::make_unique<engine::Node>("Root");
    AddImage(c.Name).SetEncoded(c.Bytes);
    for (int frame = 0; frame < 3; ++frame) {
      const Pixel p = DrawCentre();
      EXPECT_TRUE(Near(p, SDL_Color{Uint8(empty.R), Uint8(empty.G), Uint8(empty.B), 255}, 0));
    }
    // A renderer of its own (as every shot makes) does not log the same bytes again.
    const auto path = folder_.Path() / "shot.png";
    ASSERT_TRUE(engine::sdl::Shot(*root_, path, OutW, OutH).IsOk());
    EXPECT_EQ(LinesAbout(c.Name), 1);
  }
}

}  // namespace
