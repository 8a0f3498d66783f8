// [Speeds], the design speed, [Results] and [TaskList] of the legacy import.
#include <gtest/gtest.h>

#include <cmath>

#include "files/ImportFixture.h"
#include "prediction/modMVResistanceFriction.h"

namespace varnel::test {
namespace {

using LegacyResultsTest = ImportTest;

TEST_F(LegacyResultsTest, SpeedsAndComputedCoefficients) {
  ASSERT_EQ(ImportLegacy().result, 1);
  const clsMVSpeedPerformance& s = *set.speedPerformance;
  ASSERT_EQ(s.count(), 4);
  EXPECT_DOUBLE_EQ(s.Speed(2), 12);
  EXPECT_EQ(s.DesignSpeedIndex(), 1);  // 11 kn: after 10, before 12
  // Froude numbers from the speeds and the hull, not from the file.
  EXPECT_NEAR(s.CoefFroudeLength(0), 8 * 0.514444 / std::sqrt(9.80665 * 100), 1e-5);
  // Rows 7 to 10 replace the coefficients with the file's own.
  EXPECT_DOUBLE_EQ(s.CoefDragBareHull(1), 0.0033);
  EXPECT_DOUBLE_EQ(s.CoefDragBareHullFriction(1), 0.0016);
  EXPECT_DOUBLE_EQ(s.CoefDragBareHullViscous(1), 0.0016 + 0.00024);
  EXPECT_DOUBLE_EQ(s.CoefDragBareHullResiduary(1), 0.0011);
  EXPECT_DOUBLE_EQ(s.CoefReynoldsLength(3), 7.1e8);
  EXPECT_DOUBLE_EQ(s.DragBareHull(3), 140);
  EXPECT_DOUBLE_EQ(s.PowerBrakeTotal(2), 1136);
  EXPECT_DOUBLE_EQ(s.TipSpeed(0), 29.3);
  EXPECT_DOUBLE_EQ(s.WakeFraction(3), 0.17);
}

TEST_F(LegacyResultsTest, DesignSpeedScan) {
  const struct {
    const char* speeds;
    const char* design;
    int16_t index;
  } cases[] = {
      {"8,10,12,14", "11", 1},
      {"8,10,12,14", "12", 2},  // a design speed equal to a listed one is that speed
      {"8,10,12,14", "8", 0},
      {"8,10,12,14", "14", 3},
      {"8,10,12,14", "7", 3},
      {"8,12,10", "11", 0},
      {"8,10,12,14", "20", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.speeds) + " / " + c.design);
    set = NewImportSet();
    ImportLegacy({Set("Speeds", "Speeds", c.speeds), Set("OptSystem", "DesignSpeed", c.design)});
    EXPECT_EQ(set.speedPerformance->DesignSpeedIndex(), c.index);
  }
}

TEST_F(LegacyResultsTest, ArrayLengths) {
  ImportLegacy({Set("Speeds", "Speeds", "8,9,10,11,12"), Set("Results", "TrimAngle", "1,2,3,4,5,6,7"),
                Set("Results", "WakeFract", ".1,.2,.3")});
  const clsMVSpeedPerformance& s = *set.speedPerformance;
  ASSERT_EQ(s.count(), 5);
  EXPECT_DOUBLE_EQ(s.DynamicTrimDeg(4), 5);
  EXPECT_DOUBLE_EQ(s.WakeFraction(2), 0.3);
  EXPECT_DOUBLE_EQ(s.WakeFraction(3), 0);
}

TEST_F(LegacyResultsTest, ResiduaryAndDragReconciliation) {
  const auto withoutOwnCoefficients = [] {
    return std::vector<TagEdit>{Remove("Results", "HullCoef"), Remove("Results", "FricCoef"),
                                Remove("Results", "FormCoef"), Remove("Results", "WaveCoef")};
  };
  std::vector<TagEdit> edits = withoutOwnCoefficients();
  EXPECT_EQ(ImportLegacy(edits).result, 0);
  const clsMVSpeedPerformance& s = *set.speedPerformance;
  const double re = 5.1e8;
  const double cf = CalcFrictionCoef(re, 0, set.hull->LengthWL(0), s.Speed(1, 3), 15);
  EXPECT_DOUBLE_EQ(s.CoefDragBareHullFriction(1), cf);
  EXPECT_DOUBLE_EQ(s.CoefDragBareHullViscous(1), 1.15 * cf);
  // The total coefficient follows from the drag: R / (0.5 rho S V^2).
  const double q = 0.5 * set.waterProperties->Density(0) * set.hull->WettedSurface(0) *
                   std::pow(s.Speed(1, 3), 2);
  EXPECT_NEAR(s.CoefDragBareHull(1), s.DragBareHull(1, 0) / q, 1e-12);
  EXPECT_NEAR(s.CoefDragBareHullResiduary(1), s.CoefDragBareHull(1) - 1.15 * cf, 1e-12);

  // Without a drag, the drag follows from the coefficient, doubled for a catamaran.
  for (const char* config : {"Monohull", "Catamaran"}) {
    SCOPED_TRACE(config);
    set = NewImportSet();
    edits = withoutOwnCoefficients();
    edits.push_back(Remove("Results", "BareResist"));
    edits.push_back(Set("Hull", "HullConfig", config));
    ImportLegacy(edits);
    const double hulls = std::string(config) == "Catamaran" ? 2 : 1;
    const clsMVSpeedPerformance& t = *set.speedPerformance;
    const double q1 = 0.5 * set.waterProperties->Density(0) * set.hull->WettedSurface(0) *
                      std::pow(t.Speed(1, 3), 2);
    // CR = 0.0013 - (CV - CF), CT = CR + CV.
    const double ct = 0.0013 + t.CoefDragBareHullFriction(1);
    EXPECT_NEAR(t.DragBareHull(1, 0), hulls * ct * q1, 1e-6 * hulls * ct * q1);
  }
}

TEST_F(LegacyResultsTest, WaterDensityZeroTakesTheFileFroudeNumbers) {
  ImportLegacy({Set("Condition", "Rho", "0")});
  const clsMVSpeedPerformance& s = *set.speedPerformance;
  EXPECT_DOUBLE_EQ(s.CoefFroudeLength(1), 0.164);
  EXPECT_DOUBLE_EQ(s.CoefFroudeVolume(1), 0.72);
  EXPECT_DOUBLE_EQ(s.CoefFroudeChineBeam(1), 0);
}

TEST_F(LegacyResultsTest, WaveCoefZeroKeepsTheResiduary) {
  ImportLegacy({Remove("Results", "WaveCoef")});
  const double computed = set.speedPerformance->CoefDragBareHullResiduary(0);
  set = NewImportSet();
  ImportLegacy({Set("Results", "WaveCoef", "0,0,0,0")});
  EXPECT_DOUBLE_EQ(set.speedPerformance->CoefDragBareHullResiduary(0), computed);
  EXPECT_NE(computed, 0.0009);
}

TEST_F(LegacyResultsTest, MissingTagStillFillsTheOthers) {
  EXPECT_EQ(ImportLegacy({Remove("Results", "PropRPM")}).result, 0);
  EXPECT_DOUBLE_EQ(set.speedPerformance->EngineRPM(0), 1000);
  EXPECT_DOUBLE_EQ(set.speedPerformance->PropulsorRPM(0), 0);
}

TEST_F(LegacyResultsTest, ModelFileReadsUpToTrimAngle) {
  set.speedPerformance->LetCount(1);
  EXPECT_EQ(ImportModel().result, 1);
  const clsMVSpeedPerformance& s = *set.speedPerformance;
  EXPECT_EQ(s.DesignSpeedIndex(), 3);
  EXPECT_DOUBLE_EQ(s.DynamicTrimDeg(2), 0.2);
  EXPECT_DOUBLE_EQ(s.WakeFraction(2), 0);
}

TEST_F(LegacyResultsTest, TaskLines) {
  const struct {
    const char* name;
    std::vector<TagEdit> edits;
    int16_t count;
    int32_t result;
    const char* firstTask;
    const char* secondNotes;
  } cases[] = {
      {"three tasks", {}, 3, 1, "Check the hull data", ""},
      {"a bar in the text: skipped",
       {Set("TaskList", "Task1", "ToDo|Data|Hull | appendages|Notes")}, 3, 1, "", ""},
      {"one task", {Set("TaskList", "TaskCount", "1")}, 1, 1, "Check the hull data", ""},
      {"count 0", {Set("TaskList", "TaskCount", "0")}, 0, 1, "", ""},
      {"count missing", {Remove("TaskList", "TaskCount")}, 0, 0, "", ""},
      {"a line missing", {Set("TaskList", "TaskCount", "4")}, 4, 0, "Check the hull data", ""},
      {"count above the limit", {Set("TaskList", "TaskCount", "40")}, kMaxTaskCount, 0,
       "Check the hull data", ""},
      {"count beyond 16 bits: read as 0", {Set("TaskList", "TaskCount", "1e9")}, 0, 0, "", ""},
      {"negative count", {Set("TaskList", "TaskCount", "-5")}, 0, 1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set = NewImportSet();
    tasks = TaskListData{};
    EXPECT_EQ(ImportLegacy(c.edits).result, c.result);
    EXPECT_EQ(tasks.Count, c.count);
    EXPECT_EQ(tasks.Items[0].Task, c.firstTask);
    EXPECT_EQ(tasks.Items[1].Notes, c.secondNotes);
  }
  set = NewImportSet();
  tasks = TaskListData{};
  ImportLegacy();
  EXPECT_EQ(tasks.Items[1].Status, "Done");
  EXPECT_EQ(tasks.Items[1].Priority, 40);
  EXPECT_EQ(tasks.Items[2].Priority, 50);
  EXPECT_EQ(TaskSortMode(), 2);
}

}  // namespace
}  // namespace varnel::test
