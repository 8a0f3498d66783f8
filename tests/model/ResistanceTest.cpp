#include <gtest/gtest.h>

#include <functional>

#include "core/VbError.h"
#include "model/clsMVResistance.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using Label = std::function<std::string(const clsMVResistance&, int32_t)>;

TEST(Resistance, NewObjectHoldsItsDefaults) {
  clsMVResistance r;
  EXPECT_EQ(r.HullDragEnabledLabel(r.HullDragEnabled()), "Off");
  EXPECT_EQ(r.HullDragExpansionDetailLabel(r.HullDragExpansionDetail()), "Custom");
  EXPECT_EQ(r.HullDragMethodLabel(r.HullDragMethod()), "Holtrop");
  EXPECT_EQ(r.AppendageDragMethodLabel(r.AppendageDragMethod()), "Percentage");
  EXPECT_EQ(r.HullDragDefinedSource(), "Manual");
  EXPECT_EQ(r.MarginDragPercentage(), 0);
  EXPECT_FALSE(r.ErrorsFound());

  EXPECT_EQ(r.HullDragEnabledFieldName(), "Vessel drag");
  EXPECT_EQ(r.HullDragTechniqueFieldName(), "  Technique:");
  EXPECT_EQ(r.HullDragReferenceShipFieldName(), "    Reference ship:");
  EXPECT_EQ(r.HullDragRoughnessEnabledFieldName(), "    Roughness [mm]:");
  EXPECT_EQ(r.HullDragITTC78ExpansionEnabledFieldName(), "  Hull form factor:");
  EXPECT_EQ(r.MarginDragPercentageFieldName(), "  Design margin:");
}

TEST(Resistance, LabelsCoverTheirListsAndNothingElse) {
  const struct {
    const char* name;
    Label label;
    int32_t count;
    const char* first;
    const char* last;
  } lists[] = {
      // A file may hold Enter for the vessel drag: it keeps its label,
      // though only three states are offered.
      {"HullDragEnabled", &clsMVResistance::HullDragEnabledLabel, 4, "Off", "Enter"},
      {"AppendageDragEnabled", &clsMVResistance::AppendageDragEnabledLabel, 4, "Off", "Enter"},
      {"HullDragTechnique", &clsMVResistance::HullDragTechniqueLabel, 4, "Prediction", "Defined"},
      {"HullDragMethod", &clsMVResistance::HullDragMethodLabel, 36, "Holtrop", "Series 65B"},
      {"HullDragExpansionDetail", &clsMVResistance::HullDragExpansionDetailLabel, 2, "Standard",
       "Custom"},
      {"HullDragSprayCorrEnabled", &clsMVResistance::HullDragSprayCorrEnabledLabel, 2, "Off", "On"},
      {"HumpApplyFactor", &clsMVResistance::HullDragPlaningHumpMultiplierApplyFactorLabel, 2,
       "Apply full", "Apply half (std)"},
      {"LiftApplyFactor", &clsMVResistance::HullDragPlaningPropulsorLiftCorrApplyFactorLabel, 2,
       "Apply full (std)", "Apply half"},
      {"SprayApplyFactor", &clsMVResistance::HullDragSprayCorrApplyFactorLabel, 2,
       "Apply full (no deflector)", "Apply half (with deflector)"},
      {"AppendageDragMethod", &clsMVResistance::AppendageDragMethodLabel, 9, "Percentage",
       "Teeters (Sailboat)"},
      {"WindDragMethod", &clsMVResistance::WindDragMethodLabel, 3, "Taylor", "Iwai"},
      {"SeasDragMethod", &clsMVResistance::SeasDragMethodLabel, 5, "Small Naval Series",
       "Workboat"},
      {"ChannelDragMethod", &clsMVResistance::ChannelDragMethodLabel, 3, "Landweber",
       "Sturtzel-Graff"},
      {"MarginDragBasis", &clsMVResistance::MarginDragBasisLabel, 2, "Hull drag only",
       "Hull + added drag"},
  };
  const clsMVResistance r;
  EXPECT_EQ(clsMVResistance::kHullDragEnabledChoiceCount, 3);
  for (const auto& list : lists) {
    SCOPED_TRACE(list.name);
    EXPECT_EQ(list.label(r, 0), list.first);
    EXPECT_EQ(list.label(r, list.count - 1), list.last);
    for (const int32_t outside : {-1, list.count}) {
      try {
        list.label(r, outside);
        ADD_FAILURE() << "no error for " << outside;
      } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), kErrSubscriptOutOfRange);
      }
    }
  }
  EXPECT_EQ(r.HullDragMethodLabel(30), "SSPA Cargo Series");
  EXPECT_EQ(r.AppendageDragMethodLabel(4), "Fung (Simple CPP)");
}

TEST(Resistance, NegativeMarginIsStoredAndReportedOnce) {
  clsMVResistance r;
  r.LetMarginDragPercentage(-5);
  EXPECT_EQ(r.MarginDragPercentage(), -5);
  EXPECT_EQ(r.MarginDragPercentage(), -5);
  EXPECT_EQ(r.Errors(), "\tMargin percentage\r\n");
}

TEST(Resistance, TechniqueLabelRenamesForOneObjectOnly) {
  test::ScopedTestServices services;
  clsMVResistance renamed;
  renamed.LetHullDragTechniqueLabel(1, "Aligned to ship");
  renamed.LetHullDragTechnique(1);
  EXPECT_EQ(renamed.HullDragTechniqueLabel(1), "Aligned to ship");
  EXPECT_EQ(clsMVResistance().HullDragTechniqueLabel(1), "Aligned prediction");
  EXPECT_THROW(renamed.LetHullDragTechniqueLabel(4, "x"), VbError);

  clsMVFileJSON file;
  ASSERT_EQ(renamed.WriteFileBlock(file), 1);
  EXPECT_EQ(file.ParsedTable()->Item("Resistance").AsTable()->Item("HullDragTechnique").AsText(),
            "AlignedPrediction");
}

TEST(Resistance, NewObjectWritesItsKeysInOrder) {
  test::ScopedTestServices services;
  clsMVResistance r;
  clsMVFileJSON file;
  ASSERT_EQ(r.WriteFileBlock(file), 1);
  const auto block = file.ParsedTable()->Item("Resistance").AsTable();
  const std::vector<std::string> keys{"SchemaVersion",
                                      "HullDragEnabled",
                                      "HullDragTechnique",
                                      "HullDragMethod",
                                      "HullDragReferenceShip",
                                      "HullDragDefinedSource",
                                      "HullDragExpansionDetail",
                                      "HullDragITTC78ExpansionEnabled",
                                      "HullDragRoughnessEnabled",
                                      "HullDragFormFactorKMultEnabled",
                                      "HullDragMethodCheckVessel",
                                      "HullDragMethodCheckSpeed",
                                      "HullDragMethodCheckDetails",
                                      "HullDragPlaningHumpMultiplierEnabled",
                                      "HullDragPlaningHumpMultiplierApplyFactor",
                                      "HullDragPlaningPropulsorLiftCorrEnabled",
                                      "HullDragPlaningPropulsorLiftCorrApplyFactor",
                                      "HullDragSprayCorrEnabled",
                                      "HullDragSprayCorrApplyFactor",
                                      "HullDragCatamaranInterferenceEnabled",
                                      "AppendageDragEnabled",
                                      "AppendageDragMethod",
                                      "WindDragEnabled",
                                      "WindDragMethod",
                                      "SeasDragEnabled",
                                      "SeasDragMethod",
                                      "ChannelDragEnabled",
                                      "ChannelDragMethod",
                                      "MarginDragEnabled",
                                      "MarginDragBasis",
                                      "MarginDragPercentage"};
  EXPECT_EQ(block->Keys(), keys);
  EXPECT_EQ(block->Item("SchemaVersion").AsWhole16(), 1);
  const std::pair<const char*, const char*> words[] = {
      {"HullDragEnabled", "Off"},          {"HullDragMethod", "Holtrop"},
      {"HullDragExpansionDetail", "Custom"}, {"AppendageDragMethod", "Percentage"},
      {"HullDragMethodCheckVessel", "OK"},  {"MarginDragBasis", "HullDragOnly"},
      {"HullDragDefinedSource", "Manual"},  {"HullDragSprayCorrApplyFactor", "ApplyFull"},
      {"HullDragReferenceShip", ""}};
  for (const auto& [key, word] : words) EXPECT_EQ(block->Item(key).AsText(), word) << key;
  EXPECT_EQ(block->Item("MarginDragPercentage").AsReal(), 0);
  EXPECT_TRUE(services.messages.warnings.empty());
}

// A block holding one key with the given text, and the schema version.
std::shared_ptr<clsMVFileJSON> DocumentWith(std::string_view key, std::string_view text) {
  auto file = std::make_shared<clsMVFileJSON>();
  auto block = JsonValue::MakeTable().AsTable();
  block->Add("SchemaVersion", JsonValue::MakeWhole16(1));
  block->Add(key, JsonValue::MakeText(std::string(text)));
  file->ParsedTable()->Add("Resistance", JsonValue(block));
  return file;
}

TEST(Resistance, StoredWordsReadBackToTheirIndex) {
  const struct {
    const char* key;
    const char* word;
    std::function<int32_t(const clsMVResistance&)> get;
    int32_t expected;
  } cases[] = {
      {"HullDragTechnique", "SCALEfromTEST", &clsMVResistance::HullDragTechnique, 2},
      {"HullDragTechnique", "Scaled", &clsMVResistance::HullDragTechnique, 0},
      {"HullDragMethod", "sspacargoseriesseries", &clsMVResistance::HullDragMethod, 30},
      {"HullDragMethod", "SSPACargoSeries", &clsMVResistance::HullDragMethod, 0},
      {"HullDragMethod", "DelftSeries12", &clsMVResistance::HullDragMethod, 6},
      {"AppendageDragMethod", "FungSimple CPP", &clsMVResistance::AppendageDragMethod, 4},
      {"AppendageDragMethod", "FungSimpleCPP", &clsMVResistance::AppendageDragMethod, 0},
      {"HullDragEnabled", "Enter", &clsMVResistance::HullDragEnabled, 3},
      {"HullDragMethodCheckSpeed", "uncertain", &clsMVResistance::HullDragMethodCheckSpeed, 1},
      {"HullDragPlaningPropulsorLiftCorrApplyFactor", "ApplyHalf",
       &clsMVResistance::HullDragPlaningPropulsorLiftCorrApplyFactor, 1},
      {"MarginDragBasis", "HullPlusAddedDrag", &clsMVResistance::MarginDragBasis, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.word);
    auto file = DocumentWith(c.key, c.word);
    clsMVResistance r;
    EXPECT_EQ(r.ReadFileBlock(*file), 0);  // the other keys are missing
    EXPECT_EQ(c.get(r), c.expected);
    // A word that matches nothing adds no line of its own.
    EXPECT_EQ(file->GetParserErrors().find(std::string("\"") + c.key + "\""), std::string::npos);
  }
  // A stored Enter for the vessel drag shows its label.
  auto file = DocumentWith("HullDragEnabled", "Enter");
  clsMVResistance r;
  r.ReadFileBlock(*file);
  EXPECT_EQ(r.HullDragEnabledLabel(r.HullDragEnabled()), "Enter");
}

TEST(Resistance, MissingKeysReadTheirDefaultsWithOneLineEach) {
  auto file = DocumentWith("HullDragMethod", "Holtrop");
  clsMVResistance r;
  r.LetWindDragMethod(2);
  EXPECT_EQ(r.ReadFileBlock(*file), 0);
  EXPECT_EQ(r.AppendageDragMethod(), 5);
  EXPECT_EQ(r.WindDragMethod(), 0);
  const std::string& errors = file->GetParserErrors();
  EXPECT_NE(errors.find("Resistance \"AppendageDragMethod\" [Index]"), std::string::npos);
  EXPECT_NE(errors.find("Resistance \"WindDragMethod\" [Index]"), std::string::npos);
  EXPECT_NE(errors.find("Resistance \"MarginDragPercentage\" [Float]"), std::string::npos);
  EXPECT_NE(errors.find("Resistance \"HullDragReferenceShip\" [String]"), std::string::npos);
  EXPECT_EQ(errors.find("SchemaVersion"), std::string::npos);
}

TEST(Resistance, DefinedSourceFollowsTheSchemaVersion) {
  const struct {
    bool withSchema;
    const char* stored;
    const char* expected;
  } cases[] = {
      {false, "Imported", "Manual"},  // an old file's key is not read
      {true, "", "Manual"},
      {true, "Imported", "Imported"},
  };
  for (const auto& c : cases) {
    clsMVFileJSON file;
    auto block = JsonValue::MakeTable().AsTable();
    if (c.withSchema) block->Add("SchemaVersion", JsonValue::MakeWhole16(1));
    block->Add("HullDragDefinedSource", JsonValue::MakeText(c.stored));
    file.ParsedTable()->Add("Resistance", JsonValue(block));
    clsMVResistance r;
    r.ReadFileBlock(file);
    EXPECT_EQ(r.HullDragDefinedSource(), c.expected) << c.withSchema << " " << c.stored;
  }
}

TEST(Resistance, MissingGroupReadsDefaultsWithOneLine) {
  clsMVResistance r;
  r.LetHullDragEnabled(1);
  r.LetSeasDragMethod(3);
  r.LetMarginDragPercentage(10);
  r.LetHullDragReferenceShip("ref.ship");
  r.LetHullDragDefinedSource("Imported");
  clsMVFileJSON file;
  EXPECT_EQ(r.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Resistance\" [Group]");
  EXPECT_TRUE(file.ParsedTable()->Item("Resistance").IsTable());
  EXPECT_EQ(r.HullDragEnabled(), 0);
  EXPECT_EQ(r.HullDragExpansionDetail(), 0);
  EXPECT_EQ(r.SeasDragMethod(), 0);
  EXPECT_EQ(r.AppendageDragMethod(), 5);
  EXPECT_EQ(r.MarginDragPercentage(), 0);
  EXPECT_EQ(r.HullDragReferenceShip(), "");
  EXPECT_EQ(r.HullDragDefinedSource(), "Imported");
}

TEST(Resistance, BlockRoundTripsEverySetting) {
  test::ScopedTestServices services;
  clsMVResistance a;
  a.LetHullDragEnabled(3);
  a.LetHullDragTechnique(2);
  a.LetHullDragMethod(35);
  a.LetHullDragReferenceShip("/ships/ref.ship");
  a.LetHullDragDefinedSource("Tank");
  a.LetHullDragExpansionDetail(0);
  a.LetHullDragITTC78ExpansionEnabled(1);
  a.LetHullDragRoughnessEnabled(1);
  a.LetHullDragFormFactorKMultEnabled(1);
  a.LetHullDragMethodCheckVessel(1);
  a.LetHullDragMethodCheckSpeed(2);
  a.LetHullDragMethodCheckDetails(3);
  a.LetHullDragPlaningHumpMultiplierEnabled(1);
  a.LetHullDragPlaningHumpMultiplierApplyFactor(1);
  a.LetHullDragPlaningPropulsorLiftCorrEnabled(1);
  a.LetHullDragPlaningPropulsorLiftCorrApplyFactor(1);
  a.LetHullDragSprayCorrEnabled(1);
  a.LetHullDragSprayCorrApplyFactor(1);
  a.LetHullDragCatamaranInterferenceEnabled(1);
  a.LetAppendageDragEnabled(1);
  a.LetAppendageDragMethod(8);
  a.LetWindDragEnabled(2);
  a.LetWindDragMethod(2);
  a.LetSeasDragEnabled(3);
  a.LetSeasDragMethod(4);
  a.LetChannelDragEnabled(1);
  a.LetChannelDragMethod(2);
  a.LetMarginDragEnabled(1);
  a.LetMarginDragBasis(1);
  a.LetMarginDragPercentage(7.5);

  clsMVFileJSON file;
  ASSERT_EQ(a.WriteFileBlock(file), 1);
  clsMVResistance b;
  ASSERT_EQ(b.ReadFileBlock(file), 1);
  clsMVFileJSON again;
  ASSERT_EQ(b.WriteFileBlock(again), 1);
  EXPECT_EQ(file.SerializeValue(file.Parsed), again.SerializeValue(again.Parsed));
  EXPECT_EQ(b.HullDragEnabled(), 3);
  EXPECT_EQ(b.HullDragMethodCheckDetails(), 3);
  EXPECT_EQ(b.MarginDragPercentage(), 7.5);
  EXPECT_EQ(b.HullDragReferenceShip(), "/ships/ref.ship");
}

TEST(Resistance, IndexOutsideItsListReachesTheErrorHandlerOnWriting) {
  test::ScopedTestServices services;
  clsMVResistance r;
  r.LetHullDragMethod(36);
  clsMVFileJSON file;
  EXPECT_EQ(r.WriteFileBlock(file), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "Writing [Resistance] block");
  EXPECT_EQ(services.errors.errors[0].number, kErrSubscriptOutOfRange);
}

}  // namespace
}  // namespace varnel
