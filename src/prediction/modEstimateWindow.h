// The estimate window without its widgets: the methods table (one row per
// published method with its estimate), the parameters table and notes of
// the selected method's range check, and the strip of "A/B", OK, Cancel and
// Help buttons. An estimate routine fills the rows; the Qt window
// (prediction/qt/frmEstimate.h) shows them; tests drive the same members.
//
// Use: make a window, Load it, let an estimate routine fill it, show it
// modally, then read EstimateDialogResult() and, when it is 1 (OK),
// EstimateDialogValue(). Load sets the result to 2 (Cancel) and any close
// but OK leaves it there, so no OK of an earlier dialog is read by mistake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/modMVDataTable.h"

namespace varnel {

// What the window needs of the rest of the program. Each member may be
// empty; the program installs them at start-up.
struct EstimateWindowServices {
  // Empties the error stacks of the project's data objects (the window does
  // this when it loads, so that the checks below start clean).
  std::function<void()> clearAllErrorStacks;
  // The range-of-validity check of the method with this check ID (-1: a
  // method without one) for the vessel: writes one row per checked
  // parameter into the four-column table and returns the check's note ("" for none).
  std::function<std::string(int32_t methodCheckId, DataGrid& parameters)> checkMethod;
  // The window's "A/B" button has just changed ShowAsCoefs(): the main
  // window's toolbar button and the active entry table follow it.
  std::function<void()> showAsCoefsToggled;
};
void SetEstimateWindowServices(EstimateWindowServices services);
const EstimateWindowServices& CurrentEstimateWindowServices();

class EstimateWindow final : private DataGridEvents {
 public:
  // Design sizes and positions, twips.
  static constexpr int32_t kSpacing = 120;
  static constexpr int32_t kClientWidth = 7485;
  static constexpr int32_t kMethodsWidth = 3450;
  static constexpr int32_t kTablesHeight = 3195;
  static constexpr int32_t kNotesHeight = 360;
  static constexpr int32_t kNotesLabelInset = 60;
  static constexpr int32_t kStripHeight = 390;
  static constexpr int32_t kPadTopHeight = 75;
  static constexpr int32_t kPadBottomHeight = 45;

  // Columns of the methods table.
  enum MethodColumn : int32_t {
    kColLabel = 0,
    kColShown = 1,
    kColHelpId = 2,
    kColCheckId = 3,
    kColCoefText = 4,
    kColDimText = 5,
  };
  // Panels of the button strip, numbered from 1.
  enum Panel : int32_t { kPanelShowAsCoefs = 2, kPanelOK = 4, kPanelCancel = 6, kPanelHelp = 8 };

  static constexpr const char* kDefaultNotes = "Watch for notes here...";

  EstimateWindow();
  ~EstimateWindow() override;
  EstimateWindow(const EstimateWindow&) = delete;
  EstimateWindow& operator=(const EstimateWindow&) = delete;

  DataGrid dtbMethods;
  DataGrid dtbParams;
  StatusBarStrip stbEstimate;
  const std::string& NotesCaption() const { return notes_; }

  // ---- Filled by the estimate routines ----
  void SetMethodCount(int16_t count);
  // A computed method. An empty dimensional text means the value has one
  // form only: the coefficient text serves for both and "A/B" is disabled.
  void SetMethodRow(int16_t row, std::string_view label, std::string_view coefText,
                    std::string_view dimText, int32_t helpContextId, int32_t methodCheckId);
  // A method that is listed but gives no value: it shows its label and no
  // value, and OK does not take it. Selected, its note says why (by default
  // that it could not be computed), in place of the note of its check.
  void SetMethodRowNotComputed(int16_t row, std::string_view label, int32_t helpContextId,
                               int32_t methodCheckId, std::string_view note = {});
  bool MethodComputed(int16_t row) const;

  // ---- Life of the window ----
  // Clears the data objects' error stacks, sets the result to Cancel, gives
  // the tables the interface font and colours and shows ShowAsCoefs() on "A/B".
  void Load(const DataTableTheme& theme = CurrentDataTableTheme());
  // The window is shown: the first row that offers a value is selected
  // (row 0 when none does), the values take the form ShowAsCoefs() asks for
  // and the parameters and notes describe that row.
  void Activate();
  // A click on panel `number` (1 to 8) of the strip, after its press animation.
  void PanelClick(int32_t number);
  // The window closes. Unless OK closed it, the result is Cancel.
  void Unload();
  bool Unloaded() const { return unloaded_; }
  // Called once the window has unloaded itself (after OK or Cancel).
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  // Called whenever the notes or the strip's panels have changed.
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  // Column 1 of every row from column 4 (coefficients) or 5 (dimensional).
  void FillEstimateMethodsTable();

  // The window's inner height with its parts laid out as designed, and
  // where the parts go.
  static int32_t ClientHeight();
  static int32_t ParamsLeft() { return kSpacing + kMethodsWidth + kSpacing; }
  static int32_t NotesTop() { return kSpacing + kTablesHeight + kSpacing; }
  static int32_t StripTop() { return NotesTop() + kNotesHeight + kSpacing + kPadTopHeight; }

 private:
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;
  void RowChange();
  void SetupEstimateTables(const DataTableTheme& theme);
  void CloseWith(int32_t result);

  std::string notes_ = kDefaultNotes;
  std::vector<bool> computed_;
  std::vector<std::string> notComputedNotes_;
  bool unloaded_ = false;
  std::function<void()> unloadRequested_;
  std::function<void()> changed_;
};

}  // namespace varnel
