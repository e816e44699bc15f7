/*
 * Checks the synthesized click sounds and their WAV form. The parameterized tests take each
 * ClickSound through SynthesizeClick and examine the samples themselves: length, loudness, fades
 * and repeatability. ToWav is tested apart from that, on a small clip built by hand, so its
 * expected bytes do not depend on the synthesis.
 */
#include "engine/sdl/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using engine::sdl::ClickSound;
using engine::sdl::SynthClip;

struct ClickCase {
  const char* Name;
  ClickSound Sound;
};

class ClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, IsShortQuietAndFreeOfPops) {
  const ClickSound sound = GetParam().Sound;
  const SynthClip clip = engine::sdl::SynthesizeClick(sound, 44100);
  ASSERT_FALSE(clip.Samples.empty());
  EXPECT_GE(clip.Seconds(), 0.015);
  EXPECT_LE(clip.Seconds(), 0.08);

  // Quiet, but audible, and never at full scale.
  const double peak = clip.Peak();
  // The loudness measured in the samples has to agree with the peak declared in the sound's shape.
  EXPECT_NEAR(peak, engine::sdl::ShapeOf(sound).Peak, 0.01);
  EXPECT_LE(peak, 0.35);
  EXPECT_GE(peak, 0.05);

  // Starts and ends at silence, rises over its first samples and has faded by its last ms.
  EXPECT_EQ(clip.Samples.front(), 0);
  EXPECT_EQ(clip.Samples.back(), 0);
  const int full = int(peak * 32767.0);
  // At 44100 Hz this is 44 samples, so the first loop covers 8 samples and the second the last 44.
  // For a peak of 0.35, full is 11468: the opening must stay below 2867 and the tail below 1146.
  const std::size_t ms = std::size_t(clip.SampleRate / 1000);
  for (std::size_t i = 0; i < ms / 5; ++i) {
    EXPECT_LT(std::abs(int(clip.Samples[i])), full / 4) << "sample " << i;
  }
  for (std::size_t i = clip.Samples.size() - ms; i < clip.Samples.size(); ++i) {
    EXPECT_LT(std::abs(int(clip.Samples[i])), full / 10) << "sample " << i;
  }
  // No sudden step anywhere: neighbours differ by well under the peak.
  int step = 0;
  for (std::size_t i = 1; i < clip.Samples.size(); ++i) {
    step = std::max(step, std::abs(int(clip.Samples[i]) - int(clip.Samples[i - 1])));
  }
  // A jump between neighbours as large as the peak would be heard as a pop.
  EXPECT_LT(step, full);
}

TEST_P(ClickTest, IsTheSameEveryTimeAndFollowsTheSampleRate) {
  const ClickSound sound = GetParam().Sound;
  // Exact equality rules out any random or time-based part in the sound.
  EXPECT_EQ(engine::sdl::SynthesizeClick(sound).Samples,
            engine::sdl::SynthesizeClick(sound).Samples);
  const SynthClip a = engine::sdl::SynthesizeClick(sound, 22050);
  const SynthClip b = engine::sdl::SynthesizeClick(sound, 48000);
  // One sample at 22050 Hz lasts about 0.00005 s, so the tolerance leaves room for rounding to
  // whole samples.
  EXPECT_NEAR(a.Seconds(), b.Seconds(), 0.0001);
  EXPECT_EQ(b.SampleRate, 48000);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickTest,
                         ::testing::Values(ClickCase{"Pressed", ClickSound::Pressed},
                                           ClickCase{"Rollover", ClickSound::Rollover},
                                           ClickCase{"CloseRollover", ClickSound::CloseRollover}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ClipSynthTest, TheThreeClicksSoundDifferent) {
  const auto pressed = engine::sdl::SynthesizeClick(ClickSound::Pressed).Samples;
  const auto rollover = engine::sdl::SynthesizeClick(ClickSound::Rollover).Samples;
  const auto close = engine::sdl::SynthesizeClick(ClickSound::CloseRollover).Samples;
  EXPECT_NE(pressed, rollover);
  EXPECT_NE(pressed, close);
  EXPECT_NE(rollover, close);
  // Hovering is softer than pressing.
  EXPECT_LT(engine::sdl::ShapeOf(ClickSound::Rollover).Peak,
            engine::sdl::ShapeOf(ClickSound::Pressed).Peak);
}

TEST(ClipSynthTest, WavHoldsTheSamplesBehindAPcmHeader) {
  SynthClip clip;
  clip.SampleRate = 8000;
  clip.Samples = {0, 1000, -1000, 32767, -32767};
  const std::vector<std::uint8_t> wav = engine::sdl::ToWav(clip);
  // A 44-byte header plus five samples of two bytes makes 54.
  ASSERT_EQ(wav.size(), 44u + 2u * clip.Samples.size());
  auto tag = [&](std::size_t at) {
    return std::string(wav.begin() + long(at), wav.begin() + long(at) + 4);
  };
  // Puts the value together from little-endian bytes by hand, so the result does not depend on the
  // byte order of the machine.
  auto u32 = [&](std::size_t at) {
    return std::uint32_t(wav[at]) | std::uint32_t(wav[at + 1]) << 8 |
           std::uint32_t(wav[at + 2]) << 16 | std::uint32_t(wav[at + 3]) << 24;
  };
  auto u16 = [&](std::size_t at) {
    return std::uint32_t(wav[at]) | std::uint32_t(wav[at + 1]) << 8;
  };
  EXPECT_EQ(tag(0), "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes in all: 46 here.
  EXPECT_EQ(u32(4), wav.size() - 8);
  EXPECT_EQ(tag(8), "WAVE");
  EXPECT_EQ(tag(12), "fmt ");
  EXPECT_EQ(u16(20), 1u);  // PCM
  EXPECT_EQ(u16(22), 1u);  // mono
  EXPECT_EQ(u32(24), 8000u);
  EXPECT_EQ(u16(34), 16u);
  EXPECT_EQ(tag(36), "data");
  EXPECT_EQ(u32(40), 10u);
  EXPECT_EQ(std::int16_t(u16(44 + 2 * 3)), 32767);
  // u16 reads the stored bytes as 32769; the cast to 16 bits brings back the sign.
  EXPECT_EQ(std::int16_t(u16(44 + 2 * 4)), -32767);
}

}  // namespace
