// The main window's members the mode windows call, reached through the
// installed main-window interface. Kept apart so the entry-table headers
// and the shell's interface header need not meet in one file.
#pragma once

#include <cstdint>
#include <string>

namespace varnel::main_window {

void SetEntryDataType(int32_t entryKind);
void SetEditCaption(const std::string& caption);
void PressEditButton(int32_t entryKind);
void SetShowAsCoefsButton(bool pressed, bool enabled);
void SetCalculateImage(const std::string& imageKey);
void SetSensitivityEnabled(bool buttonEnabled, bool menuItemEnabled);
void SetEditResultsEnabled(bool enabled);

}  // namespace varnel::main_window
