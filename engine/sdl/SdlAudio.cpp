#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/sdl/ClipSynth.h"

namespace engine::sdl {
namespace {

struct GeneratedClick {
  const char* Path;
  ClickSound Sound;
};

constexpr GeneratedClick GeneratedClicks[] = {
    {"Sounds/Pressed", ClickSound::Pressed},
    {"Sounds/Rollover", ClickSound::Rollover},
    {"Sounds/CloseRollover", ClickSound::CloseRollover},
};

// ALSA writes every step of a failed device lookup to stderr (eight lines when there is no
// sound card), whatever SDL then does with the failure. Its error handler is turned off in the
// copy of the library SDL is about to load, so a missing device is one developer-log line.
// The library stays loaded for the process, as SDL would keep it.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return true;  // not there: SDL will not use it either
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
      set(&SilentAlsaError);
    }
    return true;
  }();
  (void)done;
}

int MixVolume(float v) {
  if (!std::isfinite(v)) return 0;
  return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio() {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Debug(std::string("no sound: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Debug(std::string("no sound device: ") + Mix_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(16);
  MakeClicks();
}

SdlAudio::~SdlAudio() {
  // Nothing may reach a dead backend.
  if (engine::Audio::Backend() == this) engine::Audio::SetBackend(nullptr);
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  // Chunks and music go before the device closes.
  clips_.clear();
  music_.reset();
  if (open_) Mix_CloseAudio();
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::MakeClicks() {
  int rate = 44100;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  for (const GeneratedClick& click : GeneratedClicks) {
    if (engine::Resources::Exists(click.Path, engine::Resources::SoundExtensions())) continue;
    const std::vector<std::uint8_t> wav = ToWav(SynthesizeClick(click.Sound, rate));
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 0) : nullptr);  // converts to the device's format
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
      engine::Log::Debug(std::string("cannot make ") + click.Path + ": " + Mix_GetError());
      continue;
    }
    clips_.emplace(click.Path, std::move(chunk));
  }
}

Mix_Chunk* SdlAudio::Clip(std::string_view path) {
  const std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
  ChunkPtr chunk;
  if (auto file = engine::Resources::FindFile(path, engine::Resources::SoundExtensions())) {
    // The file is closed here, not by the loader, which leaks it when the file is no sound.
    if (SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb")) {
      chunk.reset(Mix_LoadWAV_RW(rw, 0));
      SDL_RWclose(rw);
    }
    if (!chunk) engine::Log::Debug("sound unreadable, skipped: " + key + ": " + Mix_GetError());
  } else {
    engine::Log::Debug("sound not found, skipped: " + key);
  }
  Mix_Chunk* raw = chunk.get();
  clips_.emplace(key, std::move(chunk));
  return raw;
}

bool SdlAudio::HasClip(std::string_view path) {
  return open_ && !path.empty() && Clip(path) != nullptr;
}

void SdlAudio::PlayClip(std::string_view path) {
  if (!open_ || path.empty()) return;
  if (Mix_Chunk* chunk = Clip(path)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::PlayMusic(std::string_view path, bool loop) {
  if (!open_) return;
  if (path.empty()) {
    StopMusic();
    return;
  }
  Mix_HaltMusic();
  music_.reset();
  musicPath_.clear();
  auto file = engine::Resources::FindFile(path, engine::Resources::SoundExtensions());
  if (!file) {
    engine::Log::Debug("music not found, skipped: " + std::string(path));
    return;
  }
  music_.reset(Mix_LoadMUS(file->string().c_str()));
  if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
    engine::Log::Debug("music not played: " + std::string(path) + ": " + Mix_GetError());
    music_.reset();
    return;
  }
  musicPath_ = std::string(path);
}

void SdlAudio::StopMusic() {
  if (!open_) return;
  Mix_HaltMusic();
  music_.reset();
  musicPath_.clear();
}

void SdlAudio::SetVolume(float clips, float music) {
  if (!open_) return;
  Mix_Volume(-1, MixVolume(clips));
  Mix_VolumeMusic(MixVolume(music));
}

}  // namespace engine::sdl
