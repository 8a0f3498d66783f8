#include <gtest/gtest.h>

#include <functional>

#include "core/VbError.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {
namespace {

std::shared_ptr<clsMVSpeedPerformance> MakeTable(int16_t count) {
  auto units = std::make_shared<clsMVUnits>();
  auto water = std::make_shared<clsMVWaterProperties>();
  water->SetLinkedClasses(units);
  auto table = std::make_shared<clsMVSpeedPerformance>();
  table->SetLinkedClasses(units, water);
  table->LetCount(count);
  return table;
}

int32_t ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const VbError& e) {
    return e.Number();
  }
  return 0;
}

TEST(SpeedPerformance, GrowingKeepsRecordsAndAddsZeroedOnes) {
  auto table = MakeTable(3);
  table->LetSpeedIndex(1);
  table->LetDesignSpeedIndex(2);
  for (int16_t i = 0; i < 3; ++i) {
    table->LetSpeed(10.0 + i, i);
    table->LetTipSpeedCheck(2, i);
    table->LetParameterTest("kept", i);
  }
  table->LetCount(5);
  EXPECT_EQ(table->Speed(2), 12.0);
  EXPECT_EQ(table->TipSpeedCheck(2), 2);
  EXPECT_EQ(table->ParameterTest(0), "kept");
  EXPECT_EQ(table->Record(3), SpeedPerformanceRecord{});
  EXPECT_EQ(table->Record(4), SpeedPerformanceRecord{});
  EXPECT_EQ(table->SpeedIndex(), 1);
  EXPECT_EQ(table->DesignSpeedIndex(), 2);

  table->LetCount(2);
  EXPECT_EQ(table->Speed(1), 11.0);
  EXPECT_EQ(ErrorNumberOf([&] { table->Speed(3); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { table->LetDragTotal(1.0, 2); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(table->DesignSpeedIndex(), 1);  // the last speed of the shorter list
}

TEST(SpeedPerformance, EveryAccessFailsWithoutRecords) {
  for (const int16_t count : {int16_t{0}, int16_t{-2}}) {
    auto table = MakeTable(3);
    table->LetCount(count);
    EXPECT_EQ(table->count(), count);
    const std::function<void()> accesses[] = {
        [&] { table->Speed(0); },
        [&] { table->Speed(-1); },
        [&] { table->LetWakeFraction(0.2, 0); },
        [&] { table->TipSpeedCheck(); },
        [&] { table->ParameterTest(0); },
        [&] { table->SpeedFormatted(0); },
    };
    for (const auto& access : accesses) {
      EXPECT_EQ(ErrorNumberOf(access), kErrSubscriptOutOfRange) << count;
    }
    table->ZeroBareHullPropertiesArrays();  // nothing to zero
    table->ZeroEnginePropertiesArrays();
  }
}

TEST(SpeedPerformance, SpeedIndexMinusOneMeansTheCursor) {
  auto table = MakeTable(3);
  table->LetSpeedIndex(2);
  table->LetDragTotal(500.0);
  table->LetCoefPropulsorKT(0.25);
  EXPECT_EQ(table->DragTotal(2), 500.0);
  EXPECT_EQ(table->CoefPropulsorKT(2), 0.25);
  EXPECT_EQ(table->DragTotal(0), 0.0);

  table->LetSpeedIndex(7);
  EXPECT_EQ(ErrorNumberOf([&] { table->DragTotal(); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { table->LetDragTotal(1.0); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(table->DragTotal(2), 500.0);
  table->LetSpeedIndex(-1);
  EXPECT_EQ(ErrorNumberOf([&] { table->DragTotal(); }), kErrSubscriptOutOfRange);
}

TEST(SpeedPerformance, UnitIndexConvertsAndRoundsOnlyWhenGiven) {
  auto table = MakeTable(1);
  table->Units()->LetSigDigits(10);
  table->Units()->LetForceIndex(1);  // N

  table->LetDragBareHull(1000.0, 0, -1);
  EXPECT_EQ(table->DragBareHull(0, -1), 1000.0);

  table->LetDragBareHull(1.0 / 3.0, 0, -1);
  EXPECT_EQ(table->DragBareHull(0, -1), 1.0 / 3.0);
  EXPECT_EQ(table->DragBareHull(0, 1), 0.3333333333);  // own index: rounded

  const double poundsToNewtons = table->Units()->ConvertUnitForce(1.0, 1, 0);
  table->LetDragBareHull(100.0, 0, 0);  // given in lbf
  EXPECT_EQ(table->DragBareHull(0, -1), table->Units()->ConvertUnitForce(100.0, 1, 0));
  EXPECT_NEAR(table->DragBareHull(0, -1), 100.0 * poundsToNewtons, 1e-9);
  EXPECT_NEAR(table->DragBareHull(0, 0), 100.0, 1e-8);

  // Without linked units only the current unit works.
  clsMVSpeedPerformance bare;
  bare.LetCount(1);
  bare.LetTipSpeed(30.0, 0);
  EXPECT_EQ(bare.TipSpeed(0), 30.0);
  EXPECT_EQ(ErrorNumberOf([&] { bare.TipSpeed(0, 0); }), 91);
  EXPECT_EQ(ErrorNumberOf([&] { bare.LetTipSpeed(3.0, 0, 1); }), 91);
  EXPECT_EQ(bare.TipSpeed(0), 30.0);
  EXPECT_EQ(ErrorNumberOf([&] { table->DragBareHull(0, 9); }), kErrSubscriptOutOfRange);
}

TEST(SpeedPerformance, ValidatingReadsRecordTheirTextOnceWhileTheFlagIsSet) {
  struct Case {
    const char* text;
    std::function<void(clsMVSpeedPerformance&)> read;
  };
  const Case cases[] = {
      {"Speed", [](clsMVSpeedPerformance& t) { t.Speed(0); }},
      {"Speed", [](clsMVSpeedPerformance& t) { t.SpeedFormatted(0); }},
      {"Speed", [](clsMVSpeedPerformance& t) { t.Speed(0, 0); }},
      {"Froude number [VOL]", [](clsMVSpeedPerformance& t) { t.CoefFroudeVolume(0); }},
      {"Froude number [LWL]", [](clsMVSpeedPerformance& t) { t.CoefFroudeLengthFormatted(0); }},
      {"Froude number [BP]", [](clsMVSpeedPerformance& t) { t.CoefFroudeChineBeamFormatted(0); }},
      {"Froude number [LP]", [](clsMVSpeedPerformance& t) { t.CoefFroudeChineLength(0); }},
  };
  for (const Case& c : cases) {
    auto table = MakeTable(1);
    table->LetCoefFroudeVolume(-0.5, 0);  // not above 0 either
    c.read(*table);
    c.read(*table);
    const std::string line = std::string("\t") + c.text + "\r\n";
    EXPECT_EQ(table->Errors(), line) << c.text;
    c.read(*table);  // the flag is still set, the text is gone
    EXPECT_TRUE(table->ErrorsFound());
    EXPECT_FALSE(table->ErrorsFound());
    EXPECT_EQ(table->Errors(), line);
    EXPECT_EQ(table->Errors(), "");
  }

  auto table = MakeTable(1);
  table->LetSpeed(12.0, 0);
  table->LetDragTotal(0.0, 0);
  table->Speed(0);
  table->DragTotalFormatted(0);
  EXPECT_FALSE(table->ErrorsFound());

  table->Speed(0, 0);
  table->LetSpeed(0.0, 0);
  table->Speed(0);
  EXPECT_TRUE(table->ErrorsFound());
  table->Speed(0);  // flag cleared: added again
  EXPECT_EQ(table->Errors(), "\tSpeed\r\n\tSpeed\r\n");

  table->LetErrors("Froude number [LWL]");
  table->LetErrors("Froude number");
  EXPECT_EQ(table->Errors(), "\tFroude number [LWL]\r\n");
}

TEST(SpeedPerformance, ClearErrorStackAlsoClearsTheWaterProperties) {
  auto table = MakeTable(1);
  table->WaterProperties()->Density();  // 0: recorded on the water's stack
  table->LetErrors("Speed");
  table->ClearErrorStack();
  EXPECT_FALSE(table->ErrorsFound());
  EXPECT_EQ(table->Errors(), "");
  EXPECT_FALSE(table->WaterProperties()->ErrorsFound());
  EXPECT_EQ(table->WaterProperties()->Errors(), "");
}

TEST(SpeedPerformance, CopyIsIndependentWithUnitsOfItsOwn) {
  auto table = MakeTable(3);
  table->Units()->LetSigDigits(10);
  table->LetSpeedIndex(1);
  table->LetDesignSpeedIndex(2);
  SpeedPerformanceRecord record;
  record.Speed = 14.5;
  record.DragTotal = 12345.678;
  record.TipSpeedCheck = 3;
  record.PlaningDynamicStability = -4;
  record.ParameterTest = "note";
  record.SigmaN = 0.75;
  table->LetRecord(record, 2);
  table->LetErrors("Speed");

  auto copy = table->CopyClass();
  EXPECT_EQ(copy->count(), 3);
  EXPECT_EQ(copy->SpeedIndex(), 1);
  EXPECT_EQ(copy->DesignSpeedIndex(), 2);
  EXPECT_EQ(copy->Record(2), record);
  EXPECT_FALSE(copy->ErrorsFound());
  EXPECT_NE(copy->Units(), table->Units());
  EXPECT_NE(copy->WaterProperties(), table->WaterProperties());

  copy->Units()->LetSpeedIndex(2);
  copy->LetDragTotal(1.0, 2);
  EXPECT_EQ(table->Units()->SpeedIndex(), 0);
  EXPECT_EQ(table->DragTotal(2), 12345.678);

  clsMVSpeedPerformance unlinked;
  EXPECT_EQ(ErrorNumberOf([&] { unlinked.CopyClass(); }), 91);
}

TEST(SpeedPerformance, ZeroingTouchesOnlyItsGroup) {
  auto table = MakeTable(4);
  SpeedPerformanceRecord full;
  for (const ResultItem* item : clsMVSpeedPerformance::NumberItems()) full.*item->field = 2.5;
  for (int16_t i = 0; i < 4; ++i) table->LetRecord(full, i);

  table->ZeroEnginePropertiesArrays();
  for (int16_t i = 0; i < 4; ++i) {
    EXPECT_EQ(table->FuelRatePerEngine(i), 0.0);
    EXPECT_EQ(table->PercentEngineLoadFactor(i), 0.0);
    EXPECT_EQ(table->TransportFactor(i), 2.5);
  }

  table->ZeroBareHullPropertiesArrays();
  for (int16_t i = 0; i < 4; ++i) {
    EXPECT_EQ(table->CoefDragBareHull(i), 0.0);
    EXPECT_EQ(table->DragBareHull(i), 0.0);
    EXPECT_EQ(table->DynamicZGravityBelowWL(i), 0.0);
    EXPECT_EQ(table->RelRotEfficiencyAlignmentMultiplier(i), 0.0);
    EXPECT_EQ(table->CoefDragBareHullFriction(i), 2.5);
    EXPECT_EQ(table->CoefDragBareHullCorrAllowance(i), 2.5);
    EXPECT_EQ(table->CoefFroudeLength(i), 2.5);
    EXPECT_EQ(table->CoefReynoldsLength(i), 2.5);
    EXPECT_EQ(table->DragTotal(i), 2.5);
  }
}

TEST(SpeedPerformance, DesignSpeedIndexWithinTheList) {
  struct Case {
    int16_t index, count, expected;
  };
  for (const Case& c : {Case{0, 0, -1}, Case{3, 0, -1}, Case{-1, 0, -1}, Case{5, 3, 2}, Case{3, 3, 2},
                        Case{2, 3, 2}, Case{-1, 3, 0}, Case{-7, 3, 0}, Case{0, 1, 0}}) {
    EXPECT_EQ(clsMVSpeedPerformance::DesignSpeedIndexWithin(c.index, c.count), c.expected)
        << c.index << " in " << c.count;
  }
  // The table keeps the rule whatever it is given: a new table has no
  // design speed; a list of speeds always has one.
  clsMVSpeedPerformance table;
  EXPECT_EQ(table.DesignSpeedIndex(), -1);
  EXPECT_FALSE(table.HasDesignSpeed());
  table.LetDesignSpeedIndex(1);
  EXPECT_EQ(table.DesignSpeedIndex(), -1);
  table.LetCount(2);
  EXPECT_EQ(table.DesignSpeedIndex(), 0);
  EXPECT_TRUE(table.HasDesignSpeed());
  for (const Case& c : {Case{1, 2, 1}, Case{-1, 2, 0}, Case{2, 2, 1}, Case{-7, 2, 0}}) {
    table.LetDesignSpeedIndex(c.index);
    EXPECT_EQ(table.DesignSpeedIndex(), c.expected) << c.index;
    EXPECT_TRUE(table.HasDesignSpeed());
  }
  table.LetCount(0);
  EXPECT_EQ(table.DesignSpeedIndex(), -1);
  EXPECT_FALSE(table.HasDesignSpeed());
  table.LetCount(3);
  EXPECT_EQ(table.DesignSpeedIndex(), 0);
}

}  // namespace
}  // namespace varnel
