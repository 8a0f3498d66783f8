// The number cells of the propeller sizing, KT-KQ data and reference
// windows, as each table declares them: after Escape on a closed number
// cell, F2, Home, Right and a letter, the letter never reaches the cell;
// Delete takes a character and a click on another cell ends the edit, which
// is stored whole or refused. A table that does not declare its number
// cells lets the letter in. (The tables of the mode and engine windows:
// tests/ui/NumberCellEditTest.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EntryFixture.h"
#include "NumberCellEdits.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/modMVControlsStatusBar.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/KTKQDataWindow.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/entry/ReferenceWindows.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

void DeleteAfterALetter(DataGrid& grid, int32_t column, const test::ScopedTestServices& services) {
  const auto [row, other] = test::NumberCellAndAnother(grid, column);
  ASSERT_GE(row, 0) << "no number cell to type into";
  ASSERT_NO_FATAL_FAILURE(
      test::TypeLetterAfterPriorKey(grid, row, column, test::PriorKey::Escape, test::Opening::F2));
  test::ExpectDeleteEndedByAClickStoredWholeOrRefused(grid, row, column, other, column, services);
}

class NumberCellDeclaration : public ::testing::Test {
 protected:
  NumberCellDeclaration() { SetPanelPause([](const StatusBarPanel&, int32_t) {}); }
  ~NumberCellDeclaration() override { SetPanelPause(nullptr); }
  EntryFixture f;
};

TEST_F(NumberCellDeclaration, PropellerSizingWindow) {
  ProjectObjects& p = f.objects();
  p.speedPerformance->LetCount(3);
  for (int16_t i = 0; i < 3; ++i) {
    p.speedPerformance->LetSpeed(10 + 5 * i, i);
    p.speedPerformance->LetDragTotal(1800 + 100 * i, i);
  }
  p.speedPerformance->LetDesignSpeedIndex(1);
  p.propulsion->LetGearRatio(2);
  p.propulsion->LetPropellerDiameterMax(4);
  p.propeller->LetDiameter(2);
  p.propeller->LetPitchMean(1.8);
  p.propeller->LetExpAreaRatio(0.55);
  p.propellerSeries->LetSeries(clsMVPropellerSeries::kBSeries);
  p.propellerSizing->LetPropellerSizingIdentity(2);
  p.propellerSizing->LetReferenceThrustPerPropeller(900);
  PropellerSizingWindow w(p);
  w.Load();
  DeleteAfterALetter(w.dtbEntryTable, PropellerSizingWindow::kColValue, f.services);
}

TEST_F(NumberCellDeclaration, KTKQDataWindow) {
  KTKQDataWindow w;
  w.Load(f.life.Open().referencePropeller);
  w.dtbPoints.CurCell().LetRow(0);
  w.dtbPoints.CurCell().LetColumn(0);
  w.PastePoints("0.25\t0.4\t0.05\n0.5\t0.3\t0.04\n");
  {
    SCOPED_TRACE("points");
    DeleteAfterALetter(w.dtbPoints, KTKQDataWindow::kColumnKT, f.services);
  }
  SCOPED_TRACE("properties");
  DataGrid& properties = w.dtbProperties;
  for (const auto& [row, typed] : {std::pair{KTKQDataWindow::kRowPitchRatio, "1.15"},
                                   std::pair{KTKQDataWindow::kRowAreaRatio, "0.55"}}) {
    properties.CurCell().LetRow(row);
    properties.CurCell().LetColumn(kEntryValueColumn);
    for (const char* key = typed; *key != 0; ++key) properties.UserKeyPress(static_cast<int16_t>(*key));
    properties.UserKeyPress(kAsciiEnter);
  }
  DeleteAfterALetter(properties, kEntryValueColumn, f.services);
}

TEST_F(NumberCellDeclaration, VerticalAndAngleReferenceWindows) {
  clsMVHull& hull = *f.objects().hull;
  hull.LetWLReferenceXPositionFwdTr(10);
  hull.LetWLReferenceZHeightAboveBL(2);
  hull.LetWLReferenceTrimDeg(1);
  {
    SCOPED_TRACE("vertical");
    VerticalReferenceWindow w;
    w.Load();
    w.SetSourceData(hull.CopyClass(), 1.0, 20.0, "VCG below WL");
    w.Activate();
    DeleteAfterALetter(w.dtbEntryTable, kEntryValueColumn, f.services);
  }
  f.services.messages.warnings.clear();
  SCOPED_TRACE("angle");
  AngleReferenceWindow w;
  w.Load();
  w.SetSourceData(hull.CopyClass(), 2.5, "Shaft angle");
  w.Activate();
  DeleteAfterALetter(w.dtbEntryTable, kEntryValueColumn, f.services);
}

}  // namespace
}  // namespace varnel
