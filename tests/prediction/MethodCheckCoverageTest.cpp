// Every method the program lists has a check that runs; no input makes a
// check throw or show something other than a number; a check changes
// nothing of the project but the design speed's Froude numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "MethodCheckTestSupport.h"
#include "model/ResistanceMethodCatalogues.h"
#include "prediction/modMethodExpert.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct Catalogue {
  const char* name;
  std::vector<std::string> labels;
  std::function<int32_t(int32_t)> id;
  int32_t mode;
};

std::vector<Catalogue> Catalogues(const ProjectObjects& p) {
  std::vector<std::string> interaction;
  for (int32_t i = 0; i < kInteractionMethodCount; ++i)
    interaction.push_back(p.propulsion->PropulsionInteractionMethodLabel(i));
  const auto fixed = [](std::span<const int32_t> ids) {
    return [ids](int32_t i) { return ids[static_cast<size_t>(i)]; };
  };
  return {{"hull", BareHullMethodCatalogue().labels, GetHullMethodCheckID, kCheckModeResistance},
          {"appendage", AppendageMethodCatalogue().labels, fixed(AppendageMethodCheckIDs()), kCheckModeResistance},
          {"wind", WindMethodCatalogue().labels, fixed(WindMethodCheckIDs()), kCheckModeResistance},
          {"seas", SeasMethodCatalogue().labels, fixed(SeasMethodCheckIDs()), kCheckModeResistance},
          {"channel", ChannelMethodCatalogue().labels, fixed(ChannelMethodCheckIDs()), kCheckModeResistance},
          {"interaction", interaction, GetInteractionMethodCheckID, kCheckModePropulsion}};
}

bool NotCoded(const test::CheckOutcome& o) {
  return std::any_of(o.rows.begin(), o.rows.end(), [](const auto& r) { return r.Name == "Not coded"; });
}

TEST(MethodCheckCoverage, EveryCataloguePositionHasItsCheck) {
  test::ScopedTestServices services;
  ProjectObjects p = test::LoadCoastalShip();
  const size_t sizes[] = {36, 9, 3, 5, 3, 12};
  size_t k = 0;
  for (const Catalogue& c : Catalogues(p)) {
    ASSERT_EQ(c.labels.size(), sizes[k++]) << c.name;
    for (int32_t i = 0; i < static_cast<int32_t>(c.labels.size()); ++i) {
      const int32_t id = c.id(i);
      const test::CheckOutcome o = test::RunCheck(p, id, c.mode);
      EXPECT_FALSE(o.rows.empty()) << c.name << " " << i;
      EXPECT_FALSE(NotCoded(o)) << c.name << " " << i;
      const auto labels = GetMethodCheckLabels(id);
      EXPECT_NE(std::find(labels.begin(), labels.end(), c.labels[static_cast<size_t>(i)]), labels.end())
          << c.name << " " << i << " " << c.labels[static_cast<size_t>(i)] << " -> " << id;
    }
  }
  // The estimate window's rows, and the IDs no list gives.
  for (const int32_t id : {-1, 0, 1, 2, 3, 4, 7, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 38, 39, 40, 41}) {
    EXPECT_FALSE(NotCoded(test::RunCheck(p, id))) << id;
  }
  for (const int32_t id : {28, 65, 66, 67}) {
    const test::CheckOutcome o = test::RunCheck(p, id);
    ASSERT_FALSE(o.rows.empty());
    EXPECT_TRUE(o.rows[0].Name == "FV [design]" || o.rows[0].Name == "FN [design]" ||
                o.rows[0].Name == "FNH [design]")
        << id;
  }
}

// Hull quantities a check reads, each set to a value of the table below.
using Setter = void (*)(ProjectObjects&, double);
const std::pair<const char*, Setter> kQuantities[] = {
    {"LWL", [](ProjectObjects& p, double v) { p.hull->LetLengthWL(v); }},
    {"BWL", [](ProjectObjects& p, double v) { p.hull->LetBeamWLMax(v); }},
    {"T", [](ProjectObjects& p, double v) { p.hull->LetDraftSubmergedMax(v); }},
    {"displacement", [](ProjectObjects& p, double v) { p.hull->LetDisplacement(v); }},
    {"AX", [](ProjectObjects& p, double v) { p.hull->LetAreaSectMax(v); }},
    {"AWP", [](ProjectObjects& p, double v) { p.hull->LetAreaWaterplane(v); }},
    {"XCB", [](ProjectObjects& p, double v) { p.hull->LetXBuoyancyFwdTr(v); }},
    {"IE", [](ProjectObjects& p, double v) { p.hull->LetAngleHalfEntDeg(v); }},
    {"AT", [](ProjectObjects& p, double v) { p.hull->LetAreaSectAtTr(v); }},
    {"ABT", [](ProjectObjects& p, double v) { p.hull->LetBulbAreaSect(v); }},
    {"BTR", [](ProjectObjects& p, double v) { p.hull->LetBeamWLAtTr(v); }},
    {"TTR", [](ProjectObjects& p, double v) { p.hull->LetImmersionDraftAtTr(v); }},
    {"LP", [](ProjectObjects& p, double v) { p.hull->LetLengthProjPlaningBottom(v); }},
    {"AP", [](ProjectObjects& p, double v) { p.hull->LetAreaProjPlaningBottom(v); }},
    {"BPX", [](ProjectObjects& p, double v) { p.hull->LetFwdStationChineBeam(v); }},
    {"XCG", [](ProjectObjects& p, double v) { p.hull->LetXGravityFwdTr(v); }},
    {"deadrise", [](ProjectObjects& p, double v) { p.hull->LetFwdStationAngleDeadriseDeg(v); }},
    {"speed", [](ProjectObjects& p, double v) { p.speedPerformance->LetSpeed(v, 0); }},
    {"HS", [](ProjectObjects& p, double v) { p.environment->LetSeasSignificantWaveHeight(v); }},
    {"H", [](ProjectObjects& p, double v) { p.environment->LetShallowWaterDepth(v); }},
    {"channel width", [](ProjectObjects& p, double v) { p.environment->LetShallowWaterChannelWidth(v); }},
    {"hull girth", [](ProjectObjects& p, double v) { p.environment->LetShallowWaterChannelHullGirth(v); }},
    {"prop diameter", [](ProjectObjects& p, double v) { p.appendage->LetPropellerDiameterMax(v); }},
};

void ExpectEveryCheckRuns(ProjectObjects& p, const std::string& what) {
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  for (int32_t id = -2; id <= 68; ++id) {
    for (const int32_t mode : {kCheckModeResistance, kCheckModePropulsion}) {
      test::CheckOutcome o;
      ASSERT_NO_THROW(o = test::RunCheck(p, id, mode)) << what << " id " << id;
      for (const ParameterCheckRow& row : o.rows) {
        if (row.Range.empty() && row.Value.empty()) continue;  // a row with a name only
        EXPECT_TRUE(std::regex_match(row.Value, number)) << what << " id " << id << " " << row.Name << " " << row.Value;
      }
    }
  }
}

TEST(MethodCheckRobustness, ZeroNegativeTinyAndHugeInputs) {
  test::ScopedTestServices services;
  for (const auto& [name, set] : kQuantities) {
    for (const double value : {0.0, -1.0, 1e-300, 1e300, -1e300}) {
      ProjectObjects p = test::MakeCheckProject({.atax = 0.2, .abtax = 0.05, .btr = 0.5, .ttr = 0.3});
      p.hull->LetFwdStationChineBeam(10);
      p.hull->LetXGravityFwdTr(45);
      p.environment->LetShallowWaterDepth(20);
      p.environment->LetShallowWaterChannelWidth(200);
      set(p, value);
      ExpectEveryCheckRuns(p, std::string(name) + " = " + std::to_string(value));
    }
  }
  // λ just above and just below 0.08 x (x = 1 without a transom).
  for (const double lambda : {0.08 + 1e-9, 0.08 - 1e-9}) {
    const double cp = (lambda + 0.03 * 6) / 1.446;
    ProjectObjects p = test::MakeCheckProject({.lb = 6, .cp = cp});
    ExpectEveryCheckRuns(p, "lambda " + std::to_string(lambda));
  }
}

// The project document, every block written with its writer.
std::string Document(ProjectObjects& p) {
  clsMVFileJSON file;
  p.project->WriteFileBlock(file);
  p.units->WriteFileBlock(file);
  p.waterProperties->WriteFileBlock(file);
  p.hull->WriteFileBlock(file);
  p.appendage->WriteFileBlock(file);
  p.environment->WriteFileBlock(file);
  p.ittc78Expansion->WriteFileBlock(file);
  p.resistance->WriteFileBlock(file);
  p.propulsion->WriteFileBlock(file);
  p.propeller->WriteFileBlock(file);
  p.propellerSeries->WriteFileBlock(file);
  p.propellerSizing->WriteFileBlock(file);
  p.speedPerformance->WriteFileBlock(file);
  return file.SerializeValue(JsonValue(file.ParsedTable()));
}

TEST(MethodCheckSideEffects, OnlyTheDesignFroudeNumbersChange) {
  test::ScopedTestServices services;
  ProjectObjects p = test::LoadCoastalShip();
  ProjectObjects other = test::LoadCoastalShip();
  clsMVSpeedPerformance& r = *p.speedPerformance;
  const int16_t d = r.DesignSpeedIndex();
  const SpeedPerformanceRecord before = r.Record(d);
  const std::string documentBefore = Document(p);
  const std::string otherBefore = Document(other);

  for (auto evaluate : {EvaluateHullMethods, EvaluateAppendageMethods, EvaluateWindMethods, EvaluateSeasMethods,
                        EvaluateChannelMethods}) {
    MethodExpertWindow window(p, kCheckModeResistance, 0);
    evaluate(window);
  }
  MethodExpertWindow interaction(p, kCheckModePropulsion, 0);
  EvaluateInteractionMethods(interaction);

  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_NE(Document(p), documentBefore);  // the Froude numbers were refreshed
  SpeedPerformanceRecord restored = r.Record(d);
  restored.CoefFroudeLength = before.CoefFroudeLength;
  restored.CoefFroudeVolume = before.CoefFroudeVolume;
  restored.CoefFroudeChineBeam = before.CoefFroudeChineBeam;
  restored.CoefFroudeChineLength = before.CoefFroudeChineLength;
  r.LetRecord(restored, d);
  EXPECT_EQ(Document(p), documentBefore);
  EXPECT_EQ(Document(other), otherBefore);
}

}  // namespace
}  // namespace varnel
