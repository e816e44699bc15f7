#pragma once

#include <cstdint>
#include <vector>

namespace engine::sdl {

// Mono 16-bit sound made in code, for the interface clicks the content does not supply.
struct SynthClip {
  int SampleRate = 44100;
  std::vector<std::int16_t> Samples;

  double Seconds() const { return SampleRate > 0 ? double(Samples.size()) / SampleRate : 0.0; }
  // The largest magnitude, as a share of full scale.
  double Peak() const;
};

enum class ClickSound { Pressed, Rollover, CloseRollover };

struct ClickShape {
  double Seconds;    // whole length
  double Frequency;  // of the decaying tone, Hz
  double Decay;      // time constant of the tone's decay, s
  double Noise;      // share of band-limited noise in the attack
  double Peak;       // loudest sample, as a share of full scale
};

// The shape each click is made from: a few ms of softened noise over a decaying sine.
ClickShape ShapeOf(ClickSound sound);

// Rises from silence over the first millisecond and fades to exactly zero over the last few,
// so the clip starts and ends without a pop. Deterministic: the same clip every time.
SynthClip SynthesizeClick(ClickSound sound, int sampleRate = 44100);

// The clip as a PCM WAV file in memory, for loaders that take files.
std::vector<std::uint8_t> ToWav(const SynthClip& clip);

}  // namespace engine::sdl
