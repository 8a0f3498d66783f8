#include <gtest/gtest.h>

#include "PropulsionTestObjects.h"
#include "core/VbError.h"
#include "model/clsMVPropellerSizing.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using Z = clsMVPropellerSizing;

TEST(PropellerSizing, NewObjectChecksEveryValueOnReading) {
  Z sizing;
  sizing.SetLinkedClasses(std::make_shared<clsMVUnits>());
  EXPECT_EQ(sizing.PropellerSizingIdentityLabel(sizing.PropellerSizingIdentity()), "No sizing");
  EXPECT_EQ(sizing.DiameterSolutionLabel(sizing.DiameterSolution()), "Keep");
  EXPECT_EQ(sizing.ReferenceEngineRPM(), 0);
  EXPECT_EQ(sizing.ReferenceEngineRPM(), 0);
  EXPECT_EQ(sizing.Errors(), "\tReference engine RPM\r\n");
  sizing.ClearErrorStack();
  sizing.ReferenceThrustPerPropellerFormatted();
  sizing.ReferencePowerBrakePerPropeller();
  sizing.ReferenceThrustDesignPoint();
  sizing.ReferencePowerDesignPoint();
  sizing.ReferenceEngineRPMDesignPoint();
  EXPECT_EQ(sizing.Errors(),
            "\tReference thrust per propeller\r\n\tReference power per propeller\r\n"
            "\tReference thrust design point\r\n\tReference power design point\r\n"
            "\tReference engine RPM design point\r\n");
}

TEST(PropellerSizing, LabelsAndCaptions) {
  Z sizing;
  EXPECT_EQ(sizing.GearRatioSolutionLabelFormatted(1), "[Size]");
  EXPECT_EQ(sizing.PitchMeanSolutionLabelFormatted(0), "[Keep]");
  EXPECT_THROW(sizing.ExpAreaRatioSolutionLabel(2), VbError);
  EXPECT_THROW(sizing.PropellerSizingIdentityLabel(4), VbError);
  EXPECT_EQ(sizing.PropellerSizingIdentityLabel(3), "By total drag");
  EXPECT_EQ(sizing.PropellerSizingIdentityFieldName(), "    Propeller sizing:");
  EXPECT_EQ(sizing.ReferenceThrustDesignPointFieldName(), "    Design point:");
  EXPECT_EQ(sizing.ReferenceThrustPerPropellerFieldName(), "  Reference thrust:");
  EXPECT_EQ(sizing.ReferenceEngineRPMFieldName(), "  Reference RPM:");
}

TEST(PropellerSizing, ForceAndPowerTakeAUnitIndex) {
  Z sizing;
  sizing.SetLinkedClasses(std::make_shared<clsMVUnits>());  // lbf, hp
  sizing.LetReferenceThrustPerPropeller(1000);
  EXPECT_EQ(sizing.ReferenceThrustPerPropeller(-1), 1000);
  EXPECT_NEAR(sizing.ReferenceThrustPerPropeller(1), 4448.22161526, 1e-8);
  sizing.LetReferenceThrustPerPropeller(4448.22161526, 1);
  EXPECT_NEAR(sizing.ReferenceThrustPerPropeller(), 1000, 1e-9);
  sizing.LetReferencePowerBrakePerPropeller(745.699871582, 1);
  EXPECT_NEAR(sizing.ReferencePowerBrakePerPropeller(), 1000, 1e-9);
  EXPECT_EQ(sizing.ReferencePowerBrakePerPropellerFormatted(1), "746");
}

TEST(PropellerSizing, UnitChangeConvertsThrustAndPowerOnly) {
  test::PropulsionObjects set;
  Z sizing;
  sizing.SetLinkedClasses(set.units);
  sizing.LetReferenceThrustPerPropeller(20000);
  sizing.LetReferencePowerBrakePerPropeller(1500);
  sizing.LetReferenceEngineRPM(1800);
  sizing.LetReferenceThrustDesignPoint(0.9);
  const auto before = set.units->CopyClass();
  test::MakeMetric(*set.units);
  sizing.ConvertAllData(*set.units, *before);
  // Rounded to the units' ten significant digits.
  EXPECT_EQ(sizing.ReferenceThrustPerPropeller(), 88.96443231);
  EXPECT_EQ(sizing.ReferencePowerBrakePerPropeller(), 1118.549807);
  EXPECT_EQ(sizing.ReferenceEngineRPM(), 1800);
  EXPECT_EQ(sizing.ReferenceThrustDesignPoint(), 0.9);

  const auto metric = set.units->CopyClass();
  for (UnitQuantity q : clsMVUnits::FileOrder()) set.units->LetIndex(q, 0);
  sizing.ConvertAllData(*set.units, *metric);
  EXPECT_TRUE(test::SameToTenDigits(sizing.ReferenceThrustPerPropeller(), 20000));
  EXPECT_TRUE(test::SameToTenDigits(sizing.ReferencePowerBrakePerPropeller(), 1500));
}

TEST(PropellerSizing, CopyHasItsOwnUnits) {
  auto units = std::make_shared<clsMVUnits>();
  Z sizing;
  sizing.SetLinkedClasses(units);
  sizing.LetPropellerSizingIdentity(Z::kByThrust);
  sizing.LetDiameterSolution(Z::kSize);
  sizing.LetReferenceThrustPerPropeller(500);
  sizing.ReferenceEngineRPM();
  auto copy = sizing.CopyClass();
  EXPECT_EQ(copy->Errors(), "");
  EXPECT_EQ(copy->PropellerSizingIdentity(), Z::kByThrust);
  EXPECT_EQ(copy->DiameterSolution(), Z::kSize);
  copy->Units()->LetForceIndex(1);
  EXPECT_EQ(units->ForceIndex(), 0);
  EXPECT_EQ(copy->ReferenceThrustPerPropeller(), 500);
}

TEST(PropellerSizingBlock, RoundTripMissingBlockAndUnknownTexts) {
  test::ScopedTestServices services;
  Z sizing;
  sizing.LetPropellerSizingIdentity(Z::kByTotalDrag);
  sizing.LetGearRatioSolution(Z::kSize);
  sizing.LetPitchMeanSolution(Z::kSize);
  sizing.LetReferenceThrustPerPropeller(12.5);
  sizing.LetReferencePowerDesignPoint(0.85);
  sizing.LetReferenceEngineRPMDesignPoint(1.05);
  clsMVFileJSON file;
  EXPECT_EQ(sizing.WriteFileBlock(file), 1);
  EXPECT_EQ(test::BlockKeys(file, "PropellerSizing"),
            (std::vector<std::string>{
                "PropellerSizingIdentity", "GearRatioSolution", "ExpAreaRatioSolution",
                "DiameterSolution", "PitchMeanSolution", "ReferenceThrustPerPropeller",
                "ReferencePowerBrakePerPropeller", "ReferenceThrustDesignPoint",
                "ReferencePowerDesignPoint", "ReferenceEngineRPM",
                "ReferenceEngineRPMDesignPoint"}));
  Z back;
  EXPECT_EQ(back.ReadFileBlock(file), 1);
  EXPECT_EQ(back.PropellerSizingIdentity(), Z::kByTotalDrag);
  EXPECT_EQ(back.GearRatioSolution(), Z::kSize);
  EXPECT_EQ(back.ExpAreaRatioSolution(), Z::kKeep);
  EXPECT_EQ(back.PitchMeanSolution(), Z::kSize);
  EXPECT_EQ(back.ReferenceThrustPerPropeller(), 12.5);
  EXPECT_EQ(back.ReferencePowerDesignPoint(), 0.85);
  EXPECT_EQ(back.ReferenceEngineRPMDesignPoint(), 1.05);

  test::Block(file, "PropellerSizing").LetItem(JsonValue::MakeText("BySail"), "PropellerSizingIdentity");
  EXPECT_EQ(back.ReadFileBlock(file), 1);
  EXPECT_EQ(back.PropellerSizingIdentity(), Z::kNoSizing);

  clsMVFileJSON empty;
  EXPECT_EQ(back.ReadFileBlock(empty), 0);
  EXPECT_EQ(empty.GetParserErrors(), "Missing: \"PropellerSizing\" [Group]");
  EXPECT_EQ(back.GearRatioSolution(), Z::kKeep);
  EXPECT_EQ(back.ReferenceThrustPerPropeller(), 0);
}

}  // namespace
}  // namespace varnel
