#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/VbError.h"
#include "model/ResultColumns.h"
#include "support/ErrorNumber.h"

namespace varnel {
namespace {

using S = clsMVSpeedPerformance;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ResultColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    units->LetSigDigits(10);
    units->LetSpeedIndex(2);  // m/s
    units->LetForceIndex(3);  // kN
    units->LetPowerIndex(1);  // kW
    units->LetLengthIndex(1);
    units->LetPropLengthIndex(3);
    units->LetTorqueIndex(1);
    table.SetLinkedClasses(units, std::make_shared<clsMVWaterProperties>());
    table.LetCount(2);
  }
  std::shared_ptr<clsMVUnits> units = std::make_shared<clsMVUnits>();
  clsMVSpeedPerformance table;
};

// Every number of the record, in and out through the columns, holds and
// gives to the last bit what the table's members with a unit index hold and
// give: the base unit, other units, the current one; rounded to the units'
// digits and without them.
TEST_F(ResultColumnsTest, StoreAndReadAsTheTablesMembersDo) {
  const double values[] = {0, 1, -2.5, 123456.789012345, 3.3e-7, 9.87654321e11};
  for (const int16_t digits : {int16_t{10}, int16_t{-1}}) {
    units->LetSigDigits(digits);
    ResultColumns columns(table);
    for (const ResultItem* item : S::NumberItems()) {
      for (const int32_t unit : {0, 1, -1, 0}) {  // every quantity has units 0 and 1
        for (const double value : values) {
          const double stored = columns.ToStored(*item, value, unit);
          const double expected =
              unit == -1 || item->dim == Dim::None ? value : ConvertDim(*units, item->dim, value, -1, unit);
          ASSERT_TRUE(SameBits(stored, expected)) << item->key << " " << unit << " " << value;
          const double read = columns.FromStored(*item, stored, unit);
          const double readExpected =
              unit == -1 || item->dim == Dim::None ? stored : ConvertDim(*units, item->dim, stored, unit, -1);
          ASSERT_TRUE(SameBits(read, readExpected)) << item->key << " " << unit << " " << value;
        }
      }
    }
  }
  // The named members agree on a record written in place.
  ResultColumns columns(table);
  columns.Record(1).DragTotal = columns.ToStored(S::kDragTotal, 21119.5);
  table.LetPowerBrakeTotal(1234.5678, 0, 0);
  EXPECT_EQ(table.DragTotal(1), columns.Record(1).DragTotal);
  EXPECT_EQ(table.DragTotal(1, 0), columns.FromStored(S::kDragTotal, table.DragTotal(1)));
  EXPECT_EQ(table.PowerBrakeTotal(0), columns.ToStored(S::kPowerBrakeTotal, 1234.5678));
}

// A read keeps the getter's check: a speed not above 0 adds "Speed" to the
// table's error stack, as Speed(i, unit) does.
TEST_F(ResultColumnsTest, ReadKeepsTheGettersCheck) {
  ResultColumns columns(table);
  EXPECT_EQ(columns.FromStored(S::kSpeed, 5.0, 3), table.LinkedUnits().ConvertUnitSpeed(5.0, 3));
  EXPECT_FALSE(table.ErrorsFound());
  EXPECT_EQ(columns.FromStored(S::kSpeed, 0.0, 3), 0.0);
  EXPECT_TRUE(table.ErrorsFound());
  EXPECT_NE(table.Errors().find("Speed"), std::string::npos);
}

// A record outside the table and a unit outside the list raise what the
// members raise; a table without units raises when a unit is first needed.
TEST_F(ResultColumnsTest, RaisesWhatTheMembersRaise) {
  ResultColumns columns(table);
  EXPECT_EQ(test::ErrorNumberOf([&] { columns.Record(2); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(test::ErrorNumberOf([&] { columns.ToStored(S::kDragTotal, 1, 7); }),
            kErrSubscriptOutOfRange);
  EXPECT_EQ(test::ErrorNumberOf([&] { columns.FromStored(S::kPowerBrakeTotal, 1, -3); }),
            kErrSubscriptOutOfRange);
  // 1e308 ft in millimetres overflows.
  EXPECT_EQ(test::ErrorNumberOf([&] { columns.ToStored(S::kCPMeanPitch, 1e308, 0); }),
            kErrOverflow);
  EXPECT_EQ(test::ErrorNumberOf([&] { table.LetCPMeanPitch(1e308, 0, 0); }), kErrOverflow);

  clsMVSpeedPerformance unlinked;
  unlinked.LetCount(1);
  ResultColumns withoutUnits(unlinked);
  EXPECT_EQ(withoutUnits.ToStored(S::kCoefFroudeLength, 0.3), 0.3);
  EXPECT_EQ(test::ErrorNumberOf([&] { withoutUnits.ToStored(S::kDragTotal, 1); }),
            kErrObjectNotSet);
}

}  // namespace
}  // namespace varnel
