#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/clsMVAppendage.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using A = clsMVAppendage;

// One stored item, named after its file key, with a value member pair.
struct Field {
  const char* key;
  enum Kind { kNumber, kCount, kEnum } kind;
  void (*let)(A&, double);
  double (*get)(const A&);
};

// clang-format off
#define NUMBER(X) \
  {#X, Field::kNumber, [](A& a, double v) { a.Let##X(v); }, [](const A& a) { return a.X(); }}
#define COUNT(X) \
  {#X, Field::kCount, [](A& a, double v) { a.Let##X(static_cast<int16_t>(v)); }, \
   [](const A& a) { return static_cast<double>(a.X()); }}
#define ENUM(X) \
  {#X, Field::kEnum, [](A& a, double v) { a.Let##X(static_cast<int32_t>(v)); }, \
   [](const A& a) { return static_cast<double>(a.X()); }}
// clang-format on

// The block's keys in the order a new block is written.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields{
      ENUM(AppendageDefinition),
      NUMBER(XAppendageFwdTr),
      NUMBER(ZAppendageBelowWL),
      NUMBER(PercentageHullDrag),
      NUMBER(ShaftLength),
      NUMBER(ShaftDiameter),
      NUMBER(ShaftWettedSurface),
      NUMBER(ShaftStrutBossingLength),
      NUMBER(ShaftStrutBossingDiameter),
      NUMBER(ShaftStrutBossingWettedSurface),
      NUMBER(ShaftHullBossingLength),
      NUMBER(ShaftHullBossingDiameter),
      NUMBER(ShaftHullBossingWettedSurface),
      COUNT(StrutCount),
      NUMBER(StrutRootChord),
      NUMBER(StrutTipChord),
      NUMBER(StrutSpan),
      NUMBER(StrutTCRatio),
      NUMBER(StrutProjectedArea),
      NUMBER(StrutWettedSurface),
      NUMBER(StrutPalmDepth),
      NUMBER(StrutPalmWidth),
      COUNT(RudderCount),
      ENUM(RudderType),
      NUMBER(RudderRootChord),
      NUMBER(RudderTipChord),
      NUMBER(RudderSpan),
      NUMBER(RudderTCRatio),
      NUMBER(RudderPlateThickness),
      NUMBER(RudderLESweepAngleDeg),
      NUMBER(RudderProjectedArea),
      NUMBER(RudderWettedSurface),
      COUNT(SkegKeelCount),
      ENUM(SkegKeelType),
      NUMBER(SkegMeanLength),
      NUMBER(SkegMeanWidth),
      NUMBER(SkegHeightAft),
      NUMBER(SkegHeightMid),
      NUMBER(SkegHeightFwd),
      NUMBER(KeelRootChord),
      NUMBER(KeelTipChord),
      NUMBER(KeelSpan),
      NUMBER(KeelTCRatio),
      NUMBER(KeelLESweepAngleDeg),
      NUMBER(KeelBulbLength),
      NUMBER(KeelBulbDiameter),
      NUMBER(SkegKeelProjectedArea),
      NUMBER(SkegKeelWettedSurface),
      COUNT(StabilizerCount),
      NUMBER(StabilizerRootChord),
      NUMBER(StabilizerTipChord),
      NUMBER(StabilizerSpan),
      NUMBER(StabilizerTCRatio),
      NUMBER(StabilizerLESweepAngleDeg),
      NUMBER(StabilizerProjectedArea),
      NUMBER(StabilizerWettedSurface),
      NUMBER(StabilizerDynamicMultiplier),
      COUNT(BilgeKeelCount),
      NUMBER(BilgeKeelMeanLength),
      NUMBER(BilgeKeelMeanBaseWidth),
      NUMBER(BilgeKeelMeanProjection),
      NUMBER(BilgeKeelWettedSurface),
      COUNT(TunnelThrusterCount),
      NUMBER(TunnelThrusterDiameter),
      COUNT(SonarDomeCount),
      NUMBER(SonarDomeWettedSurface),
      COUNT(MiscAppendageCount),
      NUMBER(MiscAppendageDragArea),
      NUMBER(MiscAppendageDragCoef),
  };
  return fields;
}

// The names of the lengths and areas, which a change of units converts.
const std::vector<std::string> kLengths{"XAppendageFwdTr",
                                        "ZAppendageBelowWL",
                                        "ShaftLength",
                                        "ShaftDiameter",
                                        "ShaftStrutBossingLength",
                                        "ShaftStrutBossingDiameter",
                                        "ShaftHullBossingLength",
                                        "ShaftHullBossingDiameter",
                                        "StrutRootChord",
                                        "StrutTipChord",
                                        "StrutSpan",
                                        "StrutPalmDepth",
                                        "StrutPalmWidth",
                                        "RudderRootChord",
                                        "RudderTipChord",
                                        "RudderSpan",
                                        "RudderPlateThickness",
                                        "SkegMeanLength",
                                        "SkegMeanWidth",
                                        "SkegHeightAft",
                                        "SkegHeightMid",
                                        "SkegHeightFwd",
                                        "KeelRootChord",
                                        "KeelTipChord",
                                        "KeelSpan",
                                        "KeelBulbLength",
                                        "KeelBulbDiameter",
                                        "StabilizerRootChord",
                                        "StabilizerTipChord",
                                        "StabilizerSpan",
                                        "BilgeKeelMeanLength",
                                        "BilgeKeelMeanBaseWidth",
                                        "BilgeKeelMeanProjection",
                                        "TunnelThrusterDiameter"};
const std::vector<std::string> kAreas{"ShaftWettedSurface",
                                      "ShaftStrutBossingWettedSurface",
                                      "ShaftHullBossingWettedSurface",
                                      "StrutProjectedArea",
                                      "StrutWettedSurface",
                                      "RudderProjectedArea",
                                      "RudderWettedSurface",
                                      "SkegKeelProjectedArea",
                                      "SkegKeelWettedSurface",
                                      "StabilizerProjectedArea",
                                      "StabilizerWettedSurface",
                                      "BilgeKeelWettedSurface",
                                      "MiscAppendageDragArea",
                                      "SonarDomeWettedSurface"};

bool Contains(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// A distinct value for every item: numbers with more digits than a rounding
// to six would keep, counts and enumerations away from their defaults.
double ValueFor(size_t i, Field::Kind kind, const std::string& key) {
  if (kind == Field::kCount) return static_cast<double>(i % 7 + 2);
  if (kind == Field::kEnum) {
    if (key == "AppendageDefinition") return A::kSimple;
    if (key == "RudderType") return A::kAftOfStern;
    return A::kKeel;
  }
  // The thickness-chord ratios stay inside the range their entry accepts.
  if (key.find("TCRatio") != std::string::npos) return 0.1 + 0.001 * static_cast<double>(i);
  return static_cast<double>(i) + 0.123456789;
}

struct Linked {
  Linked() { appendage.SetLinkedClasses(units, nullptr, nullptr); }
  std::shared_ptr<clsMVUnits> units = std::make_shared<clsMVUnits>();
  A appendage;
};

double ValueOf(const std::string& key) {
  for (size_t i = 0; i < Fields().size(); ++i) {
    if (Fields()[i].key == key) return ValueFor(i, Fields()[i].kind, key);
  }
  return -1;
}

void FillEveryItem(A& a) {
  for (size_t i = 0; i < Fields().size(); ++i) {
    const Field& f = Fields()[i];
    f.let(a, ValueFor(i, f.kind, f.key));
  }
}

std::vector<std::string> KeysOf(const clsMVHashTable& table) { return table.Keys(); }

TEST(AppendageBlock, EveryValueIsWrittenUnderItsKeyAndReadsBackEqual) {
  test::ScopedTestServices services;
  Linked source;
  FillEveryItem(source.appendage);

  clsMVFileJSON writer;
  ASSERT_EQ(source.appendage.WriteFileBlock(writer), 1);
  const JsonTablePtr block = writer.ParsedTable()->Item("Appendage").AsTable();
  std::vector<std::string> expectedKeys;
  for (const Field& f : Fields()) expectedKeys.push_back(f.key);
  EXPECT_EQ(KeysOf(*block), expectedKeys);
  EXPECT_EQ(block->Item("AppendageDefinition").AsText(), "Simple");
  EXPECT_EQ(block->Item("RudderType").AsText(), "AftOfStern");
  EXPECT_EQ(block->Item("SkegKeelType").AsText(), "Keel");
  for (size_t i = 0; i < Fields().size(); ++i) {
    const Field& f = Fields()[i];
    if (f.kind == Field::kNumber) {
      EXPECT_EQ(block->Item(f.key).AsReal(), ValueFor(i, f.kind, f.key)) << f.key;
    } else if (f.kind == Field::kCount) {
      EXPECT_EQ(block->Item(f.key).AsWhole16(), ValueFor(i, f.kind, f.key)) << f.key;
    }
  }

  // Read from the same document: every value exactly.
  Linked back;
  back.appendage.LetShaftLength(99);
  EXPECT_EQ(back.appendage.ReadFileBlock(writer), 1);
  for (size_t i = 0; i < Fields().size(); ++i) {
    const Field& f = Fields()[i];
    EXPECT_EQ(f.get(back.appendage), ValueFor(i, f.kind, f.key)) << f.key;
  }

  // Through the file's text, which holds 15 significant digits.
  clsMVFileJSON reader;
  reader.ParseDocument(writer.SerializeValue(writer.Parsed));
  ASSERT_EQ(reader.GetParserErrors(), "");
  Linked fromText;
  EXPECT_EQ(fromText.appendage.ReadFileBlock(reader), 1);
  for (size_t i = 0; i < Fields().size(); ++i) {
    const Field& f = Fields()[i];
    EXPECT_DOUBLE_EQ(f.get(fromText.appendage), ValueFor(i, f.kind, f.key)) << f.key;
  }
  EXPECT_NE(back.appendage.KeelBulbDiameter(), back.appendage.KeelBulbLength());
  EXPECT_EQ(reader.GetParserErrors(), "");
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(AppendageBlock, MissingBlockIsAddedEmptyAndReadsDefaultsWithOneLine) {
  Linked linked;
  FillEveryItem(linked.appendage);
  clsMVFileJSON file;
  EXPECT_EQ(linked.appendage.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Appendage\" [Group]");
  const JsonValue added = file.ParsedTable()->Item("Appendage");
  ASSERT_TRUE(added.IsTable());
  EXPECT_EQ(added.AsTable()->count(), 0);
  for (const Field& f : Fields()) {
    const double expected = std::string(f.key) == "AppendageDefinition" ? A::kComponent : 0;
    EXPECT_EQ(f.get(linked.appendage), expected) << f.key;
  }

  // The next block reports its missing keys again.
  clsMVHashTable other;
  file.GetFloatFromBlockTag(other, "Key", true);
  EXPECT_NE(file.GetParserErrors().find("\"Key\" [Float]"), std::string::npos);
}

TEST(AppendageBlock, MissingKeysAndUnknownWords) {
  const struct {
    const char* removed;  // key taken out of a full block
    const char* line;     // the one line it gives
  } missing[] = {{"StrutSpan", "Appendage \"StrutSpan\" [Float]"},
                 {"SkegKeelCount", "Appendage \"SkegKeelCount\" [Integer]"},
                 {"RudderType", "Appendage \"RudderType\" [Index]"},
                 {"AppendageDefinition", "Appendage \"AppendageDefinition\" [Index]"}};
  for (const auto& c : missing) {
    test::ScopedTestServices services;
    Linked source;
    FillEveryItem(source.appendage);
    clsMVFileJSON file;
    source.appendage.WriteFileBlock(file);
    file.ParsedTable()->Item("Appendage").AsTable()->Remove(c.removed);
    Linked back;
    EXPECT_EQ(back.appendage.ReadFileBlock(file), 0) << c.removed;
    EXPECT_EQ(file.GetParserErrors(), c.line);
    EXPECT_EQ(back.appendage.StrutSpan(),
              std::string(c.removed) == "StrutSpan" ? 0 : ValueOf("StrutSpan"));
    if (std::string(c.removed) == "RudderType") {
      EXPECT_EQ(back.appendage.RudderType(), 0);
    }
    if (std::string(c.removed) == "AppendageDefinition") {
      EXPECT_EQ(back.appendage.AppendageDefinition(), A::kComponent);
    }
  }

  test::ScopedTestServices services;
  clsMVFileJSON file;
  file.ParseDocument(
      R"({"Appendage": {"RudderType": "aftofstern", "SkegKeelType": "Twin", "StrutTCRatio": 0.5}})");
  Linked back;
  back.appendage.ReadFileBlock(file);
  EXPECT_EQ(back.appendage.RudderType(), A::kAftOfStern);
  EXPECT_EQ(back.appendage.SkegKeelType(), 0);
  EXPECT_EQ(back.appendage.StrutTCRatio(), 0.5);
  EXPECT_EQ(file.GetParserErrors().find("RudderType"), std::string::npos);
  EXPECT_EQ(file.GetParserErrors().find("SkegKeelType"), std::string::npos);
  EXPECT_TRUE(services.messages.warnings.empty());  // no entry warning on reading
}

TEST(AppendageBlock, WritingIntoAnExistingBlockKeepsItsKeysInPlace) {
  clsMVFileJSON file;
  file.ParseDocument(R"({"Appendage": {"Comment": "kept", "ShaftLength": 1, "Other": 2}})");
  Linked linked;
  linked.appendage.LetShaftLength(4.5);
  ASSERT_EQ(linked.appendage.WriteFileBlock(file), 1);
  const JsonTablePtr block = file.ParsedTable()->Item("Appendage").AsTable();
  const std::vector<std::string> keys = block->Keys();
  ASSERT_EQ(keys.size(), Fields().size() + 2);
  EXPECT_EQ(keys[0], "Comment");
  EXPECT_EQ(keys[1], "ShaftLength");
  EXPECT_EQ(keys[2], "Other");
  EXPECT_EQ(keys[3], "AppendageDefinition");
  EXPECT_EQ(keys[4], "XAppendageFwdTr");
  EXPECT_EQ(keys.back(), "MiscAppendageDragCoef");
  EXPECT_EQ(block->Item("Comment").AsText(), "kept");
  EXPECT_EQ(block->Item("ShaftLength").AsReal(), 4.5);
}

TEST(AppendageBlock, AFailingKeyIsReportedAndTheHandlerDecidesAboutTheRest) {
  for (const int16_t answer : {int16_t{5}, int16_t{0}}) {
    test::ScopedTestServices services;
    services.errors.fallback = answer;
    Linked linked;
    linked.appendage.LetRudderType(7);  // no file word for it
    linked.appendage.LetMiscAppendageDragCoef(0.8);
    clsMVFileJSON file;
    const int32_t result = linked.appendage.WriteFileBlock(file);
    ASSERT_EQ(services.errors.errors.size(), 1u);
    EXPECT_EQ(services.errors.errors[0].location, "Writing [Appendage] block");
    EXPECT_EQ(services.errors.errors[0].number, kErrSubscriptOutOfRange);
    const JsonTablePtr block = file.ParsedTable()->Item("Appendage").AsTable();
    EXPECT_FALSE(block->Exists("RudderType"));
    if (answer == 5) {  // go on: every other key is still saved
      EXPECT_EQ(result, 1);
      EXPECT_EQ(block->Item("MiscAppendageDragCoef").AsReal(), 0.8);
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_FALSE(block->Exists("MiscAppendageDragCoef"));
    }
  }

  test::ScopedTestServices services;
  services.errors.fallback = 5;
  clsMVFileJSON file;
  // A list where a count belongs, and a count beyond 16 bits, are reading
  // error lines of their key, not run-time errors.
  file.ParseDocument(R"({"Appendage": {"StrutCount": [1], "RudderCount": 2}})");
  Linked linked;
  EXPECT_EQ(linked.appendage.ReadFileBlock(file), 0);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_NE(file.GetParserErrors().find("\"StrutCount\" [Integer: wrong type: list]"), std::string::npos);
  EXPECT_EQ(linked.appendage.RudderCount(), 2);

  file.ParseDocument(R"({"Appendage": {"StrutCount": 40000, "RudderCount": 3}})");
  EXPECT_EQ(linked.appendage.ReadFileBlock(file), 0);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_NE(file.GetParserErrors().find("\"StrutCount\" [Integer: Overflow]"), std::string::npos);
  EXPECT_EQ(linked.appendage.RudderCount(), 3);
}

TEST(AppendageBlock, UnitChangeConvertsLengthsAndAreasOnly) {
  Linked linked;
  A& a = linked.appendage;
  FillEveryItem(a);
  linked.units->LetSigDigits(4);
  a.LetRudderPlateThickness(0.05);
  const auto before = linked.units->CopyClass();
  linked.units->LetLengthIndex(1);
  linked.units->LetAreaIndex(1);
  a.ConvertAllData(*linked.units, *before);

  EXPECT_DOUBLE_EQ(a.RudderPlateThickness(), 0.01524);  // 0.05 x 0.3048, four digits
  for (size_t i = 0; i < Fields().size(); ++i) {
    const Field& f = Fields()[i];
    if (f.key == std::string("RudderPlateThickness")) continue;
    const double stored = ValueFor(i, f.kind, f.key);
    double expected = stored;
    if (Contains(kLengths, f.key)) expected = linked.units->ConvertUnitLength(stored, -1, 0);
    if (Contains(kAreas, f.key)) expected = linked.units->ConvertUnitArea(stored, -1, 0);
    EXPECT_EQ(f.get(a), expected) << f.key;
    if (Contains(kLengths, f.key) || Contains(kAreas, f.key)) {
      EXPECT_NE(expected, stored) << f.key;
    }
  }
}

TEST(AppendageBlock, UnitChangeThereAndBackWithoutRoundingKeepsTheValues) {
  Linked linked;
  A& a = linked.appendage;
  FillEveryItem(a);
  auto feet = linked.units->CopyClass();
  linked.units->LetLengthIndex(1);
  linked.units->LetAreaIndex(1);
  a.ConvertAllData(*linked.units, *feet);
  auto metres = linked.units->CopyClass();
  linked.units->LetLengthIndex(0);
  linked.units->LetAreaIndex(0);
  a.ConvertAllData(*linked.units, *metres);
  for (size_t i = 0; i < Fields().size(); ++i) {
    const Field& f = Fields()[i];
    EXPECT_NEAR(f.get(a), ValueFor(i, f.kind, f.key), 1e-12) << f.key;
  }
}

}  // namespace
}  // namespace varnel
