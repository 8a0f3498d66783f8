// The preview toolbar's buttons and export menus as the control starts, the
// export settings the controls of a thread share, and the update that
// brings the toolbar in line with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/library/Pellora.h"

namespace varnel {

// The four export commands, in button order 4 to 7.
enum ExportCommand : int { kSaveAs = 0, kOpenWith = 1, kSendToEmail = 2, kCopyTo = 3 };
inline constexpr int kFirstExportButton = 4;

struct ExportSettings {
  // Disabled[command][format - 1]: the format is withdrawn from the command.
  std::array<std::array<bool, 4>, 4> Disabled{};
  std::array<int16_t, 4> DefaultFormat{idPLExportMenuPDF, idPLExportMenuPDF, idPLExportMenuPDF,
                                       idPLExportMenuCSV};
  bool DisableLongMenuDescriptions = false;
  bool DisableFirstLastNavigation = false;
  int32_t DefaultDXFUnit = -1;
  // Stored and persisted; the Help button does not depend on it.
  bool DisableHelpIconMenu = false;
  // The program that opens each format (1 to 4 at 0 to 3); empty: the one
  // the desktop associates with the file type.
  std::array<std::string, 4> OpenAsApplicationPaths;
  // Base name of exported temporary files.
  std::string DefaultDocumentName;
};

// The thread's settings.
ExportSettings& ThreadExportSettings();

PLToolbarModel InitialToolbar();

// Texts, export buttons, separator, first/last buttons and frames, in that
// order; twipsPerPixel of the screen.
void UpdateToolbar(PLToolbarModel& toolbar, ExportSettings& settings, double twipsPerPixel = 15);

// The keys of a command's button and its items ("SaveAs", "SaveAsPDF", ...).
const char* ExportButtonKey(ExportCommand command);

}  // namespace varnel
