// The results tables of both mode windows scrolled fully right: the heading
// of the last visible column comes out whole from under the size button, at
// either size of the table ("+" and "-") and in a narrow and a wide window,
// while the columns keep the widths the table's spacing shares out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/ProjectObjects.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "ui/ShownModeWindowFixture.h"

namespace varnel {
namespace {

// The widths the table's spacing sets at one window width: each shown
// column but the table's last, and its last column (shown or not). Hidden
// columns keep the 1,200 twips they were made with.
struct SpacedWidths {
  int32_t tableWidth;  // twips; 15 of them are the border
  int32_t each;
  int32_t last;
};

// One results table layout: the mode window showing it, the project set up
// for it, and its widths in a 1,024- and a 1,600-pixel window.
struct TableLayout {
  const char* name;
  int16_t mode;  // 0 resistance, 1 propulsion
  std::function<void(ProjectObjects&)> setup;
  const char* lastHeading;  // how the last visible column's heading begins
  SpacedWidths narrow, wide;
};

void PrintTo(const TableLayout& layout, std::ostream* out) { *out << layout.name; }

// The widths set on the columns, without the widening to their texts.
std::vector<int32_t> SetWidths(DataGrid& table) {
  std::vector<int32_t> widths;
  for (int32_t c = 0; c < table.ColumnCount(); ++c) {
    table.Column(c).LetFitsText(false);
    widths.push_back(table.Column(c).Width());
    table.Column(c).LetFitsText(true);
  }
  return widths;
}

int32_t LastVisibleColumn(DataGrid& table) {
  int32_t last = table.ColumnCount() - 1;
  while (last > 0 && table.Column(last).Hidden()) --last;
  return last;
}

// Worked out by hand. 15,150 and 23,790 twips wide, the tables have 15,135
// and 23,775 inside the border. In the narrow window every table has too
// many columns for an even share, so each takes the 960-twip minimum and
// the last column 960 less its 50-twip inset. In the wide one the 22 shown
// resistance columns take 23,775 / 22 = 1,081 each; the aligned table's 23
// take 1,034, leaving 23,775 - 22 x 1,034 = 1,027 (less 50) to the last; the
// waterjet's 23 take 1,034 and leave its hidden last column the minimum,
// while the propeller's 37 never fit.
const TableLayout kLayouts[] = {
    {"Resistance", 0, {}, "RBARE/W", {15150, 960, 910}, {23790, 1081, 910}},
    {"ResistanceAligned", 0, [](ProjectObjects& o) { o.resistance->LetHullDragTechnique(1); }, "CR MULT",
     {15150, 960, 910}, {23790, 1034, 977}},
    {"PropulsionPropeller", 1, {}, nullptr, {15150, 960, 910}, {23790, 960, 910}},
    {"PropulsionWaterjet", 1,
     [](ProjectObjects& o) { o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData); }, nullptr,
     {15150, 960, 910}, {23790, 1034, 910}},
};

class ResultsTableScrolledFullyRight : public testing::TestWithParam<TableLayout> {};

TEST_P(ResultsTableScrolledFullyRight, ShowsTheLastHeadingClearOfTheSizeButton) {
  const TableLayout& layout = GetParam();
  test::ShownModeWindow f(layout.mode, layout.setup, QSize(1280, 800));
  DataGrid& table = *f.window->ResultsTable();
  auto& view = f.Child<GridView>("dtbViewEdit");
  auto& size = f.Child<QPushButton>("cmdViewEditSize");
  // A speed, so that the size button enlarges the table.
  f.life.Objects().speedPerformance->LetSpeed(12, 0, -1);
  const int32_t last = LastVisibleColumn(table);
  const QString heading = view.model()->headerData(last, Qt::Horizontal).toString();
  if (layout.lastHeading) {
    EXPECT_TRUE(heading.simplified().startsWith(QLatin1String(layout.lastHeading))) << heading.toStdString();
  }
  for (const QSize window : {QSize(1024, 684), QSize(1600, 1000)}) {
    for (const char* caption : {"+", "-"}) {
      const std::string where =
          std::to_string(window.width()) + " px wide, size button \"" + caption + "\"";
      SCOPED_TRACE(where);
      f.window->Widget().resize(window);
      if (size.text() != QLatin1String(caption)) size.click();
      ASSERT_EQ(size.text(), QLatin1String(caption));
      QApplication::processEvents();

      // The widths stay those the spacing sets; a column sized to its text
      // shows wider only where a heading or figure needs it, on screen too.
      const SpacedWidths& spaced = window.width() < 1600 ? layout.narrow : layout.wide;
      ASSERT_EQ(table.Width(), spaced.tableWidth);
      const std::vector<int32_t> set = SetWidths(table);
      const double twipsPerPixel = CurrentGridScreenMetrics().twipsPerPixelX;
      for (int32_t c = 0; c < table.ColumnCount(); ++c) {
        const int32_t shown = table.Column(c).Width();
        const int32_t expected = c == table.ColumnCount() - 1 ? spaced.last
                                 : table.Column(c).Hidden()   ? 1200
                                                              : spaced.each;
        EXPECT_EQ(set[static_cast<size_t>(c)], expected) << "column " << c;
        EXPECT_GE(shown, set[static_cast<size_t>(c)]) << "column " << c;
        if (!table.Column(c).Hidden()) {
          EXPECT_NEAR(view.columnWidth(c), shown / twipsPerPixel, 0.5) << "column " << c;
        }
      }

      QScrollBar& bar = *view.horizontalScrollBar();
      bar.setValue(bar.maximum());
      QApplication::processEvents();
      const QHeaderView& header = *view.horizontalHeader();
      const QRect section(header.sectionViewportPosition(last), 0, header.sectionSize(last), header.height());
      const QRect shownHeading = f.InWindow(*header.viewport(), section);
      const QRect button = f.InWindow(*size.parentWidget(), size.geometry());
      EXPECT_FALSE(shownHeading.intersects(button))
          << "heading " << heading.toStdString() << " at x " << shownHeading.left() << " to "
          << shownHeading.right() << ", button from x " << button.left();
      EXPECT_TRUE(header.viewport()->rect().contains(section)) << "the heading is cut by the table's edge";
      test::SaveScreenshot(f.window->Widget(), QStringLiteral("ResultsScrolledRight%1_%2_%3.png")
                                                   .arg(QLatin1String(layout.name))
                                                   .arg(window.width())
                                                   .arg(caption[0] == '+' ? "normal" : "enlarged"));
      bar.setValue(0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothModeWindows, ResultsTableScrolledFullyRight, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<TableLayout>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace varnel
