// Ctrl+V on the real screen into each kind of table: the entry table, a
// parameter table and the propeller sizing table. A block on the clipboard
// brings its first field into the current value cell only, and the value
// is stored (the table rewritten from the project shows it), never just shown.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "dataobjects/clsMVUnits.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmPropellerSizing.h"

namespace varnel::test {
namespace {

constexpr const char* kBlock = "123.5\t7\r\n456\t8\r\n";

// The caller stops on a failure here: ASSERT_NO_FATAL_FAILURE(PasteInto(...)).
void PasteInto(GridView& view, int row, int column) {
  ASSERT_TRUE(ClickCell(view, row, column));
  ASSERT_EQ(view.Grid().CurCell().Row(), row);
  ASSERT_EQ(view.Grid().CurCell().Column(), column);
  ASSERT_TRUE(PutOnClipboard(QString::fromLatin1(kBlock)));
  ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
}

double CellNumber(GridView& view, int row, int column) {
  return GetDoubleFromString(view.Grid().Cell(row, column).Text());
}

using ModeWindowPaste = ModeWindowDisplayTest;

TEST_F(ModeWindowPaste, IntoTheEntryTable) {
  ASSERT_TRUE(Open());
  window->mnuEditCondition->trigger();
  GridView* const found = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(found, nullptr);
  GridView& entry = *found;
  const std::string nextRow = entry.Grid().Cell(ConditionEntryTable::kRowDisplacement, kEntryValueColumn).Text();
  ASSERT_NO_FATAL_FAILURE(PasteInto(entry, ConditionEntryTable::kRowLengthWL, kEntryValueColumn));
  EXPECT_FALSE(entry.Grid().CurCell().Editing());
  window->mnuEditCondition->trigger();  // the table rewritten from the project
  EXPECT_DOUBLE_EQ(CellNumber(entry, ConditionEntryTable::kRowLengthWL, kEntryValueColumn), 123.5);
  EXPECT_EQ(entry.Grid().Cell(ConditionEntryTable::kRowDisplacement, kEntryValueColumn).Text(), nextRow);
  EXPECT_TRUE(life.NeedCalcResistance());
}

TEST_F(ModeWindowPaste, IntoTheParameterTable) {
  ASSERT_TRUE(Open());
  window->mnuViewPropulsion->trigger();
  life.Objects().propulsion->LetPropulsionInteractionEnabled(1);
  Propulsion().RefillParams();
  GridView* const found = ModeGrid(Propulsion(), "dtbParams");
  ASSERT_NE(found, nullptr);
  GridView& params = *found;
  constexpr int kRow = PropulsionParamsTable::kRowMaxDiameter;
  const std::string nextRow = params.Grid().Cell(kRow + 1, 2).Text();
  ASSERT_NO_FATAL_FAILURE(PasteInto(params, kRow, 2));
  EXPECT_DOUBLE_EQ(life.Objects().propulsion->PropellerDiameterMax(-1), 123.5);
  EXPECT_DOUBLE_EQ(CellNumber(params, kRow, 2), 123.5);
  EXPECT_EQ(params.Grid().Cell(kRow + 1, 2).Text(), nextRow);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("123.5"));
}

// The sizing window as the propulsion Calculate shows it: modal, in its own loop.
TEST_F(ModeWindowPaste, IntoThePropellerSizingTable) {
  ASSERT_TRUE(Open());
  ProjectObjects& objects = life.Objects();
  objects.propellerSizing->LetPropellerSizingIdentity(2);
  objects.propellerSizing->LetReferenceThrustPerPropeller(900);
  std::string shown, nextRow, nextRowBefore;
  const ModalAction user([&](QWidget& box) {
    auto* dialog = qobject_cast<frmPropellerSizing*>(&box);
    ASSERT_NE(dialog, nullptr);
    DataGrid& table = dialog->Table().Grid();
    nextRowBefore = table.Cell(PropellerSizingWindow::kRowReferencePoint, PropellerSizingWindow::kColValue).Text();
    ASSERT_NO_FATAL_FAILURE(
        PasteInto(dialog->Table(), PropellerSizingWindow::kRowReference, PropellerSizingWindow::kColValue));
    SaveScreenshot(*dialog, QStringLiteral("PropellerSizingPaste.png"));
    shown = table.Cell(PropellerSizingWindow::kRowReference, PropellerSizingWindow::kColValue).Text();
    nextRow = table.Cell(PropellerSizingWindow::kRowReferencePoint, PropellerSizingWindow::kColValue).Text();
    QWidget* ok = dialog->PanelButton(PropellerSizingWindow::kPanelOK);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(Click(*ok, ok->rect().center()));
  });
  QtPropellerSizingWindow().ShowModal(objects);
  ASSERT_TRUE(user.Done());
  EXPECT_EQ(shown, FormatNumber(123.5, objects.units->Format(UnitQuantity::Force)));  // rewritten from the stored value
  EXPECT_EQ(nextRow, nextRowBefore);
  // OK took the pasted thrust, the one the table showed, into the project.
  EXPECT_DOUBLE_EQ(objects.propellerSizing->ReferenceThrustPerPropeller(), 123.5);
}

}  // namespace
}  // namespace varnel::test
