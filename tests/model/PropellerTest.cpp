#include <gtest/gtest.h>

#include "core/VbError.h"
#include "model/clsMVPropeller.h"
#include "PropulsionTestObjects.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::PropulsionObjects;

TEST(Propeller, CheckedReadsRecordOncePerFlagAndReturnTheValue) {
  PropulsionObjects set;
  clsMVPropeller& prop = *set.propeller;
  EXPECT_EQ(prop.Diameter(), 0);
  EXPECT_EQ(prop.DiameterFormatted(), "0.0000");
  EXPECT_EQ(prop.Errors(), "\tPropeller diameter\r\n");
  // Emptied text, flag still set: the next failure appends again.
  prop.Diameter();
  EXPECT_EQ(prop.Errors(), "\tPropeller diameter\r\n");
  EXPECT_TRUE(prop.ErrorsFound());
  EXPECT_FALSE(prop.ErrorsFound());

  // The stored value is checked, whatever unit is asked for.
  prop.LetDiameter(-2);
  EXPECT_NEAR(prop.Diameter(1), -0.6096, 1e-12);
  prop.LetPitchMean(1);
  prop.PitchMean();
  prop.LetMaterialDensity(0);
  prop.MaterialDensity();
  EXPECT_EQ(prop.Errors(), "\tPropeller diameter\r\n\tMaterial density\r\n");
}

TEST(Propeller, HubDiameterRatioReadsAndWritesThroughTheDiameter) {
  const struct {
    double diameter, hub, ratio;
    bool error;
  } reads[] = {{4, 0.8, 0.2, false}, {4, 4, 1, false}, {4, 5, 1.25, true}, {0, 0.8, 0, true}};
  for (const auto& c : reads) {
    clsMVPropeller prop;
    prop.LetDiameter(c.diameter);
    prop.LetHubDiameter(c.hub);
    EXPECT_DOUBLE_EQ(prop.HubDiameterRatio(), c.ratio) << c.hub;
    EXPECT_EQ(prop.Errors(), c.error ? "\tDH/D\r\n" : "") << c.hub;
  }
  const struct {
    double diameter, ratio, hub;
  } writes[] = {{4, 0.2, 0.8}, {0, 0.2, 0}, {4, 0, 0}, {4, -0.1, 0}};
  for (const auto& c : writes) {
    clsMVPropeller prop;
    prop.LetDiameter(c.diameter);
    prop.LetHubDiameter(9);
    prop.LetHubDiameterRatio(c.ratio);
    EXPECT_DOUBLE_EQ(prop.HubDiameter(-1), c.hub) << c.diameter << " " << c.ratio;
  }
}

TEST(Propeller, CaptionsLabelsAndFormats) {
  clsMVPropeller prop;
  EXPECT_EQ(prop.PropellerTypeFieldName(), "    Propeller type:");
  EXPECT_EQ(prop.DiameterFieldName(), "  Propeller diameter:");
  EXPECT_EQ(prop.TCRatio07RFieldName(), "    Blade T/C [0.7R]:");
  EXPECT_EQ(prop.HubDiameterRatioSymbol(), "DH/D");
  EXPECT_EQ(prop.PropellerTypeLabel(2), "CRP (Simple)");
  EXPECT_THROW(prop.PropellerTypeLabel(3), VbError);
  prop.LetTCRatio07R(0.045);
  EXPECT_EQ(prop.TCRatio07RFormatted(), "0.045");
  prop.LetBladeCount(4);
  EXPECT_EQ(prop.BladeCountFormatted(), "4");
  EXPECT_EQ(prop.ImportFilePath(), "untitled.prop");
  EXPECT_EQ(prop.SkewAngleMinRadialPos(), 1.0);
}

TEST(Propeller, ClearAllDataResetsOnlyItsOwnFields) {
  clsMVPropeller prop;
  prop.LetDescription("Five-bladed");
  prop.LetBladeCount(5);
  prop.LetDiameter(3);
  prop.LetHubDiameter(0.5);
  prop.LetPropellerType(clsMVPropeller::kCPP);
  prop.PitchMean();
  prop.ClearAllData();
  EXPECT_EQ(prop.ImportFilePath(), "");
  EXPECT_EQ(prop.BladeCount(), 2);
  EXPECT_EQ(prop.Diameter(-1), 0);
  EXPECT_EQ(prop.HubDiameter(), 0.5);
  EXPECT_EQ(prop.PropellerType(), clsMVPropeller::kCPP);
  EXPECT_NE(prop.Errors().find("Propeller mean pitch"), std::string::npos);
}

TEST(Propeller, CopyHasItsOwnUnitsAndAnEmptyStack) {
  PropulsionObjects set;
  clsMVPropeller& prop = *set.propeller;
  prop.LetDiameter(2);
  prop.LetChord07R(0.4);
  prop.LetPropellerType(clsMVPropeller::kCRPSimple);
  prop.PitchMean();
  auto copy = prop.CopyClass();
  EXPECT_NE(copy->Units(), prop.Units());
  EXPECT_EQ(copy->Errors(), "");
  EXPECT_EQ(copy->PropellerType(), clsMVPropeller::kCRPSimple);
  set.units->LetPropLengthIndex(1);
  EXPECT_DOUBLE_EQ(copy->Diameter(0), 2);
  copy->LetChord07R(1);
  EXPECT_EQ(prop.Chord07R(), 0.4);
}

TEST(Propeller, UnitChangeConvertsLengthsDensityAndStrengthOnly) {
  PropulsionObjects set;
  clsMVPropeller& prop = *set.propeller;
  prop.LetDiameter(10);
  prop.LetPitchMean(8);
  prop.LetPitchOfRecord(8.5);
  prop.LetHubImmersion(6);
  prop.LetCupDrop(0.01);
  prop.LetChord07R(2);
  prop.LetHubDiameter(1.5);
  prop.LetMaterialDensity(16);
  prop.LetMaterialYieldStrength(30000);
  prop.LetBladeRoughnessMM(0.03);
  prop.LetRakeAngleDeg(5);
  prop.LetExpAreaRatio(0.55);

  const auto before = set.units->CopyClass();
  test::MakeMetric(*set.units);
  prop.ConvertAllData(*set.units, *before);
  EXPECT_NEAR(prop.Diameter(), 3.048, 1e-12);
  EXPECT_NEAR(prop.CupDrop(), 0.003048, 1e-15);
  EXPECT_NEAR(prop.Chord07R(), 0.6096, 1e-12);
  EXPECT_NEAR(prop.HubDiameter(), 0.4572, 1e-12);
  EXPECT_NEAR(prop.MaterialDensity(), 16 * 515.3788, 1e-7);
  EXPECT_NEAR(prop.MaterialYieldStrength(), 30000 * 6.89475729317, 1e-5);
  EXPECT_EQ(prop.BladeRoughnessMM(), 0.03);
  EXPECT_EQ(prop.RakeAngleDeg(), 5);
  EXPECT_EQ(prop.ExpAreaRatio(), 0.55);

  const auto metric = set.units->CopyClass();
  for (UnitQuantity q : clsMVUnits::FileOrder()) set.units->LetIndex(q, 0);
  prop.ConvertAllData(*set.units, *metric);
  for (const auto& [value, expected] :
       {std::pair{prop.Diameter(), 10.0}, {prop.PitchMean(), 8.0}, {prop.PitchOfRecord(), 8.5},
        {prop.HubImmersion(), 6.0}, {prop.CupDrop(), 0.01}, {prop.MaterialDensity(), 16.0},
        {prop.MaterialYieldStrength(), 30000.0}}) {
    EXPECT_TRUE(test::SameToTenDigits(value, expected)) << value << " " << expected;
  }
}

// The target of each conversion is the new system's unit, also when the
// propeller's own units object still holds the old one.
TEST(Propeller, UnitChangeConvertsIntoTheNewSystemsUnits) {
  PropulsionObjects set;
  clsMVPropeller& prop = *set.propeller;
  prop.LetDiameter(10);
  prop.LetMaterialDensity(16);
  prop.LetMaterialYieldStrength(30000);
  const auto oldUnits = set.units->CopyClass();
  const auto newUnits = set.units->CopyClass();
  test::MakeMetric(*newUnits);
  prop.ConvertAllData(*newUnits, *oldUnits);
  EXPECT_NEAR(prop.Diameter(), 3.048, 1e-12);
  EXPECT_NEAR(prop.MaterialDensity(), 16 * 515.3788, 1e-7);
  EXPECT_NEAR(prop.MaterialYieldStrength(), 30000 * 6.89475729317, 1e-5);
}

class PropellerBlock : public ::testing::Test {
 protected:
  // A block holding the given JSON members.
  void Parse(const std::string& members) {
    file.ParseDocument("{\"Propeller\": {" + members + "}}");
  }
  test::ScopedTestServices services;
  clsMVFileJSON file;
  PropulsionObjects set;
};

TEST_F(PropellerBlock, WritesTheFullOrReducedKeyListAndReadsItBack) {
  clsMVPropeller& prop = *set.propeller;
  prop.LetDescription("Stock");
  prop.LetBladeCount(5);
  prop.LetDiameter(3.25);
  prop.LetHubDiameter(0.6);
  prop.LetPropellerType(clsMVPropeller::kCRPSimple);
  prop.LetSkewAngleMinRadialPos(0.35);
  prop.LetMaterialYieldStrength(41000);
  EXPECT_EQ(prop.WriteFileBlock(file), 1);
  const std::vector<std::string> keys{
      "Description",   "ImportFilePath",   "BladeCount",        "ExpAreaRatio",
      "Diameter",      "PitchMean",        "HubImmersion",      "Chord07R",
      "PitchOfRecord", "HubDiameter",      "TCRatio07R",        "BladeRoughnessMM",
      "CupDrop",       "BladeThicknessFraction", "MeanWidthRatio", "RakeAngleDeg",
      "SkewAngleTotalDeg", "SkewAngleMaxDeg", "SkewAngleMinDeg", "SkewAngleMinRadialPos",
      "PropellerType", "MaterialDensity",  "MaterialYieldStrength"};
  EXPECT_EQ(test::BlockKeys(file, "Propeller"), keys);
  EXPECT_EQ(test::Block(file, "Propeller").Item("PropellerType").AsText(), "CRPSimple");

  clsMVPropeller back;
  EXPECT_EQ(back.ReadFileBlock(file), 1);
  EXPECT_EQ(back.Description(), "Stock");
  EXPECT_EQ(back.BladeCount(), 5);
  EXPECT_EQ(back.Diameter(), 3.25);
  EXPECT_EQ(back.HubDiameter(), 0.6);
  EXPECT_EQ(back.PropellerType(), clsMVPropeller::kCRPSimple);
  EXPECT_EQ(back.SkewAngleMinRadialPos(), 0.35);
  EXPECT_EQ(back.MaterialYieldStrength(), 41000);

  clsMVFileJSON ship;
  EXPECT_EQ(prop.WriteFileBlock(ship, nullptr, clsMVPropeller::kShipObjectBlock), 1);
  EXPECT_EQ(test::BlockKeys(ship, "Propeller"),
            std::vector<std::string>(keys.begin(), keys.begin() + 8));
  clsMVPropeller reduced;
  reduced.LetHubDiameter(0.7);
  reduced.LetPropellerType(clsMVPropeller::kCPP);
  EXPECT_EQ(reduced.ReadFileBlock(ship, nullptr, clsMVPropeller::kShipObjectBlock), 1);
  EXPECT_EQ(reduced.Diameter(), 3.25);
  EXPECT_EQ(reduced.HubDiameter(), 0.7);
  EXPECT_EQ(reduced.PropellerType(), clsMVPropeller::kCPP);
}

TEST_F(PropellerBlock, WritingKeepsTheOrderAndKeysOfAnExistingBlock) {
  Parse("\"HubDiameter\": 1, \"Extra\": \"kept\"");
  EXPECT_EQ(set.propeller->WriteFileBlock(file), 1);
  const auto keys = test::BlockKeys(file, "Propeller");
  EXPECT_EQ(keys[0], "HubDiameter");
  EXPECT_EQ(keys[1], "Extra");
  EXPECT_EQ(keys.size(), 24u);
}

TEST_F(PropellerBlock, OlderFilesGiveTheHubAsARatio) {
  const struct {
    std::string members;
    double hub;
  } cases[] = {{"\"HubDiameter\": 0, \"HubDiameterRatio\": 0.25, \"Diameter\": 4", 1},
               {"\"HubDiameter\": 0.9, \"HubDiameterRatio\": 0.25, \"Diameter\": 4", 0.9},
               {"\"HubDiameter\": 0, \"Diameter\": 4", 0},
               {"\"HubDiameter\": 0, \"HubDiameterRatio\": 0.25, \"Diameter\": 0", 0}};
  for (const auto& c : cases) {
    Parse(c.members);
    clsMVPropeller prop;
    prop.ReadFileBlock(file);
    EXPECT_DOUBLE_EQ(prop.HubDiameter(-1), c.hub) << c.members;
    EXPECT_EQ(file.GetParserErrors().find("HubDiameterRatio"), std::string::npos);
  }
}

TEST_F(PropellerBlock, MissingAndOlderKeys) {
  Parse("\"FileNamePath\": \"old.prop\", \"PropellerType\": \"cpp\"");
  clsMVPropeller prop;
  EXPECT_EQ(prop.ReadFileBlock(file), 0);
  EXPECT_EQ(prop.ImportFilePath(), "old.prop");
  EXPECT_EQ(prop.PropellerType(), clsMVPropeller::kCPP);
  const std::string errors = file.GetParserErrors();
  EXPECT_NE(errors.find("Propeller \"ImportFilePath\" [String] (found)"), std::string::npos);
  EXPECT_NE(errors.find("Propeller \"Diameter\" [Float]"), std::string::npos);

  clsMVFileJSON unknown;
  unknown.ParseDocument("{\"Propeller\": {\"PropellerType\": \"Ducted\"}}");
  prop.ReadFileBlock(unknown);
  EXPECT_EQ(prop.PropellerType(), 0);
  EXPECT_EQ(unknown.GetParserErrors().find("PropellerType"), std::string::npos);
}

TEST_F(PropellerBlock, MissingBlockReadsDefaultsWithOneLine) {
  clsMVPropeller prop;
  prop.LetDescription("x");
  prop.LetBladeCount(4);
  prop.LetPropellerType(2);
  prop.LetSkewAngleMinRadialPos(0.5);
  EXPECT_EQ(prop.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Propeller\" [Group]");
  EXPECT_EQ(prop.Description(), "");
  EXPECT_EQ(prop.ImportFilePath(), "");
  EXPECT_EQ(prop.BladeCount(), 0);
  EXPECT_EQ(prop.PropellerType(), 0);
  EXPECT_EQ(prop.SkewAngleMinRadialPos(), 0);
  EXPECT_TRUE(file.ParsedTable()->Item("Propeller").IsTable());
}

TEST_F(PropellerBlock, WriteErrorsShowOneWarningAndEmptyTheList) {
  file.AddError("left from reading");
  EXPECT_EQ(set.propeller->WriteFileBlock(file), 0);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "File write error");
  EXPECT_EQ(services.messages.warnings[0].location.rfind("Writing [Propeller] block\r\n", 0), 0u);
  EXPECT_FALSE(file.ErrorsFound());
}

}  // namespace
}  // namespace varnel
