// The whole game without a window, driven by a Lua test script. Exits 0 when the script ends,
// 1 with the error and its stack trace when it fails.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/headless/TestBindings.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/script/LuaState.h"
#include "engine/sdl/TtfMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/session/GameMgr.h"
#include "game/session/MainScene.h"
#include "game/session/ScriptBindings.h"
#include "game/session/SystemData.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UIMgr.h"
#include "game/ui/save/DisplaySettings.h"

namespace {

struct Options {
  std::string script;
  std::string content;
  std::string data;
  std::string shots;
  uint64_t seed = 1;
};

bool ParseOptions(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--content") {
      if (!value(out.content)) return false;
    } else if (arg == "--data") {
      if (!value(out.data)) return false;
    } else if (arg == "--shots") {
      if (!value(out.shots)) return false;
    } else if (arg == "--seed") {
      std::string text;
      int seed = 0;
      if (!value(text) || !engine::NumberText::ParseInt32(text, seed) || seed < 0) return false;
      out.seed = uint64_t(seed);
    } else if (!arg.empty() && arg[0] == '-') {
      return false;
    } else if (out.script.empty()) {
      out.script = arg;
    } else {
      return false;
    }
  }
  return !out.script.empty();
}

constexpr const char* kUsage =
    "usage: tolvarin-headless SCRIPT.lua [--content DIR] [--data DIR] [--seed N] [--shots DIR]\n"
    "Runs the whole game without a window, driven by the Lua test script; exits 0 when the\n"
    "script ends, 1 with the error and its stack trace when it fails.\n"
    "  --content DIR  the content folder (default: $TOLVARIN_CONTENT, else the installed or\n"
    "                 shipped content)\n"
    "  --data DIR     where saves and settings go (default: the player's data folder)\n"
    "  --seed N       the seed of the game's random numbers (default: 1)\n"
    "  --shots DIR    where shot(name) writes its pictures (default: DATA/shots)\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string code;
  if (engine::Status read = engine::Files::ReadText(options.script, code); !read) {
    std::fprintf(stderr, "cannot read the script: %s\n", read.Error().c_str());
    return 1;
  }

  engine::Resources::SetContentFolder(
      engine::Resources::DefaultContentFolder(options.content, TOLVARIN_DEFAULT_CONTENT));
  if (!options.data.empty()) {
    engine::Files::EnsureFolder(options.data);
    engine::DataFolder::Set(options.data);
  }
  engine::Random::Seed(options.seed);
  // A run is a pure function of its script and seed: the wall clock stands still at a fixed
  // moment unless the script moves it.
  engine::WallClock::Set(engine::DateTime{2026, 12, 23, 10, 0, 0, 0});
  // The text size of the settings entry, as the window applies it.
  tolvarin::SystemData stored;
  tolvarin::SystemData::LoadSystem(stored);
  tolvarin::DisplaySettings::SetTextSize(stored, stored.TextSize);

  // Text is measured with the real fonts, so wrapping matches the window and the shots.
  engine::ui::Label::SetDefaultMetrics(std::make_shared<engine::sdl::TtfMetrics>());
  const std::string shots =
      options.shots.empty() ? (engine::DataFolder::Path() / "shots").string() : options.shots;

  engine::App app;
  engine::ui::UiSystem ui(app);
  // Esc closes the topmost closable window; the hook goes before the input does.
  tolvarin::UIMgr::UseInput(&ui.GetInput());
  struct InputRelease {
    ~InputRelease() { tolvarin::UIMgr::UseInput(nullptr); }
  } inputRelease;
  tolvarin::RegisterGameScenes(app);

  // Test scripts step thousands of frames; the instruction budget guards dialogue scripts.
  engine::LuaLimits limits;
  limits.InstructionsPerRun = 2'000'000'000;
  engine::LuaState lua(limits);
  tolvarin::RegisterScriptBindings(lua);
  tolvarin::headless::RegisterTestBindings(lua, app, ui.GetInput(), shots, options.script);

  if (engine::Status s = app.LoadSceneNow(tolvarin::kTitleScene); !s) {
    std::fprintf(stderr, "cannot start the game: %s\n", s.Error().c_str());
    return 1;
  }

  engine::Status run = lua.RunString(code, options.script);
  if (!run) {
    std::fprintf(stderr, "%s\n", run.Error().c_str());
    return 1;
  }
  // A game that could not start on its content fails the run, whatever the script checked.
  if (tolvarin::GameMgr* mgr = tolvarin::GameMgr::Instance; mgr && !mgr->StartError().IsOk()) {
    std::fprintf(stderr, "the game could not start on this content:\n%s\n",
                 mgr->StartError().Error().c_str());
    return 1;
  }
  return 0;
}
