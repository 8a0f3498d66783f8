// The propulsor entry table (entry kind 11): the propulsor, the engine and
// gearing and the propeller options on 32 fixed rows under the groups
// "Propulsor" (row 0), "Engine/gear" (row 12) and "Propeller options" (row
// 19). Rows that do not apply to the propulsor type or series are dimmed
// (style 1) or shown read-only (style 2) in place, never removed. List
// choices are never refused: a conflicting choice is corrected or answered
// with a warning. Rows 6 and 13 open the definition of their data set (KT-KQ
// points, a waterjet file, the engine editor) after a choice of item 1.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

class clsMVEngine;
class clsMVHull;
class clsMVPropulsion;
struct ProjectSet;

// The project propeller takes the reference propeller's blade count when
// that propeller holds KT-KQ points and a count above 0.
void TakeReferenceBladeCount(ProjectSet& set);

// Warns ("Warning!" box) when the propulsor type does not suit the
// condition's propulsor type; changes nothing.
void WarnPropulsorTypeMismatch(const clsMVPropulsion& propulsion, const clsMVHull& hull);

class PropulsorEntryTable final : public IEntryTableModule {
 public:
  static constexpr int32_t kRowCount = 32;
  static constexpr int32_t kLastRow = 31;
  static constexpr const char* kFillLocation = "filling Propulsor entry table";
  static constexpr const char* kEndEditLocation = "processing Propulsor table end edit";
  static constexpr const char* kListLocation = "processing Propulsor table list selection";
  static constexpr const char* kCellButtonLocation = "processing Propulsor table cell button";

  enum Row : int32_t {
    kRowPropulsorGroup = 0, kRowPropulsorCount = 1, kRowPropulsorType = 2, kRowPropellerType = 3, kRowSeries = 4,
    kRowSizing = 5, kRowDataSet = 6, kRowBladeCount = 7, kRowAreaRatio = 8, kRowDiameter = 9,
    kRowPitch = 10, kRowHubImmersion = 11, kRowEngineGroup = 12, kRowEngine = 13, kRowRatedRPM = 14,
    kRowRatedPower = 15, kRowGearEfficiency = 16, kRowGearRatio = 17, kRowShaftEfficiency = 18,
    kRowOptionsGroup = 19, kRowOblique = 20, kRowShaftAngle = 21, kRowRiseOfRun = 22, kRowCup = 23,
    kRowCorrections = 24, kRowScaleCorrection = 25, kRowKTMultiplier = 26, kRowKQMultiplier = 27,
    kRowThickness = 28, kRowRoughness = 29, kRowCavBreakdown = 30, kRowNozzle = 31,
  };

  explicit PropulsorEntryTable(EntryTableDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  // FillPropulsorEntryTable: the whole table while the entry kind is 11.
  void Fill(DataGrid& table) override;
  void RefreshRows(DataGrid& table) override { RefreshPropulsorRows(table); }
  void EndEdit(DataGrid& table, bool& status) override;
  void ListSelection(DataGrid& table, int16_t index, bool& cancel) override;
  void CellButton(DataGrid& table, int32_t row) override;
  void CellChange(DataGrid& table, int32_t row, int32_t column) override;
  void KeyPress(DataGrid& table, int16_t& key) override;
  bool NumberRow(int32_t row) const override;

  // Every data row and the note of row 0, in the table's fixed order (row
  // 25 before row 24); an error goes to the caller's handler.
  void RefreshPropulsorRows(DataGrid& table);
  static void ClearPropulsorCellPictures(DataGrid& table);
  static void SetPropulsorRowStyle(DataGrid& table, int32_t row, int32_t style);

  // The row writers, each for its own rows only.
  void FillPropulsorSelectionRow(DataGrid& table, int32_t row);
  void FillPropulsorButtonRow(DataGrid& table, int32_t row);
  void FillPropulsorTypedRow(DataGrid& table, int32_t row);
  void FillPropulsorDemiHullNote(DataGrid& table, int32_t row);

 private:
  // The list-selection handlers of the single rows.
  void SelectBladeCount(DataGrid& table, int16_t index);
  void SelectSeries(int16_t index);
  void RelayoutPropulsionWindow(bool refillParams);
  // The reactions after a choice in rows 13 and 6.
  void EditEngine(DataGrid& table);
  // The engine editor's copy after OK, in the editor's units: it becomes the
  // project's engine when all its values convert into the project's units.
  void TakeEditedEngine(const std::shared_ptr<clsMVEngine>& edited);
  void DefineDataSet(DataGrid& table);
  void ImportWaterjetFile(DataGrid& table);
  void EditKTKQData(DataGrid& table);
  // The preset list and reference window of a button row.
  void ShowPresets(DataGrid& table, int32_t row);
  void ShowReferenceWindow(DataGrid& table, int32_t row);

  EntryTableDispatcher& dispatcher_;
  // The row whose choice waits for its cell-change reaction (-1: none), and
  // the texts rows 6 and 13 showed before the choice: when the choice does
  // not change the text the grid raises no cell change, so the list
  // selection runs the reaction itself.
  int32_t pendingReaction_ = -1;
  std::string shownDataSet_;
  std::string shownEngine_;
};

}  // namespace varnel
