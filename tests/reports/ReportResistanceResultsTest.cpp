// The resistance results tables (displacement and planing hulls) and the
// resistance symbols and values page.
#include <string>
#include <utility>
#include <vector>

#include "ReportTestSupport.h"
#include "reports/modReportsResistance.h"

namespace varnel::test {
namespace {

class ReportResistanceResultsTest : public ReportTest {
 protected:
  ReportResistanceResultsTest() {
    SetSpeeds(3);
    objects.speedPerformance->LetDesignSpeedIndex(1);
    objects.ittc78Expansion->LetHullHydrodynamicType(1);
    objects.resistance->LetHullDragTechnique(1);
  }
  void SetSpeeds(int16_t count) {
    clsMVSpeedPerformance& r = *objects.speedPerformance;
    r.LetCount(count);
    for (int16_t i = 0; i < count; ++i) {
      r.LetSpeed(10.0 + 2 * i, i);
      r.LetCoefDragBareHullFriction(0.0015, i);
      r.LetCoefDragBareHullViscous(0.0018, i);
    }
  }
  const RecordedPage& Build(void (*group)(ReportState&)) {
    CreateReportPage(state, 10);
    group(state);
    return page();
  }
  // The first rows of the three groups: the title is row 0.
  std::vector<int32_t> GroupStarts(int16_t count) const {
    const int32_t size = 2 + count;
    return {1, 1 + size, 1 + 2 * size};
  }
};

// With the vessel drag typed by the user, a speed without one shows none of
// the values that follow from it, as the results table leaves them empty.
TEST_F(ReportResistanceResultsTest, SpeedsWithoutATypedDragShowNoValueThatFollowsFromIt) {
  TypeVesselDragAtOneSpeed(1);
  objects.resistance->LetAppendageDragEnabled(clsMVResistance::kEnter);
  clsMVSpeedPerformance& r = *objects.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    r.LetDragTotal(i == 1 ? 320 : 20, i);
    r.LetPowerEffectiveBareHull(i == 1 ? 2500 : 0, i);
    r.LetPowerEffectiveTotal(i == 1 ? 2600 : 100, i);
    r.LetCoefDragBareHullResiduary(i == 1 ? 0.0005 : -0.0025, i);
    r.LetCoefDragBareHull(i == 1 ? 0.0023 : 0, i);
    r.LetCoefDragBareHullResiduaryTelfer(i == 1 ? 0.004 : -0.002, i);
    r.LetCoefDragBareHullTelfer(i == 1 ? 0.006 : -0.001, i);
  }
  const RecordedPage& p = Build(BuildReportGroupResistanceResults);
  const std::vector<int32_t> starts = GroupStarts(3);
  // (group, column): CR and CT; RBARE, RTOTAL and both effective powers;
  // the two Telfer coefficients.
  const std::pair<int, int32_t> fromTheDrag[] = {{0, 6}, {0, 9}, {1, 1}, {1, 7},
                                                 {1, 8}, {1, 9}, {2, 1}, {2, 2}};
  for (const auto& [group, column] : fromTheDrag) {
    for (int16_t speed = 0; speed < 3; ++speed) {
      SCOPED_TRACE(testing::Message() << "group " << group << ", column " << column << ", speed " << speed);
      const RecordedText* cell = p.TextAt(starts[size_t(group)] + 2 + speed, column);
      ASSERT_NE(cell, nullptr);
      const bool shown = cell->text.find_first_of("0123456789") != std::string::npos;
      EXPECT_EQ(shown, speed == 1) << cell->text;
    }
  }
  // The appendage drag the user enters shows at every speed.
  EXPECT_NE(p.TextAt(starts[1] + 2, 2)->text.find_first_of("0123456789"), std::string::npos);
}

TEST_F(ReportResistanceResultsTest, DisplacementGroupsMarkTheDesignSpeed) {
  objects.speedPerformance->LetCoefDragBareHullFriction(0, 2);
  const RecordedPage& p = Build(BuildReportGroupResistanceResults);
  const clsMVSpeedPerformance& r = *objects.speedPerformance;
  ASSERT_EQ(RowCount(), 1 + 3 * 5);
  EXPECT_EQ(p.TextAt(0, 0)->text, "Prediction results");
  EXPECT_EQ(p.TextAt(0, 0)->span, 5);
  const std::string speedCaption = "SPEED\r\n[" + objects.units->GetUnitSpeedLabel(-1) + "]";
  for (int32_t first : GroupStarts(3)) {
    SCOPED_TRACE(first);
    EXPECT_EQ(p.TextAt(first, 0)->text, " ");
    EXPECT_EQ(p.TextAt(first + 1, 0)->text, speedCaption);
    EXPECT_EQ(p.TextAt(first + 2, 0)->text, r.SpeedFormatted(0));
    EXPECT_EQ(p.TextAt(first + 3, 0)->text, "+ " + r.SpeedFormatted(1) + " +");
    EXPECT_EQ(p.TextAt(first + 4, 0)->text, r.SpeedFormatted(2));
    EXPECT_TRUE(p.TextAt(first + 3, 0)->font.Bold);
  }
  EXPECT_EQ(p.TextAt(1, 1)->text, "SPEED COEFS");
  EXPECT_EQ(p.TextAt(1, 3)->text, "ITTC-78 COEFS");
  EXPECT_EQ(p.TextAt(1, 3)->span, 7);
  EXPECT_EQ(p.TextAt(2, 5)->text, "[CV/CF]");
  EXPECT_EQ(p.TextAt(3, 5)->text, "1.200");
  EXPECT_EQ(p.TextAt(5, 5)->text, "0.000");  // CF of 0: no division
  EXPECT_EQ(p.TextAt(7, 9)->text,
            "PETOTAL\r\n[" + objects.units->GetUnitPowerLabel(-1) + "]");
  EXPECT_EQ(p.TextAt(7, 1)->text, "RBARE\r\n[" + objects.units->GetUnitForceLabel(-1) + "]");
  EXPECT_EQ(p.TextAt(12, 3)->text, "RBARE/W");
  EXPECT_EQ(p.TextAt(12, 4)->text, "CR MULT");
  EXPECT_EQ(p.TextAt(12, 5), nullptr);
  // Group 1: column rule, the line right of column 2, frame; group 2: rule
  // and frame; group 3: rule, the lines right of 4 and 2, frame.
  const std::vector<RecordedBox>& b = p.boxes;
  ASSERT_EQ(b.size(), 2 + 3 + 2 + 2 + 2 + 4u);
  EXPECT_EQ(b[0].fillColor, kReportGrey);
  EXPECT_FALSE(b[0].top || b[0].left || b[0].right || b[0].bottom);
  EXPECT_TRUE(b[1].top && b[1].bottom && !b[1].left && !b[1].right);
  EXPECT_EQ(b[3].startColumn, 2);
  EXPECT_EQ(b[3].endRow, 2);
  EXPECT_EQ(b[4].thickness, 2);
  EXPECT_EQ(b[4].endRow, 5);
  EXPECT_EQ(b[12].startColumn, 4);
  EXPECT_EQ(b[12].startRow, 11);
  EXPECT_EQ(b[12].endRow, 12);
  EXPECT_EQ(b[13].startColumn, 2);
  EXPECT_EQ(b[14].endRow, 15);
}

TEST_F(ReportResistanceResultsTest, OtherGroupHasThreeColumnsUnlessAligned) {
  for (int32_t technique : {0, 2, 3}) {
    SCOPED_TRACE(technique);
    objects.resistance->LetHullDragTechnique(technique);
    const RecordedPage& p = Build(BuildReportGroupResistanceResults);
    EXPECT_EQ(p.TextAt(12, 2)->text, "CTLT");
    EXPECT_EQ(p.TextAt(12, 3), nullptr);
    EXPECT_EQ(p.boxes.size(), 2 + 3 + 2 + 2 + 2 + 3u);
  }
}

TEST_F(ReportResistanceResultsTest, WithoutSpeedsEachGroupIsItsTwoCaptionRows) {
  SetSpeeds(0);
  for (auto group : {BuildReportGroupResistanceResults, BuildReportGroupResistanceResultsPlaning}) {
    const RecordedPage& p = Build(group);
    EXPECT_EQ(RowCount(), 1 + 3 * 2);
    for (const RecordedBox& box : p.boxes) EXPECT_LE(box.endRow, 6);
    EXPECT_EQ(p.boxes.back().startRow, 5);
    EXPECT_EQ(p.boxes.back().endRow, 6);
  }
}

TEST_F(ReportResistanceResultsTest, PlaningTableFormatsItsOwnValues) {
  clsMVSpeedPerformance& r = *objects.speedPerformance;
  r.LetCoefReynoldsLength(250000000, 0);
  r.LetDynamicTrimDeg(3.456, 0);
  const struct { double ratio, keel, mean; const char* text; } lk[] = {
      {1.2, 0, 0, "1.200 !"}, {0.8, 12, 10, "0.800"}, {0.8, 25, 10, "0.800 !"}};
  for (int16_t i = 0; i < 3; ++i) {
    r.LetCoefPlaningLkeelLpRatio(lk[i].ratio, i);
    r.LetLengthWettedKeel(lk[i].keel, i);
    r.LetLengthWettedMean(lk[i].mean, i);
  }
  const RecordedPage& p = Build(BuildReportGroupResistanceResultsPlaning);
  EXPECT_EQ(p.TextAt(1, 3)->text, "PLANING COEFS");
  EXPECT_EQ(p.TextAt(1, 3)->span, 5);
  EXPECT_EQ(p.TextAt(2, 5)->text, "TRIM\r\n[deg]");
  EXPECT_EQ(p.TextAt(3, 3)->text, "2.50e+8");
  EXPECT_EQ(p.TextAt(3, 5)->text, "3.46");
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(p.TextAt(3 + i, 6)->text, lk[i].text) << i;
  EXPECT_EQ(p.TextAt(2, 8), nullptr);
  // Aligned: the other group with its two columns.
  ASSERT_EQ(RowCount(), 1 + 3 * 5);
  EXPECT_EQ(p.TextAt(12, 1)->text, "RBARE/W");
  // Group 1's lines after columns 2 and 7 over the caption rows.
  EXPECT_EQ(p.boxes[3].startColumn, 0);
  EXPECT_EQ(p.boxes[3].endColumn, 2);
  EXPECT_EQ(p.boxes[4].endColumn, 7);
  EXPECT_EQ(p.boxes[4].endRow, 2);

  objects.resistance->LetHullDragTechnique(0);
  EXPECT_EQ(RowCount(), 1 + 3 * 5);
  Build(BuildReportGroupResistanceResultsPlaning);
  EXPECT_EQ(RowCount(), 1 + 2 * 5);
}

TEST_F(ReportResistanceResultsTest, DisplacementReynoldsNumberKeepsTheTablesOwnFormat) {
  objects.speedPerformance->LetCoefReynoldsLength(250000000, 0);
  EXPECT_EQ(Build(BuildReportGroupResistanceResults).TextAt(3, 3)->text, "2.50e8");
}

TEST_F(ReportResistanceResultsTest, LegendByHullDataSet) {
  const auto legend = [&](int32_t dataSet) {
    objects.hull->LetHullHydrodynamicDataSet(dataSet);
    const RecordedPage& p = Build(BuildReportGroupResistanceSymbols);
    std::vector<std::string> symbols;
    for (const RecordedText& t : p.texts)
      if (t.column == 1) symbols.push_back(t.text);
    return std::make_pair(symbols, p.rowHeights);
  };
  const auto [planing, planingRows] = legend(2);
  ASSERT_EQ(planing.size(), 7u + 7 + 2 + 2);
  EXPECT_EQ(planing.front(), "FV =");
  EXPECT_EQ(planing[6], "HUMP =");
  EXPECT_EQ(planing[14], "PEBARE =");
  const RecordedPage& p = page();
  EXPECT_NE(p.FindText("Reynolds number [LM] by mean planing length"), nullptr);

  const auto [undefined, undefinedRows] = legend(0);
  const auto [ittc, ittcRows] = legend(1);
  EXPECT_EQ(undefined, ittc);
  EXPECT_EQ(undefinedRows, ittcRows);
  ASSERT_EQ(ittc.size(), 9u + 7 + 4 + 2);
  EXPECT_EQ(ittc[4], "CV/CF =");

  const auto [other, otherRows] = legend(5);
  EXPECT_EQ(other, (std::vector<std::string>{"RBARE =", "RAPP =", "RWIND =", "RSEAS =", "RCHAN =",
                                             "RMARGIN =", "RTOTAL =", "+ =", "* ="}));
  // Title, spacer 50, (none), 100, seven rows, 100, (none), 100, two marks,
  // 50; the note row and its 50-twip spacer.
  EXPECT_EQ(otherRows.size(), 1 + 1 + 1 + 7 + 1 + 1 + 2 + 1 + 2u);
  const RecordedPage& last = page();
  ASSERT_EQ(last.boxes.size(), 2u);
  EXPECT_EQ(last.boxes[0].startRow, 1);
  EXPECT_EQ(last.boxes[0].endRow, 14);
  const RecordedText* note = last.TextAt(15, 0);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text, " ");
  EXPECT_EQ(note->span, 10);
  EXPECT_EQ(last.boxes[1].startRow, 15);
  EXPECT_EQ(last.boxes[1].endRow, 16);
  EXPECT_EQ(last.boxes[1].endColumn, 9);
}

TEST_F(ReportResistanceResultsTest, DefinedSourceGroupPrintsNothing) {
  objects.resistance->LetHullDragTechnique(3);
  const RecordedPage& p = Build(BuildReportGroupHullDragDefinedSource);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(p.texts.empty());
}

}  // namespace
}  // namespace varnel::test
