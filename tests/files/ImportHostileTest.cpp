// Hostile files: no reader crashes, opens the critical error window or
// stores a number that is not finite, and each ends as decided.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "files/ImportFixture.h"
#include "files/dialect/BlockTagText.h"
#include "files/dialect/clsMVFileJSON.h"
#include "support/AllocationCounter.h"

namespace varnel::test {
namespace {

// No stored number is infinite or NaN. The block writers clamp an infinity
// to the largest double and write NaN as 0, so the document shows the first;
// the values the readers compute are checked one by one for both.
::testing::AssertionResult AllFinite(ProjectObjects& p) {
  if (ProjectDocument(p).find("1.79769313486231E+308") != std::string::npos) {
    return ::testing::AssertionFailure() << "an infinite number was stored";
  }
  const clsMVHull& h = *p.hull;
  const clsMVAppendage& a = *p.appendage;
  std::vector<double> computed = {
      h.AreaSectMax(), h.AreaWaterplane(), h.XBuoyancyFwdTr(), h.ZBulbAreaSectBelowWL(),
      h.FwdStationZChineHeightBelowWL(), h.ZPropulsorBelowWL(), a.ShaftWettedSurface(),
      a.StrutSpan(), a.StrutProjectedArea(), a.StrutWettedSurface(), a.RudderSpan(),
      a.RudderProjectedArea(), a.RudderWettedSurface(), a.KeelSpan(), a.SkegKeelProjectedArea(),
      a.SkegKeelWettedSurface(), p.propulsion->FixedEngineRPM(),
      p.propellerSizing->ReferencePowerBrakePerPropeller()};
  const clsMVSpeedPerformance& s = *p.speedPerformance;
  for (int16_t i = 0; i < s.count(); ++i) {
    for (double v : {s.Speed(i), s.CoefFroudeLength(i), s.CoefFroudeVolume(i), s.CoefFroudeChineBeam(i),
                     s.CoefDragBareHull(i), s.CoefDragBareHullFriction(i), s.CoefDragBareHullViscous(i),
                     s.CoefDragBareHullResiduary(i), s.DragBareHull(i)}) {
      computed.push_back(v);
    }
  }
  for (const double v : computed) {
    if (!std::isfinite(v)) return ::testing::AssertionFailure() << "a computed value is " << v;
  }
  return ::testing::AssertionSuccess();
}

std::string RandomBytes(size_t count) {
  std::mt19937 engine(17);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text;
  for (size_t i = 0; i < count; ++i) text += static_cast<char>(byte(engine));
  return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string LongSpeedList(size_t count) {
  std::string list;
  for (size_t i = 0; i < count; ++i) list += (i ? "," : "") + std::to_string(5 + i % 20);
  return list;
}

using ImportHostileTest = ImportTest;

TEST_F(ImportHostileTest, LegacyProjectFiles) {
  const std::string base = ReadText(ImportFixturePath("CoastalPatrol.vl5"));
  const struct {
    const char* name;
    std::string text;
    ImportOutcome outcome;
  } cases[] = {
      {"empty file", "", ImportOutcome::Failed},
      {"random bytes", RandomBytes(4096), ImportOutcome::Failed},
      {"foreign text", "Dear sir,\r\nplease find the hull attached.\r\n", ImportOutcome::Failed},
      {"cut mid-line", base.substr(0, base.find("LCGtoTrans=") + 5), ImportOutcome::Incomplete},
      {"CR-only line ends", Replaced(base, "\r\n", "\r"), ImportOutcome::Complete},
      {"TaskCount 1e9", Edited(base, {Set("TaskList", "TaskCount", "1e9")}), ImportOutcome::Incomplete},
      {"TaskCount -5", Edited(base, {Set("TaskList", "TaskCount", "-5")}), ImportOutcome::Complete},
      {"NumProps 99999", Edited(base, {Set("System", "NumProps", "99999")}), ImportOutcome::Incomplete},
      {"LengthWL 1e999", Edited(base, {Set("Hull", "LengthWL", "1e999")}), ImportOutcome::Incomplete},
      {"40,000 speeds", Edited(base, {Set("Speeds", "Speeds", LongSpeedList(40000))}),
       ImportOutcome::Incomplete},
      {"negative chords",
       Edited(base, {Set("Appendages", "StrutChord", "-1"), Set("Appendages", "StrutProf", "0"),
                     Set("Appendages", "RudRootChord", "-2"), Set("Appendages", "RudTipChord", "2"),
                     Set("Appendages", "RudderProf", "5"), Set("Appendages", "RudderSpan", "0")}),
       ImportOutcome::Incomplete},
      {"huge values",
       Edited(base, {Set("Hull", "BeamWL", "1e308"), Set("Hull", "MaxSecArea", "0"),
                     Set("Hull", "Draft", "1e308"), Set("Speeds", "Speeds", "1e308,2e308")}),
       ImportOutcome::Incomplete},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int16_t answer : {int16_t{5}, int16_t{0}}) {
      services.errors.fallback = answer;
      set = NewImportSet();
      tasks = TaskListData{};
      const ImportReport report = ImportFileIntoNewSet(WriteFile(c.text), ImportFileKind::LegacyProject,
                                                       set, tasks);
      EXPECT_EQ(report.outcome, c.outcome);
      for (const auto& e : services.errors.errors) ADD_FAILURE() << e.location << ": " << e.description;
      services.errors.errors.clear();
      EXPECT_TRUE(AllFinite(set));
      EXPECT_LE(tasks.Count, kMaxTaskCount);
    }
  }
}

TEST_F(ImportHostileTest, LongSpeedListIsCutToTheTable) {
  ImportLegacy({Set("Speeds", "Speeds", LongSpeedList(40000))});
  EXPECT_EQ(set.speedPerformance->count(), 32767);
}

TEST_F(ImportHostileTest, OtherReaders) {
  const std::string tug = ReadText(ImportFixturePath("HarbourTug.mvf"));
  const std::string model = ReadText(ImportFixturePath("TowingTankModel.mdl"));
  const struct {
    const char* name;
    ImportFileKind kind;
    std::string text;
    ImportOutcome outcome;
  } cases[] = {
      {"foreign: empty", ImportFileKind::Ostrana, "", ImportOutcome::Failed},
      {"foreign: random", ImportFileKind::Ostrana, RandomBytes(2048), ImportOutcome::Failed},
      {"foreign: cut", ImportFileKind::Ostrana, tug.substr(0, tug.size() / 2), ImportOutcome::Incomplete},
      {"foreign: huge decimals", ImportFileKind::Ostrana,
       Edited(tug, {Set("Units", "LengthDecimal", "99999"), Set("Vessel", "LengthWL", "1e999")}),
       ImportOutcome::Incomplete},
      {"model: random", ImportFileKind::LegacyModel, RandomBytes(1024), ImportOutcome::Failed},
      {"model: cut", ImportFileKind::LegacyModel, model.substr(0, model.size() / 3), ImportOutcome::Incomplete},
      {"ship: random", ImportFileKind::ShipObject, RandomBytes(1024), ImportOutcome::Failed},
      {"ship: empty object", ImportFileKind::ShipObject, "{}", ImportOutcome::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set = NewImportSet();
    const ImportReport report = ImportFileIntoNewSet(WriteFile(c.text, "hostile"), c.kind, set, tasks);
    EXPECT_EQ(report.outcome, c.outcome);
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_TRUE(AllFinite(set));
  }
}

// A large file is read, converted and indexed once per import, however many
// readers the import runs and whatever the file holds: the import allocates
// about what one reading of the file does (a reading per reader, four times that).
TEST_F(ImportHostileTest, ALargeFileIsReadOncePerImport) {
  const std::string base = ReadText(ImportFixturePath("CoastalPatrol.vl5"));
  constexpr size_t kPadding = size_t{4} << 20;
  const auto padded = [&](const char* head, std::string (*line)(size_t)) {
    std::string text = base + head;
    for (size_t i = 0; text.size() < base.size() + kPadding; ++i) text += line(i);
    return text;
  };
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty block headers", padded("", [](size_t i) { return "[Empty" + std::to_string(i) + "]\r\n"; })},
      {"tag lines", padded("[Notes]\r\n", [](size_t i) { return "Note" + std::to_string(i) + "=1.5\r\n"; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = WriteFile(c.text);
    size_t oneReading = 0;
    {
      const PeakMemory memory;
      BlockTagText file;
      ASSERT_TRUE(file.Load(path));
      oneReading = memory.Allocated();
    }
    ASSERT_GE(oneReading, c.text.size());
    set = NewImportSet();
    const PeakMemory memory;
    EXPECT_EQ(ImportFileIntoNewSet(path, ImportFileKind::LegacyProject, set, tasks).outcome,
              ImportOutcome::Complete);
    EXPECT_LT(memory.Allocated(), oneReading + oneReading / 2)
        << static_cast<double>(memory.Allocated()) / static_cast<double>(oneReading) << " readings";
    EXPECT_TRUE(services.errors.errors.empty());
  }
}

TEST_F(ImportHostileTest, MissingFileFails) {
  EXPECT_EQ(ImportFileIntoNewSet(dir.path() / "none.vl5", ImportFileKind::LegacyProject, set, tasks)
                .outcome,
            ImportOutcome::Failed);
}

}  // namespace
}  // namespace varnel::test
