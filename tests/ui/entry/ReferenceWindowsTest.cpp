// The vertical and angle reference windows on their grid alone.
#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVControlsStatusBar.h"
#include "prediction/modEstimate.h"
#include "prediction/modMVReferenceSetup.h"
#include "ui/entry/ReferenceWindows.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ExpectLockFollowsColours;
using testing_entry::TypeInto;

class ReferenceWindowsTest : public ::testing::Test {
 protected:
  EntryFixture f;
  clsMVHull& hull() { return *f.objects().hull; }
  void SetUp() override {
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
    f.objects().units->LetLengthIndex(0);
    hull().LetWLReferenceXPositionFwdTr(10);
    hull().LetWLReferenceZHeightAboveBL(2);
    hull().LetWLReferenceTrimDeg(1);
  }
  void TearDown() override { SetPanelPause(nullptr); }
};

TEST_F(ReferenceWindowsTest, VerticalConversionAndEdits) {
  VerticalReferenceWindow w;
  w.Load();
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
  w.SetSourceData(hull().CopyClass(), 1.0, 20.0, "VCG below WL");
  EXPECT_EQ(w.Caption(), "Vertical estimate [VCG below WL]");
  w.Activate();
  EXPECT_EQ(w.Caption(), "Vertical reference [VCG below WL]");
  EXPECT_EQ(w.dtbEntryTable.RowCount(), 8);
  EXPECT_EQ(w.dtbEntryTable.CurCell().Row(), 1);
  ExpectLockFollowsColours(w.dtbEntryTable);

  TypeInto(w.dtbEntryTable, 5, "0.5");
  EXPECT_NEAR(w.HeightBelowWL(), 1.325449, 1e-6);
  EXPECT_EQ(w.dtbEntryTable.Cell(6, 1).Text(), "1.33");

  SetClipboardText("abc");
  w.dtbEntryTable.CurCell().LetRow(5);
  w.dtbEntryTable.UserPaste();
  EXPECT_DOUBLE_EQ(w.HeightAboveBL(), 0.5);  // reverted
  EXPECT_EQ(w.dtbEntryTable.Cell(5, 1).Text(), "0.50");

  SetClipboardText("3\t4\r\n5");
  w.dtbEntryTable.UserPaste();
  EXPECT_DOUBLE_EQ(w.HeightAboveBL(), 3);
  EXPECT_EQ(ClipboardText(), "3");

  TypeInto(w.dtbEntryTable, 3, "");  // an empty trim is 0
  EXPECT_DOUBLE_EQ(w.Hull()->WLReferenceTrimDeg(), 0);
  EXPECT_NEAR(w.HeightBelowWL(), 2 - 3, 1e-12);

  // Rows 6 and 7 cannot be entered; the walk moves on.
  w.dtbEntryTable.CurCell().LetRow(6);
  EXPECT_NE(w.dtbEntryTable.CurCell().Row(), 6);
}

TEST_F(ReferenceWindowsTest, OkAtOnceReturnsTheValueHandedInAndCloseBoxIsCancel) {
  hull().LetZGravityBelowWL(1.234);
  hull().LetXGravityFwdTr(17);
  {
    VerticalReferenceWindow w;
    w.Load();
    SetupVCGReference(w, f.objects());
    w.Activate();
    w.PanelClick(VerticalReferenceWindow::kPanelOK);
    EXPECT_EQ(EstimateDialogResult(), kEstimateOK);
    EXPECT_TRUE(w.Unloaded());
    EXPECT_NEAR(w.GetCalculatedHeightBelowWL(), 1.234, 1e-9);
  }
  VerticalReferenceWindow closed;
  closed.Load();
  SetupVCGReference(closed, f.objects());
  closed.Activate();
  closed.Unload();
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
}

TEST_F(ReferenceWindowsTest, AngleConversion) {
  struct Case {
    double trim, toBL, toWL;
  };
  for (const Case& c : {Case{1.5, 2.0, 3.5}, Case{-1.5, 2.0, 0.5}, Case{0, 2.0, 2.0}}) {
    hull().LetWLReferenceTrimDeg(c.trim);
    AngleReferenceWindow w;
    w.Load();
    w.SetSourceData(hull().CopyClass(), 0, "Shaft angle to WL");
    w.Activate();
    EXPECT_EQ(w.dtbEntryTable.RowCount(), 7);
    TypeInto(w.dtbEntryTable, 5, "2.0");
    EXPECT_DOUBLE_EQ(w.AngleToWL(), c.toWL);
    EXPECT_DOUBLE_EQ(w.GetCalculatedShaftAngleToWL(), c.toWL);
  }
}

TEST_F(ReferenceWindowsTest, OkFromTheAngleWindowKeepsTheProjectHull) {
  const std::shared_ptr<clsMVHull> before = f.objects().hull;
  AngleReferenceWindow w;
  w.Load();
  SetupShaftAngleReference(w, f.objects());
  w.Activate();
  TypeInto(w.dtbEntryTable, 3, "2");
  TypeInto(w.dtbEntryTable, 5, "3");
  w.PanelClick(AngleReferenceWindow::kPanelOK);
  ASSERT_EQ(EstimateDialogResult(), kEstimateOK);
  ApplyShaftAngleReference(w, f.objects());
  EXPECT_EQ(f.objects().hull, before);
  EXPECT_DOUBLE_EQ(hull().WLReferenceTrimDeg(), 2);
  EXPECT_DOUBLE_EQ(f.objects().propulsion->AngleShaftDeg(), 5);
  EXPECT_DOUBLE_EQ(hull().AngleShaftDeg(), 5);
  EXPECT_DOUBLE_EQ(f.objects().appendage->AngleShaftDeg(), 5);
}

}  // namespace
}  // namespace varnel
