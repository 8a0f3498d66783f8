// The results tables in the main window's edit-results mode keep the edit
// rules of every other table: a pasted block with a field its column cannot
// take stores nothing, with one box naming the field; a typed value the
// column cannot take is refused by the grid, the editor staying open on it,
// and neither Calculate nor Ctrl+S runs over it.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/DataGridClipboard.h"
#include "platform/qt/GridView.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kDefined = 3;

// A results column in edit mode: the project's settings that open it, its
// mode, a value it takes and one it refuses (with the word of its box), and
// the value it holds at a speed.
struct ColumnCase {
  const char* name;
  std::function<void(ProjectSet&)> open;
  bool propulsion;
  int32_t column;
  const char* taken;
  const char* refused;
  const char* refusal;  // the box's message holds it
  std::function<double(const clsMVSpeedPerformance&, int16_t)> held;
};

const ColumnCase kColumns[] = {
    {"thrust deduction",
     [](ProjectSet& s) {
       s.objects.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kCalc);
       s.objects.propulsion->LetPropulsionInteractionTechnique(kDefined);
       clsMVSpeedPerformance& speeds = *s.objects.speedPerformance;
       for (int16_t i = 0; i < speeds.count(); ++i) speeds.LetThrustDeduction(0.18, i);
     },
     true, 6, "0.13", "1.2", "Thrust deduction [1.2]: outside -0.5 to 1 (below 1).",
     [](const clsMVSpeedPerformance& s, int16_t i) { return s.ThrustDeduction(i); }},
    {"bare-hull drag",
     [](ProjectSet& s) {
       s.objects.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
       s.objects.resistance->LetHullDragTechnique(kDefined);
       clsMVSpeedPerformance& speeds = *s.objects.speedPerformance;
       for (int16_t i = 0; i < speeds.count(); ++i) speeds.LetDragBareHull(100 + i, i);
     },
     false, 14, "150", "2e6", "Bare-hull drag [2000000 kN]: outside 0 to 1000000 kN.",
     [](const clsMVSpeedPerformance& s, int16_t i) { return s.DragBareHull(i); }},
    {"wind drag, far beyond its range",
     [](ProjectSet& s) {
       s.objects.resistance->LetWindDragEnabled(kDefined);
       clsMVSpeedPerformance& speeds = *s.objects.speedPerformance;
       for (int16_t i = 0; i < speeds.count(); ++i) speeds.LetDragWind(-10 + i, i);
     },
     false, 16, "-20", "-1e12", "Wind drag [-1000000000000 kN]: outside -1000000 to 1000000 kN.",
     [](const clsMVSpeedPerformance& s, int16_t i) { return s.DragWind(i); }},
};

class MainWindowResultsEditRules : public test::ProgramWindowTest {
 protected:
  // The coastal ship as `c` opens its column, saved and opened; its mode
  // window in edit-results mode, the column's first cell current.
  GridView& ShowColumn(const ColumnCase& c) {
    OpenChangedSample(c.open);
    (c.propulsion ? window->mnuViewPropulsion : window->mnuViewResistance)->trigger();
    window->mnuAnalysisEditResultsMode->trigger();
    services.messages.warnings.clear();
    QWidget& mode = (c.propulsion ? window->ModePropulsion() : window->ModeResistance()).Widget();
    GridView& view = test::NamedChild<GridView>(mode, "dtbViewEdit");
    test::ClickGridCell(view.Grid(), 0, c.column);
    view.setFocus();
    return view;
  }
  std::vector<double> Column(const ColumnCase& c) const {
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    std::vector<double> values;
    for (int16_t i = 0; i < speeds.count(); ++i) values.push_back(c.held(speeds, i));
    return values;
  }
  std::string Warnings() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + " | " + w.location + "\n";
    return all;
  }
};

// A block of five lines with the refused value second and fourth: one box
// naming the first of them, and no speed takes a value. The same block
// without them stores all five.
TEST_F(MainWindowResultsEditRules, APastedBlockWithAFieldTheColumnCannotTakeStoresNothing) {
  for (const ColumnCase& c : kColumns) {
    SCOPED_TRACE(c.name);
    GridView& view = ShowColumn(c);
    ASSERT_EQ(view.Grid().CurCell().Column(), c.column);
    const std::vector<double> before = Column(c);
    ASSERT_GE(before.size(), 5u);
    const std::string t = c.taken;
    SetClipboardText(t + "\n" + c.refused + "\n" + t + "\n" + c.refused + "\n" + t + "\n");
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
    EXPECT_EQ(services.messages.warnings[0].message, "Nothing was pasted.");
    EXPECT_NE(services.messages.warnings[0].location.find(std::string("[") + c.refused + "]"), std::string::npos)
        << Warnings();
    EXPECT_EQ(Column(c), before);

    services.messages.warnings.clear();
    SetClipboardText(t + "\n" + t + "\n" + t + "\n" + t + "\n" + t + "\n");
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(services.messages.warnings.empty()) << Warnings();
    const std::vector<double> after = Column(c);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_DOUBLE_EQ(after[i], i < 5 ? std::stod(t) : before[i]) << i;
  }
}

// A refused value typed and ended by Return, by the toolbar's Calculate and
// by Ctrl+S: each says why once, the editor stays open on the typed text,
// nothing is stored, no prediction runs and the file is not written. Escape
// then leaves the value held.
TEST_F(MainWindowResultsEditRules, ATypedValueTheColumnCannotTakeKeepsTheEditorOpen) {
  for (const ColumnCase& c : kColumns) {
    SCOPED_TRACE(c.name);
    GridView& view = ShowColumn(c);
    DataGrid& grid = view.Grid();
    const std::vector<double> before = Column(c);
    const std::string path = life.Objects().project->FilePath();
    const auto written = fs::last_write_time(path);
    ASSERT_TRUE(life.NeedCalcResistance());
    QTest::keyClicks(&view, QString::fromLatin1(c.refused));
    ASSERT_EQ(grid.CurCell().EditValue(), c.refused);
    const std::function<void()> ends[] = {
        [&] { QTest::keyClick(&view, Qt::Key_Return); },
        [&] { Calculate(); },
        [&] { window->mnuFileSave->trigger(); },
    };
    for (const auto& end : ends) {
      services.messages.warnings.clear();
      end();
      ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
      EXPECT_NE(services.messages.warnings[0].message.find(c.refusal), std::string::npos) << Warnings();
      EXPECT_TRUE(grid.CurCell().Editing());
      EXPECT_EQ(grid.CurCell().EditValue(), c.refused);
      EXPECT_EQ(Column(c), before);
    }
    EXPECT_TRUE(life.NeedCalcResistance()) << "Calculate ran over the refused edit";
    EXPECT_EQ(fs::last_write_time(path), written) << "saved over the refused edit";
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(grid.CurCell().Editing());
    EXPECT_EQ(Column(c), before);

    // A value the column takes is stored by Return.
    services.messages.warnings.clear();
    QTest::keyClicks(&view, QString::fromLatin1(c.taken));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(services.messages.warnings.empty()) << Warnings();
    EXPECT_DOUBLE_EQ(Column(c)[0], std::stod(c.taken));
  }
}

}  // namespace
}  // namespace varnel
