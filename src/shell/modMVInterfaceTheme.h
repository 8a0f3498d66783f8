// The interface theme: the interface font, the spacing of window layouts and
// one of seven colour sets, held as program-wide values that every window
// reads when it builds or refreshes its tables and controls. A window that is
// already built keeps its colours until it refreshes itself.
//
// Sets 0 to 2 are offered in the options window as "Silver", "Sky" and
// "Forest"; sets 3 to 6 load when the settings hold such an index.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/DataGrid.h"
#include "platform/modMVDataTable.h"

namespace varnel {

// Colours are 0x00BBGGRR. Every colour is black until a set has been loaded.
struct InterfaceThemeState {
  std::string interfaceFontName = "Arial";
  double interfaceFontSize = 9;   // points
  bool hasPicture = false;        // no set carries a heading picture
  int16_t margin = 0;             // twips between the parts of a layout (120 once loaded)
  ColorRef panelColor = 0;        // copy of readOnlyBackColor
  ColorRef lineColor = 0;
  ColorRef shadowFillColor = 0;
  ColorRef shadowBorderColor = 0;
  ColorRef headingBackColor = 0;
  ColorRef headingTextColor = 0;
  ColorRef windowBackColor = 0;
  ColorRef windowTextColor = 0;
  ColorRef editBackColor = 0;
  ColorRef readOnlyBackColor = 0;
  ColorRef editTextColor = 0;
  ColorRef readOnlyTextColor = 0;
  ColorRef windowBackColor2 = 0;   // copies used by the row styles and edit guards
  ColorRef editTextColor2 = 0;
  ColorRef readOnlyTextColor2 = 0;
};

const InterfaceThemeState& InterfaceTheme();
// Back to the state before any load (for tests that need a fresh program).
void ResetInterfaceTheme();

// The theme index in use (1 until start-up reads the settings). Loading a
// theme does not change it; start-up, the mode windows' activation and the
// options window's OK do.
int32_t CurrentThemeIndex();
void SetCurrentThemeIndex(int32_t index);

// The two font questions of the font choice; tests replace them. Empty
// members (and a default-made object) mean the questions of the desktop.
struct ThemeFontQueries {
  std::function<bool(const std::string& fontName)> isFontInstalled;
  std::function<bool()> isClearTypeEnabled;
};
void SetThemeFontQueries(ThemeFontQueries queries);

// Chooses the interface font ("Arial" 9, "Tahoma" 8.25 when installed,
// "Segoe UI" 9 when installed and text is smoothed) and the margin, then
// loads colour set `themeIndex` (0 to 6; any other index keeps the colours
// of the last load). Afterwards the data tables' theme and the graphs' font
// follow the state and every window of the program (dialogs and the error
// report window included) takes the interface font as its default font.
void LoadInterfaceTheme(int32_t themeIndex);

// The state as the table routines take it.
DataTableTheme DataTableThemeOf(const InterfaceThemeState& theme);

// Colours row `row`, columns 0 to columnCount - 1, as a heading row (group
// caption rows of the small tables); the cells are not editable.
void ApplyThemeToEntryTable(DataGrid& table, int32_t row, int32_t columnCount);

// The theme index and the template choice are kept in the settings store
// through ProgramSettings (ReadThemeIndexSetting, ReadTemplateEnabledSetting,
// ReadTemplateFileSetting and their Save members).

}  // namespace varnel
