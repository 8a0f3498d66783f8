// The estimate window's behaviour without a screen: what it returns, when
// the coefficient toggle works, and the range check of the selected method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/modMVControlsStatusBar.h"
#include "prediction/modEstimate.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;

// Installs recording services and a quiet press animation; restores the
// program-wide settings after.
struct EstimateWindowTest : ::testing::Test {
  test::ScopedTestServices services;
  std::vector<int32_t> checkedIds;
  std::vector<std::string> pressed;
  int toggles = 0;
  int clears = 0;
  EstimateWindow window;

  void SetUp() override {
    LetShowAsCoefs(false);
    LetEstimateDialogValue(0);
    SetPanelPause([this](const StatusBarPanel& panel, int32_t) { pressed.push_back(panel.Key); });
    EstimateWindowServices s;
    s.clearAllErrorStacks = [this] { ++clears; };
    s.checkMethod = [this](int32_t id, DataGrid& params) {
      checkedIds.push_back(id);
      params.LetRowCount(1);
      params.Cell(0, 0).LetText("L/B");
      return id == -1 ? std::string() : "note " + std::to_string(id);
    };
    s.showAsCoefsToggled = [this] { ++toggles; };
    SetEstimateWindowServices(s);
  }
  void TearDown() override {
    SetEstimateWindowServices({});
    SetPanelPause(nullptr);
    LetShowAsCoefs(false);
  }

  // Three methods with both forms: CS coefficients and areas.
  void FillBothForms() {
    window.Load();
    window.SetMethodCount(3);
    window.SetMethodRow(0, "Denny", "2.500", "2500.0", 1272, -1);
    window.SetMethodRow(1, "Swift", "2.700", "2700.0", 1283, 22);
    window.SetMethodRow(2, "MARAD", "2.600", "2600.0", 1281, 16);
  }
  std::string Shown(int row) { return window.dtbMethods.Cell(row, EstimateWindow::kColShown).Text(); }
};

TEST_F(EstimateWindowTest, OpeningDescribesTheFirstMethod) {
  window.Load();
  window.SetMethodCount(2);
  window.SetMethodRow(0, "Kostov", "1.180", "", 1220, 3);
  window.SetMethodRow(1, "Granville", "1.190", "", 1274, -1);
  EXPECT_EQ(clears, 1);
  window.Activate();
  EXPECT_EQ(window.dtbMethods.CurCell().Row(), 0);
  EXPECT_EQ(window.dtbMethods.CurCell().Column(), 0);
  EXPECT_EQ(checkedIds, (std::vector<int32_t>{3}));
  EXPECT_EQ(window.dtbParams.Cell(0, 0).Text(), "L/B");
  EXPECT_EQ(window.NotesCaption(), "note 3");
  window.dtbMethods.CurCell().LetRow(1);  // a method without a note
  EXPECT_EQ(checkedIds, (std::vector<int32_t>{3, -1}));
  EXPECT_EQ(window.NotesCaption(), "Watch for notes here...");
}

// Rows without a value are passed over on opening; selected, such a row
// shows its method's check and, in the notes, why it has no value.
TEST_F(EstimateWindowTest, OpeningSelectsTheFirstMethodWithAValue) {
  window.Load();
  window.SetMethodCount(3);
  window.SetMethodRowNotComputed(0, "Holtrop [ITTC57]", 1151, 0, "Not computed: missing Displacement.");
  window.SetMethodRow(1, "Kostov", "1.180", "", 1220, 3);
  window.SetMethodRowNotComputed(2, "Granville", 1274, -1, "Not computed: missing Displacement.");
  window.Activate();
  EXPECT_EQ(window.dtbMethods.CurCell().Row(), 1);
  EXPECT_EQ(checkedIds, (std::vector<int32_t>{3}));
  EXPECT_EQ(window.NotesCaption(), "note 3");
  window.dtbMethods.CurCell().LetRow(0);
  EXPECT_EQ(checkedIds, (std::vector<int32_t>{3, 0}));
  EXPECT_EQ(window.dtbParams.Cell(0, 0).Text(), "L/B");
  EXPECT_EQ(window.NotesCaption(), "Not computed: missing Displacement.");

  // No row with a value: row 0, with its note.
  EstimateWindow none;
  none.Load();
  none.SetMethodCount(2);
  none.SetMethodRowNotComputed(0, "Denny", 1272, -1, "Not computed: missing Displacement.");
  none.SetMethodRowNotComputed(1, "Swift", 1283, 22, "Not computed: missing Max molded draft.");
  none.Activate();
  EXPECT_EQ(none.dtbMethods.CurCell().Row(), 0);
  EXPECT_EQ(none.NotesCaption(), "Not computed: missing Displacement.");
  none.PanelClick(EstimateWindow::kPanelOK);
  EXPECT_FALSE(none.Unloaded());
}

TEST_F(EstimateWindowTest, OkReturnsTheValueInTheFormShown) {
  for (const bool coefs : {true, false}) {
    EstimateWindow w;
    LetShowAsCoefs(coefs);
    w.Load();
    w.SetMethodCount(2);
    w.SetMethodRow(0, "Denny", "2.500", "2500.0", 1272, -1);
    w.SetMethodRow(1, "Swift", "2.700", "2700.0", 1283, 22);
    w.Activate();
    w.dtbMethods.CurCell().LetRow(1);
    w.PanelClick(EstimateWindow::kPanelOK);
    EXPECT_TRUE(w.Unloaded());
    EXPECT_EQ(EstimateDialogResult(), kEstimateOK);
    EXPECT_EQ(EstimateDialogValue(), coefs ? 2.7 : 2700.0) << "coefficients " << coefs;
  }
}

TEST_F(EstimateWindowTest, EveryOpeningStartsAsCancel) {
  LetEstimateDialogResult(kEstimateOK);  // left by an earlier dialog
  FillBothForms();
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
  window.Activate();
  window.Unload();  // closed by the window's frame
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
}

TEST_F(EstimateWindowTest, CancelKeepsTheLastValue) {
  LetEstimateDialogValue(42);
  FillBothForms();
  window.Activate();
  window.PanelClick(EstimateWindow::kPanelCancel);
  EXPECT_TRUE(window.Unloaded());
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
  EXPECT_EQ(EstimateDialogValue(), 42);
}

TEST_F(EstimateWindowTest, EnterAndEscapeActAsTheButtons) {
  struct Case {
    int16_t key;
    const char* panel;
    int32_t result;
  };
  for (const Case& c : {Case{kEnter, "OK", kEstimateOK}, Case{kEscape, "Cancel", kEstimateCancel}}) {
    EstimateWindow w;
    LetEstimateDialogValue(-1);
    w.Load();
    w.SetMethodCount(1);
    w.SetMethodRow(0, "Basic", "0.000400", "", 1261, -1);
    w.Activate();
    pressed.clear();
    w.dtbMethods.UserKeyPress(c.key);
    EXPECT_EQ(pressed, (std::vector<std::string>{c.panel}));
    EXPECT_TRUE(w.Unloaded());
    EXPECT_EQ(EstimateDialogResult(), c.result);
    EXPECT_EQ(EstimateDialogValue(), c.key == kEnter ? 0.0004 : -1.0);
  }
}

TEST_F(EstimateWindowTest, ToggleSwitchesTheFormAndOutlivesCancel) {
  FillBothForms();
  window.Activate();
  EXPECT_EQ(Shown(0), "2500.0");
  window.PanelClick(EstimateWindow::kPanelShowAsCoefs);
  EXPECT_TRUE(ShowAsCoefs());
  EXPECT_EQ(toggles, 1);
  EXPECT_EQ(window.stbEstimate.Panel(EstimateWindow::kPanelShowAsCoefs).Bevel, kBevelInset);
  EXPECT_EQ(Shown(0), "2.500");
  EXPECT_EQ(Shown(2), "2.600");
  window.PanelClick(EstimateWindow::kPanelCancel);
  EXPECT_TRUE(ShowAsCoefs());
}

TEST_F(EstimateWindowTest, OneRowWithOneFormDisablesTheToggle) {
  LetShowAsCoefs(true);
  window.Load();
  EXPECT_EQ(window.stbEstimate.Panel(EstimateWindow::kPanelShowAsCoefs).Bevel, kBevelInset);
  window.SetMethodCount(2);
  window.SetMethodRow(0, "Series 60", "0.696", "1113.600", 1291, 20);
  window.SetMethodRow(1, "Holtrop (1982)", "12.50", "", 1151, 0);
  window.Activate();
  EXPECT_FALSE(window.stbEstimate.Panel(EstimateWindow::kPanelShowAsCoefs).Enabled);
  window.PanelClick(EstimateWindow::kPanelShowAsCoefs);
  EXPECT_TRUE(ShowAsCoefs());
  EXPECT_EQ(toggles, 0);
  EXPECT_EQ(Shown(1), "12.50");
  LetShowAsCoefs(false);
  window.FillEstimateMethodsTable();
  EXPECT_EQ(Shown(1), "12.50");
}

TEST_F(EstimateWindowTest, AClickInTheValueColumnSelectsTheRow) {
  FillBothForms();
  window.Activate();
  checkedIds.clear();
  window.dtbMethods.CurCell().LetColumn(EstimateWindow::kColShown);
  EXPECT_EQ(window.dtbMethods.CurCell().Column(), 0);
  EXPECT_TRUE(checkedIds.empty());  // same row: no new check
  window.dtbMethods.CurCell().LetRow(2);
  EXPECT_EQ(window.dtbMethods.CurCell().Row(), 2);
  EXPECT_EQ(checkedIds, (std::vector<int32_t>{16}));
  EXPECT_EQ(window.NotesCaption(), "note 16");
  window.dtbMethods.UserKeyPress('7');  // never edited
  EXPECT_FALSE(window.dtbMethods.CurCell().Editing());
  EXPECT_EQ(Shown(2), "2600.0");
}

TEST_F(EstimateWindowTest, AMethodNotComputedIsNamedAndNeverReturned) {
  LetEstimateDialogValue(5);
  window.Load();
  window.SetMethodCount(2);
  window.SetMethodRow(0, "Denny", "2.500", "2500.0", 1272, -1);
  window.SetMethodRowNotComputed(1, "Jin 1980", 1279, 15);
  window.Activate();
  window.dtbMethods.CurCell().LetRow(1);
  EXPECT_EQ(window.NotesCaption(), "\"Jin 1980\" could not be computed.");
  EXPECT_EQ(Shown(1), "");
  window.PanelClick(EstimateWindow::kPanelOK);
  EXPECT_FALSE(window.Unloaded());
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
  EXPECT_EQ(EstimateDialogValue(), 5);
  window.dtbMethods.CurCell().LetRow(0);
  window.PanelClick(EstimateWindow::kPanelOK);
  EXPECT_EQ(EstimateDialogValue(), 2500);
}

}  // namespace
}  // namespace varnel
