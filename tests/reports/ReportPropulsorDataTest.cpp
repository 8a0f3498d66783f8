#include "ReportTestSupport.h"
#include "reports/ReportAnalysisGroup.h"
#include "reports/modReportsData.h"

namespace varnel::test {
namespace {

class ReportPropulsorDataTest : public ReportTest {
 protected:
  // Builds the group on a fresh page; S, the first body row, is 2.
  const RecordedPage& Build(bool graphReport) {
    CreateReportPage(state, 10);
    BuildReportGroupPropulsorData(state, graphReport);
    return page();
  }
  static constexpr int32_t S = 2;
};

TEST_F(ReportPropulsorDataTest, PropellerWithoutSizingOrNozzle) {
  objects.propulsion->LetPropulsorCalcType(0);
  objects.propellerSeries->LetSeries(0);
  objects.propellerSeries->LetKTKQCorrection(0);
  const RecordedPage& p = Build(false);
  EXPECT_EQ(RowCount(), 22);
  EXPECT_EQ(p.rowHeights[0], 100);
  EXPECT_EQ(p.TextAt(1, 0)->text, "Propulsor data");
  EXPECT_EQ(p.texts.size(), 67u);
  ASSERT_EQ(p.boxes.size(), 6u);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(p.boxes[i].top);
  EXPECT_EQ(p.boxes[4].startRow, S);
  EXPECT_EQ(p.boxes[4].endRow, S + 19);
  EXPECT_EQ(p.TextAt(S + 6, 0)->text, "    KTKQ file:");
  EXPECT_EQ(p.TextAt(S + 6, 3), nullptr);  // CalcType 0 writes no value there
  EXPECT_EQ(p.TextAt(S + 12, 0)->text, "Engine/gear");
  EXPECT_EQ(p.TextAt(S + 12, 5)->text, "Design condition");
  EXPECT_EQ(p.TextAt(S + 14, 5)->text, "  Design speed:");
  EXPECT_EQ(p.TextAt(S + 13, 8), nullptr);  // no sizing task: captions only
  EXPECT_EQ(p.TextAt(S + 8, 4), nullptr);
  EXPECT_EQ(p.TextsInRow(S + 19).size(), 0u);
  EXPECT_EQ(p.TextAt(S + 9, 8)->text, "Standard");
}

TEST_F(ReportPropulsorDataTest, PitchRatioAndEngineText) {
  EXPECT_EQ(PitchRatioText(4, 3), "[P/D 0.7500]");
  EXPECT_EQ(PitchRatioText(0, 3), " ");
  EXPECT_EQ(PitchRatioText(-1, 3), " ");
  // The engine's description as the report prints it: cut after the last
  // "\\", an absolute path to its file name, 20 characters (not bytes).
  const struct {
    const char* description;
    const char* printed;
  } cases[] = {
      {"C:\\engines\\abcdefghijklmnopqrstuvwxyz0123.eng", "abcdefghijklmnopqrst..."},
      {"Engines\\Main engine file.engn", "Main engine file.eng..."},
      {"Twin 2x1200\\CPP", "CPP"},
      {"/engines/short.eng", "short.eng"},
      {"C:/engines/Hauptmaschine.engn", "Hauptmaschine.engn"},
      {"D:\\engines/sub/x.engn", "x.engn"},
      {"exactly twenty chars", "exactly twenty chars"},
      {"", ""},
      // Free text keeps its slashes.
      {"6L32/44CR 3600 kW", "6L32/44CR 3600 kW"},
      {"Twin 12/24 diesel 3600 kW", "Twin 12/24 diesel 36..."},
      // Twenty characters of more than twenty bytes.
      {"Hauptmaschine Öllkühlung 3600 kW", "Hauptmaschine Öllküh..."},
      {"Öllkühlung Öllkühlung", "Öllkühlung Öllkühlun..."},
      {"Öllkühlung Ölkühlung", "Öllkühlung Ölkühlung"},
      {"/Schiffe/Motoren/Ölkühler-Großmotor-3600kW.engn", "Ölkühler-Großmotor-3..."},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportShortFileName(c.description), c.printed) << c.description;

  objects.propeller->LetDiameter(4);
  objects.propeller->LetPitchMean(3);
  objects.engine->LetDescription("D:\\data\\Hauptmaschine Öllkühlung 3600 kW");
  const RecordedPage& p = Build(false);
  EXPECT_EQ(p.TextAt(S + 10, 2)->text, "[P/D 0.7500]");
  EXPECT_EQ(p.TextAt(S + 10, 2)->justify, idPLTextJustifyRight);
  EXPECT_EQ(p.TextAt(S + 13, 3)->text, "Hauptmaschine Öllküh...");

  objects.engine->LetDescription("6L32/44CR 3600 kW");
  EXPECT_EQ(Build(false).TextAt(S + 13, 3)->text, "6L32/44CR 3600 kW");
}

TEST_F(ReportPropulsorDataTest, KindsSizingNozzleAndGraphFlag) {
  const struct {
    const char* name;
    int32_t calcType, series, sizing;
    bool graph;
    int32_t designRow;                 // -1: no design condition
    bool ktkqValue, seriesValue, marks, designValues, optionValues;
  } cases[] = {
      {"nozzle", 0, 3, 0, false, S + 13, false, true, false, false, true},
      {"aligned", 1, 0, 0, false, S + 12, true, true, false, false, true},
      {"ktkq data", 2, 0, 0, false, S + 12, true, false, false, false, true},
      {"graph report", 0, 0, 0, true, -1, false, true, false, false, true},
      {"waterjet", 3, 0, 0, false, S + 12, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    objects.propulsion->LetPropulsorCalcType(c.calcType);
    objects.propellerSeries->LetSeries(c.series);
    const RecordedPage& p = Build(c.graph);
    EXPECT_EQ(RowCount(), 22);
    if (c.calcType != 3) {
      EXPECT_EQ(p.TextAt(S + 6, 3) != nullptr, c.ktkqValue);
    }
    EXPECT_EQ(p.TextAt(S + 4, 3) != nullptr, c.seriesValue);
    EXPECT_EQ(p.TextAt(S + 1, 8) != nullptr, c.optionValues);
    if (c.designRow < 0) {
      EXPECT_EQ(p.FindText("Design condition"), nullptr);
      EXPECT_EQ(p.FindText("Engine/gear"), nullptr);
      EXPECT_EQ(p.boxes.size(), 4u);
      EXPECT_EQ(p.boxes[2].endRow, S + 19);
    } else {
      EXPECT_EQ(p.TextAt(c.designRow, 5)->text, "Design condition");
    }
  }
}

// The propeller type the coefficients are computed for: the user's KT-KQ
// data are one fixed-pitch propeller, whatever type is kept for the series.
TEST_F(ReportPropulsorDataTest, PropellerTypeOfTheComputation) {
  const struct {
    int32_t calcType, propellerType;
    const char* shown;
  } cases[] = {{0, 2, "CRP (Simple)"}, {0, 1, "CPP"}, {2, 2, "FPP"}, {2, 1, "FPP"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    objects.propulsion->LetPropulsorCalcType(c.calcType);
    objects.propeller->LetPropellerType(c.propellerType);
    const RecordedPage& p = Build(false);
    ASSERT_NE(p.TextAt(S + 3, 3), nullptr);
    EXPECT_EQ(p.TextAt(S + 3, 3)->text, c.shown);
  }
}

TEST_F(ReportPropulsorDataTest, WaterjetRows) {
  objects.propulsion->LetPropulsorCalcType(3);
  objects.waterjet->LetImpellerCount(0);
  const RecordedPage& p = Build(false);
  EXPECT_EQ(p.TextAt(S + 6, 0)->text, "    Waterjet data:");
  EXPECT_EQ(p.TextAt(S + 7, 3)->text, "None defined");
  EXPECT_EQ(p.TextAt(S + 3, 3), nullptr);
  EXPECT_EQ(p.TextAt(S + 11, 3), nullptr);
  EXPECT_EQ(p.TextAt(S + 10, 3)->text.substr(p.TextAt(S + 10, 3)->text.size() - 4), " RPM");
}

TEST_F(ReportPropulsorDataTest, SizingTaskMarksAndDesignCondition) {
  objects.propellerSizing->LetPropellerSizingIdentity(1);
  objects.propellerSizing->LetReferencePowerDesignPoint(1.25);
  objects.speedPerformance->LetCount(2);
  objects.speedPerformance->LetSpeed(12, 1);
  objects.speedPerformance->LetDesignSpeedIndex(1);
  const struct {
    int32_t calcType;
    bool propellerMarks, designValues;
  } cases[] = {{0, true, true}, {3, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calcType);
    objects.propulsion->LetPropulsorCalcType(c.calcType);
    const RecordedPage& p = Build(false);
    // The gear ratio's mark follows the sizing task alone, on a waterjet too.
    EXPECT_NE(p.TextAt(S + 17, 4), nullptr);
    EXPECT_EQ(p.TextAt(S + 17, 4)->justify, idPLTextJustifyCenter);
    EXPECT_EQ(p.TextAt(S + 8, 4) != nullptr, c.propellerMarks);
    EXPECT_EQ(p.TextAt(S + 14, 8) != nullptr, c.designValues);
    if (c.designValues) {
      EXPECT_EQ(p.TextAt(S + 14, 8)->text, objects.speedPerformance->SpeedFormatted(1) + " " +
                                               objects.units->GetUnitSpeedLabel(-1));
      EXPECT_EQ(p.TextAt(S + 16, 8)->text, "1.250");
    }
  }
}

// The design condition states the reference the sizing works to: a thrust
// sizing its thrust (current force unit) and the thrust's design point, as
// the sizing window shows them; a power sizing, no sizing task and a
// waterjet the power pair (captions only without values).
TEST_F(ReportPropulsorDataTest, DesignConditionStatesTheReferenceTheSizingUsed) {
  objects.units->LetIndex(UnitQuantity::Force, 3);  // kN
  objects.units->LetFormat(UnitQuantity::Force, "0.00");
  objects.propellerSizing->LetReferenceThrustPerPropeller(142.8);
  objects.propellerSizing->LetReferenceThrustDesignPoint(1);
  objects.propellerSizing->LetReferencePowerBrakePerPropeller(0);
  objects.propellerSizing->LetReferencePowerDesignPoint(0);
  const struct {
    const char* name;
    int32_t identity, calcType;
    const char *reference, *point, *referenceValue, *pointValue;  // no values: nullptr
  } cases[] = {
      {"by thrust", clsMVPropellerSizing::kByThrust, 0, "Reference thrust:", "Design point:", "142.80 kN", "1.000"},
      {"by total drag", clsMVPropellerSizing::kByTotalDrag, 0, "Reference thrust:", "Design point:", "142.80 kN",
       "1.000"},
      {"by power", clsMVPropellerSizing::kByPower, 0, "Reference power:", "Design point:", "0 hp", "0.000"},
      {"no sizing task", clsMVPropellerSizing::kNoSizing, 0, "Reference power:", "Design point:", nullptr, nullptr},
      {"waterjet", clsMVPropellerSizing::kByThrust, 3, "Reference power:", "Design point:", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    objects.propellerSizing->LetPropellerSizingIdentity(c.identity);
    objects.propulsion->LetPropulsorCalcType(c.calcType);
    const RecordedPage& p = Build(false);
    const int32_t d = S + 12;  // no nozzle row
    ASSERT_EQ(p.TextAt(d, 5)->text, "Design condition");
    EXPECT_NE(p.TextAt(d + 3, 5)->text.find(c.reference), std::string::npos) << p.TextAt(d + 3, 5)->text;
    EXPECT_NE(p.TextAt(d + 4, 5)->text.find(c.point), std::string::npos) << p.TextAt(d + 4, 5)->text;
    if (c.referenceValue == nullptr) {
      EXPECT_EQ(p.TextAt(d + 3, 8), nullptr);
      EXPECT_EQ(p.TextAt(d + 4, 8), nullptr);
      continue;
    }
    ASSERT_NE(p.TextAt(d + 3, 8), nullptr);
    EXPECT_EQ(p.TextAt(d + 3, 8)->text, c.referenceValue);
    EXPECT_EQ(p.TextAt(d + 4, 8)->text, c.pointValue);
  }
}

}  // namespace
}  // namespace varnel::test
