// The Method Expert: rates every method of one catalogue for the vessel and
// lists them best first, for the user to choose from.
//
// MethodExpertWindow is the window without its widgets (the Qt window is
// prediction/qt/frmMethodExpert.h): the methods table, the parameters table
// of the current method's check, its note and the OK, Cancel and Help
// buttons. One window object serves one use, for one object set and mode.
//
// Use: make the window with the catalogue position in use, let one of the
// Evaluate... functions fill it, show it modally (ShowMethodExpert), then
// read MethodExpertResult(): 1 (OK) means MethodExpertMethodIndex() holds the
// chosen position, 2 (Cancel) that the caller keeps its method.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/modMVDataTable.h"
#include "prediction/modParameterCheck.h"

namespace varnel {

struct ProjectObjects;

inline constexpr int32_t kMethodExpertOK = 1;
inline constexpr int32_t kMethodExpertCancel = 2;

// The text colours of the ratings (0x00BBGGRR).
inline constexpr ColorRef kRatingBestColor = 0x00FF0000;  // 6, blue
inline constexpr ColorRef kRatingGoodColor = 0x00FF00FF;  // 5, magenta
inline constexpr ColorRef kRatingFairColor = 0x00000000;  // 4, black
inline constexpr ColorRef kRatingPoorColor = 0x000000FF;  // 3 and below, red
ColorRef RatingColor(int16_t rating);
// A method the program does not compute: grey, whatever its rating.
inline constexpr ColorRef kNotAvailableColor = 0x00808080;

// Where the window's parts go, twips from the top-left of its inner area.
struct MethodExpertRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
  int32_t bottom() const { return top + height; }
  int32_t right() const { return left + width; }
};
struct MethodExpertLayout {
  MethodExpertRect methods, legend, params, notes, padTop, strip, padBottom;
  int32_t innerWidth = 0;
  int32_t innerHeight = 0;
};

class MethodExpertWindow final : private DataGridEvents {
 public:
  // Design sizes, twips.
  static constexpr int32_t kSpacing = 120;
  static constexpr int32_t kInnerWidth = 10080;
  static constexpr int32_t kMethodsWidth = 4815;
  static constexpr int32_t kMethodsHeight = 2895;
  static constexpr int32_t kLegendHeight = 360;
  static constexpr int32_t kNotesHeight = 360;
  static constexpr int32_t kStripHeight = 390;
  static constexpr int32_t kPadTopHeight = 75;
  static constexpr int32_t kPadBottomHeight = 45;
  static constexpr int32_t kShadowOffset = 60;

  // Columns of the methods table.
  enum MethodColumn : int32_t {
    kColMethod = 0,
    kColSpeed = 1,
    kColHull = 2,
    kColDetails = 3,
    kColHelpId = 4,
    kColCheckId = 5,
    kColPosition = 6,
  };
  // Panels of the button strip, numbered from 1.
  enum Panel : int32_t { kPanelOK = 2, kPanelCancel = 4, kPanelHelp = 6 };

  static constexpr const char* kTitle = "Method Expert ranking";
  static constexpr const char* kDefaultNotes = "Watch for notes here...";
  static constexpr const char* kNotAvailableStatus = "N/A";
  static constexpr const char* kNotAvailableNotes = "Not available: this program does not compute this method.";

  // A window for the methods of `set` in `mode`; `presetIndex` is the
  // catalogue position in use, whose row the window selects when shown.
  MethodExpertWindow(ProjectObjects& set, int32_t mode, int16_t presetIndex);
  ~MethodExpertWindow() override;
  MethodExpertWindow(const MethodExpertWindow&) = delete;
  MethodExpertWindow& operator=(const MethodExpertWindow&) = delete;

  DataGrid dtbMethods;
  DataGrid dtbParams;
  StatusBarStrip staMenuBar;

  ProjectObjects& Set() const { return set_; }
  int32_t Mode() const { return mode_; }
  // 1 OK, 2 Cancel (the start value); the chosen catalogue position after
  // OK, else the caller's preset.
  int32_t MethodExpertResult() const { return result_; }
  int16_t MethodExpertMethodIndex() const { return methodIndex_; }

  // ---- Filled by the evaluations ----
  void SetMethodCount(int16_t Count);
  void SetMethodRow(int16_t Row, std::string_view label, std::string_view speedStatus,
                    std::string_view hullStatus, std::string_view detailsStatus, int32_t helpContextId,
                    int32_t methodCheckId, int16_t position);
  // The method of `Row` has no computation here: its details status and
  // colour say so, and so do its notes when it is the current row.
  void MarkMethodNotAvailable(int16_t Row);
  bool MethodNotAvailable(int32_t row) const;
  void SetParameterCount(int16_t Count);
  void SetParameterLabelOnly(int16_t Row, std::string_view Text);

  // ---- Life of the window ----
  // Runs once, at the first use: column widths, the current cell in column
  // 0, the theme's font and colours on both tables.
  void Load(const DataTableTheme& theme = CurrentDataTableTheme());
  bool Loaded() const { return loaded_; }
  // The window is shown: the preset method's row becomes current and is
  // checked; the current row is marked selected.
  void Activate();
  // A click on panel `number` of the strip, after its press animation.
  void PanelClick(int32_t number);
  // Help (the Help panel or F1): the help hook gets the current row's topic.
  void ShowHelp();
  // The window closes; a close other than OK or Cancel changes no result.
  void Unload();
  bool Unloaded() const { return unloaded_; }

  const std::string& NotesCaption() const { return notes_; }
  int32_t SelectedRow() const { return selectedRow_; }
  // The help topic of the current method (F1).
  int32_t HelpContextID() const { return helpContextId_; }

  // Called once the window has unloaded itself (OK, Cancel) or asks to be
  // closed (Escape in the methods table).
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  void SetCloseRequested(std::function<void()> requested) { closeRequested_ = std::move(requested); }
  // Called whenever the notes or the selected row have changed.
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  // The parts laid out for an inner width and a methods table width, the
  // height rule included.
  static MethodExpertLayout Layout(int32_t innerWidth = kInnerWidth, int32_t methodsWidth = kMethodsWidth);
  // The layout once the methods table's columns are sized to their texts:
  // the methods table widens to show all its columns and the window with
  // it, the parameters table keeping its width.
  MethodExpertLayout FittedLayout();

 private:
  void EnsureLoaded();
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;
  void RowChange();
  int32_t CellNumber(int32_t row, int32_t column);
  void Notify();

  ProjectObjects& set_;
  int32_t mode_;
  int32_t result_ = kMethodExpertCancel;
  int16_t methodIndex_;
  std::string notes_ = kDefaultNotes;
  int32_t selectedRow_ = -1;
  std::vector<bool> notAvailable_;
  int32_t helpContextId_ = 0;
  bool loaded_ = false;
  bool unloaded_ = false;
  std::function<void()> unloadRequested_;
  std::function<void()> closeRequested_;
  std::function<void()> changed_;
};

// What Help does with a topic. The default opens the program's help file
// when there is one (there is none: help is off and nothing happens).
using MethodExpertHelpHook = std::function<void(int32_t helpContextId)>;
void SetMethodExpertHelpHook(MethodExpertHelpHook hook);

// ---- The evaluations: each rates one catalogue into the window ----
void EvaluateHullMethods(MethodExpertWindow& window);
void EvaluateAppendageMethods(MethodExpertWindow& window);
void EvaluateWindMethods(MethodExpertWindow& window);
void EvaluateSeasMethods(MethodExpertWindow& window);
void EvaluateChannelMethods(MethodExpertWindow& window);
void EvaluateInteractionMethods(MethodExpertWindow& window);

// The estimate window's check of its current row (EstimateWindowServices::
// checkMethod) on `set`, in the mode `mode` answers when a row is checked:
// the rows of the check without judging the parameters or the notes.
std::function<std::string(int32_t methodCheckId, DataGrid& parameters)> MakeEstimateMethodCheck(
    ProjectObjects& set, std::function<int32_t()> mode);

}  // namespace varnel
