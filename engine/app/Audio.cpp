/*
 * Forwards each sound call to one process-wide backend pointer, which starts null and is replaced
 * by SetBackend; a call made while it is null is dropped, not kept for a later backend.
 */
#include "engine/app/Audio.h"

namespace engine {
namespace {

AudioBackend* backend = nullptr;

}  // namespace

void Audio::PlayClip(std::string_view path) {
  if (backend) backend->PlayClip(path);
}

void Audio::PlayMusic(std::string_view path, bool loop) {
  if (backend) backend->PlayMusic(path, loop);
}

void Audio::StopMusic() {
  if (backend) backend->StopMusic();
}

void Audio::SetVolume(float clips, float music) {
  if (backend) backend->SetVolume(clips, music);
}

void Audio::SetBackend(AudioBackend* b) {
  backend = b;
}

AudioBackend* Audio::Backend() {
  return backend;
}

}  // namespace engine
