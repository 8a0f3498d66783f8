// What the mode windows reach of the main window beyond its interface: its
// graph and task pop-up menus, its Single graph command and the program's
// graph selections. The program installs them once its main window exists;
// without them the menus do not open and each window keeps graph
// selections of its own.
#pragma once

#include <functional>

#include <QPoint>

namespace varnel {

class GraphState;

struct ModeWindowHooks {
  std::function<void(QPoint globalPosition)> showGraphMenu;
  std::function<void(QPoint globalPosition)> showTaskMenu;
  // The main window's Single graph command (mnuToolsGraphSingle_Click).
  std::function<void()> graphSingle;
};

void SetModeWindowHooks(ModeWindowHooks hooks);
const ModeWindowHooks& CurrentModeWindowHooks();

// The program's graph state (not owned; nullptr: the windows' own).
void SetModeWindowGraphState(GraphState* state);
GraphState* ModeWindowGraphState();

}  // namespace varnel
