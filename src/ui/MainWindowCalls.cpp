#include "ui/MainWindowCalls.h"

#include "shell/MainWindowInterface.h"

namespace varnel::main_window {

void SetEntryDataType(int32_t entryKind) { MainWindowInterface().SetEntryDataType(entryKind); }
void SetEditCaption(const std::string& caption) { MainWindowInterface().SetEditCaption(caption); }
void PressEditButton(int32_t entryKind) { MainWindowInterface().PressEditButton(entryKind); }
void SetShowAsCoefsButton(bool pressed, bool enabled) { MainWindowInterface().SetShowAsCoefsButton(pressed, enabled); }
void SetCalculateImage(const std::string& imageKey) { MainWindowInterface().SetCalculateImage(imageKey); }
void SetSensitivityEnabled(bool buttonEnabled, bool menuItemEnabled) {
  MainWindowInterface().SetSensitivityEnabled(buttonEnabled, menuItemEnabled);
}
void SetEditResultsEnabled(bool enabled) { MainWindowInterface().SetEditResultsEnabled(enabled); }

}  // namespace varnel::main_window
