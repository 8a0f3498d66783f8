// Cell routines the small settings windows share (task edit, task list,
// options, custom graph options): captions, group rows and value cells in
// the interface theme, with the lock flag set together with the colours, and
// the paste rule that keeps only the clipboard's first field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"

namespace varnel {

// The indent every field caption carries.
inline constexpr std::string_view kCaptionIndent = "  ";

// Every cell in the interface font, not bold; grid lines in the theme's line
// colour, the table in `backColor`.
void SetDialogTableAppearance(DataGrid& table, ColorRef backColor);
// No scroll bars, the columns shared out over the table's width and its
// height fitted to its rows.
void FitDialogTable(DataGrid& table, bool uniformRows);
// A caption cell: indented text, the window's text colour (`outOfUse`: the
// read-only text colour) on the table's back colour; locked.
void WriteCaptionCell(DataGrid& table, int32_t row, std::string_view caption, bool outOfUse = false);
// A group row: bold caption without indent, every cell in the heading back
// colour; locked.
void WriteGroupRow(DataGrid& table, int32_t row, std::string_view caption);
// A value cell: text, choice list ("" plain, "..." button, else tab-joined
// choices) and style (0 editable; 1 and 2 read-only, locked).
void WriteValueCell(DataGrid& table, int32_t row, int32_t column, std::string_view text,
                    std::string_view choiceList, int32_t styleCode);
// The choices joined by tabs, as a cell's list.
std::string JoinChoices(const char* const* choices, int32_t count);

// The number of the strip's panel whose key is `key` (1 for the leftmost);
// 0 when none has it.
int32_t PanelNumberOfKey(const StatusBarStrip& strip, const std::string& key);

// The paste notification of these windows: the clipboard keeps only the text
// before the first line break and the first tab; a paste into a cell with a
// drop-down list or a "..." button is cancelled (no such cell of these
// windows stores a text).
void PasteFirstFieldOnly(DataGrid& table, bool& cancel);

}  // namespace varnel
