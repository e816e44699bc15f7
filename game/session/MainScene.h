#pragma once

#include <string_view>

namespace engine {
class App;
class Node;
}  // namespace engine

namespace tolvarin {

// The name of the scene that holds every manager of a running game.
inline constexpr std::string_view kMainScene = "Main";

// Registers the game's scenes with the app the executables (and tests) drive. The app is also
// the one later scene loads go to, so it must outlive every game started in it.
void RegisterGameScenes(engine::App& app);

// Builds "Main" under root: every manager node, in the order their created hooks need.
void BuildMainScene(engine::Node& root);

// Asks the registered app to load a scene at the end of the frame; false (and a developer-log
// line) when no app was registered or the scene is unknown.
bool RequestSceneLoad(std::string_view name);

}  // namespace tolvarin
