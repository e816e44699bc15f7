// The game in a window. The scene lives under the App's root with the main screen frame in it;
// until the game has started a status card (loading progress, or why the content could not be
// read) is drawn above it as a tree of its own, so scene loads never take it away.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/app/Audio.h"
#include "engine/app/Display.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/sdl/Host.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "game/session/GameMgr.h"
#include "game/session/MainScene.h"
#include "game/session/SystemData.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/main/DayPeriod.h"
#include "game/ui/save/DisplaySettings.h"

namespace {

struct Options {
  std::string content;
  std::string data;
  engine::sdl::HostOptions host;
  bool displayGiven = false;  // the command line chose the window; the stored choice waits
};

bool ParseOptions(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&](std::string& value) {
      if (i + 1 >= argc) return false;
      value = argv[++i];
      return true;
    };
    std::string value;
    if (arg == "--content") {
      if (!next(out.content)) return false;
    } else if (arg == "--data") {
      if (!next(out.data)) return false;
    } else if (arg == "--windowed") {
      int w = 0;
      int h = 0;
      if (!next(value) || std::sscanf(value.c_str(), "%dx%d", &w, &h) != 2 || w < 320 || h < 200 ||
          w > 16384 || h > 16384) {
        return false;
      }
      out.host.Width = w;
      out.host.Height = h;
      out.host.Fullscreen = false;
      out.displayGiven = true;
    } else if (arg == "--fullscreen") {
      out.host.Fullscreen = true;
      out.displayGiven = true;
    } else {
      return false;
    }
  }
  return true;
}

// Null once the game runs (the main screen frame shows it from then on) or while the game's own
// loading overlay shows.
std::optional<std::string> StatusText(const engine::App& app) {
  using tolvarin::GameMgr;
  // The title screen is its own first screen.
  if (app.ActiveSceneName() == tolvarin::kTitleScene) return std::nullopt;
  GameMgr* mgr = GameMgr::Instance;
  if (!mgr) return "正在进入校园……";
  // The game's error screen tells the player what is wrong with the content.
  if (!mgr->StartError().IsOk()) return std::nullopt;
  // The game's own loading overlay, once it shows, tells the player the same.
  if (tolvarin::InteractUtility::IsLoading()) return std::nullopt;
  if (!mgr->IsGameStarted()) return "正在载入……";
  return std::nullopt;
}

// The sky behind the scene follows the hour of the game clock.
engine::sdl::Renderer::Gradient Sky() {
  const tolvarin::SkyGradient sky = tolvarin::CurrentSky();
  return {sky.Top, sky.Bottom};
}

// The status card: a panel at the top of the canvas with the title and one status line.
struct StatusOverlay {
  engine::Node Root{"Overlay"};
  engine::ui::Label* Status = nullptr;

  StatusOverlay() {
    using engine::ui::Theme;
    auto& panel = Root.Add<engine::ui::Panel>("StatusPanel");
    panel.AnchorMinY = panel.AnchorMaxY = 1.0f;
    panel.PivotY = 1.0f;
    panel.Y = -160;
    panel.Width = 1400;
    panel.Height = 300;
    auto& title = panel.Add<engine::ui::Label>("Title", "Tolvarin");
    title.AnchorMinX = 0.0f;
    title.AnchorMaxX = 1.0f;
    title.AnchorMinY = title.AnchorMaxY = 1.0f;
    title.PivotY = 1.0f;
    title.Y = -40;
    title.Height = Theme::TitleSize * 2.0f * Theme::LineHeight;
    title.FontSize = Theme::TitleSize * 2.0f;
    title.Horizontal = engine::ui::HAlign::Center;
    title.TextColor = Theme::Gold();
    auto& status = panel.Add<engine::ui::Label>("Status");
    status.AnchorMinX = 0.0f;
    status.AnchorMaxX = 1.0f;
    status.AnchorMinY = status.AnchorMaxY = 0.0f;
    status.PivotY = 0.0f;
    status.Y = 50;
    status.Width = -80;
    status.Height = Theme::BodySize * Theme::LineHeight;
    status.FontSize = Theme::BodySize;
    status.Horizontal = engine::ui::HAlign::Center;
    status.TextColor = Theme::Ink();
    Status = &status;
  }
};

constexpr const char* kUsage =
    "usage: tolvarin [--content DIR] [--data DIR] [--windowed WxH] [--fullscreen]\n"
    "  --content DIR   the content folder (default: $TOLVARIN_CONTENT, else the installed or\n"
    "                  shipped content)\n"
    "  --data DIR      where saves and settings go (default: $TOLVARIN_DATA, else\n"
    "                  $XDG_DATA_HOME/tolvarin, else ~/.local/share/tolvarin)\n"
    "  --windowed WxH  a window of that size (default: the size chosen in the settings,\n"
    "                  else 1600x900)\n"
    "  --fullscreen    start in full screen (F11 or Alt+Enter switch while playing)\n";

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
  engine::Resources::SetContentFolder(
      engine::Resources::DefaultContentFolder(options.content, TOLVARIN_DEFAULT_CONTENT));
  if (!options.data.empty()) engine::DataFolder::Set(options.data);
  // The display the player chose in the settings: the text size always, the window unless the
  // command line names one.
  tolvarin::SystemData stored;
  tolvarin::SystemData::LoadSystem(stored);
  tolvarin::DisplaySettings::SetTextSize(stored, stored.TextSize);
  if (!options.displayGiven) {
    options.host.Fullscreen = stored.IsFullscreen;
    options.host.Width =
        std::clamp(stored.WindowWidth, engine::Display::MinWidth, engine::Display::MaxSide);
    options.host.Height =
        std::clamp(stored.WindowHeight, engine::Display::MinHeight, engine::Display::MaxSide);
  }
  // Opened once the window is: without a display the one line saying so is all that is printed.
  // Silent (logged) without a sound device; it leaves engine::Audio when it goes.
  std::optional<engine::sdl::SdlAudio> audio;

  engine::App app;
  engine::ui::UiSystem ui(app);
  // Esc closes the topmost closable window; the hook goes before the input does.
  tolvarin::UIMgr::UseInput(&ui.GetInput());
  struct InputRelease {
    ~InputRelease() { tolvarin::UIMgr::UseInput(nullptr); }
  } inputRelease;
  engine::sdl::Host host(app, ui.GetInput(), options.host);
  if (engine::Status s = host.Open(); !s) {
    std::fprintf(stderr, "%s\n", s.Error().c_str());
    return 1;
  }
  audio.emplace();
  engine::Audio::SetBackend(&*audio);
  StatusOverlay overlay;
  host.SetOverlay(&overlay.Root);
  host.SetBackground(Sky);
  host.SetFrameHook([&overlay, &host, &app] {
    if (std::optional<std::string> status = StatusText(app)) {
      overlay.Status->SetText(*status);
      host.SetOverlay(&overlay.Root);
    } else {
      host.SetOverlay(nullptr);
    }
  });

  tolvarin::RegisterGameScenes(app);
  if (engine::Status s = app.LoadSceneNow(tolvarin::kTitleScene); !s) {
    engine::Log::Debug(s.Error());
  }
  host.Run();
  // F11 and a dragged window edge are kept like the settings window's choices, unless the
  // command line chose the window for this run only.
  if (!options.displayGiven) {
    tolvarin::SystemData kept;
    tolvarin::SystemData::LoadSystem(kept);
    tolvarin::SystemData now = kept;
    now.IsFullscreen = engine::Display::IsFullscreen();
    engine::Display::WindowSize(now.WindowWidth, now.WindowHeight);
    if (now.IsFullscreen != kept.IsFullscreen || now.WindowWidth != kept.WindowWidth ||
        now.WindowHeight != kept.WindowHeight) {
      (void)tolvarin::SystemData::SaveSystem(now);
    }
  }
  // A game that could not start on its content ends with the reason and a failure code.
  if (tolvarin::GameMgr* mgr = tolvarin::GameMgr::Instance; mgr && !mgr->StartError().IsOk()) {
    std::fprintf(stderr, "the game could not start on this content:\n%s\n",
                 mgr->StartError().Error().c_str());
    return 1;
  }
  return 0;
}
