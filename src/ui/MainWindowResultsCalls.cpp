#include "ui/MainWindowResultsCalls.h"

#include "shell/MainWindowInterface.h"

namespace varnel::main_window {

void SetSaveGraphEnabled(bool enabled) { MainWindowInterface().SetSaveGraphEnabled(enabled); }
void SetCustomGraphOptionsButtonEnabled() { MainWindowInterface().SetCustomGraphOptionsButtonEnabled(); }
void SetSaveReportEnabled(bool enabled) { MainWindowInterface().SetSaveReportEnabled(enabled); }
void SetTransitionColor(uint32_t colorRef) { MainWindowInterface().SetTransitionColor(colorRef); }
void ShowGraphKind(int32_t kind) { MainWindowInterface().ShowGraphKind(kind); }
void ShowGraphPopupMenu(int32_t x, int32_t y) { MainWindowInterface().ShowGraphPopupMenu(x, y); }
void ShowTaskListPopupMenu(int32_t x, int32_t y) { MainWindowInterface().ShowTaskListPopupMenu(x, y); }
void ShowSingleGraph() { MainWindowInterface().ShowSingleGraph(); }

}  // namespace varnel::main_window
