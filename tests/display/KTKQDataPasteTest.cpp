// The KT-KQ data window on the real X server under a comma locale with "."
// grouping, opened from the propulsor table's data set list: a block on the
// desktop clipboard pasted with Ctrl+V into the points table, and a value
// into the P/D cell. Each cell shows the number it holds as soon as the
// paste is done ("0.480" is 480 there), and OK stores what the window shows.
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include <string>
#include <vector>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVPropulsion.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/KTKQDataWindow.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/qt/frmKTKQData.h"

namespace varnel::test {
namespace {

using KTKQDataPaste = ModeWindowDisplayTest;
using Rows = std::vector<std::vector<std::string>>;

Rows PointRows(DataGrid& points, int count) {
  Rows rows;
  for (int r = 0; r < count; ++r)
    rows.push_back({points.Cell(r, 0).Text(), points.Cell(r, 1).Text(), points.Cell(r, 2).Text(),
                    points.Cell(r, 3).Text()});
  return rows;
}

TEST_F(KTKQDataPaste, APastedBlockShowsTheNumbersTheWindowHolds) {
  ScopedUserLocale locale("de_DE.UTF-8");
  ASSERT_TRUE(Open());
  window->mnuViewPropulsion->trigger();
  life.Objects().propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  window->mnuEditPropulsor->trigger();
  GridView* const found = ModeGrid(Propulsion(), "dtbEntryTable");
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  ASSERT_TRUE(ShowAndActivate(*window));

  Rows shown;
  std::string pitchRatio;
  const ModalAction play([&](QWidget& box) {
    auto& dialog = dynamic_cast<frmKTKQData&>(box);
    ASSERT_TRUE(ClickCell(dialog.PointsTable(), 0, 0));
    QGuiApplication::clipboard()->setText(
        QStringLiteral("0,1\t0.480\t0,068\r\n0.3\t 0,40 \t0,060\t\r\n6e-1\t0,27\tabc\r\n"));
    ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
    shown = PointRows(dialog.PointsTable().Grid(), 3);
    ASSERT_TRUE(ClickCell(dialog.PropertiesTable(), KTKQDataWindow::kRowPitchRatio, 1));
    QGuiApplication::clipboard()->setText(QStringLiteral("1.100\t2\r\n"));
    ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
    pitchRatio = dialog.PropertiesTable().Grid().Cell(KTKQDataWindow::kRowPitchRatio, 1).Text();
    SaveWidgetShot(dialog, QStringLiteral("KTKQDataPaste-de_DE.png"));
    ASSERT_TRUE(Click(*dialog.OKButton(), dialog.OKButton()->rect().center()));
  });
  const int row = PropulsorEntryTable::kRowDataSet;
  ASSERT_TRUE(OpenListBy(table, row, 1, ListOpening::ArrowClick));
  ASSERT_NE(WaitForOpenList(table), nullptr);
  const std::vector<std::string> choices = table.Grid().Cell(row, 1).Choices();
  ASSERT_GE(choices.size(), 2u);
  ASSERT_TRUE(ChooseFromOpenList(table, QString::fromStdString(choices[1]), ListChoosing::Mouse));
  ASSERT_TRUE(WaitFor([&] { return play.Done(); }));
  EXPECT_FALSE(play.Forced());

  EXPECT_EQ(shown, (Rows{{"0,1", "480", "0,068", ""}, {"0,3", "0,4", "0,06", ""}, {"0,6", "0,27", "0", ""}}));
  EXPECT_EQ(pitchRatio, "1100");
  const KTKQData& held = life.Open().referencePropeller.ktkq;
  EXPECT_EQ(held.J, (std::vector<double>{0.1, 0.3, 0.6}));
  EXPECT_EQ(held.KT, (std::vector<double>{480, 0.4, 0.27}));
  EXPECT_EQ(held.KQ, (std::vector<double>{0.068, 0.06, 0}));
  EXPECT_EQ(held.pitchRatio, 1100);
}

}  // namespace
}  // namespace varnel::test
