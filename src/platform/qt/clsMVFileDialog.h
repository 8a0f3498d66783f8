// The open, save and folder dialogs as the program's windows ask for them.
// A caller makes an instance, calls one method and drops it; the class keeps
// no state. The dialogs come from the installed IFileDialogService.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace varnel {

class clsMVFileDialog {
 public:
  // `filter`: description and pattern pairs, each followed by a NUL.
  // `defaultFilterIndex`: 0-based, the filter shown first. Returns the
  // 0-based index of the filter selected when the user confirmed, with the
  // chosen path in `fileNameAndPath`; -1 and "" when cancelled.
  int16_t ShowOpen(std::string& fileNameAndPath, QWidget* owner, const std::string& filter,
                   const std::string& dialogTitle = "", const std::string& initialDirectory = "",
                   int16_t defaultFilterIndex = 0);
  int16_t ShowSave(std::string& fileNameAndPath, QWidget* owner, const std::string& filter,
                   const std::string& defaultExtension = "", const std::string& dialogTitle = "",
                   const std::string& initialFileName = "",
                   const std::string& initialDirectory = "", int16_t defaultFilterIndex = 0);
  // 0 when the browser closed normally (a folder chosen, or "" on cancel);
  // -1 and "" after an error.
  int16_t ShowOpenFolder(std::string& folderNameAndPath, QWidget* owner,
                         const std::string& dialogTitle);
};

}  // namespace varnel
