#include "ui/DialogTables.h"

#include "platform/DataGridClipboard.h"
#include "platform/modMVDataTable.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {

void SetDialogTableAppearance(DataGrid& table, ColorRef backColor) {
  const InterfaceThemeState& theme = InterfaceTheme();
  GridFont font = table.Font();
  font.name = theme.interfaceFontName;
  font.size = theme.interfaceFontSize;
  font.bold = false;
  table.LetFont(font);
  for (int32_t row = 0; row < table.RowCount(); ++row) {
    for (int32_t column = 0; column < table.ColumnCount(); ++column) table.Cell(row, column).LetFont(font);
  }
  table.LetGridLineColor(theme.lineColor);
  table.LetBackColor(backColor);
  table.LetOutsideBackColor(backColor);
  table.LetHeadingsBackColor(theme.windowBackColor);
}

void FitDialogTable(DataGrid& table, bool uniformRows) {
  table.LetVerticalScrollBar(kScrollBarsNever);
  table.LetHorizontalScrollBar(kScrollBarsNever);
  int16_t columns = -1;
  SetDataTableSpacing(table, columns);
  ResizeDataTable(table, uniformRows);
}

void WriteCaptionCell(DataGrid& table, int32_t row, std::string_view caption, bool outOfUse) {
  const InterfaceThemeState& theme = InterfaceTheme();
  table.Cell(row, 0).LetText(std::string(kCaptionIndent) + std::string(caption));
  table.Cell(row, 0).LetBold(false);
  SetCellStyle(table, row, 0, outOfUse ? theme.readOnlyTextColor : theme.windowTextColor,
               theme.windowBackColor, true);
}

void WriteGroupRow(DataGrid& table, int32_t row, std::string_view caption) {
  const InterfaceThemeState& theme = InterfaceTheme();
  for (int32_t column = 0; column < table.ColumnCount(); ++column) {
    table.Cell(row, column).LetText(column == 0 ? std::string(caption) : std::string());
    table.Cell(row, column).LetChoiceList("");
    SetCellStyle(table, row, column, theme.headingTextColor, theme.headingBackColor, true);
  }
  table.Cell(row, 0).LetBold(true);
}

void WriteValueCell(DataGrid& table, int32_t row, int32_t column, std::string_view text,
                    std::string_view choiceList, int32_t styleCode) {
  const InterfaceThemeState& theme = InterfaceTheme();
  const DataGridCell cell = table.Cell(row, column);
  cell.LetChoiceList(choiceList);
  cell.LetText(text);
  if (styleCode == 0) {
    SetCellStyle(table, row, column, theme.editTextColor, theme.editBackColor, false);
  } else {
    SetCellStyle(table, row, column, theme.readOnlyTextColor, theme.readOnlyBackColor, true);
  }
}

std::string JoinChoices(const char* const* choices, int32_t count) {
  std::string list;
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) list += '\t';
    list += choices[i];
  }
  return list;
}

int32_t PanelNumberOfKey(const StatusBarStrip& strip, const std::string& key) {
  for (size_t i = 0; i < strip.panels.size(); ++i) {
    if (strip.panels[i].Key == key) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

void PasteFirstFieldOnly(DataGrid& table, bool& cancel) {
  std::string text = ClipboardText();
  text = text.substr(0, text.find_first_of("\r\n"));
  text = text.substr(0, text.find('\t'));
  SetClipboardText(text);
  const DataGridCell cell = table.Cell(table.CurCell().Row(), table.CurCell().Column());
  if (cell.HasList() || cell.HasButton()) cancel = true;
}

}  // namespace varnel
