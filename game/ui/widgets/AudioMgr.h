#pragma once

#include <string>
#include <string_view>

#include "game/base/Singleton.h"

namespace tolvarin {

// One sound channel of the main scene: short clips on the effect channel, looping tracks on
// the music channel. Both go through engine::Audio, silent without a sound backend.
class AudioChannel {
 public:
  enum class Kind { Effects, Music };
  explicit AudioChannel(Kind kind) : kind_(kind) {}

  Kind GetKind() const { return kind_; }
  // A clip by resource path; an empty path plays nothing.
  void PlayOneShot(std::string_view clip) const;
  // Music replaces what plays; on the effect channel this is a one-shot.
  void Play(std::string_view path, bool loop = true) const;
  void Stop() const;

 private:
  Kind kind_;
};

// The sound players and the button clips of the main scene. Without it in the scene buttons
// stay silent: every accessor then gives null or an empty path.
class AudioMgr : public Singleton<AudioMgr> {
 public:
  static constexpr const char* DefaultPressed = "Sounds/Pressed";
  static constexpr const char* DefaultRollover = "Sounds/Rollover";
  static constexpr const char* DefaultCloseRollover = "Sounds/CloseRollover";

  AudioMgr();

  std::string pressedSound = DefaultPressed;
  std::string rolloverSound = DefaultRollover;
  std::string closeRolloverSound = DefaultCloseRollover;

  static const AudioChannel* AudioSource();
  static const AudioChannel* MusicSource();
  static std::string PressedSound();
  static std::string RolloverSound();
  static std::string CloseRolloverSound();

 protected:
  // Every button of the scene clicks with the pressed clip while this manager lives.
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  AudioChannel effects_{AudioChannel::Kind::Effects};
  AudioChannel music_{AudioChannel::Kind::Music};
};

}  // namespace tolvarin
