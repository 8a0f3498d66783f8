// An entry the entry tables cannot take, typed on the real screen: a ratio
// or coefficient whose conversion lacks an input of the hull, or a text that
// is no number as it stands. A box says why and the stored value stays;
// after Return, or a click on another cell, the editor stays open with the
// typed text selected and the cursor stays. Nothing is marked changed or
// stale.
#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <fstream>
#include <iterator>
#include <vector>

#include "core/VbFormat.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/modEstimate.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel::test {
namespace {

// Rows of the hull table.
constexpr int kRowLength = 4;
constexpr int kRowBeam = 5;
constexpr int kRowDraft = 6;
constexpr int kRowDisplacement = 7;
constexpr int kRowLcb = 11;
constexpr int kRowWaterplane = 14;
constexpr int kRowTransomArea = 18;

// The speeds of the list, each with its results.
std::vector<SpeedPerformanceRecord> RecordsOf(const clsMVSpeedPerformance& speeds) {
  std::vector<SpeedPerformanceRecord> records;
  for (int16_t i = 0; i < speeds.count(); ++i) records.push_back(speeds.Record(i));
  return records;
}

class RefusedEntry : public ModeWindowDisplayTest {
 protected:
  void TearDown() override {
    LetShowAsCoefs(false);
    ModeWindowDisplayTest::TearDown();
  }
  clsMVHull& Hull() { return *life.Objects().hull; }
  // The coefficient view switched on with the toolbar's button.
  void ShowAsCoefficients() {
    QAction* button = frmVarnel::Button(window->tlbMainEdit, QStringLiteral("ShowAsCoefs"));
    ASSERT_NE(button, nullptr);
    if (!ShowAsCoefs()) button->trigger();
    ASSERT_TRUE(ShowAsCoefs());
  }
  // The fixture opened, the coefficient view on when asked, the table of
  // `kind` shown in the resistance window and the window active; nullptr
  // (a failure) when it has no entry table.
  GridView* OpenEntryTable(QAction* kind, bool coefficients) {
    if (!Open()) return nullptr;
    if (coefficients) ShowAsCoefficients();
    kind->trigger();
    GridView* table = ModeGrid(Resistance(), "dtbEntryTable");
    if (table == nullptr || !ShowAndActivate(*window)) return nullptr;
    return table;
  }
  // The results current and the project unchanged, so that an edit that
  // marks either shows.
  void MarkClean() {
    life.SetNeedCalcResistance(false);
    life.SetNeedCalcPropulsion(false);
    life.SetProjectChanged(false);
  }
  void ExpectNothingMarked() {
    EXPECT_FALSE(life.NeedCalcResistance()) << "the results were marked stale";
    EXPECT_FALSE(life.NeedCalcPropulsion()) << "the results were marked stale";
    EXPECT_FALSE(life.ProjectChanged()) << "the project was marked changed";
  }
  // The one box of the edit, its message; "" (a failure) for none or more.
  std::string OneWarning() {
    const auto& warnings = services.messages.warnings;
    EXPECT_EQ(warnings.size(), 1u);
    return warnings.size() == 1 ? warnings[0].message : std::string();
  }
  // The editor is open on `row` with the whole of `typed` selected, over a
  // cell that shows `shown`.
  void ExpectOpenWithSelected(GridView& table, int row, const std::string& typed, const std::string& shown) {
    DataGrid& grid = table.Grid();
    EXPECT_EQ(grid.CurCell().Row(), row) << "the cursor left the refused cell";
    ASSERT_TRUE(grid.CurCell().Editing()) << "the editor closed";
    EXPECT_EQ(grid.CurCell().EditValue(), typed);
    EXPECT_EQ(grid.CurCell().SelStart(), 0);
    EXPECT_EQ(grid.CurCell().SelLength(), static_cast<int32_t>(QString::fromStdString(typed).size()));
    EXPECT_EQ(grid.Cell(row, kEntryValueColumn).Text(), shown);
    QLineEdit* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the keyboard is not in the cell's editor";
    EXPECT_EQ(editor->selectedText().toStdString(), typed);
  }
};

TEST_F(RefusedEntry, ARatioWhoseConversionLacksAnInputKeepsTheStoredValueAndTheEditorOpen) {
  GridView* const found = OpenEntryTable(window->mnuEditHull, true);
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  struct Case {
    const char* name;
    double length, beam, sectionArea;  // the hull's inputs, current units
    int row;
    const char* typed;
    double (clsMVHull::*member)(int32_t) const;
    const char* message;
  };
  const Case cases[] = {
      {"LWL/BWL without a length", 0, 18, 90, kRowBeam, "5", &clsMVHull::BeamWLMax,
       "Length on WL is 0: the typed LWL/BWL of 5 gives no Max beam on WL."},
      {"CB without a length", 0, 18, 90, kRowDisplacement, "0.5", &clsMVHull::Displacement,
       "Length on WL is 0: the typed CB of 0.5 gives no Displacement."},
      {"XCB/LWL without a length", 0, 18, 90, kRowLcb, "0.48", &clsMVHull::XBuoyancyFwdTr,
       "Length on WL is 0: the typed XCB/LWL of 0.48 gives no LCB fwd TR."},
      {"CWP without length and beam", 0, 0, 90, kRowWaterplane, "0.8", &clsMVHull::AreaWaterplane,
       "Length on WL is 0, Max beam on WL is 0: the typed CWP of 0.8 gives no Waterplane area."},
      {"ATR/AX without a section area", 120, 18, 0, kRowTransomArea, "0.1", &clsMVHull::AreaSectAtTr,
       "Max section area is 0: the typed ATR/AX of 0.1 gives no Transom area."},
      {"BWL/T of 0", 120, 18, 90, kRowDraft, "0", &clsMVHull::DraftSubmergedMax,
       "The typed BWL/T of 0 gives no Max molded draft: the ratio must be above 0."},
      {"CB below 0", 120, 18, 90, kRowDisplacement, "-0.5", &clsMVHull::Displacement,
       "The typed CB of -0.5 gives no Displacement: the coefficient must not be below 0."},
      {"XCB/LWL below 0", 120, 18, 90, kRowLcb, "-0.1", &clsMVHull::XBuoyancyFwdTr,
       "The typed XCB/LWL of -0.1 gives no LCB fwd TR: the ratio must not be below 0."},
      {"CWP below 0", 120, 18, 90, kRowWaterplane, "-0.8", &clsMVHull::AreaWaterplane,
       "The typed CWP of -0.8 gives no Waterplane area: the coefficient must not be below 0."},
      {"ATR/AX below 0", 120, 18, 90, kRowTransomArea, "-0.1", &clsMVHull::AreaSectAtTr,
       "The typed ATR/AX of -0.1 gives no Transom area: the ratio must not be below 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hull().LetLengthWL(c.length, -1);
    Hull().LetBeamWLMax(c.beam, -1);
    Hull().LetAreaSectMax(c.sectionArea, -1);
    window->mnuEditHull->trigger();  // the rows as the hull now is
    const double stored = (Hull().*c.member)(-1);
    const std::string shown = table.Grid().Cell(c.row, kEntryValueColumn).Text();
    MarkClean();
    services.messages.warnings.clear();
    ASSERT_TRUE(ClickCell(table, c.row, kEntryValueColumn));
    ASSERT_TRUE(TypeText(QString::fromUtf8(c.typed), Qt::Key_Return));
    EXPECT_EQ(OneWarning(), c.message);
    EXPECT_EQ((Hull().*c.member)(-1), stored) << "the stored value changed";
    ExpectOpenWithSelected(table, c.row, c.typed, shown);
    ExpectNothingMarked();
    ASSERT_TRUE(PressKey(Qt::Key_Escape));
    EXPECT_FALSE(table.Grid().CurCell().Editing());
  }
}

TEST_F(RefusedEntry, AClickElsewhereKeepsTheEditorOpenOnTheTypedText) {
  GridView* const found = OpenEntryTable(window->mnuEditHull, true);
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  Hull().LetLengthWL(0, -1);
  window->mnuEditHull->trigger();  // the rows as the hull now is
  const std::string shown = table.Grid().Cell(kRowBeam, kEntryValueColumn).Text();
  MarkClean();
  ASSERT_TRUE(ClickCell(table, kRowBeam, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("5"), Qt::Key_unknown));
  ASSERT_TRUE(ClickCell(table, kRowDisplacement, kEntryValueColumn));
  EXPECT_EQ(OneWarning(), "Length on WL is 0: the typed LWL/BWL of 5 gives no Max beam on WL.");
  EXPECT_DOUBLE_EQ(Hull().BeamWLMax(-1), 18);
  ExpectOpenWithSelected(table, kRowBeam, "5", shown);
  ExpectNothingMarked();
  ASSERT_TRUE(PressKey(Qt::Key_Escape));
  EXPECT_FALSE(table.Grid().CurCell().Editing());
}

TEST_F(RefusedEntry, AfterTheBoxTheTypedRatioCanBeCorrected) {
  GridView* const found = OpenEntryTable(window->mnuEditHull, true);
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  const double beam = Hull().BeamWLMax(-1);
  ASSERT_GT(beam, 0);
  {
    const RealBoxes boxes(services.messages);
    const ModalAction answer(PressKeyIn(Qt::Key_Return));
    ASSERT_TRUE(ClickCell(table, kRowDraft, kEntryValueColumn));
    ASSERT_TRUE(TypeText(QStringLiteral("0"), Qt::Key_unknown));
    ASSERT_TRUE(SendKey(Qt::Key_Return));
    ASSERT_TRUE(WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }))
        << "no box was shown and closed";
    ASSERT_FALSE(answer.Forced()) << "the key did not reach the box";
    EXPECT_EQ(answer.Title(), QStringLiteral("Warning!"));
  }
  ASSERT_TRUE(WaitUntilActive(*window));
  ASSERT_TRUE(WaitUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
  ExpectOpenWithSelected(table, kRowDraft, "0", table.Grid().Cell(kRowDraft, kEntryValueColumn).Text());
  // The typed ratio replaces the selected one.
  ASSERT_TRUE(TypeText(QStringLiteral("4"), Qt::Key_Return));
  EXPECT_TRUE(WaitUntil([&] { return !table.Grid().CurCell().Editing(); }));
  EXPECT_DOUBLE_EQ(Hull().DraftSubmergedMax(-1), beam / 4);
}

TEST_F(RefusedEntry, ConditionCoefficientsWithoutTheirHullInputsAreRefused) {
  GridView* const found = OpenEntryTable(window->mnuEditCondition, true);
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  const double firstSpeed = speeds.Speed(0, -1);
  ASSERT_GT(firstSpeed, 0);
  struct Case {
    const char* name;
    double length, displacement;
    int scope;  // 2: planing, the speeds are FV
    int row;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"CVOL without a length", 0, 7000, 0, ConditionEntryTable::kRowDisplacement, "6",
       "Length on WL is 0: the typed CVOL of 6 gives no Displacement."},
      {"FN without a length", 0, 7000, 0, ConditionEntryTable::kRowFirstSpeed, "0.3",
       "Length on WL is 0: the typed FN of 0.3 gives no speed."},
      {"FV without a displacement", 120, 0, 2, ConditionEntryTable::kRowFirstSpeed, "2",
       "Displacement is 0: the typed FV of 2 gives no speed."},
      {"CVOL of 0", 120, 7000, 0, ConditionEntryTable::kRowDisplacement, "0",
       "The typed CVOL of 0 gives no Displacement: the coefficient must be above 0."},
      {"CVOL below 0", 120, 7000, 0, ConditionEntryTable::kRowDisplacement, "-5",
       "The typed CVOL of -5 gives no Displacement: the coefficient must be above 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hull().LetLengthWL(c.length, -1);
    Hull().LetDisplacement(c.displacement, -1);
    Hull().LetHullHydrodynamicDataSet(c.scope);
    window->mnuEditCondition->trigger();
    MarkClean();
    services.messages.warnings.clear();
    const std::string shown = table.Grid().Cell(c.row, kEntryValueColumn).Text();
    ASSERT_TRUE(ClickCell(table, c.row, kEntryValueColumn));
    ASSERT_TRUE(TypeText(QString::fromUtf8(c.typed), Qt::Key_Return));
    EXPECT_EQ(OneWarning(), c.message);
    EXPECT_DOUBLE_EQ(Hull().Displacement(-1), c.displacement);
    EXPECT_EQ(speeds.count(), 5);
    EXPECT_DOUBLE_EQ(speeds.Speed(0, -1), firstSpeed);
    ExpectOpenWithSelected(table, c.row, c.typed, shown);
    ExpectNothingMarked();
    ASSERT_TRUE(PressKey(Qt::Key_Escape));
  }
}

// A coefficient of 0 in a row that multiplies stands for none of the
// dimension: it is stored as 0, as a 0 typed in the dimension view is.
TEST_F(RefusedEntry, ACoefficientOfZeroThatMultipliesStoresZero) {
  GridView* const found = OpenEntryTable(window->mnuEditHull, true);
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  ASSERT_GT(Hull().AreaSectAtTr(-1), 0);
  services.messages.warnings.clear();
  ASSERT_TRUE(ClickCell(table, kRowTransomArea, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("0"), Qt::Key_Return));
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_EQ(Hull().AreaSectAtTr(-1), 0);
  EXPECT_FALSE(table.Grid().CurCell().Editing());
}

// A speed out of range typed over a speed of the list: the box, and the
// speed typed over stays with its results, as do the others.
TEST_F(RefusedEntry, ARefusedSpeedKeepsTheSpeedItWasTypedOver) {
  struct Case {
    const char* name;
    bool coefficients;
    const char* typed;
    const char* start;  // of the box's text
    const char* end;
  };
  const Case cases[] = {
      {"above 100 kt", false, "150", "Speed [150", "] exceeds allowable range."},
      {"negative", false, "-5", "Speed [-5", "] is below allowable range."},
      {"negative FN", true, "-0.2", "Speed [-", "] is below allowable range."},
      {"FN above 100 kt", true, "5", "Speed [", "] exceeds allowable range."},
  };
  GridView* const found = OpenEntryTable(window->mnuEditCondition, false);
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.coefficients) ShowAsCoefficients();
    window->mnuEditCondition->trigger();
    const std::vector<SpeedPerformanceRecord> before = RecordsOf(speeds);
    ASSERT_EQ(before.size(), 5u);
    const int row = ConditionEntryTable::kRowFirstSpeed + 1;
    const std::string shown = table.Grid().Cell(row, kEntryValueColumn).Text();
    MarkClean();
    services.messages.warnings.clear();
    ASSERT_TRUE(ClickCell(table, row, kEntryValueColumn));
    ASSERT_TRUE(TypeText(QString::fromUtf8(c.typed), Qt::Key_Return));
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].message, "Speed error");
    const std::string& text = services.messages.warnings[0].location;
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
    EXPECT_TRUE(text.ends_with(c.end)) << text;
    EXPECT_TRUE(RecordsOf(speeds) == before) << "a speed or its results changed";
    ExpectOpenWithSelected(table, row, c.typed, shown);
    ExpectNothingMarked();
    ASSERT_TRUE(PressKey(Qt::Key_Escape));
    EXPECT_FALSE(table.Grid().CurCell().Editing());
    EXPECT_TRUE(RecordsOf(speeds) == before) << "a speed or its results changed";
  }
}

// The propulsor table's P/D and I/D (for the SP series the tip immersion
// in % of D) without a propeller diameter: refused, the pitch and the
// immersion kept.
TEST_F(RefusedEntry, ARatioToAZeroPropellerDiameterIsRefused) {
  ASSERT_TRUE(Open());
  ShowAsCoefficients();
  window->mnuViewPropulsion->trigger();
  window->mnuEditPropulsor->trigger();
  GridView* const found = ModeGrid(Propulsion(), "dtbEntryTable");
  ASSERT_NE(found, nullptr);
  ASSERT_TRUE(ShowAndActivate(*window));
  GridView& table = *found;
  clsMVPropeller& propeller = *life.Objects().propeller;
  clsMVPropellerSeries& series = *life.Objects().propellerSeries;
  const int32_t seriesKept = series.Series();
  ASSERT_NE(seriesKept, clsMVPropellerSeries::kSPSeries);
  propeller.LetPitchMean(3.6, -1);
  propeller.LetHubImmersion(4.5, -1);
  propeller.LetDiameter(0, -1);
  struct Case {
    const char* name;
    int32_t series;
    int row;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"P/D", seriesKept, PropulsorEntryTable::kRowPitch, "0.9",
       "Propeller diameter is 0: the typed P/D of 0.9 gives no Propeller mean pitch."},
      {"I/D", seriesKept, PropulsorEntryTable::kRowHubImmersion, "1.2",
       "Propeller diameter is 0: the typed I/D of 1.2 gives no Hub immersion."},
      {"tip immersion", clsMVPropellerSeries::kSPSeries, PropulsorEntryTable::kRowHubImmersion, "80",
       "Propeller diameter is 0: the typed %D of 80 gives no Hub immersion."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    series.LetSeries(c.series);
    window->mnuEditPropulsor->trigger();  // the rows as the propulsor now is
    const std::string shown = table.Grid().Cell(c.row, kEntryValueColumn).Text();
    MarkClean();
    services.messages.warnings.clear();
    ASSERT_TRUE(ClickCell(table, c.row, kEntryValueColumn));
    ASSERT_TRUE(TypeText(QString::fromUtf8(c.typed), Qt::Key_Return));
    EXPECT_EQ(OneWarning(), c.message);
    EXPECT_DOUBLE_EQ(propeller.PitchMean(-1), 3.6);
    EXPECT_DOUBLE_EQ(propeller.HubImmersion(-1), 4.5);
    ExpectOpenWithSelected(table, c.row, c.typed, shown);
    ExpectNothingMarked();
    ASSERT_TRUE(PressKey(Qt::Key_Escape));
  }
}

// Typed numbers under a decimal comma and under a decimal point: a text
// read whole is stored as the cell shows it; any other is refused.
struct TypedNumberCase {
  const char* typed;
  bool refused;
  double displacement;  // stored, when taken
};

class TypedNumberInLocale : public RefusedEntry {
 protected:
  void TypeEach(const std::vector<TypedNumberCase>& cases) {
    GridView* const found = OpenEntryTable(window->mnuEditHull, false);
    ASSERT_NE(found, nullptr);
    GridView& table = *found;
    for (const TypedNumberCase& c : cases) {
      SCOPED_TRACE(c.typed);
      const double before = Hull().Displacement(-1);
      MarkClean();
      services.messages.warnings.clear();
      ASSERT_TRUE(ClickCell(table, kRowDisplacement, kEntryValueColumn));
      const std::string shown = table.Grid().Cell(kRowDisplacement, kEntryValueColumn).Text();
      ASSERT_TRUE(TypeText(QString::fromUtf8(c.typed), Qt::Key_Return));
      if (c.refused) {
        const std::string message = OneWarning();
        EXPECT_EQ(message.rfind("\"" + std::string(c.typed) + "\" is not a number as it stands.", 0), 0u)
            << message;
        EXPECT_EQ(Hull().Displacement(-1), before);
        ExpectOpenWithSelected(table, kRowDisplacement, c.typed, shown);
        ExpectNothingMarked();
        ASSERT_TRUE(PressKey(Qt::Key_Escape));
      } else {
        EXPECT_TRUE(services.messages.warnings.empty());
        EXPECT_DOUBLE_EQ(Hull().Displacement(-1), c.displacement);
        EXPECT_FALSE(table.Grid().CurCell().Editing());
      }
    }
  }
};

TEST_F(TypedNumberInLocale, UnderADecimalComma) {
  const ScopedUserLocale german("de_DE");
  ASSERT_EQ(CurrentLocale().decimalSeparator, ",");
  TypeEach({{"12.345.6", true, 0},
            {"1.000.5", true, 0},
            {"12.345", false, 12345},
            {",5", false, 0.5},
            {".5", false, 0.5},
            {"7000,25", false, 7000.25}});
}

TEST_F(TypedNumberInLocale, UnderADecimalPoint) {
  const ScopedUserLocale english("en_US");
  ASSERT_EQ(CurrentLocale().decimalSeparator, ".");
  TypeEach({{"12,5", true, 0}, {"1,5", true, 0}, {"12,500", false, 12500}, {"12.5", false, 12.5}});
}

}  // namespace
}  // namespace varnel::test
