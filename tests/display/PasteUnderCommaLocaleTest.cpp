// Ctrl+V on the real screen under a comma-decimal locale (de_DE), into every
// kind of table that stores what it is given: a paste is read in the
// locale's convention when all of it is written so, else in the "."
// convention ("0.125" is 0.125, "1,234.5" 1234.5), and every cell the paste
// wrote into then shows the value stored, as the table's fill shows it,
// after Enter too. A paste that neither convention reads, or with a number
// too large, stores nothing and the message names the field. A paste into
// the units table, whose cells are lists, is refused. Under C and fr_FR the
// same rules, with a blank, a no-break or a narrow no-break space grouping
// under fr_FR.
#include <QAction>
#include <QPushButton>

#include <functional>
#include <optional>
#include <string>

#include "core/VbFormat.h"
#include "dataobjects/clsMVUnits.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVEnvironment.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/modEntryDataAppendage.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataEnvironment.h"
#include "ui/entry/modEntryDataMargin.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/entry/modModePropulsion.h"
#include "ui/entry/modModeResistance.h"
#include "ui/UnitsEditor.h"
#include "ui/frmMVUnits.h"

namespace varnel::test {
namespace {

constexpr int kHullBeamRow = 5;

class PasteUnderCommaLocale : public ModeWindowDisplayTest {
 protected:
  // Ctrl+V of `text` into the cell, as the user pastes; the caller stops on
  // a failure here: ASSERT_NO_FATAL_FAILURE(PasteInto(...)).
  void PasteInto(GridView& view, int row, int column, const char* text) {
    ASSERT_FALSE(view.Grid().Cell(row, column).Locked()) << "row " << row;
    ASSERT_TRUE(ClickCell(view, row, column));
    ASSERT_EQ(view.Grid().CurCell().Row(), row);
    ASSERT_FALSE(view.Grid().CurCell().Editing()) << "the click opened the cell's editor";
    ASSERT_TRUE(PutOnClipboard(QString::fromUtf8(text)));
    ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
    EXPECT_FALSE(view.Grid().CurCell().Editing());
  }

  ScopedUserLocale german{"de_DE"};
};

TEST_F(PasteUnderCommaLocale, EntryTablesOfBothModeWindowsShowWhatWasStored) {
  ASSERT_EQ(CurrentLocale().decimalSeparator, ",");
  ASSERT_TRUE(Open());
  ProjectObjects& o = life.Objects();
  o.appendage->LetAppendageDefinition(clsMVAppendage::kPercentage);
  struct Case {
    const char* name;
    int mode;  // 0 resistance, 1 propulsion
    QAction* frmVarnel::*command;
    int row;
    const char* clipboard;
    double stored;
    std::function<double()> read;
  };
  const Case cases[] = {
      {"condition, point number", 0, &frmVarnel::mnuEditCondition, ConditionEntryTable::kRowLengthWL, "0.125",
       0.125, [&] { return o.hull->LengthWL(-1); }},
      {"hull, point number grouped", 0, &frmVarnel::mnuEditHull, kHullBeamRow, "1,234.5", 1234.5,
       [&] { return o.hull->BeamWLMax(-1); }},
      {"appendage, locale grouped", 0, &frmVarnel::mnuEditAppendage, AppendageEntryTable::kRowPercentage, "1.250",
       1250, [&] { return o.appendage->PercentageHullDrag(-1); }},
      {"environment, block", 0, &frmVarnel::mnuEditEnvironment, EnvironmentEntryTable::kRowWindSpeed,
       "7,25\t3\r\n4", 7.25, [&] { return o.environment->WindSpeed(-1); }},
      {"margin, locale number", 0, &frmVarnel::mnuEditMargin, MarginEntryTable::kRowPercentage, "2,5", 2.5,
       [&] { return o.resistance->MarginDragPercentage(); }},
      {"condition in propulsion", 1, &frmVarnel::mnuEditCondition, ConditionEntryTable::kRowLengthWL,
       "98.765,4321", 98765.4321, [&] { return o.hull->LengthWL(-1); }},
      {"propulsor", 1, &frmVarnel::mnuEditPropulsor, PropulsorEntryTable::kRowGearRatio, "2.5", 2.5,
       [&] { return o.propulsion->GearRatio(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (c.mode == 0 ? window->mnuViewResistance : window->mnuViewPropulsion)->trigger();
    QAction* command = (*window).*(c.command);
    command->trigger();
    GridView* entry = ModeGrid(c.mode == 0 ? Resistance() : Propulsion(), "dtbEntryTable");
    ASSERT_NE(entry, nullptr);
    ASSERT_NO_FATAL_FAILURE(PasteInto(*entry, c.row, kEntryValueColumn, c.clipboard));
    EXPECT_DOUBLE_EQ(c.read(), c.stored);
    const std::string shown = entry->Grid().Cell(c.row, kEntryValueColumn).Text();
    ASSERT_TRUE(PressKey(Qt::Key_Return));
    EXPECT_EQ(entry->Grid().Cell(c.row, kEntryValueColumn).Text(), shown);
    EXPECT_DOUBLE_EQ(c.read(), c.stored);
    command->trigger();  // the table filled afresh from the project
    EXPECT_EQ(entry->Grid().Cell(c.row, kEntryValueColumn).Text(), shown);
    if (c.mode == 0 && c.row == ConditionEntryTable::kRowLengthWL)
      SaveScreenshot(window->ModeResistance().Widget(), QStringLiteral("PasteUnderCommaLocale-Condition.png"));
  }
}

TEST_F(PasteUnderCommaLocale, ParameterTablesShowWhatWasStored) {
  ASSERT_TRUE(Open());
  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsionInteractionEnabled(1);
  constexpr int kResistanceFormFactorRow = 8;
  struct Case {
    const char* name;
    int mode;
    int row;
    const char* clipboard;
    double stored;
    std::function<double()> read;
  };
  const Case cases[] = {
      {"resistance, cell with a button", 0, kResistanceFormFactorRow, "1.25", 1.25,
       [&] { return o.ittc78Expansion->HullFormFactor(); }},
      {"propulsion, grouped", 1, PropulsionParamsTable::kRowMaxDiameter, "4.200,5", 4200.5,
       [&] { return o.propulsion->PropellerDiameterMax(-1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (c.mode == 0 ? window->mnuViewResistance : window->mnuViewPropulsion)->trigger();
    IModeWindow& mode = c.mode == 0 ? Resistance() : Propulsion();
    mode.RefillParams();
    GridView* params = ModeGrid(mode, "dtbParams");
    ASSERT_NE(params, nullptr);
    ASSERT_NO_FATAL_FAILURE(PasteInto(*params, c.row, 2, c.clipboard));
    EXPECT_DOUBLE_EQ(c.read(), c.stored);
    const std::string shown = params->Grid().Cell(c.row, 2).Text();
    mode.RefillParams();
    EXPECT_EQ(params->Grid().Cell(c.row, 2).Text(), shown);
  }
}

// A pasted column is stored in the rows it wrote into, each showing its
// stored value as the fill does; the other rows keep their values, which
// the table shows rounded.
TEST_F(PasteUnderCommaLocale, ResultsTablesStoreAndShowOnlyThePastedRows) {
  ASSERT_TRUE(Open());
  ProjectObjects& o = life.Objects();
  clsMVSpeedPerformance& sp = *o.speedPerformance;
  window->mnuAnalysisCalculate->trigger();
  ASSERT_GE(sp.count(), 3);

  // Resistance: the wind drag entered by the user.
  o.resistance->LetWindDragEnabled(3);
  sp.LetDragWind(1.23456789, 2, -1);
  Resistance().Rebuild();
  window->mnuAnalysisEditResultsMode->trigger();
  ASSERT_TRUE(Resistance().blnViewEditModeEnabled);
  GridView* resistance = ModeGrid(Resistance(), "dtbViewEdit");
  ASSERT_NE(resistance, nullptr);
  constexpr int kWind = 16;
  // A number too large for a double, and a field with text after its
  // number: nothing stored, the message names the field, no error window.
  ASSERT_NO_FATAL_FAILURE(PasteInto(*resistance, 0, kWind, "1.234,5\n1e400"));
  ASSERT_NO_FATAL_FAILURE(PasteInto(*resistance, 0, kWind, "1.234,5\n0,125 kN\t7"));
  EXPECT_TRUE(services.errors.errors.empty());
  ASSERT_EQ(services.messages.warnings.size(), 2u);
  EXPECT_EQ(services.messages.warnings[0].location, "Pasted value [1e400] exceeds allowable range.");
  EXPECT_EQ(services.messages.warnings[1].location, "Pasted value [0,125 kN] is not a number.");
  EXPECT_DOUBLE_EQ(sp.DragWind(2, -1), 1.23456789);
  ASSERT_NO_FATAL_FAILURE(PasteInto(*resistance, 0, kWind, "1.234,5\n0,125\t7"));
  EXPECT_DOUBLE_EQ(sp.DragWind(0, -1), 1234.5);
  EXPECT_DOUBLE_EQ(sp.DragWind(1, -1), 0.125);
  EXPECT_DOUBLE_EQ(sp.DragWind(2, -1), 1.23456789);
  for (int16_t row : {0, 1, 2}) EXPECT_EQ(resistance->Grid().Cell(row, kWind).Text(), ResistanceResultText(sp, row, kWind));
  SaveScreenshot(window->ModeResistance().Widget(), QStringLiteral("PasteUnderCommaLocale-ResistanceResults.png"));
  window->mnuAnalysisEditResultsMode->trigger();

  // Propulsion: the wake fraction of a defined interaction.
  window->mnuViewPropulsion->trigger();
  o.propulsion->LetPropulsionInteractionEnabled(1);
  o.propulsion->LetPropulsionInteractionTechnique(3);
  for (int16_t row = 0; row < sp.count(); ++row) sp.LetWakeFraction(0.22345, row);
  Propulsion().Rebuild();
  window->mnuAnalysisEditResultsMode->trigger();
  ASSERT_TRUE(Propulsion().blnViewEditModeEnabled);
  GridView* propulsion = ModeGrid(Propulsion(), "dtbViewEdit");
  ASSERT_NE(propulsion, nullptr);
  constexpr int kWake = 5;
  ASSERT_NO_FATAL_FAILURE(PasteInto(*propulsion, 1, kWake, "0,3\r\n"));
  EXPECT_DOUBLE_EQ(sp.WakeFraction(1), 0.3);
  EXPECT_EQ(propulsion->Grid().Cell(1, kWake).Text(), PropulsionResultText(sp, 1, kWake));
  for (int16_t row = 0; row < sp.count(); ++row) {
    if (row == 1) continue;
    EXPECT_DOUBLE_EQ(sp.WakeFraction(row), 0.22345) << "row " << row;
  }
  ASSERT_TRUE(PressKey(Qt::Key_Return));
  EXPECT_EQ(propulsion->Grid().Cell(1, kWake).Text(), PropulsionResultText(sp, 1, kWake));
  SaveScreenshot(window->ModePropulsion().Widget(), QStringLiteral("PasteUnderCommaLocale-PropulsionResults.png"));
}

// A paste with text after its number, or written in no convention, stores
// nothing in an entry table: the value and the cell stay, and the message
// names the field.
TEST_F(PasteUnderCommaLocale, AnEntryTablePasteThatIsNoNumberStoresNothing) {
  ASSERT_TRUE(Open());
  ProjectObjects& o = life.Objects();
  window->mnuEditHull->trigger();
  GridView* entry = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(entry, nullptr);
  const double beam = o.hull->BeamWLMax(-1);
  const std::string shown = entry->Grid().Cell(kHullBeamRow, kEntryValueColumn).Text();
  for (const char* text : {"12.5 %", "1.234,5.6", "1e400"}) {
    ASSERT_NO_FATAL_FAILURE(PasteInto(*entry, kHullBeamRow, kEntryValueColumn, text));
    EXPECT_EQ(o.hull->BeamWLMax(-1), beam) << text;
    EXPECT_EQ(entry->Grid().Cell(kHullBeamRow, kEntryValueColumn).Text(), shown) << text;
  }
  ASSERT_EQ(services.messages.warnings.size(), 3u);
  EXPECT_EQ(services.messages.warnings[0].location, "Pasted value [12.5 %] is not a number.");
  EXPECT_EQ(services.messages.warnings[1].location, "Pasted value [1.234,5.6] is not a number.");
  EXPECT_EQ(services.messages.warnings[2].location, "Pasted value [1e400] exceeds allowable range.");
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(PasteUnderCommaLocale, TheUnitsTableTakesNoPaste) {
  ASSERT_TRUE(Open());
  const clsMVUnits& units = *life.Objects().units;
  const UnitQuantity quantity = UnitsTableRow(0).quantity;
  const int32_t index = units.Index(quantity);
  const std::string format = units.Format(quantity);
  std::string before, after;
  const ModalAction user([&](QWidget& box) {
    auto* dialog = qobject_cast<frmMVUnits*>(&box);
    ASSERT_NE(dialog, nullptr);
    GridView& table = dialog->UnitsTable();
    before = table.Grid().Cell(0, 1).Text();
    ASSERT_NO_FATAL_FAILURE(PasteInto(table, 0, 1, "ft\tlbf\r\n0,5"));
    after = table.Grid().Cell(0, 1).Text();
    SaveScreenshot(*dialog, QStringLiteral("PasteUnderCommaLocale-Units.png"));
    QPushButton* ok = dialog->Button("OK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(Click(*ok, ok->rect().center()));
  });
  window->mnuEditUnits->trigger();
  ASSERT_TRUE(user.Done());
  EXPECT_EQ(after, before);
  EXPECT_EQ(units.Index(quantity), index);
  EXPECT_EQ(units.Format(quantity), format);
}

// The same rules under a point locale and under a comma locale that groups
// with a blank: each paste into the hull table's beam cell is read whole in
// one convention; one that reads in neither stores nothing.
struct PasteUnderEachLocale : ModeWindowDisplayTest {
  void PasteBeam(const char* locale, const char* text, std::optional<double> stored) {
    SCOPED_TRACE(std::string(locale) + " " + text);
    ScopedUserLocale user(locale);
    ProjectObjects& o = life.Objects();
    o.hull->LetBeamWLMax(10, -1);
    window->mnuEditHull->trigger();
    GridView* entry = ModeGrid(Resistance(), "dtbEntryTable");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(ClickCell(*entry, kHullBeamRow, kEntryValueColumn));
    ASSERT_EQ(entry->Grid().CurCell().Row(), kHullBeamRow);
    ASSERT_FALSE(entry->Grid().CurCell().Editing()) << "the click opened the cell's editor";
    ASSERT_TRUE(PutOnClipboard(QString::fromUtf8(text)));
    const size_t warnings = services.messages.warnings.size();
    ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
    EXPECT_DOUBLE_EQ(o.hull->BeamWLMax(-1), stored.value_or(10));
    EXPECT_EQ(services.messages.warnings.size(), warnings + (stored ? 0 : 1));
    EXPECT_EQ(entry->Grid().Cell(kHullBeamRow, kEntryValueColumn).Text(),
              FormatNumber(o.hull->BeamWLMax(-1), o.units->LengthFormat()));
  }
};

TEST_F(PasteUnderEachLocale, APasteIsReadWholeInOneConvention) {
  ASSERT_TRUE(Open());
  PasteBeam("C", "1,234.5", 1234.5);
  PasteBeam("C", "0,250", std::nullopt);
  PasteBeam("C", "12,5", std::nullopt);
  PasteBeam("fr_FR.UTF-8", "7 123,5", 7123.5);
  PasteBeam("fr_FR.UTF-8", "7\u00A0123,5", 7123.5);
  PasteBeam("fr_FR.UTF-8", "7\u202F123,5", 7123.5);
  PasteBeam("fr_FR.UTF-8", "0.75", 0.75);
  PasteBeam("fr_FR.UTF-8", "7 12,5", std::nullopt);
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel::test
