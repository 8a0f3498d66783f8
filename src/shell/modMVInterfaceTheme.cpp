#include "shell/modMVInterfaceTheme.h"

#include <QApplication>
#include <QFont>

#include <array>

#include "graphs/GraphInterfaceFont.h"
#include "platform/qt/FontQueries.h"

namespace varnel {
namespace {

InterfaceThemeState gTheme;
int32_t gCurrentThemeIndex = 1;
ThemeFontQueries gFontQueries;

// The three colours that differ between the sets (0x00BBGGRR).
struct ColourSet {
  ColorRef headingBack;
  ColorRef windowBack;
  ColorRef readOnlyBack;
};
constexpr std::array<ColourSet, 7> kColourSets = {{
    {0xB8B8B8, 0xE0E0E0, 0xF0F0F0},  // 0 "Silver"
    {0xFED1B4, 0xFFEAD9, 0xFFF4EC},  // 1 "Sky"
    {0xC9FAC0, 0xE7FFE1, 0xECFFF0},  // 2 "Forest"
    {0xD1D1D1, 0xE0E0E0, 0xF0F0F0},  // 3
    {0xFDC29B, 0xFFDCBE, 0xFFEAD9},  // 4
    {0xA4A4FF, 0xCCCCFF, 0xDDDDFF},  // 5
    {0x82BBFB, 0x9AD1FE, 0xC0E0FF},  // 6
}};

bool FontInstalled(const std::string& name) {
  return gFontQueries.isFontInstalled ? gFontQueries.isFontInstalled(name) : IsFontInstalled(name);
}

bool ClearTypeEnabled() {
  return gFontQueries.isClearTypeEnabled ? gFontQueries.isClearTypeEnabled() : IsClearTypeEnabled();
}

void ChooseInterfaceFont(InterfaceThemeState& theme) {
  theme.margin = 120;
  theme.interfaceFontName = "Arial";
  theme.interfaceFontSize = 9;
  if (FontInstalled("Tahoma")) {
    theme.interfaceFontName = "Tahoma";
    theme.interfaceFontSize = 8.25;
  }
  if (FontInstalled("Segoe UI") && ClearTypeEnabled()) {
    theme.interfaceFontName = "Segoe UI";
    theme.interfaceFontSize = 9;
  }
}

void LoadColourSet(InterfaceThemeState& theme, const ColourSet& set) {
  theme.hasPicture = false;
  theme.lineColor = 0xAAAAAA;
  theme.shadowFillColor = 0xACACAC;
  theme.shadowBorderColor = 0xB9B9B9;
  theme.headingBackColor = set.headingBack;
  theme.headingTextColor = 0x000000;
  theme.windowBackColor = set.windowBack;
  theme.windowTextColor = 0x000000;
  theme.editBackColor = 0xFFFFFF;
  theme.readOnlyBackColor = set.readOnlyBack;
  theme.editTextColor = 0x000000;
  theme.readOnlyTextColor = 0x808080;
  theme.windowBackColor2 = theme.windowBackColor;
  theme.editTextColor2 = theme.editTextColor;
  theme.readOnlyTextColor2 = theme.readOnlyTextColor;
  theme.panelColor = theme.readOnlyBackColor;
}

// Every widget made from now on, and every one shown, takes the font as its
// default (a widget given a font of its own keeps it).
void ApplyApplicationFont(const InterfaceThemeState& theme) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  QFont font(QString::fromStdString(theme.interfaceFontName));
  font.setPointSizeF(theme.interfaceFontSize);
  QApplication::setFont(font);
}

}  // namespace

const InterfaceThemeState& InterfaceTheme() { return gTheme; }
void ResetInterfaceTheme() { gTheme = InterfaceThemeState{}; }

int32_t CurrentThemeIndex() { return gCurrentThemeIndex; }
void SetCurrentThemeIndex(int32_t index) { gCurrentThemeIndex = index; }

void SetThemeFontQueries(ThemeFontQueries queries) { gFontQueries = std::move(queries); }

void LoadInterfaceTheme(int32_t themeIndex) {
  ChooseInterfaceFont(gTheme);
  if (themeIndex >= 0 && themeIndex < static_cast<int32_t>(kColourSets.size())) {
    LoadColourSet(gTheme, kColourSets[static_cast<size_t>(themeIndex)]);
  }
  SetCurrentDataTableTheme(DataTableThemeOf(gTheme));
  SetGraphInterfaceFont(gTheme.interfaceFontName, gTheme.interfaceFontSize);
  ApplyApplicationFont(gTheme);
}

DataTableTheme DataTableThemeOf(const InterfaceThemeState& theme) {
  DataTableTheme table;
  table.interfaceFontName = theme.interfaceFontName;
  table.interfaceFontSize = theme.interfaceFontSize;
  table.gridGrey = theme.lineColor;
  table.headingBackColor = theme.headingBackColor;
  table.headingTextColor = theme.headingTextColor;
  table.tableBackColor = theme.windowBackColor;
  table.editableBackColor = theme.editBackColor;
  table.editableTextColor = theme.editTextColor;
  table.lockedBackColor = theme.readOnlyBackColor;
  table.lockedTextColor = theme.readOnlyTextColor;
  return table;
}

void ApplyThemeToEntryTable(DataGrid& table, int32_t row, int32_t columnCount) {
  for (int32_t column = 0; column < columnCount; ++column) {
    SetCellStyle(table, row, column, gTheme.headingTextColor, gTheme.headingBackColor, true);
    table.Cell(row, column).LetPicture(0);
  }
}

}  // namespace varnel
