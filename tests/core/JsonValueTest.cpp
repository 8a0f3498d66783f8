#include "core/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/clsMVHashTable.h"

namespace varnel {
namespace {

// Every kind keeps its value, the reals whose bits lie next to the other
// kinds' included (NaN of either sign, the infinities, the smallest and
// largest magnitudes, negative zero).
TEST(JsonValue, EveryKindKeepsItsValue) {
  using Limits = std::numeric_limits<double>;
  for (const double r : {0.0, -0.0, 1.5, -2.25e-300, Limits::denorm_min(), -Limits::denorm_min(),
                         Limits::max(), Limits::lowest(), Limits::infinity(), -Limits::infinity()}) {
    const JsonValue v = JsonValue::MakeReal(r);
    ASSERT_EQ(v.kind(), JsonValue::Kind::Real) << r;
    EXPECT_EQ(v.AsReal(), r);
    EXPECT_EQ(std::signbit(v.AsReal()), std::signbit(r)) << r;
  }
  for (const double nan : {Limits::quiet_NaN(), -Limits::quiet_NaN(), Limits::signaling_NaN()}) {
    const JsonValue v = JsonValue::MakeReal(nan);
    ASSERT_EQ(v.kind(), JsonValue::Kind::Real);
    EXPECT_TRUE(std::isnan(v.AsReal()));
  }
  for (const int32_t w : {0, 1, -1, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(JsonValue::MakeWhole32(w).AsWhole32(), w);
    EXPECT_EQ(JsonValue::MakeWhole32(w).kind(), JsonValue::Kind::Whole32);
  }
  for (const int16_t w : {int16_t{0}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
    EXPECT_EQ(JsonValue::MakeWhole16(w).AsWhole16(), w);
  }
  EXPECT_TRUE(JsonValue::MakeBoolean(true).AsBoolean());
  EXPECT_FALSE(JsonValue::MakeBoolean(false).AsBoolean());
  EXPECT_TRUE(JsonValue::MakeNull().IsNull());
  EXPECT_FALSE(JsonValue::MakeNull().IsEmpty());
  EXPECT_TRUE(JsonValue().IsEmpty());
  EXPECT_EQ(JsonValue::MakeText("").AsText(), "");
  EXPECT_EQ(JsonValue::MakeText("").kind(), JsonValue::Kind::Text);
  EXPECT_EQ(JsonValue::MakeText(std::string(100, 'x')).AsText(), std::string(100, 'x'));
  EXPECT_TRUE(JsonValue(JsonTablePtr()).IsEmpty());
  EXPECT_TRUE(JsonValue(JsonListPtr()).IsEmpty());
  EXPECT_TRUE(JsonValue::MakeWhole32(0).IsNumber());
  EXPECT_FALSE(JsonValue::MakeText("0").IsNumber());
}

// Copies own their texts; tables and lists stay shared; a moved-from value
// is empty.
TEST(JsonValue, CopiesAndMoves) {
  JsonValue text = JsonValue::MakeText("Patrol boat");
  JsonValue copy = text;
  EXPECT_NE(copy.TextIf(), text.TextIf());
  EXPECT_EQ(copy.AsText(), "Patrol boat");

  auto table = std::make_shared<clsMVHashTable>();
  JsonValue shared(table);
  JsonValue other = shared;
  other.AsTable()->Add("Beam", JsonValue::MakeReal(4));
  EXPECT_TRUE(table->Exists("Beam"));
  EXPECT_EQ(table.use_count(), 3);

  auto list = std::make_shared<JsonList>();
  JsonValue listValue(list);
  JsonValue listCopy = listValue;
  listCopy.AsList()->push_back(copy);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].AsText(), "Patrol boat");

  JsonValue moved = std::move(text);
  EXPECT_TRUE(text.IsEmpty());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(moved.AsText(), "Patrol boat");
  moved = shared;  // the text is freed, the table taken
  EXPECT_EQ(moved.TableIf(), table.get());
  const JsonValue& alias = moved;
  moved = alias;
  EXPECT_EQ(moved.TableIf(), table.get());
  other = JsonValue();
  shared = JsonValue();
  moved = JsonValue();
  EXPECT_EQ(table.use_count(), 1);
}

}  // namespace
}  // namespace varnel
