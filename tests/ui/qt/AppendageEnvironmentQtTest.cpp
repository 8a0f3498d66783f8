// The appendage and environment tables on screen (offscreen platform).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "../entry/EntryFixture.h"
#include "../entry/ScriptedPopup.h"
#include "platform/qt/GridView.h"
#include "ui/entry/modEntryDataAppendage.h"
#include "ui/entry/modEntryDataEnvironment.h"
#include "support/BuildTreeFile.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ScriptedPopup;

// As the mode window lays the entry table out: the caption column widest.
void LayOut(DataGrid& table) {
  table.Column(0).LetWidth(2100);
  table.Column(1).LetWidth(1500);
  table.Column(2).LetWidth(1000);
  table.LetHeadingsVisible(false);
}

void SaveAndCheck(QWidget& widget, const char* name) {
  const QString png = QString::fromStdString(test::BuildTreeFile(name));
  const QImage shot = widget.grab().toImage();
  ASSERT_TRUE(shot.save(png)) << png.toStdString();
  const QImage back(png);
  EXPECT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), shot.size());
}

TEST(AppendageEnvironmentQt, AppendageButtonClickStoresThePopupChoice) {
  EntryFixture f;
  AppendageEntryTable appendage(f.dispatcher);
  f.dispatcher.SetEntryModule(kEntryAppendage, &appendage);
  clsMVAppendage& a = *f.objects().appendage;
  f.objects().units->LetLengthIndex(1);
  f.objects().units->LetAreaIndex(1);
  a.LetAppendageDefinition(clsMVAppendage::kComponent);
  a.LetPropulsorCountPerHull(1);
  a.LetRudderCount(1);
  a.LetSkegKeelCount(1);
  a.LetShaftLength(10);
  a.LetShaftDiameter(0.2);
  f.dispatcher.FillDataEntryTables(f.table, kEntryAppendage);
  LayOut(f.table);
  ResizeDataTable(f.table, true);
  GridView view(f.table);
  view.show();
  SaveAndCheck(view, "AppendageEntryTable.png");

  ScriptedPopup popup("Cylinder calc");
  const QModelIndex cell = view.model()->index(12, 1);
  view.scrollTo(cell);
  const QRect rect = view.visualRect(cell);
  const QPoint button(rect.right() - view.ButtonWidthPixels(12, 1) / 2, rect.center().y());
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, button);
  EXPECT_EQ(popup.shown, 1);
  EXPECT_NEAR(a.ShaftWettedSurface(), 6.28, 0.006);
  EXPECT_EQ(f.table.Cell(12, 1).Text(), popup.ValueOf("Cylinder calc"));
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

TEST(AppendageEnvironmentQt, EnvironmentTableOfARestrictedChannel) {
  EntryFixture f;
  EnvironmentEntryTable environment(f.dispatcher);
  f.dispatcher.SetEntryModule(kEntryEnvironment, &environment);
  f.objects().environment->LetShallowWaterType(clsMVEnvironment::kRestrictedChannel);
  f.dispatcher.FillDataEntryTables(f.table, kEntryEnvironment);
  LayOut(f.table);
  ResizeDataTable(f.table, true);
  GridView view(f.table);
  view.show();
  SaveAndCheck(view, "EnvironmentEntryTable.png");
  EXPECT_EQ(f.table.Cell(EnvironmentEntryTable::kRowHullGirth, 1).ChoiceList(), "...");
}

}  // namespace
}  // namespace varnel
