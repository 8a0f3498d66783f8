// File > Import of legacy project, model and exchange files, and the import
// of a legacy hull, with a value its field cannot hold: no finite number
// ("inf", "-inf", "nan"), a number beyond a double, a count beyond 16 bits.
// The value reads as 0, the import warning names it with its block and key,
// and the rest of its block is read. So does a value that overflows when the
// reader rounds it or derives another value from it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "app/ProjectCommands.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kImportFixtures = fs::path(VARNEL_TEST_DATA_DIR) / "files" / "import";

// One key of one fixture, each token in turn put in its value.
struct HostileKey {
  const char* fixture;
  int32_t importType;
  const char* line;    // the key's line in the fixture, up to its value's end
  const char* prefix;  // the same line up to the token
  const char* suffix;  // after the token
  const char* named;   // block "key" [kind
  std::vector<const char*> tokens;
  std::function<bool(const varnel::ProjectLifeCycle&)> readAsZero;
  std::function<bool(const varnel::ProjectLifeCycle&)> restRead;
};

const std::vector<const char*> kFloats{"inf", "-inf", "nan", "1e309"};
const std::vector<const char*> kWholes{"inf", "nan", "2147483648"};

std::string Reason(const std::string& token) {
  return token == "1e309" || token == "2147483648" ? "out of range" : "not a number";
}

using TextChanges = std::vector<std::pair<const char*, const char*>>;

class MainWindowImportUnheldValues : public test::ProgramWindowTest {
 protected:
  // File > Import of the fixture with each `from` replaced by its `to`, a
  // changed project not saved first; the messages and errors shown before
  // are dropped.
  void ImportChanged(const char* fixture, int32_t importType, const TextChanges& changes) {
    std::string text = test::ReadFileText((kImportFixtures / fixture).string());
    for (const auto& [from, to] : changes) {
      const size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, std::string(from).size(), to);
    }
    test::WriteFileText(Path(fixture), text);
    services.messages.answers.clear();
    if (life.ProjectChanged()) services.messages.answers.push_back(MessageAnswer::No);
    services.messages.messages.clear();
    services.messages.warnings.clear();
    services.errors.errors.clear();
    dialogs.Choose(Path(fixture), importType);
    window->mnuFileImport->trigger();
    QApplication::processEvents();
  }
};

TEST_F(MainWindowImportUnheldValues, AValueItsFieldCannotHoldReadsAsZeroAndIsNamed) {
  using L = const ProjectLifeCycle&;
  const HostileKey keys[] = {
      {"CoastalPatrol.vl5", kImportLegacyProject, "LengthWL=100", "LengthWL=", "", "Hull \"LengthWL\" [Float",
       kFloats, [](L l) { return l.Objects().hull->LengthWL() == 0; },
       [](L l) { return l.Objects().hull->BeamWLMax() > 0 && l.Objects().hull->DraftSubmergedMax() > 0; }},
      {"CoastalPatrol.vl5", kImportLegacyProject, "TotResist=47,", "TotResist=", ",",
       "Results \"TotResist\" [FloatArray", kFloats,
       [](L l) { return l.Objects().speedPerformance->DragTotal(0) == 0; },
       [](L l) { return l.Objects().speedPerformance->DragTotal(1) > 0; }},
      {"CoastalPatrol.vl5", kImportLegacyProject, "NumBlades=4", "NumBlades=", "",
       "System \"NumBlades\" [Integer", kWholes, [](L l) { return l.Objects().propeller->BladeCount() == 0; },
       [](L l) { return l.Objects().propeller->ExpAreaRatio() == 0.7; }},
      {"CoastalPatrol.vl5", kImportLegacyProject, "LengthDecimal=2", "LengthDecimal=", "",
       "Units \"LengthDecimal\" [Integer", kWholes,
       [](L l) { return l.Objects().units->Format(UnitQuantity::Length) == "0"; },
       [](L l) { return l.Objects().units->Format(UnitQuantity::Area) == "0.0"; }},
      {"CoastalPatrol.vl5", kImportLegacyProject, "TaskCount=3", "TaskCount=", "",
       "TaskList \"TaskCount\" [Integer", kWholes, [](L l) { return l.TaskList().Count == 0; },
       [](L l) { return l.Objects().hull->LengthWL() > 0; }},
      {"TowingTankModel.mdl", kImportLegacyModel, "LengthWL=", "LengthWL=", "", "Hull \"LengthWL\" [Float",
       kFloats, [](L l) { return l.Objects().hull->LengthWL() == 0; },
       [](L l) { return l.Objects().hull->BeamWLMax() > 0; }},
      {"HarbourTug.mvf", kImportOstrana, "LengthWL=25", "LengthWL=", "", "Vessel \"LengthWL\" [Float", kFloats,
       [](L l) { return l.Objects().hull->LengthWL() == 0; },
       [](L l) { return l.Objects().hull->BeamWLMax() > 0 && l.Objects().hull->Displacement() > 0; }},
      {"HarbourTug.mvf", kImportOstrana, "PropBladeCount=4", "PropBladeCount=", "",
       "Propulsion \"PropBladeCount\" [Integer", kWholes,
       [](L l) { return l.Objects().propeller->BladeCount() == 0; },
       [](L l) { return l.Objects().propeller->Diameter() > 0; }},
      {"CoastalPatrol.vl5", kImportLegacyHullOnly, "Draft=2", "Draft=", "", "Hull \"Draft\" [Float", kFloats,
       [](L l) { return l.Objects().hull->DraftSubmergedMax() == 0; },
       [](L l) { return l.Objects().hull->BeamWLMax() > 0 && l.Objects().hull->WettedSurface() > 0; }},
  };
  for (const HostileKey& key : keys) {
    for (const std::string token : key.tokens) {
      const std::string to = std::string(key.prefix) + token + key.suffix;
      SCOPED_TRACE(std::string(key.fixture) + " " + to);
      std::string text = test::ReadFileText((kImportFixtures / key.fixture).string());
      const size_t at = text.find(key.line);
      ASSERT_NE(at, std::string::npos);
      // A key given without its value in `line` has its whole value replaced.
      const size_t end = std::string(key.line).back() == '=' ? text.find('\n', at) : at + std::string(key.line).size();
      text.replace(at, end - at, to);
      test::WriteFileText(Path(key.fixture), text);
      services.messages.answers.clear();
      if (life.ProjectChanged() || key.importType == kImportLegacyHullOnly) {
        services.messages.answers.push_back(MessageAnswer::No);
      }
      services.messages.messages.clear();
      dialogs.Choose(Path(key.fixture), key.importType);
      window->mnuFileImport->trigger();
      QApplication::processEvents();
      ASSERT_FALSE(services.messages.messages.empty());
      const test::RecordedMessage& said = services.messages.messages.back();
      EXPECT_EQ(said.title, "File Import Warning");
      const std::string line = std::string(key.named) + ": " + Reason(token) + ": " + token + "]";
      EXPECT_NE(said.text.find("These values were read as 0:\r\n" + line), std::string::npos) << said.text;
      EXPECT_TRUE(key.readAsZero(life));
      EXPECT_TRUE(key.restRead(life));
      EXPECT_TRUE(services.errors.errors.empty());
    }
  }
}

// A value that overflows when the reader rounds it (a correlation allowance
// rounded to 4 digits) or derives an estimate from it (a thickness ratio of
// 1e308, from which the foil's wetted surface is estimated) reads as 0 and is
// named with its block and key, with no error window; the estimate is made
// from what was read and the rest of the file is taken.
TEST_F(MainWindowImportUnheldValues, AValueThatOverflowsWhenRoundedOrDerivedFromReadsAsZeroAndIsNamed) {
  using L = const ProjectLifeCycle&;
  const struct {
    const char* fixture;
    int32_t importType;
    TextChanges changes;
    const char* named;
    std::function<bool(L)> readAsZero;
    std::function<bool(L)> restRead;
  } cases[] = {
      {"CoastalPatrol.vl5", kImportLegacyProject, {{"ModShipCa=0.000412345", "ModShipCa=1.7976931348623157e308"}},
       "Resistance \"ModShipCa\" [Float: out of range: 1.79769313486231E+308]",
       [](L l) { return l.Objects().ittc78Expansion->CorrelationAllowance() == 0; },
       [](L l) { return l.Objects().ittc78Expansion->HullFormFactor() == 1.15; }},
      {"HarbourTug.mvf", kImportOstrana, {{"CoefCorrAllow=0.000351234", "CoefCorrAllow=-1.7976931348623157e308"}},
       "Vessel \"CoefCorrAllow\" [Float: out of range: -1.79769313486231E+308]",
       [](L l) { return l.Objects().ittc78Expansion->CorrelationAllowance() == 0; },
       [](L l) { return l.Objects().hull->LengthWL() == 25; }},
      {"HarbourTug.mvf", kImportOstrana, {{"RudderTCRatio=0.15", "RudderTCRatio=1e308"}},
       "Appendage \"RudderTCRatio\" [Float: out of range: 1E+308]",
       [](L l) { return l.Objects().appendage->RudderTCRatio() == 0; },
       [](L l) { return l.Objects().appendage->RudderWettedSurface() > 0 && l.Objects().appendage->KeelTCRatio() == 0.12; }},
      {"HarbourTug.mvf", kImportOstrana, {{"KeelTCRatio=0.12", "KeelTCRatio=1e308"}},
       "Appendage \"KeelTCRatio\" [Float: out of range: 1E+308]",
       [](L l) { return l.Objects().appendage->KeelTCRatio() == 0; },
       [](L l) { return l.Objects().appendage->SkegKeelWettedSurface() > 0 && l.Objects().appendage->StrutTCRatio() == 0.1; }},
      {"HarbourTug.mvf", kImportOstrana, {{"StrutTCRatio=0.1", "StrutTCRatio=1e308"}},
       "Appendage \"StrutTCRatio\" [Float: out of range: 1E+308]",
       [](L l) { return l.Objects().appendage->StrutTCRatio() == 0; },
       [](L l) { return l.Objects().appendage->StrutWettedSurface() > 0 && l.Objects().appendage->RudderTCRatio() == 0.15; }},
      // The legacy file estimates a surface only where it gives none.
      {"CoastalPatrol.vl5", kImportLegacyProject, {{"RudTCRatio=0.12", "RudTCRatio=1e308"}, {"RudderSurf=8", "RudderSurf=0"}},
       "Appendages \"RudTCRatio\" [Float: out of range: 1E+308]",
       [](L l) { return l.Objects().appendage->RudderTCRatio() == 0; },
       [](L l) { return l.Objects().appendage->RudderWettedSurface() > 0 && l.Objects().appendage->StrutTCRatio() == 0.1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    ImportChanged(c.fixture, c.importType, c.changes);
    EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors[0].location;
    if (services.messages.messages.empty()) {
      ADD_FAILURE() << "no import warning";
      continue;
    }
    const test::RecordedMessage& said = services.messages.messages.back();
    EXPECT_EQ(said.title, "File Import Warning");
    EXPECT_NE(said.text.find(std::string("These values were read as 0:\r\n") + c.named), std::string::npos) << said.text;
    EXPECT_TRUE(c.readAsZero(life));
    EXPECT_TRUE(c.restRead(life));
  }
}

// A thickness ratio with which its foil's wetted surface overflows (1e308)
// reads as 0 and is named, one line per key, whether or not the reader
// estimates a surface from it (the legacy file gives the strut's and the
// rudder's surfaces; its keel has no chord yet), with no range warning. A
// ratio merely outside the usual range (0.5) is stored with its warning.
TEST_F(MainWindowImportUnheldValues, AThicknessRatioNoFoilSurfaceHoldsReadsAsZeroWithoutARangeWarning) {
  const struct {
    const char* fixture;
    int32_t importType;
    TextChanges changes;
    std::vector<const char*> named;
    std::array<double, 3> ratios;  // strut, rudder, keel
  } cases[] = {
      {"CoastalPatrol.vl5", kImportLegacyProject,
       {{"StrTCRatio=0.1", "StrTCRatio=1e308"}, {"RudTCRatio=0.12", "RudTCRatio=1e308"}, {"KeelTCRatio=0.1", "KeelTCRatio=1e308"}},
       {"Appendages \"StrTCRatio\" [Float: out of range: 1E+308]", "Appendages \"RudTCRatio\" [Float: out of range: 1E+308]",
        "Appendages \"KeelTCRatio\" [Float: out of range: 1E+308]"},
       {0, 0, 0}},
      {"HarbourTug.mvf", kImportOstrana,
       {{"StrutTCRatio=0.1", "StrutTCRatio=1e308"}, {"RudderTCRatio=0.15", "RudderTCRatio=1e308"},
        {"KeelTCRatio=0.12", "KeelTCRatio=1e308"}},
       {"Appendage \"RudderTCRatio\" [Float: out of range: 1E+308]", "Appendage \"KeelTCRatio\" [Float: out of range: 1E+308]",
        "Appendage \"StrutTCRatio\" [Float: out of range: 1E+308]"},
       {0, 0, 0}},
      {"CoastalPatrol.vl5", kImportLegacyProject, {{"StrTCRatio=0.1", "StrTCRatio=0.5"}}, {}, {0.5, 0.12, 0.1}},
      {"HarbourTug.mvf", kImportOstrana, {{"KeelTCRatio=0.12", "KeelTCRatio=0.5"}}, {}, {0.1, 0.15, 0.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.changes[0].second);
    ImportChanged(c.fixture, c.importType, c.changes);
    EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors[0].location;
    ASSERT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
    const clsMVAppendage& a = *life.Objects().appendage;
    EXPECT_EQ((std::array<double, 3>{a.StrutTCRatio(), a.RudderTCRatio(), a.KeelTCRatio()}), c.ratios);
    size_t rangeWarnings = 0;
    for (const auto& warning : services.messages.warnings) rangeWarnings += warning.message == "Data entry error";
    EXPECT_EQ(rangeWarnings, c.named.empty() ? 1u : 0u);
    const std::string said = services.messages.messages.empty() ? "" : services.messages.messages.back().text;
    if (c.named.empty()) {
      EXPECT_EQ(said.find("TCRatio"), std::string::npos) << said;
      continue;
    }
    std::string lines = "These values were read as 0:";
    for (const char* line : c.named) lines += std::string("\r\n") + line;
    EXPECT_TRUE(said.ends_with(lines)) << said;
  }
}

}  // namespace
}  // namespace varnel
