// "Prediction results [System]": the column layout by analysis type,
// multipliers, engine and propeller type.
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "reports/modReportsPropulsion.h"

namespace varnel::test {
namespace {

class ReportSystemResultsTest : public ReportTest {
 protected:
  ReportSystemResultsTest() {
    clsMVSpeedPerformance& r = *objects.speedPerformance;
    r.LetCount(3);
    for (int16_t i = 0; i < 3; ++i) {
      r.LetSpeed(10.0 + 2 * i, i);
      r.LetDragBareHull(1, i);  // a speed with its drags
      r.LetDragTotal(1, i);
      r.LetPowerBrakePerProp(100, i);  // and an operating point computed there
    }
    r.LetDesignSpeedIndex(1);
  }
  const RecordedPage& Build() {
    CreateReportPage(state, 10);
    BuildReportGroupPropulsionResultsSystem(state);
    return page();
  }
  // The symbol part of each column caption of a column caption row.
  static std::vector<std::string> Symbols(const RecordedPage& p, int32_t row) {
    std::vector<std::string> symbols(10);
    for (const RecordedText& t : p.TextsInRow(row))
      symbols[static_cast<size_t>(t.column)] = t.text.substr(0, t.text.find('\r'));
    return symbols;
  }
};

TEST_F(ReportSystemResultsTest, ThirdGroupByAnalysisTypeAndMultipliers) {
  const struct {
    int32_t analysis, technique;
    std::vector<std::string> columns5to8;
    std::vector<int32_t> separators;  // right of these columns
    const char* otherAt;               // "" when no OTHER block
  } cases[] = {
      {0, 0, {"", "", "", ""}, {2, 4}, ""},
      {0, 1, {"WFT MULT", "THD MULT", "EFFR MULT", ""}, {2, 4, 7}, "5"},
      {1, 0, {"NETTOW", "", "", ""}, {2, 5}, ""},
      {2, 1, {"NETTOW", "WFT MULT", "THD MULT", "EFFR MULT"}, {2, 5, 8}, "6"},
      {4, 1, {"NETTOW", "WFT MULT", "THD MULT", "EFFR MULT"}, {2, 5, 8}, "6"},
      {4, 2, {"NETTOW", "", "", ""}, {2, 5}, ""},
      {3, 1, {"NETTOW", "ACCEL", "TIME", "DIST"}, {2, 5, 8}, ""},
      {3, 0, {"NETTOW", "ACCEL", "TIME", "DIST"}, {2, 5, 8}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.analysis) + "/" + std::to_string(c.technique));
    objects.propulsion->LetAnalysisTypeMethod(c.analysis);
    objects.propulsion->LetPropulsionInteractionTechnique(c.technique);
    const RecordedPage& p = Build();
    ASSERT_EQ(RowCount(), 1 + 3 * 5);
    const int32_t first = 11;
    const std::vector<std::string> symbols = Symbols(p, first + 1);
    EXPECT_EQ(symbols[1], "EFFO");
    EXPECT_EQ(symbols[4], "DELTHR");
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(symbols[5 + k], c.columns5to8[k]) << 5 + k;
    EXPECT_EQ(symbols[9], "");
    EXPECT_EQ(p.TextAt(first, 3)->span, c.analysis == 0 ? 2 : 3);
    EXPECT_EQ(p.FindText("ACCELERATION") != nullptr, c.analysis == 3);
    const RecordedText* other = p.FindText("OTHER");
    EXPECT_EQ(other != nullptr, *c.otherAt != '\0');
    if (other != nullptr) {
      EXPECT_EQ(other->column, std::stoi(c.otherAt));
    }
    // Separators over the two caption rows, between the speed rule and the frame.
    std::vector<int32_t> edges;
    const size_t groupBoxes = 2 + 1 + c.separators.size() + 1;
    ASSERT_GE(p.boxes.size(), groupBoxes);
    for (size_t b = p.boxes.size() - groupBoxes + 3; b + 1 < p.boxes.size(); ++b) {
      EXPECT_EQ(p.boxes[b].startRow, first);
      EXPECT_EQ(p.boxes[b].endRow, first + 1);
      EXPECT_TRUE(p.boxes[b].right && !p.boxes[b].left);
      edges.push_back(p.boxes[b].endColumn);
    }
    EXPECT_EQ(edges, c.separators);
    // The speed rows hold values up to column 8 only.
    for (const RecordedText& t : p.texts) EXPECT_LT(t.column, 9);
  }
}

TEST_F(ReportSystemResultsTest, EngineAndPropellerColumns) {
  const struct {
    bool engineDefined;
    int32_t propellerType;
    int32_t engineSpan, engineEdge, deliverySpan, deliveryEdge;
  } cases[] = {{false, 0, 2, 6, 7, 7}, {true, 1, 4, 8, 8, 8}, {true, 2, 4, 8, 7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.propellerType);
    objects.propulsion->LetEngineFileIndex(1);
    objects.engine->LetDescription(c.engineDefined ? "/engines/Diesel.engn" : "");
    objects.propeller->LetPropellerType(c.propellerType);
    const RecordedPage& p = Build();
    EXPECT_EQ(p.TextAt(0, 0)->text, "Prediction results [System]");
    EXPECT_EQ(p.TextAt(1, 5)->text, "ENGINE");
    EXPECT_EQ(p.TextAt(1, 5)->span, c.engineSpan);
    const std::vector<std::string> engine = Symbols(p, 2);
    EXPECT_EQ(engine[7], c.engineDefined ? "FUEL" : "");
    EXPECT_EQ(engine[8], c.engineDefined ? "LOADENG" : "");
    EXPECT_EQ(p.boxes[4].endColumn, c.engineEdge);
    EXPECT_EQ(p.TextAt(6, 1)->span, c.deliverySpan);
    EXPECT_EQ(Symbols(p, 7)[8], c.propellerType == 1 ? "CPPITCH" : "");
    EXPECT_EQ(p.boxes[9].endColumn, c.deliveryEdge);
  }
  // The design speed marked in every group.
  const RecordedPage& p = Build();
  const clsMVSpeedPerformance& r = *objects.speedPerformance;
  for (int32_t row : {4, 9, 14}) {
    EXPECT_EQ(p.TextAt(row, 0)->text, "+ " + r.SpeedFormatted(1) + " +") << row;
    EXPECT_EQ(p.TextAt(row + 1, 0)->text, r.SpeedFormatted(2)) << row;
  }
  // No engine file: the engine columns are absent even with a description.
  objects.propulsion->LetEngineFileIndex(0);
  EXPECT_EQ(Symbols(Build(), 2)[7], "");
}

TEST_F(ReportSystemResultsTest, FuelRateBelowZeroShowsDashesAndTheLoadStillPrints) {
  objects.propulsion->LetEngineFileIndex(1);
  objects.engine->LetDescription("Diesel");
  clsMVSpeedPerformance& r = *objects.speedPerformance;
  r.LetFuelRatePerEngine(-1, 0);
  r.LetFuelRatePerEngine(120, 1);
  r.LetPercentEngineLoadFactor(85, 0);
  // A locale whose texts would read back wrongly.
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  SetCurrentLocale(comma);
  const RecordedPage& p = Build();
  SetCurrentLocale(NumberLocale{});
  EXPECT_EQ(p.TextAt(3, 7)->text, "---");
  EXPECT_EQ(p.TextAt(3, 8)->text, "85,0");
  EXPECT_NE(p.TextAt(4, 7)->text, "---");
  EXPECT_NE(p.TextAt(4, 7)->text.find("120"), std::string::npos);
}

TEST_F(ReportSystemResultsTest, WithoutSpeedsEachGroupIsItsTwoCaptionRows) {
  objects.speedPerformance->LetCount(0);
  const RecordedPage& p = Build();
  EXPECT_EQ(RowCount(), 7);
  EXPECT_EQ(p.boxes.back().startRow, 5);
  EXPECT_EQ(p.boxes.back().endRow, 6);
}

// With the vessel drag typed by the user, a speed without one shows none of
// what the propulsion prediction computes from it, as the results table
// leaves it empty; the interaction coefficients are shown, and so is the
// engine RPM the user types under the analysis "Defined".
TEST_F(ReportSystemResultsTest, SpeedsWithoutATypedDragShowNoPropulsionResult) {
  TypeVesselDragAtOneSpeed(1);
  clsMVSpeedPerformance& r = *objects.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    r.LetPowerEffectiveTotal(i == 1 ? 2600 : 100, i);
    r.LetWakeFraction(0.2, i);
    r.LetEngineRPM(700, i);
    r.LetPowerBrakePerProp(1000, i);
    r.LetPropulsorRPM(300, i);
    r.LetTransportFactor(12, i);
    r.LetPropulsorEfficiency(0.6, i);
  }
  struct Cell {
    const char* name;
    int32_t firstRow, column;
    bool typedUnderDefined;  // shown at every speed under the analysis "Defined"
    bool interaction;        // shown at every speed
  };
  const Cell cells[] = {
      {"PETOTAL", 3, 1, false, false}, {"WFT", 3, 2, false, true},
      {"engine RPM", 3, 5, true, false}, {"PB", 3, 6, false, false},
      {"RPM", 8, 1, false, false},     {"TRANSP", 8, 7, false, false},
      {"EFFO", 13, 1, false, false},
  };
  for (const int32_t analysis : {clsMVPropulsion::kAnalysisFreeRun, clsMVPropulsion::kAnalysisDefined}) {
    objects.propulsion->LetAnalysisTypeMethod(analysis);
    const RecordedPage& p = Build();
    for (const Cell& cell : cells) {
      for (int16_t speed = 0; speed < 3; ++speed) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis << ", " << cell.name << ", speed " << speed);
        const RecordedText* text = p.TextAt(cell.firstRow + speed, cell.column);
        ASSERT_NE(text, nullptr);
        const bool shown = text->text.find_first_of("0123456789") != std::string::npos;
        const bool kept = cell.interaction ||
                          (cell.typedUnderDefined && analysis == clsMVPropulsion::kAnalysisDefined);
        EXPECT_EQ(shown, speed == 1 || kept) << text->text;
      }
    }
  }
}

}  // namespace
}  // namespace varnel::test
