// Every file block with a critical error handler that always answers "go on":
// a key that fails is skipped, every other key is still written or read, and
// the block's end (the "File write error" box, clearing the file object's
// errors, the result) still runs.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CriticalError.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/ProjectObjects.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct BlockCase {
  std::string name;
  std::function<int32_t(ProjectObjects&, clsMVFileJSON&)> write;
  std::function<int32_t(ProjectObjects&, clsMVFileJSON&)> read;
  // Puts values that differ from a new object's into the object written.
  std::function<void(ProjectObjects&)> fill;
  // Makes the next write fail at some keys; none for a block whose keys
  // cannot fail when written.
  std::function<void(ProjectObjects&)> spoil;
  std::set<std::string> keysNotWritten;  // "Group/Key" for a key of a sub-table
};

template <class Object>
BlockCase Case(std::string name, std::shared_ptr<Object> ProjectObjects::*member,
               std::function<void(ProjectObjects&)> fill,
               std::function<void(ProjectObjects&)> spoil, std::set<std::string> keysNotWritten) {
  return {std::move(name),
          [member](ProjectObjects& set, clsMVFileJSON& file) {
            return (set.*member)->WriteFileBlock(file);
          },
          [member](ProjectObjects& set, clsMVFileJSON& file) {
            return (set.*member)->ReadFileBlock(file);
          },
          std::move(fill), std::move(spoil), std::move(keysNotWritten)};
}

const std::vector<BlockCase>& Cases() {
  using P = ProjectObjects;
  static const std::vector<BlockCase> cases = {
      Case("Hull", &P::hull, [](P& s) { s.hull->LetChineType(1); },
           [](P& s) { s.hull->LetHullHydrodynamicDataSet(3); }, {"HullHydrodynamicDataSet"}),
      Case("Units", &P::units, [](P& s) { s.units->LetSpeedIndex(2); },
           [](P& s) { s.units->LetWeightIndex(4); }, {"Weight"}),
      Case("WaterProperties", &P::waterProperties, {},
           [](P& s) { s.waterProperties->LetWaterDefinitionIndex(9); }, {"Definition"}),
      Case("Project", &P::project,
           [](P& s) {
             s.project->LetFileName("a.mvvl");
             s.project->LetFileFolder("/ships/");
             s.project->LetFilePath("/ships/a.mvvl");
             s.project->LetDescription("Patrol boat");
           },
           {}, {}),
      Case("ITTC78", &P::ittc78Expansion, {},
           [](P& s) { s.ittc78Expansion->LetHullFrictionLine(99); }, {"HullFrictionLine"}),
      Case("Resistance", &P::resistance, [](P& s) { s.resistance->LetWindDragEnabled(1); },
           [](P& s) { s.resistance->LetAppendageDragEnabled(99); }, {"AppendageDragEnabled"}),
      Case("Propulsion", &P::propulsion, {},
           [](P& s) { s.propulsion->LetCavCriteriaMethod(99); }, {"CavCriteriaMethod"}),
      Case("Propeller", &P::propeller, [](P& s) { s.propeller->LetDescription("Five blades"); },
           [](P& s) { s.propeller->LetPropellerType(99); }, {"PropellerType"}),
      Case("PropellerSeries", &P::propellerSeries, {},
           [](P& s) { s.propellerSeries->LetSeries(99); }, {"Series"}),
      Case("PropellerSizing", &P::propellerSizing, {},
           [](P& s) { s.propellerSizing->LetPropellerSizingIdentity(99); },
           {"PropellerSizingIdentity"}),
      Case("Waterjet", &P::waterjet, [](P& s) { s.waterjet->LetDescription("Jet"); },
           [](P& s) { s.waterjet->LetImpellerDefinitionIndex(9); }, {"ImpellerDefinition"}),
      Case("Engine", &P::engine, [](P& s) { s.engine->LetDescription("Diesel"); },
           [](P& s) { s.engine->LetMaxPowerCount(11); },  // more points than the curve holds
           {"MaxPower/RPM", "MaxPower/Power", "MaxPower/FuelRate"}),
  };
  return cases;
}

// Every key of a block as "Key" or "Group/Key", with its value as written.
void CollectKeys(const clsMVFileJSON& file, const clsMVHashTable& table, const std::string& prefix,
                 std::map<std::string, std::string>& out) {
  for (const auto& member : table.Members()) {
    const std::string path = prefix + member.key;
    if (member.value.IsTable()) {
      CollectKeys(file, *member.value.AsTable(), path + "/", out);
    } else {
      out[path] = file.SerializeValue(member.value);
    }
  }
}

std::map<std::string, std::string> BlockKeys(const clsMVFileJSON& file, const std::string& block) {
  std::map<std::string, std::string> keys;
  const JsonValue* found = file.ParsedTable()->Find(block);
  if (found && found->IsTable()) CollectKeys(file, *found->AsTable(), "", keys);
  return keys;
}

// A document holding the block of a set filled by the case, its numbers made
// distinct so that a key left unread shows.
std::string CleanDocument(const BlockCase& c) {
  ProjectObjects set = MakeProjectObjects();
  if (c.fill) c.fill(set);
  clsMVFileJSON file;
  EXPECT_EQ(c.write(set, file), 1) << c.name;
  clsMVHashTable& block = *file.ParsedTable()->Item(c.name).AsTable();
  for (size_t i = 0; i < static_cast<size_t>(block.count()); ++i) {
    JsonValue& value = block.MemberAt(i).value;
    if (value.kind() == JsonValue::Kind::Real) value = JsonValue::MakeReal(1.5 + 0.25 * double(i));
  }
  return file.SerializeValue(file.Parsed);
}

// The block as a new set reads it from the text and writes it again.
std::map<std::string, std::string> ReadAndRewrite(const BlockCase& c, const std::string& text,
                                                  int32_t& readResult, std::string* readingErrors = nullptr) {
  clsMVFileJSON file;
  file.ParseDocument(text);
  ProjectObjects set = MakeProjectObjects();
  readResult = c.read(set, file);
  if (readingErrors) *readingErrors = file.GetParserErrors();
  clsMVFileJSON again;
  c.write(set, again);
  return BlockKeys(again, c.name);
}

TEST(BlockGoOn, AFailingKeyIsSkippedOnWriteAndTheBlocksEndRuns) {
  for (const BlockCase& c : Cases()) {
    if (!c.spoil) continue;  // every key of the block can be written
    SCOPED_TRACE(c.name);
    std::set<std::string> expected;
    {
      ProjectObjects clean = MakeProjectObjects();
      clsMVFileJSON file;
      ASSERT_EQ(c.write(clean, file), 1);
      for (const auto& [key, value] : BlockKeys(file, c.name)) expected.insert(key);
      for (const std::string& key : c.keysNotWritten) ASSERT_EQ(expected.erase(key), 1u) << key;
    }

    test::ScopedTestServices services;
    services.errors.fallback = kHandlerContinue;
    ProjectObjects set = MakeProjectObjects();
    c.spoil(set);
    clsMVFileJSON file;
    file.AddError("Missing: \"Earlier\" [Group]");  // an earlier block's line
    EXPECT_EQ(c.write(set, file), 0);

    ASSERT_EQ(services.errors.errors.size(), c.keysNotWritten.size());
    for (const auto& error : services.errors.errors) {
      EXPECT_EQ(error.location, "Writing [" + c.name + "] block");
      EXPECT_EQ(error.number, kErrSubscriptOutOfRange);
    }
    std::set<std::string> written;
    for (const auto& [key, value] : BlockKeys(file, c.name)) written.insert(key);
    EXPECT_EQ(written, expected);
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].message, "File write error");
    EXPECT_EQ(services.messages.warnings[0].location,
              "Writing [" + c.name + "] block\r\nMissing: \"Earlier\" [Group]");
    EXPECT_EQ(file.GetParserErrors(), "");
  }
}

// The list is a reading error line naming its key, never the error window.
TEST(BlockGoOn, AListWhereAValueBelongsSkipsOnlyThatKeyOnRead) {
  for (const BlockCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;  // the project block's stamp comes from its clock
    services.errors.fallback = kHandlerContinue;
    const std::string text = CleanDocument(c);
    int32_t result = 0;
    const std::map<std::string, std::string> reference = ReadAndRewrite(c, text, result);
    ASSERT_EQ(result, 1);

    clsMVFileJSON spoiled;
    spoiled.ParseDocument(text);
    clsMVHashTable& block = *spoiled.ParsedTable()->Item(c.name).AsTable();
    ASSERT_GE(block.count(), 2);
    const std::string secondKey = block.MemberAt(1).key;
    block.MemberAt(1).value = JsonValue::MakeList();
    block.MemberAt(1).value.AsList()->push_back(JsonValue::MakeReal(1));

    ASSERT_TRUE(services.errors.errors.empty());
    std::string readingErrors;
    std::map<std::string, std::string> read =
        ReadAndRewrite(c, spoiled.SerializeValue(spoiled.Parsed), result, &readingErrors);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(services.errors.errors.empty()) << secondKey;
    EXPECT_NE(readingErrors.find("\"" + secondKey + "\" ["), std::string::npos) << readingErrors;
    EXPECT_NE(readingErrors.find(": wrong type: list]"), std::string::npos) << readingErrors;
    std::map<std::string, std::string> others = reference;
    others.erase(secondKey);
    read.erase(secondKey);
    EXPECT_EQ(read, others) << "after " << secondKey;
  }
}

}  // namespace
}  // namespace varnel
