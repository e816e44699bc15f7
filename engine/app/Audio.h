#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where sounds go. The host installs a backend that plays through the sound device; without
// one (headless, tests, no device) every call is a silent no-op.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A short clip by resource path ("Sounds/Pressed"); missing clips are silent.
  virtual void PlayClip(std::string_view path) = 0;
  // Background music by resource path, replacing what plays; empty stops it.
  virtual void PlayMusic(std::string_view path, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetVolume(float clips, float music) = 0;
};

// The one entry point the game uses for sound.
class Audio {
 public:
  static void PlayClip(std::string_view path);
  static void PlayMusic(std::string_view path, bool loop = true);
  static void StopMusic();
  static void SetVolume(float clips, float music);
  // The backend is not owned; pass null before it dies.
  static void SetBackend(AudioBackend* backend);
  static AudioBackend* Backend();
};

}  // namespace engine
