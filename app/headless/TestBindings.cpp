#include "app/headless/TestBindings.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/base/WallClock.h"
#include "engine/json/Reflect.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/core/GameMgr.h"

namespace tolvarin::headless {
namespace {

// Binary-exact, so frame counts and waits come out exact.
constexpr float kFrame = 1.0f / 64.0f;
constexpr int kMaxFramesPerCall = 64 * 60 * 60 * 24;

void StepFrames(engine::App& app, int frames) {
  if (frames < 0 || frames > kMaxFramesPerCall) {
    throw std::invalid_argument("step: frame count out of range: " + std::to_string(frames));
  }
  for (int i = 0; i < frames && !app.QuitRequested(); ++i)
    app.Step(kFrame);
}

}  // namespace

void RegisterTestBindings(engine::LuaState& lua, engine::App& app, const std::string& shotsDir) {
  (void)shotsDir;  // screenshots arrive with the renderer
  lua.Globals()
      .Function("step", [&app]() { StepFrames(app, 1); })
      .Function("step", [&app](int frames) { StepFrames(app, frames); })
      .Function("wait",
                [&app](double seconds) {
                  if (!std::isfinite(seconds) || seconds < 0) {
                    throw std::invalid_argument("wait: seconds must be a non-negative number");
                  }
                  StepFrames(app, int(std::ceil(seconds * 64.0 - 1e-9)));
                })
      .Function("state",
                []() -> std::optional<std::string> {
                  if (!GameMgr::Instance || !GameMgr::Instance->IsGameStarted())
                    return std::nullopt;
                  return engine::json::Write(GameMgr::RtData());
                })
      .Function("setclock",
                [](const std::string& text) {
                  engine::DateTime when;
                  if (!engine::ParseDateTime(text, when)) {
                    throw std::invalid_argument("setclock: not a date and time: " + text);
                  }
                  engine::WallClock::Set(when);
                })
      .Function("advanceclock", [](double seconds) { engine::WallClock::Advance(seconds); });
}

}  // namespace tolvarin::headless
