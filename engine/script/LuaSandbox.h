#pragma once

// The parts of the sandbox that the state, the binding layer and the pattern functions share.

#include <cstdint>

struct lua_State;

namespace engine::lua_detail {

// Opens the safe libraries with their guards into a fresh state.
void OpenSandbox(lua_State* L);

// Replaces find, match, gmatch and gsub in the string table at that index with versions that
// pay for their matching out of the run's instruction budget.
void InstallPatternFunctions(lua_State* L, int stringTable);

// Pays n instructions out of the running script's budget; false once the run must stop (it
// ran over, and is then marked so, or its owner stopped it).
bool SpendInstructions(lua_State* L, std::int64_t n);
// Raises the error that ends a run that ran over or was stopped, naming the script.
int RaiseStopped(lua_State* L);

// Pushes a new environment for one script: the libraries and bound tables read as globals, but
// what the script assigns (globals, library entries, fields of bound tables) stays its own.
void PushOwnEnvironment(lua_State* L);

// Records the table at idx as the bound table of that name, so that environments give their
// scripts a view of it that they cannot change for others.
void MarkBoundTable(lua_State* L, int idx, const char* name);

}  // namespace engine::lua_detail
