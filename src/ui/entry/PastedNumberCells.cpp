#include "ui/entry/PastedNumberCells.h"

#include <algorithm>
#include <utility>

#include "core/PastedNumbers.h"
#include "core/UserMessages.h"
#include "platform/DataGrid.h"
#include "platform/DataGridText.h"

namespace varnel {

namespace {

void RefusePaste(const std::string& field, bool outOfRange) {
  ShowWarningMessage(WarningKind::DataError, "Nothing was pasted.",
                     "Pasted value [" + field + (outOfRange ? "] exceeds allowable range." : "] is not a number."));
}

void RefuseMixedPaste(const std::string& first, const std::string& second) {
  ShowWarningMessage(WarningKind::DataError, "Nothing was pasted.",
                     "Pasted values [" + first + "] and [" + second + "] are not written in one number convention.");
}

std::string Counted(size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

void RefuseLongPaste(size_t lines, int32_t room) {
  ShowWarningMessage(WarningKind::DataError, "Nothing was pasted.",
                     "The pasted block holds " + Counted(lines, "line") + "; the table has room for " +
                         Counted(size_t(std::max(room, 0)), "row") + " from the current cell down.");
}

}  // namespace

std::optional<std::vector<std::optional<double>>> NumbersOfPaste(std::span<const std::string> fields,
                                                                 const std::function<bool(size_t, double)>& fits,
                                                                 EmptyPastedField empty) {
  PastedNumbers read = ReadPastedNumbers(fields);
  if (read.refusal == PastedNumbers::Refusal::MixedConventions) {
    const size_t first = std::min(read.refusedField, read.otherField);
    RefuseMixedPaste(fields[first], fields[std::max(read.refusedField, read.otherField)]);
    return std::nullopt;
  }
  if (read.refusal != PastedNumbers::Refusal::None) {
    RefusePaste(fields[read.refusedField], read.refusal == PastedNumbers::Refusal::OutOfRange);
    return std::nullopt;
  }
  for (size_t i = 0; i < read.values.size(); ++i) {
    if (!read.values[i] && empty == EmptyPastedField::Refused) {
      RefusePaste(fields[i], false);
      return std::nullopt;
    }
    if (read.values[i] && fits && !fits(i, *read.values[i])) {
      RefusePaste(fields[i], true);
      return std::nullopt;
    }
  }
  return std::move(read.values);
}

std::optional<std::vector<PastedCell>> NumbersOfPastedBlock(const std::string& text, int32_t top, int32_t left,
                                                             int32_t rows, int32_t columns,
                                                             const std::function<bool(int32_t, double)>& fits,
                                                             EmptyPastedField empty) {
  const std::vector<std::vector<std::string>> block = SplitPastedBlock(text);
  const size_t lines = PastedLineCount(block);
  if (int64_t(lines) > int64_t(rows) - top) {
    RefuseLongPaste(lines, rows - top);
    return std::nullopt;
  }
  std::vector<std::string> fields;
  std::vector<PastedCell> cells;
  for (size_t i = 0; i < block.size() && top + int32_t(i) < rows; ++i)
    for (size_t j = 0; j < block[i].size() && left + int32_t(j) < columns; ++j) {
      fields.push_back(block[i][j]);
      cells.push_back({top + int32_t(i), left + int32_t(j), std::nullopt});
    }
  const auto values = NumbersOfPaste(
      fields, [&](size_t i, double value) { return !fits || fits(cells[i].column, value); }, empty);
  if (!values) return std::nullopt;
  for (size_t i = 0; i < cells.size(); ++i) cells[i].value = (*values)[i];
  return cells;
}

std::optional<std::string> PastedNumberText(const std::string& field) {
  // An empty field holds no number: pasted alone, it would be read as 0.
  const std::optional<std::vector<std::optional<double>>> values =
      NumbersOfPaste(std::span(&field, 1), {}, EmptyPastedField::Refused);
  if (!values) return std::nullopt;
  return PastedFieldInUserConvention(field, *values->front());
}

bool TakePastedFieldForCurrentCell(DataGrid& table, std::string& field) {
  if (!table.CurCell().NumberCell()) return true;
  std::optional<std::string> number = PastedNumberText(field);
  if (!number) return false;
  field = std::move(*number);
  return true;
}

void BeginPasteEdit(DataGrid& table) {
  DataGridCurrentCell cell = table.CurCell();
  const bool open = cell.Editing();
  cell.BeginEdit();  // a closed cell's editor opens with its whole text selected
  if (!open || !cell.Editing() || !cell.NumberCell()) return;
  cell.LetSelStart(0);
  cell.LetSelLength(CharCount(cell.EditValue()));
}

bool PasteNumberIntoEditor(DataGrid& table, const std::string& clipboard) {
  const std::vector<std::vector<std::string>> block = SplitPastedBlock(clipboard);
  const std::optional<std::string> text = PastedNumberText(block.empty() ? std::string() : block.front().front());
  if (!text) return false;
  DataGridCurrentCell cell = table.CurCell();
  const std::string edit = cell.EditValue();
  const int32_t start = cell.SelStart();
  const int32_t end = start + cell.SelLength();
  cell.LetEditValue(CharLeft(edit, start) + *text + CharMid(edit, end, CharCount(edit)));
  cell.LetSelStart(start + CharCount(*text));
  return true;
}

}  // namespace varnel
