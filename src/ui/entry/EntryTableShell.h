// What the entry tables and the need-calculate display do to the main
// window. The main window implements it; tests record the calls.
#pragma once

#include <cstdint>
#include <string>

namespace varnel {

class DataGrid;

class IEntryTableShell {
 public:
  virtual ~IEntryTableShell() = default;
  // The caption over the entry table ("Edit: Condition").
  virtual void SetEditCaption(const std::string& caption) = 0;
  // Shows edit toolbar button `kind` (6 to 11) pressed.
  virtual void PressEditButton(int32_t kind) = 0;
  // Enables the edit toolbar's "ShowAsCoefs" button.
  virtual void EnableShowAsCoefs() = 0;
  // The Calculate button's image ("NeedCalculate" or "Calculate").
  virtual void SetCalculateImage(const std::string& imageKey) = 0;
  virtual void EnableSensitivityButton(bool enabled) = 0;
  virtual void EnableSensitivityMenuItem(bool enabled) = 0;
  // The results table of the active mode window; nullptr when none is shown.
  virtual DataGrid* ActiveResultsTable() = 0;
  // Writes the active mode window's results table again (the resistance or
  // the propulsion results, by the window's kind).
  virtual void FillActiveResultsTable() = 0;
  // Refills the parameter table of the resistance mode window when it is visible.
  virtual void RefillResistanceParamsIfVisible() = 0;
};

}  // namespace varnel
