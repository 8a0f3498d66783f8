// The analysis parameter blocks and the method check summaries.
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "prediction/modParameterCheck.h"
#include "reports/modReportsPropulsion.h"
#include "reports/modReportsResistance.h"

namespace varnel::test {
namespace {

class ReportAnalysisGroupsTest : public ReportTest {
 protected:
  ReportAnalysisGroupsTest() {
    // Three speeds, the design speed the second; an aligned ITTC-78 prediction.
    objects.speedPerformance->LetCount(3);
    for (int16_t i = 0; i < 3; ++i) objects.speedPerformance->LetSpeed(10.0 + 2 * i, i);
    objects.speedPerformance->LetDesignSpeedIndex(1);
    objects.ittc78Expansion->LetHullHydrodynamicType(1);
    objects.resistance->LetHullDragEnabled(1);
    objects.resistance->LetHullDragTechnique(1);
  }
  const RecordedPage& Build(void (*group)(ReportState&)) {
    CreateReportPage(state, 10);
    group(state);
    return page();
  }
  // The value cell of a parameter row of the left (column 3) or right (8) half.
  std::string Value(const RecordedPage& p, int32_t row, int32_t column) {
    const RecordedText* text = p.TextAt(row, column);
    return text ? text->text : "<none>";
  }
};

TEST_F(ReportAnalysisGroupsTest, ResistanceBoxRowsByHydrodynamicTypeAndConfiguration) {
  const struct {
    int32_t type, config;
    int32_t boxRows;
    const char* band;
    const char* row7;  // caption of the first type row
  } cases[] = {
      {1, 0, 12, "ITTC-78 (CT)", "Hull form factor:"},
      {1, 1, 14, "ITTC-78 (CT)", "Hull form factor:"},
      {2, 0, 11, "Planing", "Speed hump corr:"},
      {2, 1, 13, "Planing", "Speed hump corr:"},
      {0, 0, 11, "ITTC-78 (CT)", "Speed hump corr:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.config));
    objects.ittc78Expansion->LetHullHydrodynamicType(c.type);
    objects.hull->LetHullConfigType(c.config);
    const RecordedPage& p = Build(BuildReportGroupResistance);
    // Title, the box rows, the 100-twip spacer.
    ASSERT_EQ(RowCount(), c.boxRows + 2);
    EXPECT_EQ(p.TextAt(0, 0)->text, "Analysis parameters");
    EXPECT_EQ(p.TextAt(0, 0)->span, 2);
    EXPECT_EQ(p.TextAt(1, 0)->text, "Vessel drag");
    EXPECT_EQ(p.TextAt(1, 3)->text, c.band);
    EXPECT_NE(p.TextAt(8, 0)->text.find(c.row7), std::string::npos);
    EXPECT_EQ(p.rowHeights.back(), 100);
    const RecordedBox& frame = p.boxes[p.boxes.size() - 2];
    const RecordedBox& divider = p.boxes.back();
    EXPECT_EQ(frame.startRow, 1);
    EXPECT_EQ(frame.endRow, c.boxRows);
    EXPECT_EQ(frame.thickness, 2);
    EXPECT_EQ(divider.startColumn, 5);
    EXPECT_TRUE(divider.left);
    EXPECT_FALSE(divider.right);
    EXPECT_EQ(p.FindText("Catamaran") != nullptr, c.config == 1);
    // The right half always ends with the viscosity on its tenth row.
    EXPECT_NE(p.TextAt(10, 5)->text.find("Viscosity:"), std::string::npos);
  }
}

TEST_F(ReportAnalysisGroupsTest, ResistanceCellsFollowTheirConditions) {
  clsMVResistance& r = *objects.resistance;
  r.LetHullDragReferenceShip("C:\\ships\\ABCDEFGHIJKLMNOPQRSTU.mvvl");
  r.LetMarginDragEnabled(1);
  r.LetMarginDragBasis(0);
  r.LetMarginDragPercentage(8);
  const RecordedPage& p = Build(BuildReportGroupResistance);
  EXPECT_EQ(Value(p, 4, 3), "ABCDEFGHIJKLMNOPQRST...");
  EXPECT_NE(Value(p, 5, 3).find(objects.units->GetUnitLengthLabel(-1)), std::string::npos);
  // "Calc" is a margin the prediction takes as 0, and the row says so.
  EXPECT_EQ(Value(p, 6, 8), r.MarginDragBasisLabel(0) + " [8%] is not available: taken as 0");
  EXPECT_EQ(p.TextAt(2, 2)->text, "[" + r.HullDragEnabledLabel(1) + "]");

  r.LetMarginDragPercentage(7.5);
  r.LetHullDragReferenceShip("ABCDEFGHIJKLMNOPQRST");
  const RecordedPage& again = Build(BuildReportGroupResistance);
  EXPECT_EQ(Value(again, 6, 8), r.MarginDragBasisLabel(0) + " [7.5%] is not available: taken as 0");
  EXPECT_EQ(Value(again, 4, 3), "ABCDEFGHIJKLMNOPQRST");

  // Technique 0: reference ship and model length show captions only.
  r.LetHullDragTechnique(0);
  const RecordedPage& prediction = Build(BuildReportGroupResistance);
  EXPECT_EQ(Value(prediction, 4, 3), " ");
  EXPECT_EQ(Value(prediction, 5, 3), " ");

  // Vessel drag off: only the technique row's bracket is written on the left.
  r.LetHullDragEnabled(0);
  const RecordedPage& off = Build(BuildReportGroupResistance);
  EXPECT_EQ(off.TextAt(2, 2)->text, "[" + r.HullDragEnabledLabel(0) + "]");
  for (int32_t row = 2; row <= 12; ++row) {
    SCOPED_TRACE(row);
    if (row > 2) {
      EXPECT_EQ(off.TextAt(row, 2)->text, " ");
    }
    EXPECT_EQ(off.TextAt(row, 3)->text, " ");
  }
}

TEST_F(ReportAnalysisGroupsTest, PropulsionBlockIsEighteenRowsWhateverTheSettings) {
  const RecordedPage& p = Build(BuildReportGroupPropulsion);
  ASSERT_EQ(RowCount(), 18);
  EXPECT_EQ(p.TextAt(0, 0)->span, 1);
  EXPECT_EQ(p.TextAt(1, 0)->text, "Hull-propulsor interaction");
  EXPECT_EQ(p.TextAt(6, 0)->text, "Corrections");
  EXPECT_EQ(p.TextAt(1, 5)->text, "System analysis");
  EXPECT_EQ(p.TextAt(9, 5)->text, "Water properties");
  EXPECT_EQ(p.boxes[p.boxes.size() - 2].endRow, 16);
}

TEST_F(ReportAnalysisGroupsTest, PropulsionCellsFollowTheirConditions) {
  clsMVPropulsion& pr = *objects.propulsion;
  const struct {
    const char* name;
    int32_t interaction, viscous, roughness, tunnel, analysis, propellerType, cppMethod;
    bool techniqueValue, viscousBracket, viscousValues, roughnessBracket, ductBracket;
    bool tunnelValues, cpp, fixedRpm, acceleration;
  } cases[] = {
      {"interaction off", 0, 1, 1, 1, 0, 0, 0, false, false, false, false, false, false, false, false, false},
      {"viscous off", 1, 0, 1, 0, 1, 0, 0, true, true, false, false, true, false, false, false, false},
      {"roughness off", 1, 1, 0, 0, 2, 1, 1, true, true, true, true, true, false, true, true, false},
      {"tunnel on", 1, 1, 1, 1, 3, 0, 0, true, true, true, true, true, true, false, false, true},
      // The fixed engine RPM of a controllable-pitch propeller's "Fixed RPM"
      // in a free run, not of its "Variable RPM".
      {"CPP fixed RPM", 1, 0, 1, 0, 0, 1, 0, true, true, false, false, true, false, true, true, false},
      {"CPP variable RPM", 1, 0, 1, 0, 0, 1, 1, true, true, false, false, true, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pr.LetPropulsionInteractionEnabled(c.interaction);
    pr.LetViscousScaleCorrEnabled(c.viscous);
    pr.LetRoughnessEnabled(c.roughness);
    pr.LetPropellerTunnelCorrEnabled(c.tunnel);
    pr.LetAnalysisTypeMethod(c.analysis);
    objects.propeller->LetPropellerType(c.propellerType);
    pr.LetCPPMethod(c.cppMethod);
    pr.LetFixedEngineRPM(540);
    objects.ittc78Expansion->LetHullRoughnessMM(0.15);
    const RecordedPage& p = Build(BuildReportGroupPropulsion);
    const auto has = [&](int32_t row, int32_t column) { return p.TextAt(row, column)->text != " "; };
    EXPECT_TRUE(has(2, 2));  // the technique bracket is always written
    EXPECT_EQ(has(2, 3), c.techniqueValue);
    EXPECT_EQ(has(7, 2), c.viscousBracket);
    for (int32_t row : {7, 8, 9, 10, 11, 12}) EXPECT_EQ(has(row, 3), c.viscousValues) << row;
    EXPECT_EQ(has(12, 2), c.roughnessBracket);
    if (c.roughnessBracket) {
      EXPECT_EQ(Value(p, 12, 3), "0.15");
    }
    EXPECT_EQ(has(13, 2), c.ductBracket);
    EXPECT_EQ(has(15, 3), c.tunnelValues);
    EXPECT_EQ(has(16, 3), c.tunnelValues);
    EXPECT_EQ(has(4, 8), c.cpp);
    EXPECT_EQ(has(5, 8), c.fixedRpm);
    if (c.fixedRpm) {
      EXPECT_EQ(Value(p, 5, 8), "540.0");
    }
    for (int32_t row : {6, 7, 8}) EXPECT_EQ(has(row, 8), c.acceleration) << row;
  }
}

TEST_F(ReportAnalysisGroupsTest, CorrelationAllowanceOfTheViscousCorrection) {
  clsMVPropulsion& pr = *objects.propulsion;
  pr.LetPropulsionInteractionEnabled(1);
  pr.LetViscousScaleCorrEnabled(1);
  objects.ittc78Expansion->LetCorrelationAllowance(0.00035);
  const struct { int32_t method, type; const char* text; } cases[] = {
      {1, 1, "ITTC-78 (v2008)"}, {0, 1, "0.000350"}, {1, 2, "0.000350"}};
  for (const auto& c : cases) {
    pr.LetViscousScaleCorrMethod(c.method);
    objects.ittc78Expansion->LetHullHydrodynamicType(c.type);
    EXPECT_EQ(Value(Build(BuildReportGroupPropulsion), 11, 3), c.text);
  }
}

// The check rows as the summary must show them.
std::vector<ParameterCheckRow> CheckRows(ProjectObjects& set, int32_t mode, int32_t id) {
  std::vector<ParameterCheckRow> rows;
  CheckStatus a = CheckStatus::OK, b = CheckStatus::OK, n = CheckStatus::OK;
  std::string notes;
  CheckMethodParameters(set, mode, id, rows, a, b, n, notes, false);
  return rows;
}

TEST_F(ReportAnalysisGroupsTest, SummaryShowsAtMostNineParametersMarkedWhenOutOfRange) {
  objects.hull->LetLengthWL(100);
  objects.hull->LetBeamWLMax(16);
  bool sawTen = false, sawMark = false;
  for (int32_t method = 0; method < kHullMethodCount; ++method) {
    SCOPED_TRACE(method);
    objects.resistance->LetHullDragMethod(method);
    const std::vector<ParameterCheckRow> rows =
        CheckRows(objects, kCheckModeResistance, GetHullMethodCheckID(method));
    const RecordedPage& p = Build(BuildReportGroupResistanceParameterSummary);
    ASSERT_EQ(RowCount(), 5);
    EXPECT_EQ(p.TextAt(0, 0)->text, "Prediction method check [" +
                                        objects.resistance->HullDragMethodLabel(method) + "]");
    EXPECT_EQ(p.TextAt(1, 0)->text, "Parameters");
    EXPECT_EQ(p.TextAt(2, 0)->text, "Value");
    EXPECT_EQ(p.TextAt(3, 0)->text, "Range");
    const size_t count = std::min<size_t>(rows.size(), 9);
    for (size_t i = 0; i < count; ++i) {
      const int32_t column = static_cast<int32_t>(i) + 1;
      const bool marked = rows[i].Status != CheckStatus::OK;
      sawMark = sawMark || marked;
      // The control stores an empty text as one blank.
      const auto shown = [](const std::string& text) { return text.empty() ? " " : text; };
      EXPECT_EQ(p.TextAt(1, column)->text, shown(rows[i].Name));
      EXPECT_EQ(p.TextAt(2, column)->text, shown(rows[i].Value + (marked ? "*" : "")));
      EXPECT_TRUE(p.TextAt(3, column)->wrap);
    }
    if (count < 9) {
      EXPECT_EQ(p.TextAt(1, static_cast<int32_t>(count) + 1), nullptr);
    }
    sawTen = sawTen || rows.size() > 9;
    EXPECT_EQ(p.rowHeights[4], 100);
    ASSERT_EQ(p.boxes.size(), 3u);
    EXPECT_TRUE(p.boxes[0].bottom && !p.boxes[0].top);
    EXPECT_EQ(p.boxes[0].fillColor, kReportGrey);
    EXPECT_EQ(p.boxes[1].endColumn, 0);
    EXPECT_EQ(p.boxes[2].thickness, 2);
  }
  EXPECT_TRUE(sawTen) << "no method checks ten parameters";
  EXPECT_TRUE(sawMark) << "no parameter was out of range";
}

TEST_F(ReportAnalysisGroupsTest, SummaryWithoutADesignSpeedPrintsTheCaptionsOnly) {
  objects.speedPerformance->LetCount(0);  // no speed, so no design speed
  for (auto group : {BuildReportGroupResistanceParameterSummary,
                     BuildReportGroupPropulsionParameterSummary}) {
    const RecordedPage& p = Build(group);
    ASSERT_EQ(RowCount(), 5);
    EXPECT_EQ(p.texts.size(), 4u);
    EXPECT_EQ(p.boxes.size(), 3u);
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ReportAnalysisGroupsTest, PropulsionSummaryNamesTheInteractionMethod) {
  objects.propulsion->LetPropulsionInteractionMethod(2);
  const RecordedPage& p = Build(BuildReportGroupPropulsionParameterSummary);
  EXPECT_EQ(p.TextAt(0, 0)->text,
            "Prediction method check [" + objects.propulsion->PropulsionInteractionMethodLabel(2) + "]");
}

}  // namespace
}  // namespace varnel::test
