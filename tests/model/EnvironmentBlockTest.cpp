#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/clsMVEnvironment.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using E = clsMVEnvironment;

// One stored item, named after its file key; `quantity` is the unit
// quantity that converts it, if any.
struct Field {
  const char* key;
  bool isEnum;
  const char* quantity;
  void (*let)(E&, double);
  double (*get)(const E&);
};

// clang-format off
#define NUMBER(X, Q) \
  {#X, false, Q, [](E& e, double v) { e.Let##X(v); }, [](const E& e) { return e.X(); }}
#define ENUM(X) \
  {#X, true, "", [](E& e, double v) { e.Let##X(static_cast<int32_t>(v)); }, \
   [](const E& e) { return static_cast<double>(e.X()); }}
// clang-format on

// The block's keys in the order a new block is written.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields{
      NUMBER(WindSpeed, "Speed"),
      NUMBER(WindAngleOffBowDeg, ""),
      ENUM(WindGradientCorr),
      NUMBER(WindHullProfileArea, "Area"),
      NUMBER(WindHullTransverseArea, "Area"),
      NUMBER(WindHullZAreaAboveWL, "Length"),
      NUMBER(WindSuperstructureProfileArea, "Area"),
      NUMBER(WindSuperstructureTransverseArea, "Area"),
      NUMBER(WindSuperstructureZAreaAboveWL, "Length"),
      ENUM(WindSuperstructureShape),
      NUMBER(SeasSignificantWaveHeight, "Length"),
      NUMBER(SeasModalWavePeriodSec, ""),
      NUMBER(ShallowWaterDepth, "Length"),
      ENUM(ShallowWaterType),
      NUMBER(ShallowWaterChannelWidth, "Length"),
      NUMBER(ShallowWaterChannelSideSlopeAngleDeg, ""),
      NUMBER(ShallowWaterChannelHullGirth, "Length"),
  };
  return fields;
}

// Distinct values, away from the defaults; numbers with more digits than a
// rounding to six would keep.
double ValueFor(size_t i, const Field& f) {
  if (!f.isEnum) return static_cast<double>(i) + 0.123456789;
  const std::string key = f.key;
  if (key == "WindGradientCorr") return 1;
  if (key == "WindSuperstructureShape") return E::kFerryLiner;
  return E::kRestrictedChannel;
}

struct Linked {
  Linked() { environment.SetLinkedClasses(units, water); }
  std::shared_ptr<clsMVUnits> units = std::make_shared<clsMVUnits>();
  std::shared_ptr<clsMVWaterProperties> water = std::make_shared<clsMVWaterProperties>();
  E environment;
};

void FillEveryItem(E& e) {
  for (size_t i = 0; i < Fields().size(); ++i) Fields()[i].let(e, ValueFor(i, Fields()[i]));
}

TEST(EnvironmentBlock, EveryValueIsWrittenUnderItsKeyAndReadsBackEqual) {
  test::ScopedTestServices services;
  Linked source;
  FillEveryItem(source.environment);
  clsMVFileJSON writer;
  ASSERT_EQ(source.environment.WriteFileBlock(writer), 1);

  const JsonTablePtr block = writer.ParsedTable()->Item("Environment").AsTable();
  std::vector<std::string> expectedKeys;
  for (const Field& f : Fields()) expectedKeys.push_back(f.key);
  EXPECT_EQ(block->Keys(), expectedKeys);
  EXPECT_EQ(block->Item("WindGradientCorr").AsText(), "On");
  EXPECT_EQ(block->Item("WindSuperstructureShape").AsText(), "FerryLiner");
  EXPECT_EQ(block->Item("ShallowWaterType").AsText(), "RestrictedChannel");
  for (size_t i = 0; i < Fields().size(); ++i) {
    if (!Fields()[i].isEnum) {
      EXPECT_EQ(block->Item(Fields()[i].key).AsReal(), ValueFor(i, Fields()[i])) << Fields()[i].key;
    }
  }

  Linked back;
  EXPECT_EQ(back.environment.ReadFileBlock(writer), 1);
  clsMVFileJSON reader;
  reader.ParseDocument(writer.SerializeValue(writer.Parsed));
  Linked fromText;
  EXPECT_EQ(fromText.environment.ReadFileBlock(reader), 1);
  for (size_t i = 0; i < Fields().size(); ++i) {
    const Field& f = Fields()[i];
    EXPECT_EQ(f.get(back.environment), ValueFor(i, f)) << f.key;
    EXPECT_DOUBLE_EQ(f.get(fromText.environment), ValueFor(i, f)) << f.key;
  }
  EXPECT_TRUE(services.messages.warnings.empty());
}

TEST(EnvironmentBlock, MissingBlockIsAddedEmptyAndReadsDefaultsWithOneLine) {
  Linked linked;
  FillEveryItem(linked.environment);
  clsMVFileJSON file;
  EXPECT_EQ(linked.environment.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Environment\" [Group]");
  ASSERT_TRUE(file.ParsedTable()->Item("Environment").IsTable());
  EXPECT_EQ(file.ParsedTable()->Item("Environment").AsTable()->count(), 0);
  for (const Field& f : Fields()) {
    const double expected = std::string(f.key) == "WindSuperstructureShape" ? E::kCargoShip : 0;
    EXPECT_EQ(f.get(linked.environment), expected) << f.key;
  }
}

TEST(EnvironmentBlock, MissingKeysWordsAndNegativeValues) {
  const struct {
    const char* document;
    const char* line;  // the file object's error text afterwards
    int32_t shape;
  } cases[] = {
      {R"({"Environment": {}})", "Environment \"WindSuperstructureShape\" [Index]", E::kCargoShip},
      {R"({"Environment": {"WindSuperstructureShape": "cargoship"}})", "", E::kCargoShip},
      {R"({"Environment": {"WindSuperstructureShape": "Yacht"}})", "", 0},
  };
  for (const auto& c : cases) {
    clsMVFileJSON file;
    file.ParseDocument(c.document);
    Linked linked;
    linked.environment.ReadFileBlock(file);
    EXPECT_EQ(linked.environment.WindSuperstructureShape(), c.shape) << c.document;
    const std::string errors = file.GetParserErrors();
    if (*c.line) {
      EXPECT_NE(errors.find(c.line), std::string::npos) << errors;
    } else {
      EXPECT_EQ(errors.find("WindSuperstructureShape"), std::string::npos) << errors;
    }
  }

  Linked source;
  source.environment.LetShallowWaterDepth(-3);
  clsMVFileJSON file;
  source.environment.WriteFileBlock(file);
  file.ParsedTable()->Item("Environment").AsTable()->Remove("SeasModalWavePeriodSec");
  Linked back;
  back.environment.LetSeasModalWavePeriodSec(8);
  EXPECT_EQ(back.environment.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Environment \"SeasModalWavePeriodSec\" [Float]");
  EXPECT_EQ(back.environment.SeasModalWavePeriodSec(), 0);
  EXPECT_FALSE(back.environment.ErrorsFound());  // nothing recorded on reading
  EXPECT_EQ(back.environment.ShallowWaterDepth(), -3);
  EXPECT_EQ(back.environment.Errors(), "\tWater depth\r\n");
}

TEST(EnvironmentBlock, WritingIntoAnExistingBlockKeepsItsKeysInPlace) {
  clsMVFileJSON file;
  file.ParseDocument(R"({"Environment": {"Note": "kept", "ShallowWaterDepth": 1}})");
  Linked linked;
  linked.environment.LetShallowWaterDepth(7);
  ASSERT_EQ(linked.environment.WriteFileBlock(file), 1);
  const std::vector<std::string> keys = file.ParsedTable()->Item("Environment").AsTable()->Keys();
  ASSERT_EQ(keys.size(), Fields().size() + 1);
  EXPECT_EQ(keys[0], "Note");
  EXPECT_EQ(keys[1], "ShallowWaterDepth");
  EXPECT_EQ(keys[2], "WindSpeed");
  EXPECT_EQ(keys.back(), "ShallowWaterChannelHullGirth");
}

// Each change of one quantity converts exactly the items of that quantity.
TEST(EnvironmentBlock, UnitChangeConvertsOnlyTheItemsOfTheChangedQuantity) {
  const struct {
    const char* quantity;
    void (*change)(clsMVUnits&);
    double factor;
  } changes[] = {
      {"Speed", [](clsMVUnits& u) { u.LetSpeedIndex(3); }, 1.6878098571},
      {"Length", [](clsMVUnits& u) { u.LetLengthIndex(1); }, 0.3048},
      {"Area", [](clsMVUnits& u) { u.LetAreaIndex(1); }, 0.3048 * 0.3048},
  };
  for (const auto& c : changes) {
    Linked linked;
    FillEveryItem(linked.environment);
    const auto before = linked.units->CopyClass();
    c.change(*linked.units);
    linked.environment.ConvertAllData(*linked.units, *before);
    for (size_t i = 0; i < Fields().size(); ++i) {
      const Field& f = Fields()[i];
      const double stored = ValueFor(i, f);
      const double expected = f.quantity == std::string(c.quantity) ? stored * c.factor : stored;
      EXPECT_DOUBLE_EQ(f.get(linked.environment), expected) << c.quantity << " " << f.key;
    }
  }
}

TEST(EnvironmentBlock, CopyHasTheValuesTheLinksAndAnEmptyErrorStack) {
  Linked linked;
  FillEveryItem(linked.environment);
  linked.environment.LetWindSpeed(-2);
  linked.environment.WindSpeed();
  const auto copy = linked.environment.CopyClass();
  EXPECT_FALSE(copy->ErrorsFound());
  EXPECT_EQ(copy->Errors(), "");
  EXPECT_EQ(copy->MyUnits(), linked.units);
  EXPECT_EQ(copy->MyWaterProperties(), linked.water);
  for (size_t i = 0; i < Fields().size(); ++i) {
    const Field& f = Fields()[i];
    const double expected = f.key == std::string("WindSpeed") ? -2 : ValueFor(i, f);
    EXPECT_EQ(f.get(*copy), expected) << f.key;
  }
  copy->LetShallowWaterDepth(1000);
  EXPECT_NE(linked.environment.ShallowWaterDepth(), 1000);
  EXPECT_EQ(linked.environment.Errors(), "\tWind speed\r\n");  // the source keeps its stack
}

}  // namespace
}  // namespace varnel
