// The propulsion window's propulsor table as the user works it: the hub
// immersion through its vertical reference window, in a project whose
// propeller lengths are in another unit than its hull lengths, and the blade
// count over a change of propulsor type.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <string>

#include "ProgramWindowFixture.h"
#include "dataobjects/clsMVUnits.h"
#include "model/clsMVPropeller.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/ReferenceWindows.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/qt/frmReference.h"

namespace varnel {
namespace {

using Row = PropulsorEntryTable::Row;
using test::ScopedUserLocale;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class MainWindowPropulsorTable : public test::ProgramWindowTest {
 protected:
  // The fixture opened in the propulsion window with the propulsor table shown.
  void OpenPropulsorTable() {
    OpenProject(kFixture);
    window->mnuViewPropulsion->trigger();
    window->mnuEditPropulsor->trigger();
    ASSERT_NE(propulsion, nullptr);
    ASSERT_EQ(window->EntryDispatcher()->EntryDataType(), kEntryPropulsor);
  }
  DataGrid& Table() { return propulsion->EntryGrid(); }
  std::string Shown(int32_t row) { return Table().Cell(row, kEntryValueColumn).Text(); }
  void TypeIntoTable(int32_t row, const std::string& text) {
    DataGrid& table = Table();
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(kEntryValueColumn);
    for (char c : text) table.UserKeyPress(static_cast<int16_t>(c));
    table.CurCell().EndEdit();
  }
  void Choose(int32_t row, int32_t item) {
    DataGrid& table = Table();
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(kEntryValueColumn);
    table.UserSelectListItem(item);
  }
  // The "..." of the hub immersion row, with `inWindow` run on the reference window.
  void HubImmersionWindow(const std::function<void(frmReference&)>& inWindow) {
    ScriptedModalRunner runner;
    runner.Then([&](QDialog& dialog) { inWindow(dynamic_cast<frmReference&>(dialog)); });
    DataGrid& table = Table();
    table.CurCell().LetRow(Row::kRowHubImmersion);
    table.CurCell().LetColumn(kEntryValueColumn);
    table.UserClickCellButton();
    ASSERT_EQ(runner.shown.size(), 1u);
  }
  std::vector<std::string> WarningTexts() const {
    std::vector<std::string> texts;
    for (const auto& warning : services.messages.warnings) texts.push_back(warning.message);
    return texts;
  }
};

// The reference window's cell, and typing into it as the user types.
std::string WindowCell(frmReference& form, int32_t row) { return form.Table().Grid().Cell(row, 1).Text(); }

void TypeIntoWindow(frmReference& form, int32_t row, const std::string& text) {
  GridView& table = form.Table();
  table.Grid().CurCell().LetRow(row);
  table.Grid().CurCell().LetColumn(1);
  QTest::keyClicks(&table, QString::fromStdString(text));
  QTest::keyClick(&table, Qt::Key_Tab);
}

void ClickOK(frmReference& form) { form.PanelButton(ReferenceWindowBase::kPanelOK)->click(); }

class HubImmersionUnits : public MainWindowPropulsorTable, public testing::WithParamInterface<const char*> {};

// SI units: hull lengths in metres, propeller lengths in millimetres. The
// window shows and takes the hub immersion in metres; the row keeps
// millimetres, both ways, and the window's value meets the row's check for
// full propeller immersion as a typed value does.
TEST_P(HubImmersionUnits, TheWindowWorksInHullLengthsAndTheRowInPropellerLengths) {
  ScopedUserLocale locale(GetParam());
  const auto local = [](const char* text) { return ScopedUserLocale::Local(text); };
  ASSERT_NO_FATAL_FAILURE(OpenPropulsorTable());
  ASSERT_NO_FATAL_FAILURE(ConvertUnits("SI"));
  const clsMVUnits& units = *life.Objects().units;
  ASSERT_EQ(units.GetUnitLengthLabel(), "m");
  ASSERT_EQ(units.GetUnitPropLengthLabel(), "mm");
  clsMVPropeller& propeller = *life.Objects().propeller;
  ASSERT_DOUBLE_EQ(propeller.Diameter(-1), 3800);

  // A typed row of 5800 mm opens as 5.8 m below the waterline, which lies at the baseline.
  TypeIntoTable(Row::kRowHubImmersion, "5800");
  ASSERT_DOUBLE_EQ(propeller.HubImmersion(-1), 5800);
  ASSERT_TRUE(services.messages.warnings.empty()) << WarningTexts()[0];
  HubImmersionWindow([&](frmReference& form) {
    EXPECT_EQ(WindowCell(form, VerticalReferenceWindow::kRowResult), local("5.800"));
    EXPECT_EQ(WindowCell(form, VerticalReferenceWindow::kRowSource), local("-5.800"));
    // The waterline 10.8 m above the baseline, the hub 5.0 m above it.
    TypeIntoWindow(form, VerticalReferenceWindow::kRowRefHeight, local("10.8"));
    TypeIntoWindow(form, VerticalReferenceWindow::kRowSource, local("5.0"));
    EXPECT_EQ(WindowCell(form, VerticalReferenceWindow::kRowResult), local("5.800"));
    test::SaveScreenshot(form, "HubImmersionWindowInMetres.png");
    ClickOK(form);
  });
  EXPECT_NEAR(propeller.HubImmersion(-1), 5800, 1e-9);
  EXPECT_EQ(Shown(Row::kRowHubImmersion), local("5800.0"));
  EXPECT_TRUE(services.messages.warnings.empty());

  // Opened again: the same point. The hub 9.5 m above the baseline is 1.3 m
  // below the waterline, less than half the 3.8 m diameter.
  HubImmersionWindow([&](frmReference& form) {
    EXPECT_EQ(WindowCell(form, VerticalReferenceWindow::kRowResult), local("5.800"));
    EXPECT_EQ(WindowCell(form, VerticalReferenceWindow::kRowSource), local("5.000"));
    TypeIntoWindow(form, VerticalReferenceWindow::kRowSource, local("9.5"));
    EXPECT_EQ(WindowCell(form, VerticalReferenceWindow::kRowResult), local("1.300"));
    ClickOK(form);
  });
  EXPECT_NEAR(propeller.HubImmersion(-1), 1300, 1e-9);
  EXPECT_EQ(Shown(Row::kRowHubImmersion), local("1300.0"));
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_NE(services.messages.warnings[0].message.find("data set is for full propeller immersion."), std::string::npos)
      << services.messages.warnings[0].message;

  // Cancel keeps the row as it is.
  HubImmersionWindow([&](frmReference& form) {
    TypeIntoWindow(form, VerticalReferenceWindow::kRowSource, local("1.0"));
    form.PanelButton(ReferenceWindowBase::kPanelCancel)->click();
  });
  EXPECT_NEAR(propeller.HubImmersion(-1), 1300, 1e-9);
  EXPECT_EQ(services.messages.warnings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Locales, HubImmersionUnits, testing::Values("C", "de_DE.UTF-8"));

// "KTKQ data" and back to "Propeller series": the five-bladed propeller takes
// the reference propeller's blade count only from a reference propeller that
// holds KT-KQ points, and never a count of 0.
TEST_F(MainWindowPropulsorTable, APropulsorTypeChangeKeepsTheBladeCountUnlessTheReferencePropellerHoldsPoints) {
  const struct {
    const char* name;
    int32_t points;
    int16_t referenceBlades;
    const char* blades;  // while "KTKQ data" and after
  } cases[] = {
      {"no points", 0, 2, "5"},
      {"points, three blades", 1, 3, "3"},
      {"points, no blade count", 2, 0, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(OpenPropulsorTable());
    ASSERT_EQ(life.Objects().propeller->BladeCount(), 5);
    ReferencePropellerSet& reference = life.Open().referencePropeller;
    reference.propeller->LetBladeCount(c.referenceBlades);
    for (int32_t i = 0; i < c.points; ++i) {
      reference.ktkq.J.push_back(0.2 + 0.4 * i);
      reference.ktkq.KT.push_back(0.3 - 0.1 * i);
      reference.ktkq.KQ.push_back(0.04 - 0.01 * i);
    }
    Choose(Row::kRowPropulsorType, clsMVPropulsion::kKTKQData);
    EXPECT_EQ(Shown(Row::kRowPropulsorType), "KTKQ data");
    EXPECT_EQ(Shown(Row::kRowBladeCount), c.blades);
    Choose(Row::kRowPropulsorType, clsMVPropulsion::kPropellerSeries);
    EXPECT_EQ(Shown(Row::kRowPropulsorType), "Propeller series");
    EXPECT_EQ(Shown(Row::kRowBladeCount), c.blades);
    EXPECT_EQ(std::to_string(life.Objects().propeller->BladeCount()), c.blades);
    services.messages.answers = {MessageAnswer::No};  // the changed project is not saved
  }
}

}  // namespace
}  // namespace varnel
