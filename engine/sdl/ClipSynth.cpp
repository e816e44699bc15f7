/*
 * Builds short interface clicks as 16-bit samples and packs them as WAV bytes. A click starts from
 * its shape, is computed in floating point as a decaying sine mixed with filtered noise, and is
 * scaled to the wanted peak in a second pass once the loudest value is known. The byte writers put
 * numbers out low byte first, as WAV requires, whatever the machine's own order.
 */
#include "engine/sdl/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace engine::sdl {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v & 0xFF));
  out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The array type admits only four-character literals; the closing zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i)
    out.push_back(std::uint8_t(tag[i]));
}

}  // namespace

double SynthClip::Peak() const {
  int peak = 0;
  for (std::int16_t s : Samples)
    peak = std::max(peak, std::abs(int(s)));
  return double(peak) / 32767.0;
}

ClickShape ShapeOf(ClickSound sound) {
  switch (sound) {
    case ClickSound::Pressed:
      return ClickShape{0.045, 1150.0, 0.009, 0.35, 0.28};
    case ClickSound::Rollover:
      return ClickShape{0.030, 1900.0, 0.006, 0.20, 0.12};
    case ClickSound::CloseRollover:
      return ClickShape{0.035, 760.0, 0.008, 0.25, 0.15};
  }
  // Reached only by a value outside the enumerators; having no default label lets compilers warn
  // about a missing case.
  return ClickShape{0.03, 1000.0, 0.008, 0.2, 0.1};
}

SynthClip SynthesizeClick(ClickSound sound, int sampleRate) {
  SynthClip clip;
  clip.SampleRate = std::max(sampleRate, 8000);
  const ClickShape shape = ShapeOf(sound);
  const double rate = double(clip.SampleRate);
  const std::size_t n = std::size_t(std::lround(shape.Seconds * rate));
  const double attack = 0.001 * rate;
  // At 44100 Hz the fade takes 264.6 samples; the limit of a third keeps it from covering most of
  // a short clip.
  const double release = std::min(0.006 * rate, double(n) / 3.0);

  std::vector<double> wave(n);
  std::uint32_t noiseState = 0x9E3779B9u;  // fixed seed: the clip never varies
  double lowPass = 0.0;
  double peak = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    // The state is never zero, as xorshift keeps a nonzero seed nonzero, and dividing by 2^31 maps
    // it into -1 to 1.
    const double white = double(noiseState) / 2147483648.0 - 1.0;
    lowPass += 0.35 * (white - lowPass);  // soften the hiss
    const double tone = std::sin(2.0 * std::numbers::pi * shape.Frequency * t);
    const double noise = lowPass * shape.Noise * std::exp(-t / (shape.Decay * 0.4));
    double envelope = std::exp(-t / shape.Decay);
    // The raised cosine is 0 at the first sample and reaches 1 after a millisecond. The release
    // below mirrors it and is 0 at the last sample.
    if (double(i) < attack) envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / attack);
    const double fromEnd = double(n - 1 - i);
    if (fromEnd < release) envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * fromEnd / release);
    wave[i] = (tone * (1.0 - shape.Noise) + noise) * envelope;
    peak = std::max(peak, std::abs(wave[i]));
  }
  // Scales the loudest sample to the shape's peak: 0.28 gives about 9175. A silent wave gets gain
  // 0 instead of a division by zero.
  const double gain = peak > 0.0 ? shape.Peak * 32767.0 / peak : 0.0;
  clip.Samples.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    clip.Samples[i] = std::int16_t(std::clamp(std::lround(wave[i] * gain), -32767L, 32767L));
  }
  return clip;
}

std::vector<std::uint8_t> ToWav(const SynthClip& clip) {
  const std::uint32_t data = std::uint32_t(clip.Samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 1323 samples
  // give 2646 data bytes and 2682 here.
  Put32(out, 36 + data);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, std::uint32_t(clip.SampleRate));
  Put32(out, std::uint32_t(clip.SampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, data);
  for (std::int16_t s : clip.Samples)
    Put16(out, std::uint16_t(s));
  return out;
}

}  // namespace engine::sdl
