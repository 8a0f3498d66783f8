#include <gtest/gtest.h>

#include "core/VbError.h"
#include "model/clsMVITTC78Expansion.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

TEST(ITTC78Expansion, NewObjectLabelsAndChecks) {
  clsMVITTC78Expansion e;
  e.SetLinkedClasses(std::make_shared<clsMVUnits>());
  EXPECT_EQ(e.HullHydrodynamicTypeLabel(e.HullHydrodynamicType()), "Undefined");
  EXPECT_EQ(e.HullFrictionLineLabel(e.HullFrictionLine()), "ITTC-57");
  EXPECT_EQ(e.RudderLocationLabel(e.RudderLocation()), "Behind propeller");
  EXPECT_EQ(e.HullFrictionLineLabel(4), "Prandtl-Schlichting");
  EXPECT_THROW(e.RudderLocationLabel(2), VbError);
  EXPECT_THROW(e.HullHydrodynamicTypeLabel(-1), VbError);

  // Zero passes the three checks "not below 0"; the model length must be above 0.
  e.HullFormFactor();
  e.CorrelationAllowance();
  e.HullRoughnessMM();
  EXPECT_FALSE(e.ErrorsFound());
  EXPECT_EQ(e.ModelLengthWL(), 0);
  EXPECT_EQ(e.Errors(), "\tModel length on waterline\r\n");

  e.LetHullFormFactor(-0.1);
  e.LetCorrelationAllowance(-1e-4);
  e.LetHullRoughnessMM(-0.2);
  e.HullFormFactor();
  e.CorrelationAllowance();
  e.HullRoughnessMM();
  EXPECT_EQ(e.Errors(), "\tHull form factor\r\n\tCorrelation allowance\r\n\tHull roughness\r\n");

  EXPECT_EQ(e.HullRoughnessFieldName(), "    Roughness [mm]:");
  EXPECT_EQ(e.HullHydrodynamicTypeFieldName(), "  Scope:");
  EXPECT_EQ(e.CorrelationAllowanceFieldName(), "  Corr allowance:");
}

TEST(ITTC78Expansion, ModelLengthConvertsAndFollowsAUnitChange) {
  auto units = std::make_shared<clsMVUnits>();  // feet
  units->LetSigDigits(10);
  clsMVITTC78Expansion e;
  e.SetLinkedClasses(units);
  e.LetModelLengthWL(2.5, 1);
  EXPECT_NEAR(e.ModelLengthWL(), 2.5 / 0.3048, 1e-9);
  EXPECT_DOUBLE_EQ(e.ModelLengthWL(1), 2.5);
  e.LetHullRoughnessMM(0.15);
  e.LetHullFormFactor(1.2);

  const auto before = units->CopyClass();
  units->LetLengthIndex(1);
  e.ConvertAllData(*units, *before);
  EXPECT_DOUBLE_EQ(e.ModelLengthWL(), 2.5);
  EXPECT_EQ(e.HullRoughnessMM(), 0.15);
  EXPECT_EQ(e.HullFormFactor(), 1.2);

  clsMVITTC78Expansion unlinked;
  EXPECT_EQ(unlinked.ModelLengthWL(), 0);  // no conversion asked: no units needed
  EXPECT_THROW(unlinked.ModelLengthWL(1), VbError);
}

TEST(ITTC78Expansion, NewObjectWritesSevenKeysInOrder) {
  test::ScopedTestServices services;
  clsMVITTC78Expansion e;
  clsMVFileJSON file;
  ASSERT_EQ(e.WriteFileBlock(file), 1);
  const auto block = file.ParsedTable()->Item("ITTC78").AsTable();
  EXPECT_EQ(block->Keys(), (std::vector<std::string>{"HullFormFactor", "HullFrictionLine",
                                                     "CorrelationAllowance", "HullRoughnessMM",
                                                     "RudderLocation", "ModelLengthWL",
                                                     "HullHydrodynamicType"}));
  EXPECT_EQ(block->Item("HullFrictionLine").AsText(), "ITTC57");
  EXPECT_EQ(block->Item("RudderLocation").AsText(), "BehindPropeller");
  EXPECT_EQ(block->Item("HullHydrodynamicType").AsText(), "Undefined");
  EXPECT_EQ(block->Item("ModelLengthWL").AsReal(), 0);
}

TEST(ITTC78Expansion, BlockRoundTripsAndReadsWordsInAnyCase) {
  test::ScopedTestServices services;
  clsMVITTC78Expansion a;
  a.LetHullFormFactor(1.15);
  a.LetHullFrictionLine(5);
  a.LetCorrelationAllowance(0.0002);
  a.LetHullRoughnessMM(0.15);
  a.LetRudderLocation(1);
  a.LetModelLengthWL(6.25);
  a.LetHullHydrodynamicType(2);
  clsMVFileJSON file;
  ASSERT_EQ(a.WriteFileBlock(file), 1);
  EXPECT_EQ(file.ParsedTable()->Item("ITTC78").AsTable()->Item("RudderLocation").AsText(),
            "FreeStream");
  clsMVITTC78Expansion b;
  ASSERT_EQ(b.ReadFileBlock(file), 1);
  EXPECT_EQ(b.HullFormFactor(), 1.15);
  EXPECT_EQ(b.HullFrictionLine(), 5);
  EXPECT_EQ(b.CorrelationAllowance(), 0.0002);
  EXPECT_EQ(b.HullRoughnessMM(), 0.15);
  EXPECT_EQ(b.RudderLocation(), 1);
  EXPECT_EQ(b.ModelLengthWL(), 6.25);
  EXPECT_EQ(b.HullHydrodynamicType(), 2);

  auto block = file.ParsedTable()->Item("ITTC78").AsTable();
  block->LetItem(JsonValue::MakeText("iTtC78cT"), "HullHydrodynamicType");
  block->Remove("HullFrictionLine");
  clsMVITTC78Expansion c;
  c.LetHullFrictionLine(3);
  EXPECT_EQ(c.ReadFileBlock(file), 0);
  EXPECT_EQ(c.HullHydrodynamicType(), 1);
  EXPECT_EQ(c.HullFrictionLine(), 0);
  EXPECT_EQ(file.GetParserErrors(), "ITTC78 \"HullFrictionLine\" [Index]");
}

}  // namespace
}  // namespace varnel
