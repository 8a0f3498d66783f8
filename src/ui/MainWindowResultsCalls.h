// What a mode window's results pane does to the main window (graph and
// report commands, the fade colour, the pop-up menus), reached through the
// installed main-window interface. Kept apart from the entry-table headers
// like MainWindowCalls.h.
#pragma once

#include <cstdint>

namespace varnel::main_window {

void SetSaveGraphEnabled(bool enabled);
void SetCustomGraphOptionsButtonEnabled();
void SetSaveReportEnabled(bool enabled);
void SetTransitionColor(uint32_t colorRef);
void ShowGraphKind(int32_t kind);
void ShowGraphPopupMenu(int32_t x, int32_t y);
void ShowTaskListPopupMenu(int32_t x, int32_t y);
void ShowSingleGraph();

}  // namespace varnel::main_window
