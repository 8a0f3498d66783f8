// The entry tables and the reference windows on screen (offscreen platform).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "../entry/EntryFixture.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "prediction/modEstimate.h"
#include "prediction/modMVReferenceSetup.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataHull.h"
#include "ui/qt/frmReference.h"
#include "support/BuildTreeFile.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

// Saves the widget's picture into the build tree and reads it back.
void SaveAndCheck(QWidget& widget, const char* name) {
  const QString png = QString::fromStdString(test::BuildTreeFile(name));
  const QImage shot = widget.grab().toImage();
  ASSERT_TRUE(shot.save(png)) << png.toStdString();
  const QImage back(png);
  EXPECT_EQ(back.size(), shot.size());
  EXPECT_FALSE(back.isNull());
}

TEST(EntryTablesQt, ConditionListCellOpensAsComboBox) {
  EntryFixture f;
  ConditionEntryTable condition(f.dispatcher);
  f.dispatcher.SetEntryModule(kEntryCondition, &condition);
  f.table.LetColumnCount(3);
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  GridView view(f.table);
  view.resize(420, 500);
  view.show();
  f.table.CurCell().LetRow(12);
  view.OpenList();
  auto* list = qobject_cast<QComboBox*>(view.indexWidget(view.model()->index(12, 1)));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 4);
  emit list->activated(3);
  EXPECT_EQ(f.objects().waterProperties->WaterDefinitionIndex(), 3);
  EXPECT_FALSE(f.table.Cell(13, 1).Locked());
}

TEST(EntryTablesQt, HullTableIsShownWithItsHeadings) {
  EntryFixture f;
  HullEntryTable hull(f.dispatcher);
  f.dispatcher.SetEntryModule(kEntryHull, &hull);
  f.objects().hull->LetHullHydrodynamicDataSet(2);
  f.dispatcher.FillDataEntryTables(f.table, kEntryHull);
  // As the mode window lays it out: the caption column widest, every row in view.
  f.table.Column(0).LetWidth(2100);
  f.table.Column(1).LetWidth(1500);
  f.table.Column(2).LetWidth(1000);
  f.table.LetHeadingsVisible(false);
  ResizeDataTable(f.table, true);
  GridView view(f.table);
  view.show();
  SaveAndCheck(view, "HullEntryTable.png");
}

TEST(EntryTablesQt, VerticalReferenceTakesATypedHeightOnOk) {
  EntryFixture f;
  SetPanelPause([](const StatusBarPanel&, int32_t) {});
  f.objects().units->LetLengthIndex(0);
  clsMVHull& hull = *f.objects().hull;
  hull.LetWLReferenceXPositionFwdTr(10);
  hull.LetWLReferenceZHeightAboveBL(2);
  hull.LetWLReferenceTrimDeg(1);
  hull.LetXGravityFwdTr(20);
  VerticalReferenceWindow window;
  window.Load();
  SetupVCGReference(window, f.objects());
  ScriptedModalRunner runner;
  runner.Then([&](QDialog& dialog) {
    auto& form = dynamic_cast<frmReference&>(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Vertical reference [VCG below WL]");
    GridView& table = form.Table();
    window.dtbEntryTable.CurCell().LetRow(5);
    QTest::keyClicks(&table, "0.5");
    QTest::keyClick(&table, Qt::Key_Tab);
    // Every row is in view.
    EXPECT_GE(table.viewport()->height(), table.rowViewportPosition(7) + table.rowHeight(7)) << table.rowHeight(7);
    SaveAndCheck(dialog, "VerticalReferenceWindow.png");
    form.PanelButton(ReferenceWindowBase::kPanelOK)->click();
  });
  ShowReferenceWindow(window);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(EstimateDialogResult(), kEstimateOK);
  EXPECT_NEAR(window.GetCalculatedHeightBelowWL(), 1.325449, 1e-6);
  ApplyVCGReference(window, f.objects());
  EXPECT_NEAR(hull.ZGravityBelowWL(), 1.325449, 1e-6);
  SetPanelPause(nullptr);
}

TEST(EntryTablesQt, AngleReferenceCloseBoxIsCancel) {
  EntryFixture f;
  f.objects().hull->LetWLReferenceTrimDeg(1.5);
  AngleReferenceWindow window;
  window.Load();
  SetupShaftAngleReference(window, f.objects());
  ScriptedModalRunner runner;
  runner.Then([&](QDialog& dialog) {
    SaveAndCheck(dialog, "AngleReferenceWindow.png");
    dialog.close();
  });
  ShowReferenceWindow(window);
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
}

}  // namespace
}  // namespace varnel
