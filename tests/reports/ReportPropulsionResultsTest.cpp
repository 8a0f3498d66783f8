#include "ReportTestSupport.h"
#include "reports/modReportsPropulsion.h"

#include <utility>

namespace varnel::test {
namespace {

class ReportPropulsionResultsTest : public ReportTest {
 protected:
  void SetSpeeds(int16_t count) {
    clsMVSpeedPerformance& r = *objects.speedPerformance;
    r.LetCount(count);
    for (int16_t i = 0; i < count; ++i) {
      r.LetSpeed(10.0 + i, i);
      r.LetDragBareHull(1, i);  // a speed with its drags
      r.LetDragTotal(1, i);
      r.LetPowerBrakePerProp(100, i);  // and an operating point computed there
    }
  }
  const RecordedPage& Build() {
    CreateReportPage(state, 10);
    BuildReportGroupPropulsionResultsPropulsor(state);
    return page();
  }
};

TEST_F(ReportPropulsionResultsTest, LayoutPerPropulsorKind) {
  const struct {
    const char* name;
    int32_t calcType, series;
    int32_t rows;            // with 3 speeds
    int32_t sectionSpan, ruleColumn;
    bool ktn, cavitation;
  } cases[] = {
      {"waterjet", 3, 4, 3 + 3, 7, 7, false, false},
      {"series 10", 0, 10, 5 + 6, 8, 8, false, true},
      {"series 3", 0, 3, 5 + 6, 9, 9, true, true},
      {"series 7", 2, 7, 5 + 6, 9, 9, true, true},
  };
  SetSpeeds(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    objects.propulsion->LetPropulsorCalcType(c.calcType);
    objects.propellerSeries->LetSeries(c.series);
    const RecordedPage& p = Build();
    EXPECT_EQ(RowCount(), c.rows);
    EXPECT_EQ(p.TextAt(0, 0)->text, "Prediction results [Propulsor]");
    EXPECT_EQ(p.TextAt(1, 1)->text, "PROPULSOR COEFS");
    EXPECT_EQ(p.TextAt(1, 1)->span, c.sectionSpan);
    EXPECT_TRUE(p.TextAt(1, 1)->wrap);
    EXPECT_EQ(p.TextAt(2, 1)->text, "J");
    EXPECT_EQ(p.TextAt(2, 2)->text, "KT");
    EXPECT_EQ(p.TextAt(2, 0)->text, "SPEED\r\n[" + objects.units->GetUnitSpeedLabel(-1) + "]");
    EXPECT_EQ(p.TextAt(2, 8) != nullptr, c.calcType != 3);
    EXPECT_EQ(p.TextAt(2, 9) != nullptr, c.ktn);
    EXPECT_EQ(p.TextAt(3, 9) != nullptr, c.ktn);
    // Section band, symbol band, rule on column 0, the header rule, frame.
    ASSERT_GE(p.boxes.size(), 5u);
    const RecordedBox& headerRule = p.boxes[3];
    EXPECT_EQ(headerRule.startColumn, c.ruleColumn);
    EXPECT_EQ(headerRule.startRow, 1);
    EXPECT_EQ(headerRule.endRow, 2);
    EXPECT_TRUE(headerRule.right);
    EXPECT_FALSE(headerRule.left);
    EXPECT_EQ(p.boxes[4].endRow, 5);
    EXPECT_EQ(p.boxes[4].thickness, 2);
    EXPECT_EQ(p.FindText("CAVITATION") != nullptr, c.cavitation);
    EXPECT_EQ(p.boxes.size(), c.cavitation ? 9u : 5u);
  }
}

TEST_F(ReportPropulsionResultsTest, MarksOfKTNAndTheDesignSpeed) {
  SetSpeeds(3);
  objects.propulsion->LetPropulsorCalcType(0);
  objects.propellerSeries->LetSeries(5);
  objects.speedPerformance->LetNozzleBreakdownCheck(1, 1);
  objects.speedPerformance->LetNozzleBreakdownCheck(2, 2);
  objects.speedPerformance->LetDesignSpeedIndex(1);
  const RecordedPage& p = Build();
  const std::string speed1 = objects.speedPerformance->SpeedFormatted(1);
  EXPECT_EQ(p.TextAt(4, 0)->text, "+ " + speed1 + " +");
  EXPECT_EQ(p.TextAt(3, 0)->text, objects.speedPerformance->SpeedFormatted(0));
  const std::string ktn = p.TextAt(4, 9)->text;
  EXPECT_EQ(ktn.substr(ktn.size() - 3), " !!");
  EXPECT_EQ(p.TextAt(3, 9)->text.find('!'), std::string::npos);
  EXPECT_EQ(p.TextAt(5, 9)->text.find('!'), std::string::npos);
  // The cavitation table marks the design speed too.
  EXPECT_EQ(p.TextAt(6 + 2 + 1, 0)->text, "+ " + speed1 + " +");

  // An index outside the list names the nearest speed; only a list
  // without speeds has no design speed to mark.
  for (const auto& [outside, named] : {std::pair<int16_t, int16_t>{-1, 0}, {3, 2}}) {
    objects.speedPerformance->LetDesignSpeedIndex(outside);
    const RecordedPage& q = Build();
    EXPECT_EQ(q.TextAt(3 + named, 0)->text, "+ " + objects.speedPerformance->SpeedFormatted(named) + " +") << outside;
  }
}

// With the vessel drag typed by the user, a speed without one shows no
// propulsor coefficient and no cavitation value, only its speed.
TEST_F(ReportPropulsionResultsTest, SpeedsWithoutATypedDragShowNoValue) {
  SetSpeeds(3);
  objects.propulsion->LetPropulsorCalcType(0);
  objects.propellerSeries->LetSeries(10);
  TypeVesselDragAtOneSpeed(1);
  clsMVSpeedPerformance& r = *objects.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    r.LetCoefPropulsorJ(0.7, i);
    r.LetSigmaV(1.5, i);
  }
  const RecordedPage& p = Build();
  // The first value rows of the coefficients and of the cavitation.
  for (const int32_t first : {3, 8}) {
    for (int16_t speed = 0; speed < 3; ++speed) {
      SCOPED_TRACE(testing::Message() << "row " << first + speed);
      ASSERT_NE(p.TextAt(first + speed, 0), nullptr);
      EXPECT_EQ(p.TextAt(first + speed, 1) != nullptr, speed == 1);
    }
  }
}

TEST_F(ReportPropulsionResultsTest, NoSpeedsFramesTheHeaderRowsOnly) {
  objects.propulsion->LetPropulsorCalcType(0);
  const RecordedPage& p = Build();
  EXPECT_EQ(RowCount(), 5);
  EXPECT_EQ(p.boxes[2].startRow, 1);  // rule on column 0
  EXPECT_EQ(p.boxes[2].endRow, 2);
  EXPECT_EQ(p.boxes[4].endRow, 2);    // frame
  EXPECT_EQ(p.boxes.back().startRow, 3);
  EXPECT_EQ(p.boxes.back().endRow, 4);
}

}  // namespace
}  // namespace varnel::test

namespace varnel::test {
namespace {

using ReportPropulsionSymbolsTest = ReportTest;

TEST_F(ReportPropulsionSymbolsTest, TheSamePageForAnyProject) {
  for (int16_t speeds : {0, 1}) {
    SCOPED_TRACE(speeds);
    objects.speedPerformance->LetCount(speeds);
    objects.propulsion->LetPropulsorCalcType(speeds == 0 ? 3 : 0);
    CreateReportPage(state, 10);
    BuildReportGroupPropulsionSymbols(state);
    const RecordedPage& p = page();
    ASSERT_EQ(RowCount(), 58);
    EXPECT_EQ(p.texts.size(), 98u);
    ASSERT_EQ(p.boxes.size(), 2u);
    std::vector<double> spacers;
    for (int32_t row = 0; row < RowCount(); ++row)
      if (p.TextsInRow(row).empty()) spacers.push_back(p.rowHeights[static_cast<size_t>(row)]);
    EXPECT_EQ(spacers, (std::vector<double>{50, 100, 100, 100, 100, 100, 50, 50}));
    EXPECT_EQ(p.TextAt(0, 0)->text, "Symbols and values");
    EXPECT_EQ(p.TextAt(2, 1)->text, "SPEED = ");
    EXPECT_EQ(p.TextAt(2, 1)->justify, idPLTextJustifyRight);
    EXPECT_EQ(p.TextAt(2, 3)->span, 6);
    EXPECT_NE(p.FindText("J = "), nullptr);
    EXPECT_NE(p.FindText("KT = "), nullptr);
    EXPECT_NE(p.FindText("Total vessel effective power"), nullptr);
    EXPECT_NE(p.FindText("Overall propulsion efficiency [=PETOTAL/PSTOTAL]"), nullptr);
    EXPECT_NE(p.FindText("Propeller Reynolds number at 0.7R"), nullptr);
    EXPECT_NE(p.FindText("Percentage of engine max available power at given RPM"), nullptr);
    EXPECT_NE(p.FindText("!!! ="), nullptr);
    EXPECT_EQ(p.boxes[0].startRow, 1);
    EXPECT_EQ(p.boxes[0].endRow, 55);
    EXPECT_EQ(p.boxes[1].startRow, 56);
    EXPECT_EQ(p.boxes[1].endRow, 57);
    EXPECT_EQ(p.boxes[1].endColumn, 9);
    EXPECT_EQ(p.TextAt(56, 0)->text, " ");
    EXPECT_EQ(p.TextAt(56, 0)->span, 10);
  }
}

}  // namespace
}  // namespace varnel::test
