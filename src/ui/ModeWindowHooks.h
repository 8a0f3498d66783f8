// The program's graph selections, which the resistance window draws by. The
// program installs its graph state once its main window exists; without it
// the window keeps graph selections of its own. (The menus and commands the
// mode windows open of the main window go through IMainWindow.)
#pragma once

namespace varnel {

class GraphState;

// The program's graph state (not owned; nullptr: the windows' own).
void SetModeWindowGraphState(GraphState* state);
GraphState* ModeWindowGraphState();

}  // namespace varnel
