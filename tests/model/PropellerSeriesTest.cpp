#include <gtest/gtest.h>

#include "PropulsionTestObjects.h"
#include "core/VbError.h"
#include "model/clsMVPropellerSeries.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using S = clsMVPropellerSeries;

TEST(PropellerSeries, NewObjectLabelsAndCaptions) {
  S series;
  EXPECT_EQ(series.Series(), S::kBSeries);
  EXPECT_EQ(series.CavBreakdownEnabled(), 0);
  EXPECT_EQ(series.KTMultiplier(), 1.0);
  EXPECT_EQ(series.KQMultiplier(), 1.0);
  EXPECT_EQ(series.KTKQCorrection(), 1);
  EXPECT_EQ(series.KTKQCorrectionLabel(series.KTKQCorrection()), "Custom");
  EXPECT_EQ(series.NozzleLengthDiameterRatio(), 0.5);
  EXPECT_EQ(series.NozzleLengthDiameterRatioFormatted(), "0.50");
  EXPECT_EQ(series.SeriesLabel(10), "Kaplan Cylinder");
  EXPECT_EQ(series.ScaleCorrectionLabel(4), "Full ITTC");
  EXPECT_THROW(series.SeriesLabel(11), VbError);
  EXPECT_THROW(series.KTKQCorrectionLabel(2), VbError);
  EXPECT_EQ(series.SeriesFieldName(), "    Propeller series:");
  EXPECT_EQ(series.KTKQCorrectionFieldName(), "  KTKQ corrections:");
  EXPECT_EQ(series.ObliqueAngleCorrEnabledFieldName(), "  Oblique angle corr:");
  EXPECT_EQ(series.CavBreakdownEnabledFieldName(), "    Cav breakdown:");
  series.LetErrors("Series data");
  series.LetErrors("Series data");
  EXPECT_EQ(series.Errors(), "\tSeries data\r\n");
}

TEST(PropellerSeries, CopyHasCopiesOfItsLinkedObjects) {
  test::PropulsionObjects set;
  S series;
  series.SetLinkedClasses(set.units, set.water, set.propeller);
  series.LetSeries(S::kKaplan19A);
  series.LetCRPRudderLocation(S::kNoneOrFreeStream);
  series.LetNozzleLengthDiameterRatio(0.8);
  auto copy = series.CopyClass();
  EXPECT_NE(copy->Propeller(), set.propeller);
  EXPECT_NE(copy->WaterProperties(), set.water);
  EXPECT_NE(copy->Units(), set.units);
  EXPECT_EQ(copy->Series(), S::kKaplan19A);
  EXPECT_EQ(copy->CRPRudderLocation(), S::kNoneOrFreeStream);
  EXPECT_EQ(copy->NozzleLengthDiameterRatio(), 0.8);
}

TEST(PropellerSeriesBlock, RoundTripInKeyOrder) {
  test::ScopedTestServices services;
  S series;
  series.LetSeries(S::kKaplan37KC);
  series.LetScaleCorrection(3);
  series.LetCavBreakdownEnabled(1);
  series.LetObliqueAngleCorrEnabled(1);
  series.LetKTMultiplier(0.97);
  series.LetKQMultiplier(1.02);
  series.LetKTKQCorrection(0);
  series.LetCRPRudderLocation(S::kNoneOrFreeStream);
  series.LetNozzleLengthDiameterRatio(0.7);
  clsMVFileJSON file;
  EXPECT_EQ(series.WriteFileBlock(file), 1);
  EXPECT_EQ(test::BlockKeys(file, "PropellerSeries"),
            (std::vector<std::string>{"SchemaVersion", "Series", "ScaleCorrection",
                                      "CavBreakdownEnabled", "ObliqueAngleCorrEnabled",
                                      "KTMultiplier", "KQMultiplier", "KTKQCorrection",
                                      "CRPRudderLocation", "NozzleLengthDiameterRatio"}));
  EXPECT_EQ(test::Block(file, "PropellerSeries").Item("CRPRudderLocation").AsText(),
            "NoneOrFreeStream");
  S back;
  EXPECT_EQ(back.ReadFileBlock(file), 1);
  EXPECT_EQ(back.Series(), S::kKaplan37KC);
  EXPECT_EQ(back.ScaleCorrection(), 3);
  EXPECT_EQ(back.CavBreakdownEnabled(), 1);
  EXPECT_EQ(back.ObliqueAngleCorrEnabled(), 1);
  EXPECT_EQ(back.KTMultiplier(), 0.97);
  EXPECT_EQ(back.KQMultiplier(), 1.02);
  EXPECT_EQ(back.KTKQCorrection(), 0);
  EXPECT_EQ(back.CRPRudderLocation(), S::kNoneOrFreeStream);
  EXPECT_EQ(back.NozzleLengthDiameterRatio(), 0.7);
}

TEST(PropellerSeriesBlock, ReaderRepairsAndSchemaVersion) {
  const struct {
    std::string members;
    double before, kt, kq, nozzle;
  } cases[] = {
      {R"("SchemaVersion": 1, "KTMultiplier": 0.9, "KQMultiplier": 0, "NozzleLengthDiameterRatio": 0.6)",
       0.5, 0.9, 1.0, 0.6},
      {R"("SchemaVersion": 1, "KTMultiplier": -2, "KQMultiplier": 1.1, "NozzleLengthDiameterRatio": 0)",
       0.5, 1.0, 1.1, 0.5},
      // An older block leaves the nozzle length as it was.
      {R"("SchemaVersion": 0, "KTMultiplier": 1, "KQMultiplier": 1, "NozzleLengthDiameterRatio": 0.6)",
       0.8, 1.0, 1.0, 0.8},
      {R"("KTMultiplier": 1, "KQMultiplier": 1, "NozzleLengthDiameterRatio": 0.6)", -1, 1.0, 1.0,
       0.5},
  };
  for (const auto& c : cases) {
    clsMVFileJSON file;
    file.ParseDocument("{\"PropellerSeries\": {" + c.members + "}}");
    S series;
    series.LetNozzleLengthDiameterRatio(c.before);
    series.ReadFileBlock(file);
    EXPECT_EQ(series.KTMultiplier(), c.kt) << c.members;
    EXPECT_EQ(series.KQMultiplier(), c.kq) << c.members;
    EXPECT_EQ(series.NozzleLengthDiameterRatio(), c.nozzle) << c.members;
  }
}

TEST(PropellerSeriesBlock, TextsMatchWithoutRegardToCase) {
  clsMVFileJSON file;
  file.ParseDocument(R"({"PropellerSeries": {"Series": "kaplan19akc", "CavBreakdownEnabled": "ON",
                         "KTKQCorrection": "Unknown"}})");
  S series;
  EXPECT_EQ(series.ReadFileBlock(file), 0);  // keys are missing
  EXPECT_EQ(series.Series(), S::kKaplan19AKC);
  EXPECT_EQ(series.CavBreakdownEnabled(), 1);
  EXPECT_EQ(series.KTKQCorrection(), 0);
  EXPECT_EQ(file.GetParserErrors().find("KTKQCorrection"), std::string::npos);
  EXPECT_NE(file.GetParserErrors().find("PropellerSeries \"ScaleCorrection\" [Index]"),
            std::string::npos);
}

}  // namespace
}  // namespace varnel
