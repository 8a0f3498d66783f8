// The legacy drivers and the [Varnel], [Units] and [Condition] blocks.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "files/ImportFixture.h"
#include "core/modMVAllData.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/ClearAllErrorStacksHook.h"

namespace varnel::test {
namespace {

using LegacyDriverTest = ImportTest;

TEST_F(LegacyDriverTest, CompleteFileImportsWithResultOne) {
  const ImportReport report = ImportLegacy();
  EXPECT_EQ(report.result, 1);
  EXPECT_EQ(report.outcome, ImportOutcome::Complete);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_EQ(set.project->Description(), "Coastal patrol boat");
  EXPECT_EQ(set.project->Source(), "Varnel 12.0");
  EXPECT_EQ(set.project->LastModified(), "14/12/2026 09:30");
  EXPECT_EQ(tasks.Count, 3);
  EXPECT_EQ(set.speedPerformance->count(), 4);
}

TEST_F(LegacyDriverTest, WithoutTaskListEverythingElseIsIdentical) {
  ASSERT_EQ(ImportLegacy().result, 1);
  const std::string complete = ProjectDocument(set);

  set = NewImportSet();
  tasks = TaskListData{};
  const ImportReport report = ImportLegacy({RemoveBlock("TaskList")});
  EXPECT_EQ(report.result, 0);
  EXPECT_EQ(report.outcome, ImportOutcome::Incomplete);
  EXPECT_EQ(ProjectDocument(set), complete);
  EXPECT_EQ(tasks.Count, 0);
}

TEST_F(LegacyDriverTest, ErrorStacksAreEmptyAfterTheImport) {
  ImportLegacy({Set("Condition", "Rho", "0")});
  EXPECT_FALSE(set.waterProperties->ErrorsFound());
  EXPECT_FALSE(set.hull->ErrorsFound());
}

TEST_F(LegacyDriverTest, AnOverlayReadClearsTheOpenProjectsStacks) {
  ProjectObjects open = NewImportSet();
  open.hull->LetErrors("Length on waterline");
  SetClearAllErrorStacksHook([&open] { open.ClearErrorStacks(); });
  ImportLegacyVL5ResultsBlock(ImportFixturePath("CoastalPatrol.vl5"), set);
  SetClearAllErrorStacksHook(nullptr);
  EXPECT_FALSE(open.hull->ErrorsFound());
}

TEST_F(LegacyDriverTest, OverlayReadsHeaderAndResultsOnly) {
  const std::filesystem::path path = ImportFixturePath("CoastalPatrol.vl5");
  EXPECT_EQ(ImportLegacyVL5ResultsBlock(path, set), 1);
  EXPECT_EQ(set.speedPerformance->count(), 4);
  EXPECT_EQ(set.speedPerformance->DesignSpeedIndex(), 1);
  EXPECT_DOUBLE_EQ(set.hull->LengthWL(), 0);  // [Hull] is not read
}

TEST_F(LegacyDriverTest, UnitWords) {
  const struct {
    const char* key;
    const char* word;
    int32_t (clsMVUnits::*index)() const;
    int32_t expected;
    int32_t result;
  } cases[] = {
      {"Length", "meter", &clsMVUnits::LengthIndex, 1, 1},
      {"Length", "MILLIMETER", &clsMVUnits::LengthIndex, 3, 1},
      {"Length", "Metre", &clsMVUnits::LengthIndex, 0, 0},
      // A unit without a factor holds no value: the results' powers read as 0.
      {"Power", "Dummy3", &clsMVUnits::PowerIndex, 3, 0},
      {"Torque", "Dummy4", &clsMVUnits::TorqueIndex, 4, 1},
      {"Speed", "feetpers", &clsMVUnits::SpeedIndex, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.word);
    set = NewImportSet();
    EXPECT_EQ(ImportLegacy({Set("Units", c.key, c.word)}).result, c.result);
    EXPECT_EQ((set.units.get()->*c.index)(), c.expected);
    EXPECT_EQ(set.units->TemperatureIndex(), 1);
  }
}

TEST_F(LegacyDriverTest, DecimalCounts) {
  const struct {
    std::optional<std::string> value;
    std::string format;
    int32_t result;
  } cases[] = {
      {"2", "0.00", 1}, {"0", "0", 1}, {"6", "0.000000", 1}, {"-1", "", 1},
      {std::nullopt, "", 0},
      // Outside -1..6, or no number: read as 0 decimals and named.
      {"7", "0", 0}, {"-2", "0", 0}, {"40000", "0", 0}, {"nan", "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.value_or("(missing)"));
    set = NewImportSet();
    set.units->LetLengthFormat("keep");
    const TagEdit edit = c.value ? Set("Units", "LengthDecimal", *c.value)
                                 : Remove("Units", "LengthDecimal");
    EXPECT_EQ(ImportLegacy({edit}).result, c.result);
    clsMVUnits metres;
    metres.LetLengthIndex(1);
    EXPECT_EQ(set.units->LengthFormat(), c.format.empty() ? metres.LengthFormat() : c.format);
    EXPECT_EQ(set.units->ViscosityFormat(), "0.00000e+0");
    EXPECT_TRUE(services.errors.errors.empty());
  }
}

TEST_F(LegacyDriverTest, WaterClassification) {
  const struct {
    const char* rho;
    const char* nu;
    int32_t definition;
  } cases[] = {
      {"1025", "1.19E-06", 0},
      {"1000", "1.14E-06", 1},
      {"1012.5", "1.165E-06", 2},
      {"1025", "1.5E-06", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rho);
    set = NewImportSet();
    ImportLegacy({Set("Condition", "Rho", c.rho), Set("Condition", "Nu", c.nu)});
    EXPECT_EQ(set.waterProperties->WaterDefinitionIndex(), c.definition);
  }
  set = NewImportSet();
  ImportModel();
  EXPECT_EQ(set.waterProperties->WaterDefinitionIndex(), 3);  // a model file is custom water
}

// Salt water is density and viscosity strictly within 1 % of the standard
// salt water's: a value at 0.99 or 1.01 times the standard is not, the
// nearest double inside is. The file gives both in the base units, so the
// values arrive unconverted (and unrounded: the set's units round to no
// number of digits); water found to be salt then holds the standard values.
TEST_F(LegacyDriverTest, WaterClassificationBoundsAreStrict) {
  const double rho = StandardDensitySalt();
  const double nu = StandardViscositySalt();
  const auto text = [](double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
  };
  const auto inside = [](double bound, double toward) { return std::nextafter(bound, toward); };
  const struct {
    const char* name;
    double rho;
    double nu;
    int32_t definition;
  } cases[] = {
      {"density at 0.99", 0.99 * rho, nu, 3},
      {"density just above 0.99", inside(0.99 * rho, rho), nu, 0},
      {"density at 1.01", 1.01 * rho, nu, 3},
      {"density just below 1.01", inside(1.01 * rho, rho), nu, 0},
      {"viscosity at 0.99", rho, 0.99 * nu, 3},
      {"viscosity just above 0.99", rho, inside(0.99 * nu, nu), 0},
      {"viscosity at 1.01", rho, 1.01 * nu, 3},
      {"viscosity just below 1.01", rho, inside(1.01 * nu, nu), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set = NewImportSet();
    set.units->LetSigDigits(-1);
    ImportLegacy({Set("Units", "Density", "SlugPerCuFt"), Set("Units", "KinemVisc", "SqFtPerSec"),
                  Set("Condition", "Rho", text(c.rho)), Set("Condition", "Nu", text(c.nu))});
    EXPECT_EQ(set.waterProperties->WaterDefinitionIndex(), c.definition);
    // (The standard salt water of the project is 1.9908 slug/ft3 and 1.2798e-5 ft2/s.)
    EXPECT_DOUBLE_EQ(set.waterProperties->Density(0), c.definition == 3 ? c.rho : 1.9908);
    EXPECT_DOUBLE_EQ(set.waterProperties->Viscosity(0), c.definition == 3 ? c.nu : 1.2798e-5);
  }
}

TEST_F(LegacyDriverTest, MissingRhoStoresZeroAndCustomWater) {
  EXPECT_EQ(ImportLegacy({Remove("Condition", "Rho")}).result, 0);
  EXPECT_DOUBLE_EQ(set.waterProperties->Density(), 0);
  EXPECT_EQ(set.waterProperties->WaterDefinitionIndex(), 3);
}

TEST_F(LegacyDriverTest, MissingVarnelBlockKeepsTheIdentity) {
  set.project->LetProjectID("P-17");
  set.project->LetDescription("Kept");
  EXPECT_EQ(ImportLegacy({RemoveBlock("Varnel")}).result, 0);
  EXPECT_EQ(set.project->ProjectID(), "P-17");
  EXPECT_EQ(set.project->Description(), "Kept");
  EXPECT_EQ(set.units->LengthIndex(), 1);
}

TEST_F(LegacyDriverTest, MissingTextKeysAreNoFailure) {
  const ImportReport report =
      ImportLegacy({Remove("Varnel", "Build"), Remove("Varnel", "Description")});
  EXPECT_EQ(report.result, 1);
  EXPECT_EQ(set.project->Source(), "Varnel ");
}

}  // namespace
}  // namespace varnel::test
