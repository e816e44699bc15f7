#pragma once

#include <string_view>

namespace engine {
class App;
class Node;
}  // namespace engine

namespace tolvarin {

class SceneInterface;

// The name of the scene that holds every manager of a running game.
inline constexpr std::string_view kMainScene = "Main";

// Registers "Main" with the app the executables (and tests) drive, with `ui` adding the
// interface (null: the rules only). The app is also the one later scene loads go to, so it
// and `ui` must outlive every game started in it.
void RegisterMainScene(engine::App& app, SceneInterface* ui);

// Builds "Main" under root: the session, then every manager, in the order their created hooks
// need.
void BuildMainScene(engine::Node& root, SceneInterface* ui);

// Asks the registered app to load a scene at the end of the frame; false (and a developer-log
// line) when no app was registered or the scene is unknown.
bool RequestSceneLoad(std::string_view name);

}  // namespace tolvarin
