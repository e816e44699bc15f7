#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/app/Audio.h"

namespace engine::sdl {

// Sound through SDL_mixer: clips and music by resource path (.wav, .ogg, .mp3 under the
// content folder). The three interface clicks ("Sounds/Pressed", "Sounds/Rollover",
// "Sounds/CloseRollover") are made in code at start-up when the content has no file for them.
// Without a sound device (none present, SDL_AUDIODRIVER naming nothing usable) the backend is
// closed: that is one developer-log line (the sound library's own complaints are kept off
// stderr) and every call is a silent no-op. Install it with
// engine::Audio::SetBackend; it takes itself out again when it dies.
class SdlAudio final : public engine::AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool IsOpen() const { return open_; }

  void PlayClip(std::string_view path) override;
  void PlayMusic(std::string_view path, bool loop) override;
  void StopMusic() override;
  void SetVolume(float clips, float music) override;

  // Whether a clip for this path is loaded or could be (a file or a generated click).
  bool HasClip(std::string_view path);
  // What plays as music now ("" when nothing does).
  const std::string& MusicPath() const { return musicPath_; }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

  Mix_Chunk* Clip(std::string_view path);
  void MakeClicks();

  bool open_ = false;
  bool subsystem_ = false;
  std::unordered_map<std::string, ChunkPtr> clips_;  // null: missing, already logged
  MusicPtr music_;
  std::string musicPath_;
};

}  // namespace engine::sdl
