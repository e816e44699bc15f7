/*
 * Lets a Lua test script drive and observe the running game through closures registered as global
 * functions. Actions such as click, drag and key look up what they need in the node tree, hand the
 * event to the shared input object and step one frame, so the script's next line sees the result.
 * Reads such as screen, state and battle return data without stepping. Frames advance through step
 * and wait, while the wall clock is moved separately. Failures are thrown as exceptions whose
 * message says what was missing or out of range.
 */
#include "app/headless/TestBindings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/base/WallClock.h"
#include "engine/io/Files.h"
#include "engine/json/Reflect.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "engine/sdl/Shot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/BattleData.h"
#include "game/session/GameMgr.h"
#include "game/ui/main/DayPeriod.h"
#include "game/world/SceneObjectData.h"
#include "game/world/UseSceneObject.h"
#include "game/world/WorldMgr.h"

namespace tolvarin::headless {
namespace {

// Binary-exact, so frame counts and waits come out exact.
constexpr float kFrame = 1.0f / 64.0f;
// One day of game time at 64 frames a second, 5,529,600 frames, which fits an int comfortably.
constexpr int kMaxFramesPerCall = 64 * 60 * 60 * 24;

// Stops early once the app has asked to quit, so a script that steps past that point returns
// without running further frames. Zero is accepted and does nothing; a negative count or one above
// the limit throws before any frame runs.
void StepFrames(engine::App& app, int frames) {
  if (frames < 0 || frames > kMaxFramesPerCall) {
    throw std::invalid_argument("step: frame count out of range: " + std::to_string(frames));
  }
  for (int i = 0; i < frames && !app.QuitRequested(); ++i)
    app.Step(kFrame);
}

// Ends the not-found messages of click, clicknode and drag, so a failed script shows what it could
// have pressed. Two buttons labelled A and B give: clickable: "A", "B".
std::string ClickableList(engine::App& app) {
  std::string list;
  for (const auto& b : engine::ui::ClickableButtons(app.Root())) {
    list += list.empty() ? "" : ", ";
    list += "\"" + b.Label + "\"";
  }
  return list.empty() ? "nothing is clickable" : "clickable: " + list;
}

std::string Describe(const engine::Node& node) {
  return node.Name().empty() ? std::string("an unnamed node") : "\"" + node.Name() + "\"";
}

// A press and release at the node's centre, delivered in the next frame's input phase. Refused
// when something else would take the press there.
void PressAt(engine::App& app, engine::ui::Input& input, engine::Node& target,
             const std::string& what) {
  if (engine::Node* cover = engine::ui::CoveringNode(app.Root(), target)) {
    throw std::runtime_error(what + " is covered by " + Describe(*cover));
  }
  float x = 0;
  float y = 0;
  engine::ui::CentreOf(target, x, y);
  input.Tap(x, y);
  StepFrames(app, 1);
}

// A button by its text, or failing that a visible node by its name.
engine::Node* FindTarget(engine::App& app, const std::string& key) {
  if (engine::ui::Button* b = engine::ui::FindButtonByText(app.Root(), key)) return b;
  return engine::ui::FindVisibleNode(app.Root(), key);
}

constexpr int kShotWidth = 1600;
constexpr int kShotHeight = 900;

// The sky behind the scene, as the window paints it.
engine::sdl::Renderer::Gradient Sky() {
  const tolvarin::SkyGradient sky = tolvarin::CurrentSky();
  return {sky.Top, sky.Bottom};
}

void WriteShot(engine::App& app, const std::string& shotsDir, const std::string& name, int width,
               int height) {
  // The name becomes a file name, never a path.
  if (!engine::Files::IsPlainFileName(name)) {
    throw std::invalid_argument("shot: not a plain file name: " + name);
  }
  if (width < 320 || height < 200 || width > 8192 || height > 8192) {
    throw std::invalid_argument("shot: size out of range: " + std::to_string(width) + "x" +
                                std::to_string(height));
  }
  // Reached only after the name and size have passed, so a refused shot leaves no folder behind.
  engine::Files::EnsureFolder(shotsDir);
  const auto path = std::filesystem::path(shotsDir) / (name + ".png");
  if (engine::Status s = engine::sdl::Shot(app.Root(), path, width, height, nullptr, Sky); !s) {
    throw std::runtime_error("shot: " + s.Error());
  }
}

// The battle for state(): turn, engine state, result and every unit with life, inner force
// and the states it holds.
std::string BattleJson(const BattleData& bd) {
  // These tables are indexed by the integer value of the enums, so their order and length must
  // follow the enum declarations. An enum value added without its string here would read past the
  // end of the array.
  static const char* kStates[] = {"NULL", "CHOOSE", "WAITING", "PLAY", "ANIMING"};
  static const char* kUnitStates[] = {"NULL", "CHOOSED", "ACTIONING", "WAITING", "DEAD"};
  static const char* kResults[] = {"Success", "Fail", "Escape"};
  nlohmann::json j;
  j["Turn"] = bd.TurnNum;
  j["State"] = kStates[static_cast<int>(bd.battleState())];
  // Null until the battle waits to be left, so a script cannot mistake the field's value during
  // the fight for an outcome.
  j["Result"] = bd.AwaitingQuit() ? nlohmann::json(kResults[static_cast<int>(bd.Result)])
                                  : nlohmann::json(nullptr);
  j["NowUnit"] = bd.NowUnit;
  nlohmann::json units = nlohmann::json::array();
  for (const BattleUnit& u : bd.Units) {
    nlohmann::json states = nlohmann::json::object();
    // Both lists merge into one object and entries at zero or below are dropped. A key that is
    // positive in both ends up with the value from BadStates, which is written last.
    for (const auto* list : {&u.GoodStates, &u.BadStates})
      for (const StringToInt& e : *list)
        if (e.Value > 0) states[e.Key] = e.Value;
    units.push_back({{"ListId", u.ListId},
                     {"Kind", u.Kind},
                     {"Name", u.Unit.Name},
                     {"Hp", u.Unit.GetHp()},
                     {"MaxHp", u.Unit.MaxHp},
                     {"Mp", u.Unit.GetMp()},
                     {"MaxMp", u.Unit.MaxMp},
                     {"UnitState", kUnitStates[static_cast<int>(u.UnitState)]},
                     {"States", states}});
  }
  j["Units"] = units;
  // Gives a single line with keys in sorted order, not in the order assigned above, so the same
  // values always produce the same text.
  return j.dump();
}

}  // namespace

// The Lua state, the app and the input are captured by reference, so they must outlive the last
// call a script makes; the two paths are copied into the closures. The names shot and step are
// each registered twice with different parameters, the shorter form supplying the default size or
// a single frame.
void RegisterTestBindings(engine::LuaState& lua, engine::App& app, engine::ui::Input& input,
                          const std::string& shotsDir, const std::string& scriptPath) {
  // For the script "tests/a.lua" this is "tests/lib"; for a bare "a.lua" the parent is empty and
  // it becomes "lib" under the working directory.
  const std::filesystem::path libDir = std::filesystem::path(scriptPath).parent_path() / "lib";
  lua.Globals()
      .Function("include",
                [&lua, libDir](const std::string& name) {
                  // A plain name only: the file stays inside the script's own lib folder.
                  const bool plain =
                      !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
                        // The cast matters because isalnum is undefined for negative values, which
                        // bytes above 127 become where char is signed. Dots and slashes fail the
                        // test, so "../x" and "a.lua" are both refused.
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                      });
                  if (!plain) throw std::invalid_argument("include: not a plain name: " + name);
                  const std::filesystem::path file = libDir / (name + ".lua");
                  std::string code;
                  if (engine::Status read = engine::Files::ReadText(file, code); !read) {
                    throw std::runtime_error("include: " + read.Error());
                  }
                  // Runs in the same Lua state while the including script is still executing.
                  // Nothing records which names were included, so a second include of the same
                  // name reads and runs the file again.
                  if (engine::Status run = lua.RunString(code, file.string()); !run) {
                    throw std::runtime_error("include " + name + ": " + run.Error());
                  }
                })
      .Function("shot",
                [&app, shotsDir](const std::string& name) {
                  WriteShot(app, shotsDir, name, kShotWidth, kShotHeight);
                })
      .Function("shot",
                [&app, shotsDir](const std::string& name, int width, int height) {
                  WriteShot(app, shotsDir, name, width, height);
                })
      .Function(
          "click",
          [&app, &input](const std::string& text) {
            engine::ui::Button* button = engine::ui::FindButtonByText(app.Root(), text);
            if (!button) {
              throw std::runtime_error("no visible button \"" + text + "\"; " + ClickableList(app));
            }
            // The lookup can return a button that is shown but disabled. Reporting it here keeps
            // the script from tapping it and carrying on as if the press had counted.
            if (!button->Interactable) {
              throw std::runtime_error("button \"" + text + "\" is not interactable");
            }
            PressAt(app, input, *button, "button \"" + text + "\"");
          })
      .Function(
          "clicknode",
          [&app, &input](const std::string& name) {
            engine::Node* node = engine::ui::FindVisibleNode(app.Root(), name);
            if (!node) {
              throw std::runtime_error("no visible node \"" + name + "\"; " + ClickableList(app));
            }
            // The target may be any kind of node, so no Interactable test is made here; being
            // covered is still refused by PressAt.
            PressAt(app, input, *node, "node \"" + name + "\"");
          })
      .Function("clickable",
                [&app]() {
                  std::vector<std::string> labels;
                  for (const auto& b : engine::ui::ClickableButtons(app.Root())) {
                    labels.push_back(b.Label);
                  }
                  return labels;
                })
      .Function("screen", [&app]() { return engine::ui::VisibleTexts(app.Root()); })
      .Function("visible",
                [&app](const std::string& text) {
                  for (const std::string& shown : engine::ui::VisibleTexts(app.Root())) {
                    // A substring is enough: "Save" is found in "Save game". An empty text matches
                    // as soon as anything at all is shown.
                    if (shown.find(text) != std::string::npos) return true;
                  }
                  return false;
                })
      .Function("typetext",
                [&app, &input](const std::string& text) {
                  input.TextInput(text);
                  StepFrames(app, 1);
                })
      .Function("key",
                [&app, &input](const std::string& name) {
                  input.KeyDown(name);
                  StepFrames(app, 1);
                })
      .Function("drag",
                [&app, &input](const std::string& from, const std::string& to) {
                  engine::Node* a = FindTarget(app, from);
                  engine::Node* b = FindTarget(app, to);
                  if (!a || !b) {
                    // Names the end that was not found; when both are missing, it names the
                    // starting one.
                    throw std::runtime_error("drag: nothing visible called \"" + (a ? to : from) +
                                             "\"; " + ClickableList(app));
                  }
                  float ax = 0, ay = 0, bx = 0, by = 0;
                  engine::ui::CentreOf(*a, ax, ay);
                  engine::ui::CentreOf(*b, bx, by);
                  // Both centres are measured before any input is sent, so the path uses the
                  // layout as it stood before the drag. The ends are not tested for covering nodes
                  // as PressAt does.
                  input.DragPath(ax, ay, bx, by);
                  StepFrames(app, 1);
                })
      .Function("step", [&app]() { StepFrames(app, 1); })
      .Function("step", [&app](int frames) { StepFrames(app, frames); })
      .Function(
          "wait",
          [&app](double seconds) {
            // NaN has to be caught here: it compares false against both zero and the frame limit,
            // and converting it to int is undefined.
            if (!std::isfinite(seconds) || seconds < 0) {
              throw std::invalid_argument("wait: seconds must be a non-negative number");
            }
            // Checked before the conversion: a huge wait must not overflow the int.
            const double frames = std::ceil(seconds * 64.0 - 1e-9);
            if (frames > kMaxFramesPerCall) {
              throw std::invalid_argument("wait: too long: " + std::to_string(seconds) + " s");
            }
            StepFrames(app, int(frames));
          })
      .Function("state",
                []() -> std::optional<std::string> {
                  if (!GameMgr::Instance || !GameMgr::Instance->IsGameStarted())
                    return std::nullopt;
                  std::string text = engine::json::Write(GameMgr::RtData());
                  // A battle on screen is part of what the player sees: it comes last, so the
                  // text outside battles is the save's text.
                  if (BattleData* bd = BattleData::Instance;
                      bd && !text.empty() && text.back() == '}' &&
                      (bd->IsRunning() || bd->AwaitingQuit())) {
                    // Splices the battle in as the last member: {"a":1} becomes
                    // {"a":1,"Battle":{...}}. The comma is added unconditionally, so this relies
                    // on the saved data having at least one member of its own.
                    text.pop_back();
                    text += ",\"Battle\":" + BattleJson(*bd) + "}";
                  }
                  return text;
                })
      // The battle in progress: turn, state, result and every unit with life, inner force and
      // states; nothing when no battle was set up in this scene.
      .Function("battle",
                []() -> std::optional<std::string> {
                  // The instance can exist before anything is set up, hence the look at units and
                  // turn. Unlike state, this does not ask whether the battle is running or waiting
                  // to be left.
                  if (!BattleData::Instance ||
                      (BattleData::Instance->Units.empty() && BattleData::Instance->TurnNum == 0))
                    return std::nullopt;
                  return BattleData::Instance->Summary();
                })
      .Function("setclock",
                [](const std::string& text) {
                  engine::DateTime when;
                  if (!engine::ParseDateTime(text, when)) {
                    throw std::invalid_argument("setclock: not a date and time: " + text);
                  }
                  // Parsing fills a local first, so text that cannot be read throws and leaves the
                  // clock as it was.
                  engine::WallClock::Set(when);
                })
      // What the interaction window's use action does with a scene object, until that window
      // exists: the object's functions by its content name.
      .Function("useobject",
                [](const std::string& name) {
                  if (!GameMgr::Instance) throw std::runtime_error("useobject: no game runs");
                  const SceneObjectData* obj = WorldMgr::GetInSceneObject(name);
                  if (!obj) throw std::invalid_argument("useobject: no scene object named " + name);
                  // Acts on the object directly, with no press and no frame stepped, so anything
                  // the game does per frame in response needs a step or wait afterwards.
                  UseSceneObject::Use(*obj);
                })
      .Function("advanceclock", [](double seconds) { engine::WallClock::Advance(seconds); });
}

}  // namespace tolvarin::headless
