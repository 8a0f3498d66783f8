// The parameter influence of the resistance mode on a cargo ship.
#include <gtest/gtest.h>

#include <cmath>

#include "EntryFixture.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/ProjectSet.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "ui/entry/ResistanceSensitivity.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

struct ShipFixture : EntryFixture {
  ShipFixture() {
    ProjectObjects& p = objects();
    p.waterProperties->LetDensity(1.9905);
    p.waterProperties->LetViscosity(1.2791e-5);
    clsMVHull& h = *p.hull;
    h.LetLengthWL(672.57);
    h.LetBeamWLMax(104.99);
    h.LetDraftSubmergedMax(32.81);
    h.LetDisplacement(37800);
    h.LetAreaSectMax(0.98 * 104.99 * 32.81);
    h.LetAreaWaterplane(0.75 * 672.57 * 104.99);
    h.LetXBuoyancyFwdTr(0.5 * 672.57 - 0.0075 * 672.57);
    h.LetXAreaWaterplaneFwdTr(0.5 * 672.57 - 0.02 * 672.57);
    h.LetWettedSurface(79453);
    h.LetSternShapeFactor(1);
    h.LetAngleHalfEntDeg(12);
    h.LetAreaSectAtTr(16);
    p.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
    p.ittc78Expansion->LetHullFormFactor(1.18);
    p.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
    p.resistance->LetHullDragMethod(0);
    p.resistance->LetHullDragITTC78ExpansionEnabled(1);
    p.speedPerformance->LetCount(2);
    p.speedPerformance->LetSpeed(12, 0, 0);
    p.speedPerformance->LetSpeed(15, 1, 0);
    p.speedPerformance->LetDesignSpeedIndex(1);
  }
};

TEST(ResistanceSensitivityTest, ThirteenInfluencesOnACtBasedHull) {
  ShipFixture f;
  const double lengthBefore = f.objects().hull->LengthWL();
  const int16_t countBefore = f.objects().speedPerformance->count();
  for (int showing = 0; showing < 2; ++showing) {
    const SensitivityAnalysis a = RunSensitivityAnalysis(f.life.Open());
    ASSERT_EQ(a.rows.size(), 13u);
    EXPECT_EQ(a.methodName, "Holtrop");
    EXPECT_TRUE(f.services.messages.warnings.empty());
    EXPECT_NE(a.rows[0].caption.find("Displacement"), std::string::npos);
    EXPECT_NE(a.rows[0].value, "---");
    EXPECT_NE(a.rows[1].value, "---");          // length
    EXPECT_EQ(a.rows[8].value, "---");          // no bulb: no change
    for (const SensitivityRow& row : a.rows) {
      if (row.value == "---") continue;
      const double v = std::stod(row.value);
      EXPECT_EQ(row.blue, std::fabs(v) > 1) << row.caption;
      EXPECT_EQ(row.value.size() - row.value.find('.'), 4u) << row.value;  // three decimals
    }
    DataGrid table("dtbEntryTable");
    FillSensitivityTable(table, a);
    EXPECT_EQ(table.RowCount(), 14);
    EXPECT_EQ(table.Cell(0, 0).Text(), "Parameter");
    EXPECT_EQ(table.Cell(0, 1).Text(), "Value");
  }
  // The project is unchanged after two showings.
  EXPECT_EQ(f.objects().hull->LengthWL(), lengthBefore);
  EXPECT_EQ(f.objects().speedPerformance->count(), countBefore);
  EXPECT_EQ(f.objects().speedPerformance->DragBareHull(1, -1), 0);
}

TEST(ResistanceSensitivityTest, OtherHullTypesShowSevenBlankRows) {
  for (int32_t type : {0, 2}) {
    ShipFixture f;
    f.objects().ittc78Expansion->LetHullHydrodynamicType(type);
    const SensitivityAnalysis a = RunSensitivityAnalysis(f.life.Open());
    ASSERT_EQ(a.rows.size(), 7u);
    for (const SensitivityRow& row : a.rows) {
      EXPECT_EQ(row.caption, "");
      EXPECT_EQ(row.value, "---");
    }
    DataGrid table;
    FillSensitivityTable(table, a);
    EXPECT_EQ(table.RowCount(), 8);
    EXPECT_TRUE(f.services.messages.warnings.empty());
  }
}

TEST(ResistanceSensitivityTest, TransomStepHasAFloorOfATenthOfTheSectionArea) {
  const struct { double transom, expected; } cases[] = {{0, 0.005}, {8, 8.008}, {4, 4.005}};
  for (const auto& c : cases) {
    clsMVHull hull;
    hull.LetAreaSectMax(50);
    hull.LetAreaSectAtTr(c.transom);
    std::shared_ptr<clsMVHull> copy = hull.CopyClass();
    VaryHullParameter(9, hull, *copy);
    EXPECT_NEAR(copy->AreaSectAtTr(), c.expected, 1e-12) << c.transom;
  }
  clsMVHull hull;
  hull.LetBowShapeFactor(-2);
  std::shared_ptr<clsMVHull> copy = hull.CopyClass();
  VaryHullParameter(11, hull, *copy);
  EXPECT_NEAR(copy->BowShapeFactor(), -1.999, 1e-12);
}

TEST(ResistanceSensitivityTest, VesselDragOffOrNoDesignSpeedIsSilentAndAFailingBasisWarns) {
  {
    ShipFixture f;
    f.objects().resistance->LetHullDragEnabled(clsMVResistance::kOff);
    const SensitivityAnalysis a = RunSensitivityAnalysis(f.life.Open());
    for (const SensitivityRow& row : a.rows) EXPECT_EQ(row.value, "---");
    EXPECT_TRUE(f.services.messages.warnings.empty());
  }
  // No speed at all, so no design speed; or one record of no speed (the
  // one an empty list shows), its design speed.
  for (const int16_t count : {int16_t{0}, int16_t{1}}) {
    ShipFixture f;
    f.objects().speedPerformance->LetCount(count);
    if (count == 1) f.objects().speedPerformance->LetSpeed(0, 0);
    const SensitivityAnalysis a = RunSensitivityAnalysis(f.life.Open());
    ASSERT_EQ(a.rows.size(), 13u);
    for (const SensitivityRow& row : a.rows) {
      EXPECT_FALSE(row.caption.empty());
      EXPECT_EQ(row.value, "---");
    }
    EXPECT_TRUE(f.services.messages.warnings.empty());
    EXPECT_TRUE(f.services.errors.errors.empty());
  }
  {
    ShipFixture f;
    f.objects().hull->LetLengthWL(0);
    const SensitivityAnalysis a = RunSensitivityAnalysis(f.life.Open());
    ASSERT_EQ(a.rows.size(), 13u);
    for (const SensitivityRow& row : a.rows) EXPECT_EQ(row.value, "---");
    ASSERT_EQ(f.services.messages.warnings.size(), 1u);
    EXPECT_EQ(f.services.messages.warnings[0].message, "Parameter influence");
    EXPECT_EQ(f.services.messages.warnings[0].location, "Basis hull resistance prediction");
  }
}

}  // namespace
}  // namespace varnel
