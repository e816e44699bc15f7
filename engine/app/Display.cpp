/*
 * Remembers the last full-screen choice and clamped window size in file-level variables and passes
 * them on to the backend when one is set; reads ask the backend first and use the variables only
 * without one.
 */
#include "engine/app/Display.h"

#include <algorithm>

namespace engine {
namespace {

DisplayBackend* backend = nullptr;
bool fullscreen = false;
int width = 1600;
int height = 900;

}  // namespace

void Display::SetFullscreen(bool on) {
  fullscreen = on;
  if (backend) backend->SetFullscreen(on);
}

bool Display::IsFullscreen() {
  return backend ? backend->IsFullscreen() : fullscreen;
}

void Display::SetWindowSize(int w, int h) {
  // A request for 100 x 20000 is stored as 320 x 16384.
  width = std::clamp(w, MinWidth, MaxSide);
  height = std::clamp(h, MinHeight, MaxSide);
  if (backend) backend->SetWindowSize(width, height);
}

void Display::WindowSize(int& w, int& h) {
  if (backend) {
    backend->WindowSize(w, h);
    return;
  }
  w = width;
  h = height;
}

void Display::SetBackend(DisplayBackend* b) {
  backend = b;
}

DisplayBackend* Display::Backend() {
  return backend;
}

}  // namespace engine
