// The cavitation numbers SIGMAN and SIGMA07R, which the project file does
// not keep: after Save and Open the results table, the cavitation table of
// the report and the graphs show that they have no value, never 0.00.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <algorithm>

#include <sstream>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/VbFormat.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "reports/ReportResultsTable.h"
#include "reports/ReportTools.h"
#include "support/qt/ScopedUserLocale.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

// The propulsion results table's columns of the three cavitation numbers.
constexpr int32_t kSigmaVColumn = 25;
constexpr int32_t kSigmaNColumn = 26;
constexpr int32_t kSigma07RColumn = 27;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class MainWindowCavitationNumbers : public test::ProgramWindowTest,
                                    public testing::WithParamInterface<const char*> {
 protected:
  const clsMVSpeedPerformance& Results() const { return *life.Objects().speedPerformance; }
  DataGrid& ResultsTable() { return propulsion->ResultsGrid(); }
  // A click on the results heading of `column`, as the user plots it in the Single graph.
  void ClickHeading(int32_t column) {
    auto* view = propulsion->Widget().findChild<GridView*>("dtbViewEdit");
    ASSERT_NE(view, nullptr);
    view->scrollTo(view->model()->index(0, column));
    QApplication::processEvents();
    QHeaderView& header = *view->horizontalHeader();
    const int x = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(x, header.height() / 2));
    ASSERT_EQ(graphState.SingleGraphSelection[1].YCode, column);
  }
  // The points the graph holds in its first series.
  std::vector<std::pair<double, double>> Plotted() {
    ProjectGraphs* graphs = OpenProjectGraphs(life);
    EXPECT_NE(graphs, nullptr);
    if (graphs == nullptr) return {};
    const DataSeries& series = graphs->CoordinateGraph->Series(0);
    std::vector<std::pair<double, double>> points;
    for (int16_t i = 0; i < series.MarkerPointCount; ++i)
      points.emplace_back(series.MarkerX[size_t(i)], series.MarkerY[size_t(i)]);
    return points;
  }
  // The cavitation table of the propulsion report saved as PDF: for each
  // speed, the words of its row after the speed.
  std::vector<std::vector<std::string>> ReportCavitationRows(const std::string& name) {
    window->mnuToolsReportShort->trigger();
    dialogs.Choose(Path(name), 0);
    window->mnuToolsReportSaveAs->trigger();
    const auto [text, status] = test::RunTool("pdftotext -layout '" + Path(name) + "' -");
    EXPECT_EQ(status, 0) << "pdftotext (package poppler-utils): " << text;
    const size_t table = text.rfind("CAVITATION");
    EXPECT_NE(table, std::string::npos) << text;
    std::vector<std::vector<std::string>> rows;
    if (table == std::string::npos) return rows;
    std::istringstream lines(text.substr(table));
    std::string line;
    for (int16_t i = 0; i < Results().count(); ++i) {
      const std::vector<std::string> speed = Words(ReportSpeedCell(Results(), i));
      std::vector<std::string> words;
      while (std::getline(lines, line)) {
        words = Words(line);
        if (words.size() > speed.size() && std::equal(speed.begin(), speed.end(), words.begin())) break;
        words.clear();
      }
      EXPECT_FALSE(words.empty()) << "no row of speed " << ReportSpeedCell(Results(), i) << " in\n" << text;
      if (!words.empty()) words.erase(words.begin(), words.begin() + std::ptrdiff_t(speed.size()));
      rows.push_back(words);
    }
    return rows;
  }
};

// Calculated, the numbers show and plot; saved and opened again, SIGMAV (kept)
// still shows while SIGMAN and SIGMA07R show "---" and are not plotted.
TEST_P(MainWindowCavitationNumbers, NumbersTheFileDoesNotKeepShowAsNoValueAfterOpen) {
  test::ScopedUserLocale locale(GetParam());
  OpenProject(kFixture);
  window->mnuAnalysisCalculate->trigger();
  window->mnuViewPropulsion->trigger();
  window->mnuAnalysisCalculate->trigger();
  ASSERT_FALSE(life.NeedCalcPropulsion());
  ASSERT_TRUE(services.messages.warnings.empty());
  const int16_t speeds = Results().count();
  ASSERT_EQ(speeds, 5);
  for (int16_t i = 0; i < speeds; ++i) {
    ASSERT_GT(Results().SigmaN(i), 0) << i;
    ASSERT_GT(Results().Sigma07R(i), 0) << i;
    EXPECT_EQ(ResultsTable().Cell(i, kSigmaNColumn).Text(), FormatNumber(Results().SigmaN(i), "0.00")) << i;
    EXPECT_EQ(ResultsTable().Cell(i, kSigma07RColumn).Text(), FormatNumber(Results().Sigma07R(i), "0.00")) << i;
  }
  ASSERT_NO_FATAL_FAILURE(ClickHeading(kSigmaNColumn));
  EXPECT_EQ(Plotted().size(), size_t(speeds));
  for (const auto& row : ReportCavitationRows("calculated.pdf")) {
    ASSERT_GE(row.size(), 3u);
    EXPECT_NE(row[1], "---");
    EXPECT_NE(row[2], "---");
  }

  dialogs.Choose(Path("calculated.mvvl"), 0);
  window->mnuFileSaveAs->trigger();
  window->mnuFileNew->trigger();
  OpenProject(Path("calculated.mvvl"));
  window->mnuViewPropulsion->trigger();
  ASSERT_EQ(Results().count(), speeds);
  std::vector<double> speedValues;
  for (int16_t i = 0; i < speeds; ++i) {
    speedValues.push_back(Results().Speed(i));
    EXPECT_EQ(Results().SigmaN(i), 0) << i;  // not kept
    EXPECT_EQ(ResultsTable().Cell(i, kSigmaVColumn).Text(), FormatNumber(Results().SigmaV(i), "0.00")) << i;
    EXPECT_EQ(ResultsTable().Cell(i, kSigmaNColumn).Text(), "---") << i;
    EXPECT_EQ(ResultsTable().Cell(i, kSigma07RColumn).Text(), "---") << i;
  }
  test::SaveScreenshot(*window, "CavitationNumbersAfterOpen.png");

  const std::vector<std::vector<std::string>> rows = ReportCavitationRows("opened.pdf");
  ASSERT_EQ(rows.size(), size_t(speeds));
  for (int16_t i = 0; i < speeds; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(rows[size_t(i)].size(), 3u);
    EXPECT_EQ(rows[size_t(i)][0], Results().SigmaVFormatted(i));
    EXPECT_EQ(rows[size_t(i)][1], "---");
    EXPECT_EQ(rows[size_t(i)][2], "---");
  }

  // Neither the window's graph nor the graph report plots a point at a speed.
  const auto atASpeed = [&](const std::vector<std::pair<double, double>>& points) {
    for (const auto& [x, y] : points)
      if (std::find(speedValues.begin(), speedValues.end(), x) != speedValues.end()) return true;
    return false;
  };
  for (const int32_t column : {kSigmaNColumn, kSigma07RColumn}) {
    SCOPED_TRACE(column);
    window->mnuToolsGraphSingle->trigger();
    ASSERT_NO_FATAL_FAILURE(ClickHeading(column));
    EXPECT_FALSE(atASpeed(Plotted()));
    window->mnuToolsReportGraph->trigger();
    EXPECT_FALSE(atASpeed(Plotted()));
  }
  // SIGMAV, kept, is plotted at every speed.
  window->mnuToolsGraphSingle->trigger();
  ASSERT_NO_FATAL_FAILURE(ClickHeading(kSigmaVColumn));
  EXPECT_EQ(Plotted().size(), size_t(speeds));
  EXPECT_TRUE(services.errors.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, MainWindowCavitationNumbers, testing::Values("C", "de_DE.UTF-8"));

}  // namespace
}  // namespace varnel
