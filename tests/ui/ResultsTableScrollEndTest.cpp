// The results tables of both mode windows scrolled fully right: the heading
// of the last visible column comes out whole from under the size button, at
// either size of the table ("+" and "-") and in a narrow and a wide window,
// while the columns keep the widths the table's spacing shares out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/ProjectObjects.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "ui/ShownModeWindowFixture.h"

namespace varnel {
namespace {

// One results table layout: the mode window showing it and the project set
// up for it.
struct TableLayout {
  const char* name;
  int16_t mode;  // 0 resistance, 1 propulsion
  std::function<void(ProjectObjects&)> setup;
  const char* lastHeading;  // how the last visible column's heading begins
};

void PrintTo(const TableLayout& layout, std::ostream* out) { *out << layout.name; }

// The widths the results table's spacing shares out: an equal share of the
// width inside the border (and a vertical scroll bar kept always) to each
// visible column but the last, at least 960 twips, and the rest, at least
// 960, less 50 to the last column. Hidden columns keep theirs.
std::vector<int32_t> SharedWidths(DataGrid& table, const std::vector<int32_t>& setWidths) {
  const GridScreenMetrics& m = CurrentGridScreenMetrics();
  const int32_t reserve = table.VerticalScrollBar() == kScrollBarsAlways
                              ? static_cast<int32_t>(std::lround(m.twipsPerPixelX * m.verticalScrollWidth))
                              : 0;
  int32_t visible = 0;
  for (int32_t c = 0; c < table.ColumnCount(); ++c) visible += table.Column(c).Hidden() ? 0 : 1;
  const int32_t available =
      table.Width() - static_cast<int32_t>(std::lround(m.twipsPerPixelX * m.borderWidth)) - reserve;
  const double even = static_cast<double>(available) / std::max(visible, 1);
  const int32_t share = std::max(static_cast<int32_t>(std::nearbyint(even)), 960);
  std::vector<int32_t> widths;
  int32_t used = 0;
  for (int32_t c = 0; c + 1 < table.ColumnCount(); ++c) {
    const bool shown = !table.Column(c).Hidden();
    widths.push_back(shown ? share : setWidths[static_cast<size_t>(c)]);
    used += shown ? share : 0;
  }
  widths.push_back(std::max(available - used, 960) - 50);
  return widths;
}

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

const TableLayout kLayouts[] = {
    {"Resistance", 0, {}, "RBARE/W"},
    {"ResistanceAligned", 0, [](ProjectObjects& o) { o.resistance->LetHullDragTechnique(1); }, "CR MULT"},
    {"PropulsionPropeller", 1, {}, nullptr},
    {"PropulsionWaterjet", 1,
     [](ProjectObjects& o) { o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData); }, nullptr},
};

class ResultsTableScrolledFullyRight : public testing::TestWithParam<TableLayout> {};

TEST_P(ResultsTableScrolledFullyRight, ShowsTheLastHeadingClearOfTheSizeButton) {
  const TableLayout& layout = GetParam();
  test::ShownModeWindow f(layout.mode, layout.setup, QSize(1280, 800));
  DataGrid& table = *f.window->ResultsTable();
  auto& view = f.Child<GridView>("dtbViewEdit");
  auto& size = f.Child<QPushButton>("cmdViewEditSize");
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
      const std::vector<int32_t> set = SetWidths(table);
      const std::vector<int32_t> shared = SharedWidths(table, set);
      const double twipsPerPixel = CurrentGridScreenMetrics().twipsPerPixelX;
      for (int32_t c = 0; c < table.ColumnCount(); ++c) {
        const int32_t shown = table.Column(c).Width();
        EXPECT_EQ(set[static_cast<size_t>(c)], shared[static_cast<size_t>(c)]) << "column " << c;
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
