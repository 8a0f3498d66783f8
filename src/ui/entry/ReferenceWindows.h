// The vertical and angle reference windows without their widgets. The
// vertical window turns a point's height above the baseline at a position
// forward of the transom into its height below the waterline; the angle
// window turns an angle to the baseline into the angle to the waterline.
// Both show and let the user edit the hull's waterline reference point.
//
// Use: make a window, Load it, hand it its data through a set-up procedure
// of prediction/modMVReferenceSetup.h, show it modally (Activate first),
// then read EstimateDialogResult(): only OK gives 1; Cancel and the close
// box leave it at 2.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/modMVDataTable.h"
#include "prediction/modMVReferenceSetup.h"

namespace varnel {

class clsMVHull;

// What the two windows share: the table and its edit rules, the button
// strip, the hull and the caption.
class ReferenceWindowBase : protected DataGridEvents {
 public:
  static constexpr int32_t kClientWidth = 4995;
  static constexpr int32_t kSpacing = 120;
  static constexpr int32_t kPadTopHeight = 75;
  static constexpr int32_t kPadBottomHeight = 45;
  // Panels of the button strip, numbered from 1.
  enum Panel : int32_t { kPanelOK = 2, kPanelCancel = 4, kPanelHelp = 6 };
  enum Row : int32_t { kRowReferenceHeading = 0, kRowRefPosition = 1, kRowRefHeight = 2, kRowRefTrim = 3,
                       kRowConversionHeading = 4, kRowSource = 5, kRowResult = 6 };

  ~ReferenceWindowBase() override;
  ReferenceWindowBase(const ReferenceWindowBase&) = delete;
  ReferenceWindowBase& operator=(const ReferenceWindowBase&) = delete;

  DataGrid dtbEntryTable;
  StatusBarStrip stbSettings;  // "Spacer1", "OK", "Spacer2", "Cancel", "Spacer3", "Help"

  const std::string& Caption() const { return caption_; }
  int32_t HelpContextID() const { return helpContextId_; }
  // The window's inner height with the table sized to its rows.
  int32_t ClientHeight() const;

  // The theme on the table, its rows, an empty hull and the result Cancel.
  void Load(const DataTableTheme& theme = CurrentDataTableTheme());
  // The caption, the table filled, row 1 of the value column current.
  void Activate();
  // A click on panel `number` (1 to 6): a pending edit ends first; OK
  // stores the waterline reference as its cells show it and gives 1,
  // Cancel gives 2, both close the window; Help does nothing.
  void PanelClick(int32_t number);
  // The window was closed by its close box or after a button.
  void Unload() { unloaded_ = true; }
  bool Unloaded() const { return unloaded_; }
  // Called when a button has closed the window.
  void SetCloseRequested(std::function<void()> requested) { closeRequested_ = std::move(requested); }

  // The table's rows, headings and values.
  void FillTable();

 protected:
  ReferenceWindowBase(int32_t rows, int32_t helpContextId, std::string estimateWord, std::string referenceWord);

  std::shared_ptr<clsMVHull> hull_;
  std::string itemText_;

  void SetItemText(const std::string& item);
  // The value rows in the window's order.
  virtual void RefreshRows() = 0;
  // Stores an accepted value of `row` (rows 1 to 3 are done by the base).
  virtual void StoreEdit(int32_t row, double value) = 0;
  // The result from the source value after any edit.
  virtual void Recalculate() = 0;
  virtual std::string FillLocation() const = 0;
  virtual std::string EndEditLocation() const = 0;
  // The waterline reference rows 1 to 3.
  void SetReferencePointRow(int32_t row);
  void WriteRow(int32_t row, const std::string& label, const std::string& value, const std::string& unit,
                int32_t styleCode);

  // Grid notifications.
  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  void CellChange(DataGrid& grid, int32_t row, int32_t column) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;
  bool NumberCell(DataGrid& grid, int32_t row, int32_t column) override;
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void LostFocus(DataGrid& grid) override;
  void Paste(DataGrid& grid, bool& cancel) override;
  void AfterPaste(DataGrid& grid) override;

 private:
  int32_t rows_;
  int32_t helpContextId_;
  std::string estimateWord_;
  std::string referenceWord_;
  std::string caption_;
  bool unloaded_ = false;
  std::function<void()> closeRequested_;
};

class VerticalReferenceWindow final : public ReferenceWindowBase, public IVerticalReferenceWindow {
 public:
  static constexpr int32_t kRowPosition = 7;
  VerticalReferenceWindow();

  void SetSourceData(std::shared_ptr<clsMVHull> hull, double heightBelowWL, double positionFwdTr,
                     const std::string& caption) override;
  double GetCalculatedHeightBelowWL() override;
  std::shared_ptr<clsMVHull> Hull() const override { return hull_; }

  double HeightAboveBL() const { return heightAboveBL_; }
  double HeightBelowWL() const { return heightBelowWL_; }

  // The waterline at x lies Z_R - (x - X_R) tan(trim) above the baseline.
  double CalcHeightBelowWLFromSource(double heightAboveBL, double positionFwdTr) const;
  double CalcSourceHeightFromBelowWL(double heightBelowWL, double positionFwdTr) const;

 private:
  void RefreshRows() override;
  void StoreEdit(int32_t row, double value) override;
  void Recalculate() override;
  std::string FillLocation() const override { return "filling vertical estimate entry table"; }
  std::string EndEditLocation() const override { return "processing vertical estimate table end edit"; }

  double heightAboveBL_ = 0;
  double heightBelowWL_ = 0;
  double positionFwdTr_ = 0;
};

class AngleReferenceWindow final : public ReferenceWindowBase, public IAngleReferenceWindow {
 public:
  AngleReferenceWindow();

  void SetSourceData(std::shared_ptr<clsMVHull> hull, double angleToWLDeg, const std::string& caption) override;
  double GetCalculatedShaftAngleToWL() override;
  std::shared_ptr<clsMVHull> Hull() const override { return hull_; }

  double AngleToBL() const { return angleToBL_; }
  double AngleToWL() const { return angleToWL_; }
  double CalcAngleToWLFromSource(double angleToBL) const;
  double CalcSourceAngleFromWL(double angleToWL) const;

 private:
  void RefreshRows() override;
  void StoreEdit(int32_t row, double value) override;
  void Recalculate() override;
  std::string FillLocation() const override { return "filling shaft angle estimate entry table"; }
  std::string EndEditLocation() const override { return "processing shaft angle estimate table end edit"; }

  double angleToBL_ = 0;
  double angleToWL_ = 0;
};

}  // namespace varnel
