// File > Import of legacy project, model and exchange files, and the import
// of a legacy hull, with a value its field cannot hold: no finite number
// ("inf", "-inf", "nan"), a number beyond a double, a count beyond 16 bits.
// The value reads as 0, the import warning names it with its block and key,
// and the rest of its block is read.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <filesystem>
#include <functional>
#include <string>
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

class MainWindowImportUnheldValues : public test::ProgramWindowTest {};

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

}  // namespace
}  // namespace varnel
