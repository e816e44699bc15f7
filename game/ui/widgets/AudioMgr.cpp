/*
 * Forwards sound requests to engine::Audio, with each channel's Kind deciding whether a path
 * becomes a one-shot clip or the music track. AudioMgr owns both channels, and its static
 * accessors go through Instance, so they can be called before it exists.
 */
#include "game/ui/widgets/AudioMgr.h"

#include "engine/app/Audio.h"
#include "engine/ui/Button.h"

namespace tolvarin {

void AudioChannel::PlayOneShot(std::string_view clip) const {
  if (!clip.empty()) engine::Audio::PlayClip(clip);
}

void AudioChannel::Play(std::string_view path, bool loop) const {
  // Effects ignore loop and do nothing on an empty path, while an empty path on the music channel
  // stops the track.
  if (kind_ == Kind::Effects) {
    PlayOneShot(path);
    return;
  }
  if (path.empty()) {
    engine::Audio::StopMusic();
    return;
  }
  engine::Audio::PlayMusic(path, loop);
}

void AudioChannel::Stop() const {
  // Clips are short and left to finish.
  if (kind_ == Kind::Music) engine::Audio::StopMusic();
}

AudioMgr::AudioMgr() {
  SetName("AudioMgr");
}

const AudioChannel* AudioMgr::AudioSource() {
  return Instance ? &Instance->effects_ : nullptr;
}

const AudioChannel* AudioMgr::MusicSource() {
  return Instance ? &Instance->music_ : nullptr;
}

void AudioMgr::OnCreated() {
  Singleton<AudioMgr>::OnCreated();
  engine::ui::Button::SetClickClip(pressedSound);
}

void AudioMgr::OnDestroyed() {
  // Clears the shared click clip before the base class teardown, the reverse of the order in
  // OnCreated.
  engine::ui::Button::SetClickClip({});
  Singleton<AudioMgr>::OnDestroyed();
}

std::string AudioMgr::PressedSound() {
  return Instance ? Instance->pressedSound : std::string();
}

std::string AudioMgr::RolloverSound() {
  return Instance ? Instance->rolloverSound : std::string();
}

std::string AudioMgr::CloseRolloverSound() {
  return Instance ? Instance->closeRolloverSound : std::string();
}

}  // namespace tolvarin
