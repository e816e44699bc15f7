/*
 * Exercises the SDL audio backend with no device, with SDL's dummy device and with content files
 * of the test's own making. A test picks the driver first and then constructs SdlAudio, which
 * opens the device if it can. Calls are made on the object itself or through engine::Audio once it
 * has been set as the backend. The content folder and the backend are global, so the fixture puts
 * them back after each test.
 */
#include "engine/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Audio.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/sdl/ClipSynth.h"
#include "tests/support/TestSupport.h"

namespace {

// Runs with a chosen SDL audio driver and a content folder of its own.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Resources::ContentFolder();
    engine::Resources::SetContentFolder(content_.Path());
  }
  void TearDown() override {
    engine::Audio::SetBackend(nullptr);
    engine::Resources::SetContentFolder(previous_);
    unsetenv("SDL_AUDIODRIVER");
  }
  // Takes effect only for an SdlAudio constructed afterwards, since SDL looks at the variable when
  // audio is opened.
  void Driver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  // Writes a playable WAV under the content folder. The folders are made first, because ofstream
  // does not create them, and the temporary stream closes at the end of its statement, so the file
  // is complete on return.
  void Sound(const std::string& file) {
    const auto path = content_.Path() / file;
    std::filesystem::create_directories(path.parent_path());
    const auto wav =
        engine::sdl::ToWav(engine::sdl::SynthesizeClick(engine::sdl::ClickSound::Pressed));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
  }

  tolvarin::test::TempFolder content_;
  std::filesystem::path previous_;
};

TEST_F(SdlAudioTest, WithoutADeviceEveryCallIsSilent) {
  Driver("no-such-driver");
  engine::sdl::SdlAudio audio;
  EXPECT_FALSE(audio.IsOpen());
  engine::Audio::SetBackend(&audio);
  engine::Audio::PlayClip("Sounds/Pressed");
  engine::Audio::PlayMusic("Music/Title", true);
  // Not a number is a legal float argument, and the call has to get through it even without a
  // device.
  engine::Audio::SetVolume(0.5f, NAN);
  engine::Audio::StopMusic();
  // The same clip exists on the dummy device without a file, so it is the missing device that
  // makes this false.
  EXPECT_FALSE(audio.HasClip("Sounds/Pressed"));
  EXPECT_EQ(audio.MusicPath(), "");
}

TEST_F(SdlAudioTest, OnTheDummyDeviceClicksExistWithoutContentFiles) {
  Driver("dummy");
  Sound("Sounds/Bell.wav");
  engine::sdl::SdlAudio audio;
  if (!audio.IsOpen()) GTEST_SKIP() << "the dummy audio driver is not available";
  for (const char* click : {"Sounds/Pressed", "Sounds/Rollover", "Sounds/CloseRollover"}) {
    EXPECT_TRUE(audio.HasClip(click)) << click;
    audio.PlayClip(click);
  }
  // Clips are asked for without the extension: "Sounds/Bell" finds Sounds/Bell.wav.
  EXPECT_TRUE(audio.HasClip("Sounds/Bell"));
  EXPECT_FALSE(audio.HasClip("Sounds/Missing"));
  EXPECT_FALSE(audio.HasClip("../Sounds/Bell"));
  audio.PlayClip("Sounds/Missing");  // silent, logged once
  audio.PlayClip("");
  audio.SetVolume(2.0f, -1.0f);  // clamped

  // Music by path, replaced and stopped; a missing track plays nothing.
  Sound("Music/Title.wav");
  // The track was written after the device was opened, so it has to be looked up at the call and
  // not from a list made at construction.
  audio.PlayMusic("Music/Title", true);
  EXPECT_EQ(audio.MusicPath(), "Music/Title");
  audio.PlayMusic("Music/Missing", false);
  // A failed request does not leave the previous track's path standing.
  EXPECT_EQ(audio.MusicPath(), "");
  audio.PlayMusic("Music/Title", false);
  audio.PlayMusic("", true);
  EXPECT_EQ(audio.MusicPath(), "");
}

TEST_F(SdlAudioTest, AContentFileTakesThePlaceOfAGeneratedClick) {
  Driver("dummy");
  // Not a sound at all: the content's file is chosen, so the click is missing, not generated.
  const auto path = content_.Path() / "Sounds/Pressed.wav";
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "not a sound";
  engine::sdl::SdlAudio audio;
  if (!audio.IsOpen()) GTEST_SKIP() << "the dummy audio driver is not available";
  EXPECT_FALSE(audio.HasClip("Sounds/Pressed"));
  // The unusable file affects its own clip only: a click without a file is still generated.
  EXPECT_TRUE(audio.HasClip("Sounds/Rollover"));
}

TEST_F(SdlAudioTest, TakesItselfOutOfTheEntryPointWhenItDies) {
  Driver("dummy");
  {
    engine::sdl::SdlAudio audio;
    engine::Audio::SetBackend(&audio);
    // Without this the check after the block would pass even if the backend had never been set.
    ASSERT_EQ(engine::Audio::Backend(), &audio);
  }
  EXPECT_EQ(engine::Audio::Backend(), nullptr);
  engine::Audio::PlayClip("Sounds/Pressed");  // silent, not a call into freed memory
}

TEST_F(SdlAudioTest, OpensAgainAfterClosing) {
  Driver("dummy");
  // The second round fails if closing the first leaves SDL or its mixer in a state that cannot be
  // opened again.
  for (int round = 0; round < 2; ++round) {
    engine::sdl::SdlAudio audio;
    if (!audio.IsOpen()) GTEST_SKIP() << "the dummy audio driver is not available";
    EXPECT_TRUE(audio.HasClip("Sounds/Pressed")) << round;
  }
}

TEST_F(SdlAudioTest, WithoutADeviceOneDeveloperLineAndNothingFromTheSoundLibrary) {
  // "alsa" on a machine without a sound card is where the library used to print eight lines;
  // with a device every case simply opens and says nothing.
  for (const char* driver : {"alsa", "no-such-driver", ""}) {
    SCOPED_TRACE(driver);
    if (*driver) {
      Driver(driver);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
    // New for each driver, so the count below never includes lines from an earlier round.
    std::vector<std::string> lines;
    engine::Log::SetSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // The capture redirects the process's stderr itself, so text printed by C libraries is caught
    // along with the engine's.
    testing::internal::CaptureStderr();
    bool open = false;
    {
      engine::sdl::SdlAudio audio;
      // Copied out because the object ends with the block, which keeps its closing inside the
      // capture too.
      open = audio.IsOpen();
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    // The sink refers to the local vector and must be removed before that goes out of scope.
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(lines.size(), open ? 0u : 1u);
  }
}

}  // namespace
