// The "Units and formatting" window's logic on the grid model: a working
// copy of the project's units, the units table (one row per quantity: its
// caption, a list of units and a list of number formats), the "SI" and
// "Imperial" presets and OK / Cancel. frmMVUnits shows it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dataobjects/clsMVUnits.h"
#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "ui/entry/UnitsTableRows.h"

namespace varnel {

// The two presets of the button strip.
enum class UnitsPreset { SI, Imperial };
void ApplyUnitsPreset(clsMVUnits& units, UnitsPreset preset);

class UnitsEditor final : private DataGridEvents {
 public:
  static constexpr int32_t kInnerWidth = 4605;
  static constexpr int32_t kPadHeight = 75;
  static constexpr int32_t kStripHeight = 390;

  // Loads the window: a fresh working copy, the table's font and height.
  UnitsEditor();
  ~UnitsEditor() override;
  UnitsEditor(const UnitsEditor&) = delete;
  UnitsEditor& operator=(const UnitsEditor&) = delete;

  DataGrid dtbNewUnits{"dtbNewUnits", kUnitsTableRows, 3};
  StatusBarStrip stbUnits;

  // Keeps `units` as the object OK writes to, sets its UnitsFormReturn to 2
  // and copies its indices and formats into the working copy.
  void SetLinkedClass(std::shared_ptr<clsMVUnits> units);
  // Row r is greyed (and cannot become current) unless enabled[r].
  void EnableTableRows(const std::array<bool, kUnitsTableRows>& enabled);
  // The window's activation: colours, lists and texts of every row.
  void Activate();
  // A click on panel `number` (1 for the leftmost).
  void PanelClick(int32_t number);
  // The panel whose key is `key`; 0 when none.
  int32_t PanelNumber(const std::string& key) const;

  const clsMVUnits& WorkingUnits() const { return *working_; }
  const std::vector<std::string>& GeneralFormats() const { return generalFormats_; }
  const std::vector<std::string>& ViscosityFormats() const { return viscosityFormats_; }

  bool Unloaded() const { return unloaded_; }
  // Closing without OK or Cancel (the title bar): the result stays.
  void Unload();
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  int32_t ClientHeight() const;

 private:
  void FillUnitsTable();
  void StoreUnitSelections();
  void ListSelect(DataGrid& grid, int32_t index, const std::string& choice, bool& cancel) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;
  void Click(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void DoubleClick(DataGrid& grid, const GridClick& click, bool& cancel) override;
  // Every cell that takes input holds a list, whose choice is what is
  // stored: a pasted text would store nothing, so no paste is taken.
  void Paste(DataGrid&, bool& cancel) override { cancel = true; }
  void SetTableAppearance();

  std::shared_ptr<clsMVUnits> working_;
  std::shared_ptr<clsMVUnits> linked_;
  std::vector<std::string> generalFormats_;
  std::vector<std::string> viscosityFormats_;
  bool unloaded_ = false;
  std::function<void()> unloadRequested_;
};

}  // namespace varnel
