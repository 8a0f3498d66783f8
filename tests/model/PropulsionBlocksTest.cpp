#include <gtest/gtest.h>

#include "PropulsionTestObjects.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVWaterjet.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// The propulsion objects of one project, linked as a new project links them.
struct PropulsionSet {
  PropulsionSet() {
    objects.propeller->LetBladeCount(4);
    propulsion->SetLinkedClasses(objects.units, objects.water, objects.propeller, objects.hull);
    series->SetLinkedClasses(objects.units, objects.water, objects.propeller);
    sizing->SetLinkedClasses(objects.units);
    waterjet->SetLinkedClasses(objects.units);
    engine->SetLinkedClasses(objects.units);
  }
  void Write(clsMVFileJSON& file) const {
    EXPECT_EQ(propulsion->WriteFileBlock(file), 1);
    EXPECT_EQ(objects.propeller->WriteFileBlock(file), 1);
    EXPECT_EQ(series->WriteFileBlock(file), 1);
    EXPECT_EQ(sizing->WriteFileBlock(file), 1);
    EXPECT_EQ(waterjet->WriteFileBlock(file), 1);
    EXPECT_EQ(engine->WriteFileBlock(file), 1);
  }
  void Read(clsMVFileJSON& file) const {
    EXPECT_EQ(propulsion->ReadFileBlock(file), 1);
    EXPECT_EQ(objects.propeller->ReadFileBlock(file), 1);
    EXPECT_EQ(series->ReadFileBlock(file), 1);
    EXPECT_EQ(sizing->ReadFileBlock(file), 1);
    EXPECT_EQ(waterjet->ReadFileBlock(file), 1);
    EXPECT_EQ(engine->ReadFileBlock(file), 1);
  }
  test::PropulsionObjects objects;
  std::shared_ptr<clsMVPropulsion> propulsion = std::make_shared<clsMVPropulsion>();
  std::shared_ptr<clsMVPropellerSeries> series = std::make_shared<clsMVPropellerSeries>();
  std::shared_ptr<clsMVPropellerSizing> sizing = std::make_shared<clsMVPropellerSizing>();
  std::shared_ptr<clsMVWaterjet> waterjet = std::make_shared<clsMVWaterjet>();
  std::shared_ptr<clsMVEngine> engine = std::make_shared<clsMVEngine>();
};

TEST(PropulsionBlocks, NewProjectWritesEveryBlockAndReadsItBackUnchanged) {
  test::ScopedTestServices services;
  PropulsionSet project;
  clsMVFileJSON file;
  project.Write(file);
  EXPECT_EQ(file.ParsedTable()->Keys(),
            (std::vector<std::string>{"Propulsion", "Propeller", "PropellerSeries",
                                      "PropellerSizing", "Waterjet", "Engine"}));
  const std::pair<std::string, size_t> sizes[] = {{"Propulsion", 26},     {"Propeller", 23},
                                                  {"PropellerSeries", 10}, {"PropellerSizing", 11},
                                                  {"Waterjet", 10},        {"Engine", 9}};
  for (const auto& [block, size] : sizes) EXPECT_EQ(test::BlockKeys(file, block).size(), size);
  EXPECT_EQ(test::BlockKeys(file, "Propulsion").front(), "SchemaVersion");

  // Through the file's text into fresh objects, and out again.
  const std::string text = file.SerializeValue(file.Parsed);
  clsMVFileJSON reread;
  reread.ParseDocument(text);
  PropulsionSet fresh;
  fresh.objects.propeller->LetBladeCount(2);
  fresh.propulsion->LetAddedMassMult(5);
  fresh.Read(reread);
  EXPECT_EQ(fresh.objects.propeller->BladeCount(), 4);
  EXPECT_EQ(fresh.propulsion->AddedMassMult(), 1.0);
  clsMVFileJSON again;
  fresh.Write(again);
  EXPECT_EQ(again.SerializeValue(again.Parsed), text);
  EXPECT_TRUE(services.messages.warnings.empty());
}

}  // namespace
}  // namespace varnel
