#pragma once

namespace engine {

// Where the globals of a chunk live.
enum class LuaScope {
  // The state's shared globals: for the headless runner, tools and tests, which read what a
  // chunk left behind.
  Shared,
  // An environment of the script's own: the libraries and bound tables read as globals, but
  // what it assigns (globals, entries of `string` or `math`, fields of bound tables) stays its
  // own, so one content script cannot change another's world. Bound functions cannot be
  // replaced; properties still write through to the game.
  Own,
};

}  // namespace engine
