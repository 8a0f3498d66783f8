// Numbers at the ends of what a double holds, and values that are no number,
// on the user's path: a file opened in the main window, its graph drawn, its
// report built and its legacy export, each telling the user once at most.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/Cp1252.h"
#include "reports/ReportAssembly.h"
#include "support/RecordingReportControl.h"
#include "support/BuildTreeFile.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class NonFiniteValues : public test::ProgramWindowTest {
 protected:
  // The fixture saved as `name` with each `from` replaced by its `to`.
  std::string FixtureWith(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& changes) {
    std::string text = Cp1252ToUtf8(test::ReadFileText(kFixture));
    for (const auto& [from, to] : changes) {
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    test::WriteFileText(Path(name), Utf8ToCp1252(text));
    return Path(name);
  }
  void Open(const std::string& path) {
    dialogs.Choose(path, 0);
    window->mnuFileOpen->trigger();
    QApplication::processEvents();
  }
  // Every text of a report of the open project (mode 0, long).
  std::string LongReportText() {
    test::RecordingReportControl control;
    BuildReportForMode(0, 1, control, life.Objects());
    std::string all;
    for (const auto& page : control.pages) {
      for (const auto& text : page.texts) all += text.text + "\n";
    }
    return all;
  }
  std::string ErrorList() const {
    std::string list;
    for (const auto& e : services.errors.errors) list += e.location + ": " + e.description + "\n";
    return list;
  }
};

// Speeds of -1e308 give the graph a span near the largest double: it is
// drawn, titles and all, without an error window, on open and after
// Calculate.
TEST_F(NonFiniteValues, AGraphOfHugeSpeedsDrawsWithoutErrorWindows) {
  Open(FixtureWith("speeds.mvvl",
                   {{"\"Speed\": [10,12,14,16,18]", "\"Speed\": [-1e308,-1e308,14,16,18]"}}));
  window->mnuAnalysisCalculate->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  ASSERT_NE(resistance, nullptr);
  QLabel* graph = resistance->ShownGraph();
  ASSERT_NE(graph, nullptr);
  const QImage shot = graph->grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromStdString(test::BuildTreeFile("NonFiniteHugeSpeedsGraph.png"))));
  // Something besides the white ground is drawn.
  bool drawn = false;
  for (int y = 0; y < shot.height() && !drawn; y += 2) {
    for (int x = 0; x < shot.width() && !drawn; x += 2) drawn = shot.pixelColor(x, y) != Qt::white;
  }
  EXPECT_TRUE(drawn);
}

// Dimensions of the smallest double round to their significant digits
// without an error window; the coefficients that come out as no number
// show the marker of no value in the report, never "NaN".
TEST_F(NonFiniteValues, TinyDimensionsOpenAndReportWithoutErrorsOrNaN) {
  const std::string tiny = "4.9e-324";
  Open(FixtureWith("tiny.mvvl", {{"\"Displacement\": 7000", "\"Displacement\": " + tiny},
                                 {"\"LengthWL\": 120", "\"LengthWL\": " + tiny},
                                 {"\"BeamWLMax\": 18", "\"BeamWLMax\": " + tiny},
                                 {"\"DraftSubmergedMax\": 6", "\"DraftSubmergedMax\": " + tiny}}));
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  EXPECT_GT(life.Objects().hull->LengthWL(), 0);
  const std::string report = LongReportText();
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  EXPECT_EQ(report.find("NaN"), std::string::npos) << report;
  EXPECT_EQ(report.find("Infinity"), std::string::npos) << report;
  EXPECT_NE(report.find("[CB ---]"), std::string::npos) << report;
}

// A list of numbers holding a word for no number (bare or quoted) reads
// that element as 0 and names the key and the word once, in the list the
// file question offers.
TEST_F(NonFiniteValues, NoNumberInANumberListIsNamedOnceWhenTheFileOpens) {
  const struct {
    const char* list;
    const char* named;
  } cases[] = {
      {"[10,NaN,14,NaN,18]", "NaN"},
      {"[10,Infinity,14,16,18]", "Infinity"},
      {"[10,-Infinity,14,16,18]", "-Infinity"},
      {"[10,\"NaN\",14,16,18]", "NaN"},
      {"[10,\"inf\",14,16,18]", "inf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    services.messages.messages.clear();
    services.messages.warnings.clear();
    services.messages.answers = {MessageAnswer::Yes};
    Open(FixtureWith("list.mvvl", {{"\"Speed\": [10,12,14,16,18]",
                                    std::string("\"Speed\": ") + c.list}}));
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    const std::string& listed = services.messages.warnings[0].location;
    const std::string line =
        std::string("SpeedPerformance \"Speed\" [FloatArray: not a number: ") + c.named + "]";
    ASSERT_NE(listed.find(line), std::string::npos) << listed;
    EXPECT_EQ(listed.find(line, listed.find(line) + 1), std::string::npos) << listed;
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    ASSERT_EQ(speeds.count(), 5);
    EXPECT_EQ(speeds.Speed(1, -1), 0);
    EXPECT_EQ(speeds.Speed(2, -1), 14);
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  }
}

// A height that goes past the largest double in the legacy layout: one
// message names the tag and the file, and nothing is written.
TEST_F(NonFiniteValues, ALegacyExportOfAnInfiniteValueNamesItOnceAndWritesNothing) {
  // In feet, the lengths are exported without a conversion that could
  // overflow first. No file reads such lengths (1e308 ft is no length in
  // millimetres): they are set behind the entry tables' back.
  Open(FixtureWith("far.mvvl", {{"\"Length\": \"m\"", "\"Length\": \"ft\""}}));
  life.Objects().hull->LetDraftSubmergedMax(1e308);
  life.Objects().hull->LetZGravityBelowWL(-1e308);
  services.messages.messages.clear();
  const std::string target = Path("far.vl5");
  dialogs.Choose(target, 0);
  window->mnuFileExport->trigger();
  ASSERT_EQ(services.messages.messages.size(), 1u);
  const auto& shown = services.messages.messages[0];
  EXPECT_EQ(shown.title, "File Export Error");
  EXPECT_NE(shown.text.find(target), std::string::npos) << shown.text;
  EXPECT_NE(shown.text.find("[Hull] VCGHull: infinity"), std::string::npos) << shown.text;
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
}

}  // namespace
}  // namespace varnel
