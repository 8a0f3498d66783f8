#include <gtest/gtest.h>

#include "PropulsionTestObjects.h"
#include "core/VbError.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVWaterjet.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using U = clsMVPropulsion;

class Propulsion : public ::testing::Test {
 protected:
  Propulsion() { propulsion.SetLinkedClasses(set.units, set.water, set.propeller, set.hull); }
  ~Propulsion() override { U::SetCurrentDataSets(nullptr, nullptr, nullptr); }
  test::PropulsionObjects set;
  U propulsion;
};

TEST_F(Propulsion, NewObject) {
  EXPECT_EQ(propulsion.AddedMassMult(), 1.0);
  EXPECT_EQ(propulsion.PropulsionInteractionDefinedSource(), "Manual");
  const std::vector<std::string> labels{
      propulsion.PropulsorCalcTypeLabel(propulsion.PropulsorCalcType()),
      propulsion.PropulsionInteractionEnabledLabel(propulsion.PropulsionInteractionEnabled()),
      propulsion.PropulsionInteractionTechniqueLabel(propulsion.PropulsionInteractionTechnique()),
      propulsion.PropulsionInteractionMethodLabel(propulsion.PropulsionInteractionMethod()),
      propulsion.ViscousScaleCorrEnabledLabel(propulsion.ViscousScaleCorrEnabled()),
      propulsion.ViscousScaleCorrMethodLabel(propulsion.ViscousScaleCorrMethod()),
      propulsion.CavCriteriaMethodLabel(propulsion.CavCriteriaMethod()),
      propulsion.AnalysisTypeMethodLabel(propulsion.AnalysisTypeMethod()),
      propulsion.CPPMethodLabel(propulsion.CPPMethod()),
      propulsion.EngineControlEnabledLabel(propulsion.EngineControlEnabled()),
      propulsion.EngineFileLabel(-1)};
  EXPECT_EQ(labels, (std::vector<std::string>{"Propeller series", "Off", "Prediction",
                                              "Simple Ship", "Off", "Custom", "Keller eqn",
                                              "Free run", "Fixed RPM", "None", "None defined"}));
  EXPECT_FALSE(propulsion.ErrorsFound());
  EXPECT_EQ(propulsion.Errors(), "");
}

TEST_F(Propulsion, LabelsOutsideTheirListsRaise) {
  EXPECT_THROW(propulsion.PropulsionInteractionEnabledLabel(3), VbError);
  EXPECT_THROW(propulsion.CavCriteriaMethodLabel(-1), VbError);
  EXPECT_THROW(propulsion.PropulsionInteractionMethodLabel(12), VbError);
  EXPECT_EQ(propulsion.CavCriteriaMethodLabel(3), " 5% cav line");
  EXPECT_EQ(propulsion.PropulsionInteractionMethodLabel(10), "Blount/Fox");
}

TEST_F(Propulsion, CaptionsCarryTheirIndentsAndUnits) {
  set.units->LetLengthIndex(1);
  const std::pair<std::string, std::string> captions[] = {
      {propulsion.EngineLimitToRPMPerSecFieldName(), "      Limit [RPM/s]:"},
      {propulsion.EngineRatedRPMFieldName(), "    Rated RPM:"},
      {propulsion.GearRatioFieldName(), "  Gear ratio:"},
      {propulsion.PropulsionInteractionReferenceShipFieldName(), "    Reference ship:"},
      {propulsion.EngineFileFieldName(), "  Engine data:"},
      {propulsion.PropulsorCountPerHullFieldName(), "  Count:"},
      {propulsion.AngleShaftDegFieldName(), "  Shaft angle to WL:"},
      {propulsion.PropellerDiameterMaxFieldNameWithUnit(), "  Max prop diam [ft]:"},
      {propulsion.PropellerTunnelEffectiveDiameterFieldNameWithUnits(), "    Effective diam [m]:"},
      {propulsion.PropellerTunnelRecessDepthFieldName(), "    Recess depth:"},
  };
  for (const auto& [caption, expected] : captions) EXPECT_EQ(caption, expected);
}

TEST_F(Propulsion, ErrorStackKeepsOneLinePerMessageWhileTheFlagIsSet) {
  propulsion.LetGearRatio(-1);
  EXPECT_EQ(propulsion.GearRatio(), -1);
  EXPECT_EQ(propulsion.GearRatioFormatted(), "-1.000");
  const std::string oneLine = "\tGear ratio\r\n";
  propulsion.LetErrors("Engine rpm limit");
  propulsion.LetEngineRatedRPM(-5);
  propulsion.EngineRatedRPM();  // found inside the longer line
  EXPECT_TRUE(propulsion.ErrorsFound());
  propulsion.GearRatio();  // the flag is clear: appended again
  EXPECT_EQ(propulsion.Errors(), oneLine + "\tEngine rpm limit\r\n" + oneLine);
  propulsion.LetErrors("Gear ratio");  // the text is empty, the flag set
  EXPECT_EQ(propulsion.Errors(), oneLine);
  propulsion.LetFixedEngineRPM(std::nan(""));
  propulsion.FixedEngineRPM();
  EXPECT_EQ(propulsion.Errors(), "\tFixed engine rpm\r\n");
}

TEST_F(Propulsion, DataSetLabelsShowTheCurrentProjectsDescriptions) {
  auto engine = std::make_shared<clsMVEngine>();
  auto waterjet = std::make_shared<clsMVWaterjet>();
  auto ktkq = std::make_shared<clsMVPropeller>();
  U::SetCurrentDataSets(engine, waterjet, ktkq);
  propulsion.LetEngineFileIndex(1);
  EXPECT_EQ(propulsion.EngineFileLabel(-1), "Click to define...");
  engine->LetDescription("Twin diesels");
  ktkq->LetDescription("Tunnel test");
  const struct {
    int32_t index;
    std::string engine, ktkq;
  } cases[] = {{-1, "Twin diesels", "None defined"},
               {0, "None defined", "None defined"},
               {1, "Twin diesels", "Tunnel test"},
               {7, "Twin diesels", "Tunnel test"}};
  for (const auto& c : cases) {
    EXPECT_EQ(propulsion.EngineFileLabel(c.index), c.engine) << c.index;
    EXPECT_EQ(propulsion.KTKQFileLabel(c.index), c.ktkq) << c.index;
  }
  EXPECT_EQ(propulsion.WaterjetFileLabel(1), "Click to define...");
}

TEST_F(Propulsion, HullValuesAreHeldByTheHull) {
  EXPECT_EQ(propulsion.PropulsorCountPerHull(), 0);
  EXPECT_EQ(propulsion.Errors(), "\tShaft count\r\n");
  EXPECT_EQ(set.hull->Errors(), "\tPropulsor count per hull\r\n");

  propulsion.LetPropulsorCountPerHull(2);
  propulsion.LetAngleShaftDeg(4.5);
  propulsion.LetPropellerDiameterMax(1, 1);
  propulsion.LetPropellerTunnelRecessDepth(0.25);
  EXPECT_EQ(set.hull->PropulsorCountPerHull(), 2);
  EXPECT_EQ(set.hull->AngleShaftDeg(), 4.5);
  EXPECT_EQ(propulsion.AngleShaftDegFormatted(), "4.50");
  EXPECT_EQ(set.hull->PropellerDiameterMax(), 3.280839895);
  EXPECT_EQ(propulsion.PropellerDiameterMaxFormatted(), "3.2808");
  EXPECT_EQ(propulsion.PropellerTunnelRecessDepthFormatted(), "0.25");
  EXPECT_EQ(propulsion.Errors(), "");

  U unlinked;
  EXPECT_THROW(unlinked.AngleShaftDeg(), VbError);
}

TEST_F(Propulsion, RatedPowerTakesAUnitIndex) {
  propulsion.LetEngineRatedPower(1000);
  EXPECT_EQ(propulsion.EngineRatedPower(1), 745.6998716);
  propulsion.LetEngineRatedPower(745.699871582, 1);
  EXPECT_EQ(propulsion.EngineRatedPower(), 1000);
  EXPECT_EQ(propulsion.EngineRatedPowerFormatted(), "1000");
}

TEST_F(Propulsion, CopyHasCopiesOfTheLinkedObjects) {
  propulsion.LetAngleShaftDeg(2);
  propulsion.LetGearRatio(3.5);
  propulsion.LetCPPMethod(2);
  propulsion.LetPropulsionInteractionReferenceShip("ref.ship");
  propulsion.LetEngineRatedRPM(-1);
  propulsion.EngineRatedRPM();
  auto copy = propulsion.CopyClass();
  EXPECT_EQ(copy->Errors(), "");
  EXPECT_EQ(copy->AngleShaftDeg(), 2);
  copy->LetAngleShaftDeg(6);
  EXPECT_EQ(propulsion.AngleShaftDeg(), 2);
  EXPECT_NE(copy->Propeller(), set.propeller);
  EXPECT_NE(copy->WaterProperties(), set.water);
  EXPECT_NE(copy->Units(), set.units);
  EXPECT_EQ(copy->GearRatio(), 3.5);
  EXPECT_EQ(copy->CPPMethod(), 2);
  EXPECT_EQ(copy->PropulsionInteractionReferenceShip(), "ref.ship");
  EXPECT_EQ(copy->EngineRatedRPM(), -1);
}

TEST_F(Propulsion, UnitChangeConvertsTheRatedPowerOnly) {
  propulsion.LetEngineRatedPower(1000);
  propulsion.LetEngineRatedRPM(1800);
  propulsion.LetFixedEngineRPM(1500);
  propulsion.LetAngleRiseOfRunDeg(2);
  const auto before = set.units->CopyClass();
  test::MakeMetric(*set.units);
  propulsion.ConvertAllData(*set.units, *before);
  EXPECT_EQ(propulsion.EngineRatedPower(), 745.6998716);
  EXPECT_EQ(propulsion.EngineRatedRPM(), 1800);
  EXPECT_EQ(propulsion.FixedEngineRPM(), 1500);
  EXPECT_EQ(propulsion.AngleRiseOfRunDeg(), 2);
  const auto metric = set.units->CopyClass();
  for (UnitQuantity q : clsMVUnits::FileOrder()) set.units->LetIndex(q, 0);
  propulsion.ConvertAllData(*set.units, *metric);
  EXPECT_TRUE(test::SameToTenDigits(propulsion.EngineRatedPower(), 1000));
}

class PropulsionBlock : public Propulsion {
 protected:
  void Parse(const std::string& members) {
    file.ParseDocument("{\"Propulsion\": {" + members + "}}");
  }
  test::ScopedTestServices services;
  clsMVFileJSON file;
};

TEST_F(PropulsionBlock, NewObjectWritesTwentySixKeysAndReadsBackEqual) {
  EXPECT_EQ(propulsion.WriteFileBlock(file), 1);
  EXPECT_EQ(test::BlockKeys(file, "Propulsion"),
            (std::vector<std::string>{
                "SchemaVersion", "PropulsionInteractionEnabled", "PropulsionInteractionTechnique",
                "PropulsionInteractionMethod", "PropulsionInteractionReferenceShip",
                "PropulsionInteractionDefinedSource", "ViscousScaleCorrEnabled",
                "ViscousScaleCorrMethod", "RoughnessEnabled", "DuctedPropCorrEnabled",
                "PropellerTunnelCorrEnabled", "AnalysisTypeMethod", "CavCriteriaMethod",
                "FixedEngineRPM", "PropulsorCalcType", "AngleRiseOfRunDeg", "GearEfficiency",
                "GearRatio", "ShaftEfficiency", "EngineFileIndex", "WaterjetFileIndex",
                "KTKQFileIndex", "CPPMethod", "AddedMassMult", "EngineControlEnabled",
                "EngineLimitToRPMPerSec"}));
  EXPECT_EQ(test::Block(file, "Propulsion").Item("SchemaVersion").AsWhole16(), 1);
  EXPECT_EQ(test::Block(file, "Propulsion").Item("EngineFileIndex").AsText(), "None defined");

  propulsion.LetPropulsionInteractionEnabled(U::kLock);
  propulsion.LetPropulsionInteractionMethod(6);
  propulsion.LetPropulsionInteractionDefinedSource("Model test");
  propulsion.LetRoughnessEnabled(1);
  propulsion.LetViscousScaleCorrMethod(1);
  propulsion.LetCavCriteriaMethod(3);
  propulsion.LetAnalysisTypeMethod(U::kAnalysisAcceleration);
  propulsion.LetPropulsorCalcType(U::kKTKQData);
  propulsion.LetGearRatio(2.5);
  propulsion.LetKTKQFileIndex(1);
  propulsion.LetEngineControlEnabled(1);
  propulsion.LetEngineLimitToRPMPerSec(30);
  EXPECT_EQ(propulsion.WriteFileBlock(file), 1);
  EXPECT_EQ(test::Block(file, "Propulsion").Item("CavCriteriaMethod").AsText(), " 5%CavLine");

  U back;
  back.SetLinkedClasses(set.units, set.water, set.propeller, set.hull);
  EXPECT_EQ(back.ReadFileBlock(file), 1);
  EXPECT_EQ(back.PropulsionInteractionEnabled(), U::kLock);
  EXPECT_EQ(back.PropulsionInteractionMethod(), 6);
  EXPECT_EQ(back.PropulsionInteractionDefinedSource(), "Model test");
  EXPECT_EQ(back.RoughnessEnabled(), 1);
  EXPECT_EQ(back.ViscousScaleCorrMethod(), 1);
  EXPECT_EQ(back.CavCriteriaMethod(), 3);
  EXPECT_EQ(back.AnalysisTypeMethod(), U::kAnalysisAcceleration);
  EXPECT_EQ(back.PropulsorCalcType(), U::kKTKQData);
  EXPECT_EQ(back.GearRatio(), 2.5);
  EXPECT_EQ(back.KTKQFileIndex(), 1);
  EXPECT_EQ(back.EngineControlEnabled(), 1);
  EXPECT_EQ(back.EngineLimitToRPMPerSec(), 30);
  EXPECT_EQ(back.AddedMassMult(), 1.0);
}

TEST_F(PropulsionBlock, EnumerationTextsOnReading) {
  const struct {
    std::string members;
    int32_t enabled, calcType;
  } cases[] = {
      {R"("PropulsionInteractionEnabled": "Enter", "PropulsorCalcType": "waterjetdata")", U::kCalc,
       U::kWaterjetData},
      {R"("PropulsionInteractionEnabled": "LOCK", "PropulsorCalcType": "Sail")", U::kLock,
       U::kPropellerSeries},
  };
  for (const auto& c : cases) {
    Parse(c.members);
    propulsion.ReadFileBlock(file);
    EXPECT_EQ(propulsion.PropulsionInteractionEnabled(), c.enabled) << c.members;
    EXPECT_EQ(propulsion.PropulsorCalcType(), c.calcType) << c.members;
    EXPECT_EQ(file.GetParserErrors().find("PropulsorCalcType"), std::string::npos);
  }
  // "Enter" written from memory reads back as Calc.
  propulsion.LetPropulsionInteractionEnabled(U::kEnter);
  clsMVFileJSON written;
  propulsion.WriteFileBlock(written);
  EXPECT_EQ(test::Block(written, "Propulsion").Item("PropulsionInteractionEnabled").AsText(),
            "Enter");
  propulsion.ReadFileBlock(written);
  EXPECT_EQ(propulsion.PropulsionInteractionEnabled(), U::kCalc);
}

TEST_F(PropulsionBlock, MissingKeysSchemaVersionAndEarlierErrors) {
  propulsion.LetPropulsionInteractionDefinedSource("Trials");
  Parse(R"("GearRatio": 2)");
  EXPECT_EQ(propulsion.ReadFileBlock(file), 0);
  EXPECT_EQ(propulsion.PropulsionInteractionDefinedSource(), "Trials");  // older block
  EXPECT_NE(file.GetParserErrors().find("Propulsion \"FixedEngineRPM\" [Float]"),
            std::string::npos);
  EXPECT_EQ(file.GetParserErrors().find("SchemaVersion"), std::string::npos);

  clsMVFileJSON complete;
  propulsion.WriteFileBlock(complete);
  complete.AddError("from an earlier block");
  EXPECT_EQ(propulsion.ReadFileBlock(complete), 0);

  clsMVFileJSON empty;
  propulsion.LetPropulsionInteractionDefinedSource("");
  EXPECT_EQ(propulsion.ReadFileBlock(empty), 0);
  EXPECT_EQ(empty.GetParserErrors(), "Missing: \"Propulsion\" [Group]");
  EXPECT_EQ(propulsion.AddedMassMult(), 0);
  EXPECT_EQ(propulsion.PropulsionInteractionDefinedSource(), "Manual");
}

TEST_F(PropulsionBlock, OlderKeysFillAHullWithoutValues) {
  const struct {
    double hullAngle, fileAngle, angle;
    int16_t hullCount, fileCount, count;
  } cases[] = {{0, 3, 3, 0, 2, 2}, {2, 3, 2, 1, 2, 1}, {0, 0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    set.hull->LetAngleShaftDeg(c.hullAngle);
    set.hull->LetPropulsorCountPerHull(c.hullCount);
    set.hull->LetPropellerDiameterMax(0);
    Parse("\"AngleShaftDeg\": " + std::to_string(c.fileAngle) +
          ", \"PropulsorCountPerHull\": " + std::to_string(c.fileCount) +
          ", \"PropellerDiameterMax\": 4.5");
    propulsion.ReadFileBlock(file);
    EXPECT_EQ(set.hull->AngleShaftDeg(), c.angle) << c.hullAngle << " " << c.fileAngle;
    EXPECT_EQ(set.hull->PropulsorCountPerHull(), c.count) << c.hullCount << " " << c.fileCount;
    EXPECT_EQ(set.hull->PropellerDiameterMax(), 4.5);
    EXPECT_EQ(file.GetParserErrors().find("AngleShaftDeg"), std::string::npos);
  }
  // Writing leaves the older keys where they are.
  propulsion.WriteFileBlock(file);
  EXPECT_EQ(file.GetFloatFromBlockTag(test::Block(file, "Propulsion"), "PropellerDiameterMax"), 4.5);
}

TEST_F(PropulsionBlock, AnIndexOutsideItsListStopsTheWriter) {
  propulsion.LetPropulsionInteractionEnabled(5);
  EXPECT_EQ(propulsion.WriteFileBlock(file), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "Writing [Propulsion] block");
  EXPECT_EQ(services.errors.errors[0].number, kErrSubscriptOutOfRange);
}

}  // namespace
}  // namespace varnel
