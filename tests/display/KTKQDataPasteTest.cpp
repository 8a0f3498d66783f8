// The KT-KQ data window on the real X server under a comma locale with "."
// grouping, opened from the propulsor table's data set list: a block copied
// from an English table on the desktop clipboard pasted with Ctrl+V into the
// points table, and a value into the P/D cell. The block is read in the "."
// convention as a whole ("0.250" is 0.25, not 250), each cell shows the
// number it holds as soon as the paste is done, and OK stores what the
// window shows. A block mixing both conventions stores nothing.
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
    ASSERT_TRUE(PutOnClipboard(
        QStringLiteral("0.100\t0.250\t0.030\r\n0.300\t0.215\t0.028\r\n0.500\t0.175\t0.025\r\n0.700\t0.120\t0.020\r\n")));
    ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
    ASSERT_TRUE(ClickCell(dialog.PointsTable(), 3, 1));
    ASSERT_TRUE(PutOnClipboard(QStringLiteral("0,5\t0.2\r\n")));
    ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
    shown = PointRows(dialog.PointsTable().Grid(), 4);
    ASSERT_TRUE(ClickCell(dialog.PropertiesTable(), KTKQDataWindow::kRowPitchRatio, 1));
    ASSERT_TRUE(PutOnClipboard(QStringLiteral("1.100\t2\r\n")));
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
  ASSERT_TRUE(WaitUntil([&] { return play.Done(); }));
  EXPECT_FALSE(play.Forced());

  EXPECT_EQ(shown, (Rows{{"0,1", "0,25", "0,03", ""},
                         {"0,3", "0,215", "0,028", ""},
                         {"0,5", "0,175", "0,025", ""},
                         {"0,7", "0,12", "0,02", ""}}));
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].location,
            "Pasted values [0,5] and [0.2] are not written in one number convention.");
  EXPECT_EQ(pitchRatio, "1100");  // one German value: 1.100 is 1100 there
  const KTKQData& held = life.Open().referencePropeller.ktkq;
  EXPECT_EQ(held.J, (std::vector<double>{0.1, 0.3, 0.5, 0.7}));
  EXPECT_EQ(held.KT, (std::vector<double>{0.25, 0.215, 0.175, 0.12}));
  EXPECT_EQ(held.KQ, (std::vector<double>{0.03, 0.028, 0.025, 0.02}));
  EXPECT_EQ(held.pitchRatio, 1100);
}

}  // namespace
}  // namespace varnel::test
