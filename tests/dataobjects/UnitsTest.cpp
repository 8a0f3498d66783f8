#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/Cp1252.h"
#include "core/VbError.h"
#include "dataobjects/clsMVUnits.h"
#include "files/dialect/clsMVFileJSON.h"
#include "support/ErrorNumber.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using Q = UnitQuantity;

using test::ErrorNumberOf;

constexpr Q kAllQuantities[] = {Q::Length,   Q::Area,      Q::Weight,     Q::Speed,    Q::Force,
                                Q::Power,    Q::FuelRate,  Q::Torque,     Q::Pressure, Q::Density,
                                Q::Viscosity, Q::PropLength, Q::TipSpeed, Q::Temperature};

TEST(Units, ConversionFactorsAsTabled) {
  clsMVUnits units;
  const struct {
    Q q;
    double value;
    int32_t to, from;
    double expected;
  } cases[] = {
      {Q::Length, 1, 3, 0, 1000 * 0.3048},
      {Q::Length, 1000 * 0.3048, 0, 3, 1},
      {Q::Length, 24, 2, 2, 24},
      {Q::Area, 1, 3, 0, (1000 * 0.3048) * (1000 * 0.3048)},
      {Q::Area, 1, 1, 0, 0.3048 * 0.3048},
      {Q::Weight, 1, 3, 0, 1016.0469088},
      {Q::Weight, 2240, 0, 2, 1},
      {Q::Speed, 10, 2, 0, 10 * (1852.0 / 3600.0)},
      {Q::Speed, 1, 3, 0, 1.6878098571},
      {Q::Speed, 1, 1, 0, 1.15077944802},
      {Q::Torque, 1, 4, 0, 192},
      {Q::Torque, 1, 1, 0, 0.3048 * 4.44822161526},
      {Q::Power, 1, 2, 0, 0.745699871582 * 1000},
      {Q::Force, 1, 3, 0, 0.00444822161526},
      {Q::Force, 1, 2, 0, 0.001},
      {Q::FuelRate, 2, 1, 0, 2 * 3.785},
      {Q::Pressure, 1, 1, 0, 6.89475729317},
      {Q::Density, 1.9905, 1, 0, 1.9905 * 515.3788},
      {Q::Viscosity, 1, 1, 0, 0.3048 * 0.3048},
      {Q::PropLength, 1, 2, 0, 12},
      {Q::TipSpeed, 1, 1, 0, 0.3048},
      {Q::TipSpeed, 1, 3, 0, 304.8},
      {Q::Temperature, 212, 1, 0, 100},
      {Q::Temperature, -40, 0, 1, -40},
      {Q::Temperature, 50, 1, 1, 50},
      {Q::Temperature, 50, 0, 5, 50},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(units.Convert(c.q, c.value, c.to, c.from), c.expected)
        << clsMVUnits::QuantityName(c.q) << " " << c.value << " " << c.to << " " << c.from;
  }
  EXPECT_EQ(units.ConvertUnitLength3(1, 1, 0), std::pow(0.3048, 3));
  EXPECT_EQ(units.ConvertUnitPropLength2(1, 3, 0), std::pow(1000 * 0.3048, 2));
  EXPECT_EQ(units.ConvertUnitPropLength3(1728, 0, 2), 1);
}

TEST(Units, MinusOneStandsForTheCurrentUnit) {
  clsMVUnits units;
  units.LetSpeedIndex(2);
  units.LetTemperatureIndex(1);
  EXPECT_EQ(units.ConvertUnitSpeed(1, -1, 0), 1852.0 / 3600.0);
  EXPECT_EQ(units.ConvertUnitSpeed(1852.0 / 3600.0, 0), 1);
  EXPECT_EQ(units.ConvertUnitSpeed(3.5), 3.5);
  EXPECT_EQ(units.ConvertUnitTemperature(100, 0), 212);
  EXPECT_EQ(units.ConvertUnitTemperature(212, -1, 0), 100);
}

TEST(Units, ConversionsRoundToSignificantDigits) {
  test::ScopedTestServices services;
  clsMVUnits units;
  EXPECT_EQ(units.ConvertUnitSpeed(1, 2, 0), 1852.0 / 3600.0);
  units.LetSigDigits(10);
  EXPECT_EQ(units.ConvertUnitSpeed(1, 2, 0), 0.5144444444);
  EXPECT_EQ(units.ConvertUnitLength(1, 1, 0), 0.3048);
  EXPECT_EQ(units.ConvertUnitTemperature(100, 1, 0), 37.77777778);
  units.LetSigDigits(3);
  EXPECT_EQ(units.ConvertUnitLength(1.23456, 0, 0), 1.23);
  units.LetSigDigits(0);
  EXPECT_EQ(units.ConvertUnitLength(5, 1, 0), 0);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(Units, IndicesOutsideTheListRaiseSubscriptError) {
  clsMVUnits units;
  EXPECT_EQ(ErrorNumberOf([&] { units.ConvertUnitLength(1, 5, 0); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { units.ConvertUnitPower(1, 0, 4); }), kErrSubscriptOutOfRange);
  for (Q q : kAllQuantities) {
    if (q == Q::Temperature) continue;
    EXPECT_EQ(ErrorNumberOf([&] { units.Convert(q, 1, -2, 0); }), kErrSubscriptOutOfRange)
        << clsMVUnits::QuantityName(q);
    EXPECT_EQ(ErrorNumberOf([&] { units.Convert(q, 1, 0, -2); }), kErrSubscriptOutOfRange)
        << clsMVUnits::QuantityName(q);
    EXPECT_EQ(ErrorNumberOf([&] { units.Convert(q, 1, -1, -1); }), 0) << clsMVUnits::QuantityName(q);
  }
  // A stored index outside the list fails when it is used.
  units.LetLengthIndex(9);
  EXPECT_EQ(ErrorNumberOf([&] { units.ConvertUnitLength(1); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { units.GetUnitLengthLabel(); }), kErrSubscriptOutOfRange);
}

// A conversion resolved once gives, value for value, what the units object
// gives, and raises the same errors at the same value: every index of every
// quantity and power, values from tiny to overflowing, with and without the
// rounding to significant digits, a CUSTOM unit without its factor included.
TEST(Units, ResolvedConversionGivesWhatTheUnitsObjectGives) {
  test::ScopedTestServices services;  // the rounding's own trap answers for the tiny values
  clsMVUnits units;
  units.SetUnitForceCustomData("ton-force", 0.000446);
  const double values[] = {0,     1,    -2.5,   3.14159265358979, 1e-13, 7.77e-300, 1e300,
                           -1e308, 5e15, 123456789.123456789, 0.5144444444449, NAN, INFINITY};
  int compared = 0;
  for (const int16_t digits : {int16_t{-1}, int16_t{10}, int16_t{4}}) {
    units.LetSigDigits(digits);
    for (const Q q : kAllQuantities) {
      for (const int power : {1, 2, 3}) {
        if (q == Q::Temperature && power != 1) continue;
        for (int32_t to = -2; to <= 5; ++to) {
          for (int32_t from = -1; from <= 5; from += 2) {
            const UnitConversion conversion = units.Conversion(q, power, to, from);
            for (const double value : values) {
              double expected = 0;
              const int32_t expectedError = ErrorNumberOf([&] {
                expected = power == 1 ? units.Convert(q, value, to, from)
                                      : units.ConvertPower(q, power, value, to, from);
              });
              double got = 0;
              ASSERT_EQ(ErrorNumberOf([&] { got = conversion(value); }), expectedError)
                  << clsMVUnits::QuantityName(q) << " " << power << " " << to << " " << from
                  << " " << value;
              if (expectedError == 0) {
                ASSERT_EQ(std::signbit(got), std::signbit(expected)) << value;
                ASSERT_TRUE(got == expected || (std::isnan(got) && std::isnan(expected)))
                    << clsMVUnits::QuantityName(q) << " " << power << " " << to << " " << from
                    << " " << value << ": " << got << " " << expected;
              }
              ++compared;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 10000);
  // The identity converts nothing.
  EXPECT_EQ(UnitConversion()(-7.5e-310), -7.5e-310);
}

// A value a conversion cannot express in the unit asked for raises the
// arithmetic's error with the conversion's facts: a product beyond the
// largest double, a rounding beyond it (no product overflows from the base
// unit), a unit of size 0, a temperature beyond it. The rounding's own
// error window never shows; without rounding the largest double converts.
TEST(Units, AValueAConversionCannotExpressRaisesWithItsFacts) {
  test::ScopedTestServices services;
  clsMVUnits units;
  units.SetUnitForceCustomData("none", 0);
  constexpr double kLargest = 1.7976931348623157e308;
  const struct {
    Q quantity;
    double value;
    int32_t to;
    int32_t from;
    int16_t digits;
    int32_t error;  // 0: none
  } cases[] = {
      {Q::Weight, kLargest, 1, 1, 10, kErrOverflow},
      {Q::Viscosity, kLargest, 0, 0, 10, kErrOverflow},
      {Q::Viscosity, kLargest, 0, 0, -1, 0},
      {Q::Viscosity, kLargest, 1, 0, 10, 0},
      {Q::Force, 1, 0, 4, 10, kErrDivisionByZero},
      {Q::Temperature, 1e308, 0, 1, 10, kErrOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(clsMVUnits::QuantityName(c.quantity)) + " " + std::to_string(c.digits));
    units.LetSigDigits(c.digits);
    try {
      const double converted = units.Convert(c.quantity, c.value, c.to, c.from);
      EXPECT_EQ(c.error, 0);
      EXPECT_TRUE(std::isfinite(converted));
    } catch (const UnitConversionError& error) {
      EXPECT_EQ(error.Number(), c.error);
      EXPECT_EQ(error.Quantity(), c.quantity);
      EXPECT_EQ(error.Value(), c.value);
      EXPECT_EQ(error.ToIndex(), c.to);
      EXPECT_EQ(error.FromIndex(), c.from);
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(Units, CustomUnitHasItsOwnLabelAndFactor) {
  clsMVUnits units;
  EXPECT_EQ(units.GetUnitLengthLabel(4), "CUSTOM");
  EXPECT_EQ(units.GetUnitPowerLabel(3), "CUSTOM");
  // A CUSTOM unit whose factor was never set cannot be converted from.
  EXPECT_EQ(units.ConvertUnitLength(3, 4, 0), 0);
  EXPECT_EQ(ErrorNumberOf([&] { units.ConvertUnitLength(3, 0, 4); }), kErrDivisionByZero);

  units.SetUnitLengthCustomData("fathom", 1.0 / 6.0);
  EXPECT_EQ(units.GetUnitLengthLabel(4), "fathom");
  EXPECT_EQ(clsMVUnits::FixedLabels(Q::Length).size(), 4u);
  EXPECT_DOUBLE_EQ(units.ConvertUnitLength(2, 0, 4), 12);
  EXPECT_DOUBLE_EQ(units.ConvertUnitLength3(1, 4, 0), std::pow(1.0 / 6.0, 3));
  // Other quantities keep theirs.
  EXPECT_EQ(units.GetUnitPropLengthLabel(4), "CUSTOM");
}

TEST(Units, LabelsOfTheDisplayList) {
  clsMVUnits units;
  const struct {
    Q q;
    int32_t index;
    const char* label;
  } cases[] = {
      {Q::Length, -1, "ft"},
      {Q::Length, 3, "mm"},
      {Q::Area, 3, "mm2"},
      {Q::Weight, 1, "t"},
      {Q::Speed, 1, "mi/h"},
      {Q::Force, 2, "kip"},
      {Q::FuelRate, 1, "L/h"},
      {Q::FuelRate, 2, "CUSTOM"},
      {Q::Torque, 0, "lbf\xC2\xB7" "ft"},
      {Q::Torque, 4, "oz\xC2\xB7" "in"},
      {Q::Torque, 5, "CUSTOM"},
      {Q::Pressure, 0, "lbf/in2"},
      {Q::Density, 1, "kg/m3"},
      {Q::Viscosity, 0, "ft2/s"},
      {Q::TipSpeed, 3, "mm/s"},
      {Q::Temperature, 0, "\xC2\xB0" "F"},
      {Q::Temperature, 1, "\xC2\xB0" "C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(units.GetUnitLabel(c.q, c.index), c.label) << clsMVUnits::QuantityName(c.q) << c.index;
  }
  EXPECT_EQ(ErrorNumberOf([&] { units.GetUnitLengthLabel(5); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { units.GetUnitTemperatureLabel(2); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { units.GetUnitTorqueLabel(-2); }), kErrSubscriptOutOfRange);
}

TEST(Units, FormatsDefaultByCurrentUnitUntilSet) {
  clsMVUnits units;
  EXPECT_EQ(units.LengthFormat(), "0.00");
  units.LetLengthIndex(3);
  EXPECT_EQ(units.LengthFormat(), "0");
  units.LetLengthFormat("0.0");
  units.LetLengthIndex(1);
  EXPECT_EQ(units.LengthFormat(), "0.0");
  units.LetLengthFormat("");
  EXPECT_EQ(units.LengthFormat(), "0.000");

  const struct {
    Q q;
    int32_t index;
    const char* format;
  } defaults[] = {
      {Q::Length, 4, "0.000"},       {Q::Area, 2, "0.000"},       {Q::Weight, 2, "0"},
      {Q::Speed, 2, "0.000"},        {Q::Speed, 4, "0.000"},      {Q::Force, 3, "0"},
      {Q::Power, 1, "0"},            {Q::Power, 9, "0"},          {Q::FuelRate, 2, "0.0"},
      {Q::Torque, 2, "0"},           {Q::Torque, 5, "0.0"},       {Q::Pressure, 2, "0.00"},
      {Q::Density, 0, "0.0000"},     {Q::Density, 1, "0.00"},     {Q::Density, 2, ""},
      {Q::Viscosity, 1, "0.00000e+0"}, {Q::PropLength, 1, "0.00000"}, {Q::PropLength, 3, "0.00"},
      {Q::TipSpeed, 4, "0.00"},      {Q::Temperature, 1, "0"},    {Q::Area, 5, ""},
      {Q::Length, -3, ""},
  };
  for (const auto& d : defaults) {
    units.LetIndex(d.q, d.index);
    EXPECT_EQ(units.Format(d.q), d.format) << clsMVUnits::QuantityName(d.q) << " " << d.index;
  }
}

TEST(Units, CopyTakesIndicesAndFormatsOnly) {
  clsMVUnits units;
  int32_t index = 0;
  for (Q q : kAllQuantities) {
    units.LetIndex(q, index++ % 2);
  }
  units.LetSpeedFormat("0.0000");
  units.LetSigDigits(10);
  units.LetUnitsFormReturn(1);
  units.SetUnitWeightCustomData("stone", 160);

  const auto copy = units.CopyClass();
  for (Q q : kAllQuantities) {
    EXPECT_EQ(copy->Index(q), units.Index(q)) << clsMVUnits::QuantityName(q);
    EXPECT_EQ(copy->Format(q), units.Format(q)) << clsMVUnits::QuantityName(q);
  }
  EXPECT_EQ(copy->SpeedFormat(), "0.0000");
  EXPECT_EQ(copy->SigDigits(), -1);
  EXPECT_EQ(copy->UnitsFormReturn(), 2);
  EXPECT_EQ(copy->GetUnitWeightLabel(4), "CUSTOM");

  copy->LetLengthIndex(3);
  copy->LetLengthFormat("0.0");
  EXPECT_EQ(units.LengthIndex(), 0);
  EXPECT_EQ(units.LengthFormat(), "0.00");
}

TEST(Units, ClearAllDataResetsIndicesAndKeepsFormats) {
  clsMVUnits units;
  for (Q q : kAllQuantities) units.LetIndex(q, 1);
  units.LetAreaFormat("0.0");
  units.LetSigDigits(10);
  units.LetUnitsFormReturn(1);
  units.SetUnitAreaCustomData("acre", 1.0 / 43560);
  units.ClearAllData();
  for (Q q : kAllQuantities) EXPECT_EQ(units.Index(q), 0) << clsMVUnits::QuantityName(q);
  EXPECT_EQ(units.AreaFormat(), "0.0");
  EXPECT_EQ(units.SigDigits(), -1);
  EXPECT_EQ(units.UnitsFormReturn(), 2);
  EXPECT_EQ(units.GetUnitAreaLabel(4), "acre");
}

// A document whose "Units" block holds the given keys, as the file's bytes
// (Windows-1252).
std::string UnitsDocument(const std::map<std::string, std::string>& overrides,
                          const std::string& leaveOut = {}) {
  std::map<std::string, std::string> values;
  for (Q q : clsMVUnits::FileOrder()) {
    const std::string name(clsMVUnits::QuantityName(q));
    values[name] = Utf8ToCp1252(clsMVUnits::FixedLabels(q).front());
    values[name + "Format"] = "0.0";
  }
  for (const auto& [key, value] : overrides) values[key] = value;
  std::string text = "{\"Units\": {";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (key == leaveOut) continue;
    if (!first) text += ", ";
    first = false;
    text += "\"" + key + "\": \"" + value + "\"";
  }
  return text + "}}";
}

TEST(UnitsBlock, WrittenUnitsReadBackWithTheFormatsShown) {
  test::ScopedTestServices services;
  clsMVUnits written;
  for (Q q : clsMVUnits::FileOrder()) written.LetIndex(q, 1);
  written.LetTorqueIndex(3);
  written.LetSpeedFormat("0.0000");

  clsMVFileJSON file;
  ASSERT_EQ(written.WriteFileBlock(file), 1);
  // Keys in the block's order; texts pass the file's code page.
  const std::string bytes = file.SerializeValue(file.Parsed);
  EXPECT_LT(bytes.find("\"Length\""), bytes.find("\"LengthFormat\""));
  EXPECT_LT(bytes.find("\"LengthFormat\""), bytes.find("\"Weight\""));
  EXPECT_LT(bytes.find("\"Density\""), bytes.find("\"Temperature\""));
  EXPECT_NE(bytes.find("\"kN\xB7m\""), std::string::npos);
  EXPECT_NE(bytes.find("\"\xB0" "C\""), std::string::npos);

  clsMVFileJSON reading;
  reading.ParseDocument(bytes);
  clsMVUnits read;
  ASSERT_EQ(read.ReadFileBlock(reading), 1) << reading.GetParserErrors();
  for (Q q : clsMVUnits::FileOrder()) {
    EXPECT_EQ(read.Index(q), written.Index(q)) << clsMVUnits::QuantityName(q);
    EXPECT_EQ(read.Format(q), written.Format(q)) << clsMVUnits::QuantityName(q);
  }
  // The defaults were written out: they stay when the unit changes.
  read.LetLengthIndex(0);
  EXPECT_EQ(read.LengthFormat(), "0.000");
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(services.messages.warnings.empty());
}

TEST(UnitsBlock, WritingReplacesExistingKeysInPlace) {
  test::ScopedTestServices services;
  clsMVFileJSON file;
  file.ParseDocument("{\"Units\": {\"Other\": 1, \"Speed\": \"kt\"}}");
  clsMVUnits units;
  units.LetSpeedIndex(2);
  ASSERT_EQ(units.WriteFileBlock(file), 1);
  const std::string bytes = file.SerializeValue(file.Parsed);
  EXPECT_LT(bytes.find("\"Other\""), bytes.find("\"Speed\": \"m/s\""));
  EXPECT_LT(bytes.find("\"Speed\": \"m/s\""), bytes.find("\"Length\""));
}

TEST(UnitsBlock, LabelsReadWithoutRegardToCaseAndUnknownOnesAreReported) {
  test::ScopedTestServices services;
  const struct {
    const char* key;
    const char* value;  // file bytes
    Q q;
    int32_t index;
    const char* error;  // "" for none
  } cases[] = {
      {"Length", "MM", Q::Length, 3, ""},
      {"Torque", "kn\xB7m", Q::Torque, 3, ""},
      {"Temperature", "\xB0" "c", Q::Temperature, 1, ""},
      {"Speed", "KT", Q::Speed, 0, ""},
      {"Length", "metre", Q::Length, 0, "Units \"Length\" [Unknown unit]"},
      {"Power", "CUSTOM", Q::Power, 0, "Units \"Power\" [Unknown unit]"},
  };
  for (const auto& c : cases) {
    clsMVFileJSON file;
    file.ParseDocument(UnitsDocument({{c.key, c.value}}));
    clsMVUnits units;
    units.LetIndex(c.q, 2);
    EXPECT_EQ(units.ReadFileBlock(file), c.error[0] ? 0 : 1) << c.value;
    EXPECT_EQ(units.Index(c.q), c.index) << c.value;
    EXPECT_EQ(file.GetParserErrors(), c.error) << c.value;
  }
}

TEST(UnitsBlock, MissingKeysReadAsDefaultsAndAreReported) {
  test::ScopedTestServices services;
  clsMVFileJSON file;
  file.ParseDocument(UnitsDocument({{"Length", "m"}}, "Length"));
  clsMVUnits units;
  units.LetLengthIndex(2);
  EXPECT_EQ(units.ReadFileBlock(file), 0);
  EXPECT_EQ(units.LengthIndex(), 0);
  EXPECT_EQ(file.GetParserErrors(), "Units \"Length\" [Index]");

  clsMVFileJSON noFormat;
  noFormat.ParseDocument(UnitsDocument({{"Speed", "m/s"}}, "SpeedFormat"));
  units.LetSpeedFormat("0.0");
  EXPECT_EQ(units.ReadFileBlock(noFormat), 0);
  EXPECT_EQ(units.SpeedFormat(), "0.000");
  EXPECT_EQ(noFormat.GetParserErrors(), "Units \"SpeedFormat\" [String]");
}

TEST(UnitsBlock, MissingBlockIsReportedOnce) {
  test::ScopedTestServices services;
  clsMVFileJSON file;
  file.ParseDocument("{\"Project\": {}}");
  clsMVUnits units;
  for (Q q : clsMVUnits::FileOrder()) units.LetIndex(q, 1);
  units.LetAreaFormat("0.0");
  EXPECT_EQ(units.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Units\" [Group]");
  for (Q q : clsMVUnits::FileOrder()) EXPECT_EQ(units.Index(q), 0);
  EXPECT_EQ(units.AreaFormat(), "0.000");
}

TEST(UnitsBlock, CustomUnitCannotBeWritten) {
  test::ScopedTestServices services;
  clsMVFileJSON file;
  clsMVUnits units;
  units.LetWeightIndex(4);
  EXPECT_EQ(units.WriteFileBlock(file), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "Writing [Units] block");
  EXPECT_EQ(services.errors.errors[0].number, 9);
}

}  // namespace
}  // namespace varnel
