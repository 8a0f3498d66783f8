// Pastes into number cells: the fields of a paste read in one number
// convention (core/PastedNumbers.h); a paste that cannot be read so stores
// nothing, and the "Warning!" box names the field that stopped it (both
// fields where each reads in one convention but not in the other's).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varnel {

class DataGrid;

// What an empty field of a paste does: empties its cell (a table where an
// empty cell holds no value), or is refused as a field that is no number.
enum class EmptyPastedField { Empties, Refused };

// One number per field (none for an empty field); none at all, after the
// message naming the first field that stopped it, when a field is no number
// (an empty one too when `empty` refuses it) or too large: too large for a
// double, or for the cell it goes to when `fits` (field index, value) says so.
std::optional<std::vector<std::optional<double>>> NumbersOfPaste(
    std::span<const std::string> fields, const std::function<bool(size_t, double)>& fits = {},
    EmptyPastedField empty = EmptyPastedField::Empties);

// A cell a pasted block reaches, with the number of its field (none for an
// empty field).
struct PastedCell {
  int32_t row = 0;
  int32_t column = 0;
  std::optional<double> value;
};

// A pasted block (lines of tab-separated fields) into the cells right and
// down from (top, left), within `rows` rows and `columns` columns, read as
// NumbersOfPaste reads them; `fits` gets the cell's column and the value.
// Fields beyond the last column are dropped, but a block with more lines
// than the rows from `top` down (PastedLineCount) is refused whole: its
// lines would go nowhere. None, after the message, when refused.
std::optional<std::vector<PastedCell>> NumbersOfPastedBlock(
    const std::string& text, int32_t top, int32_t left, int32_t rows, int32_t columns,
    const std::function<bool(int32_t, double)>& fits = {}, EmptyPastedField empty = EmptyPastedField::Empties);

// The text a number cell's editor takes from one pasted field: the field as
// the user's convention writes it; none, after the message, when it is no
// number (an empty or blank field included) or too large.
std::optional<std::string> PastedNumberText(const std::string& field);

// A pasted field as the table's current cell takes it: in a number cell
// replaced by its PastedNumberText (false, after the message, when refused),
// in any other cell as it is.
bool TakePastedFieldForCurrentCell(DataGrid& table, std::string& field);

// Opens the current cell's editor for a paste that the table stores at
// once. In a number cell the pasted field takes the cell's whole text, as a
// paste into a closed cell does, even when the editor was open already; in
// a text cell it goes in at the caret of an open editor.
void BeginPasteEdit(DataGrid& table);

// A paste into the open editor of a number cell: the first field of the
// first line, as PastedNumberText gives it, replaces the selection. False,
// with the editor as it was, when the field was refused.
bool PasteNumberIntoEditor(DataGrid& table, const std::string& clipboard);

}  // namespace varnel
