// The file operations of clsMVWaterjet: the "Waterjet" block of the project
// file and the legacy waterjet file.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "dataobjects/DataBlock.h"
#include "core/modMVAllData.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/FieldNumber.h"
#include "files/dialect/clsMVFileINI.h"
#include "model/BlockSubTable.h"
#include "model/clsMVWaterjet.h"

namespace varnel {

using W = clsMVWaterjet;

namespace {

constexpr std::string_view kImportLocation = "Waterjet Import";
constexpr std::string_view kTooManySeries =
    "This file contains more than 10 power series. The additional power series have been removed.";
constexpr std::string_view kTooManyImpellers =
    "This file contains more than 10 impellers. The additional impellers have been removed.";

void ShowImportDataError(std::string_view message) {
  ShowWarningMessage(WarningKind::DataError, std::string(message), std::string(kImportLocation));
}

}  // namespace

// ---- Project file block ----

int32_t W::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlock(file, parent, "Waterjet", [&](BlockReader& block) {
    block.ReadString(description_, "Description");
    block.ReadString(importFilePath_, "ImportFilePath", "FileNamePath");
    block.ReadIndex(impellerDefinitionIndex_, "ImpellerDefinition", ImpellerDefinitionValues());
    block.Read(*this, kImpellerDiameter);
    block.ReadFloat(maxRatedRPM_, "MaxRatedRPM");
    block.Read(*this, kMaxRatedPower);
    block.ReadFloat(shaftAngleDeg_, "AngleShaftDeg");
    block.Read(*this, kZShaftAboveBottomAtTr);

    if (clsMVHashTable* seriesTable = SubTableStep(block, block.Block(), "PowerSeries")) {
      block.Step([&] {
        powerSeriesCount_ = file.GetIntegerFromBlockTag(*seriesTable, "Count", true);
        if (powerSeriesCount_ > kMaxSlots) {
          powerSeriesCount_ = kMaxSlots;
          ShowImportDataError(kTooManySeries);
        }
      });
      for (int16_t s = 0; s < powerSeriesCount_ && !block.Left(); ++s) {
        clsMVHashTable* table = SubTableStep(block, *seriesTable, std::to_string(s));
        if (!table) continue;
        WaterjetPowerSeries& series = SeriesSlot(s);
        block.Step([&] {
          series.Power = block.ConvertibleFloat(*table, "Power", Dim::Power, Units().get());
        });
        block.Step([&] {
          // A number taken to a 16-bit count; beyond 16 bits it reads as 0 and is named.
          const FieldNumber count =
              WholeFieldOf(file.GetFloatFromBlockTag(*table, "Count", true), INT16_MIN, INT16_MAX);
          if (!count.Held()) file.AddUnreadableValue("Count", "Float", count.unheld, count.text);
          series.PerformanceCount = static_cast<int16_t>(count.value);
          if (series.PerformanceCount > kMaxSlots) {
            series.PerformanceCount = kMaxSlots;
            ShowImportDataError(
                "The power series contains more than 10 performance points. The additional "
                "points have been removed.");
          }
        });
        if (series.PerformanceCount <= 0) continue;
        // The arrays fill their slots whatever the count says.
        block.Step([&] {
          std::vector<double> values;
          const int16_t n =
              block.ConvertibleFloatArray(*table, "Speed", Dim::Speed, Units().get(), values);
          for (int16_t k = 0; k < n && k < kMaxSlots; ++k) {
            series.Points[SlotIndex(k)].Speed = values[SlotIndex(k)];
          }
        });
        block.Step([&] {
          std::vector<double> values;
          const int16_t n =
              block.ConvertibleFloatArray(*table, "Thrust", Dim::Force, Units().get(), values);
          for (int16_t k = 0; k < n && k < kMaxSlots; ++k) {
            series.Points[SlotIndex(k)].Thrust = values[SlotIndex(k)];
          }
        });
        block.Step([&] {
          std::vector<int16_t> codes;
          const int16_t n =
              file.GetIndexArrayFromBlockTag(*table, "CavitationZone", TrueFalseValues(), codes);
          for (int16_t k = 0; k < n && k < kMaxSlots; ++k) {
            series.Points[SlotIndex(k)].CavZoneStatus = codes[SlotIndex(k)] == 1;
          }
        });
      }
    }

    clsMVHashTable* impellerTable = SubTableStep(block, block.Block(), "Impeller");
    if (!impellerTable) return;
    block.Step([&] {
      impellerCount_ = file.GetIntegerFromBlockTag(*impellerTable, "Count", true);
      if (impellerCount_ > kMaxSlots) {
        impellerCount_ = kMaxSlots;
        ShowImportDataError(kTooManyImpellers);
      }
    });
    block.Step([&] { impellerIndex_ = file.GetIntegerFromBlockTag(*impellerTable, "Index", true); });
    block.Step([&] {
      speedCorrection_ =
          file.GetIndexFromBlockTag(*impellerTable, "SpeedCorrection", OffOnValues(), -1, true);
    });
    for (int16_t i = 0; i < impellerCount_ && !block.Left(); ++i) {
      clsMVHashTable* table = SubTableStep(block, *impellerTable, std::to_string(i));
      if (!table) continue;
      WaterjetImpeller& impeller = ImpellerSlot(i);
      block.Step([&] { impeller.Name = file.GetStringFromBlockTag(*table, "Name"); });
      const struct {
        const char* key;
        double* value;
        Dim dim;
      } values[] = {{"Speed", &impeller.Speed[0], Dim::Speed},
                    {"Power", &impeller.Power[0], Dim::Power},
                    {"RPM", &impeller.RPM[0], Dim::None},
                    {"CorrectedSpeed", &impeller.Speed[1], Dim::Speed},
                    {"CorrectedPower", &impeller.Power[1], Dim::Power},
                    {"CorrectedRPM", &impeller.RPM[1], Dim::None}};
      for (const auto& v : values) {
        block.Step([&] { *v.value = block.ConvertibleFloat(*table, v.key, v.dim, Units().get()); });
      }
    }
  });
}

int32_t W::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(file, parent, "Waterjet", [&](BlockWriter& block) {
    block.String("Description", description_);
    block.String("ImportFilePath", importFilePath_);
    block.Index("ImpellerDefinition", impellerDefinitionIndex_, ImpellerDefinitionValues());
    block.Float("ImpellerDiameter", impellerDiameter_);
    block.Float("MaxRatedRPM", maxRatedRPM_);
    block.Float("MaxRatedPower", maxRatedPower_);
    block.Float("AngleShaftDeg", shaftAngleDeg_);
    block.Float("ZShaftAboveBottomAtTr", zShaftAboveBottomAtTr_);

    // Every slot up to the last named one is written, an unnamed one among
    // them with its empty name, so each impeller keeps its slot and the
    // impeller index its impeller.
    block.Step([&] {
      impellerCount_ = 0;
      for (size_t i = 0; i < impellers_.size(); ++i) {
        if (!impellers_[i].Name.empty()) impellerCount_ = static_cast<int16_t>(i + 1);
      }
    });

    if (clsMVHashTable* seriesTable = SubTableStep(block, block.Block(), "PowerSeries")) {
      block.Step([&] { file.SetIntegerToBlockTag(*seriesTable, "Count", powerSeriesCount_, true); });
      for (int16_t s = 0; s < powerSeriesCount_ && !block.Left(); ++s) {
        clsMVHashTable* table = SubTableStep(block, *seriesTable, std::to_string(s));
        if (!table) continue;
        const WaterjetPowerSeries& series = SeriesSlot(s);
        std::vector<double> speeds, thrusts;
        std::vector<int16_t> zones;
        block.Step([&] {
          for (int16_t p = 0; p < series.PerformanceCount; ++p) {
            const WaterjetPerformancePoint& point = series.Points[SlotIndex(p)];
            speeds.push_back(point.Speed);
            thrusts.push_back(point.Thrust);
            zones.push_back(point.CavZoneStatus ? 1 : 0);
          }
        });
        block.Step([&] { file.SetFloatToBlockTag(*table, "Power", series.Power, true); });
        block.Step([&] { file.SetFloatToBlockTag(*table, "Count", series.PerformanceCount, true); });
        block.Step([&] { file.SetFloatArrayToBlockTag(*table, "Speed", speeds, true); });
        block.Step([&] { file.SetFloatArrayToBlockTag(*table, "Thrust", thrusts, true); });
        block.Step([&] {
          file.SetIndexArrayToBlockTag(*table, "CavitationZone", zones, TrueFalseValues(), true);
        });
      }
    }

    clsMVHashTable* impellerTable = SubTableStep(block, block.Block(), "Impeller");
    if (!impellerTable) return;
    block.Step([&] { file.SetIntegerToBlockTag(*impellerTable, "Count", impellerCount_, true); });
    block.Step([&] { file.SetIntegerToBlockTag(*impellerTable, "Index", impellerIndex_, true); });
    block.Step([&] {
      if (speedCorrection_ < 0 || speedCorrection_ > 1) RaiseError(kErrSubscriptOutOfRange);
      file.SetIndexToBlockTag(*impellerTable, "SpeedCorrection",
                              static_cast<int16_t>(speedCorrection_), OffOnValues(), true);
    });
    for (int16_t i = 0; i < impellerCount_ && !block.Left(); ++i) {
      clsMVHashTable* table = SubTableStep(block, *impellerTable, std::to_string(i));
      if (!table) continue;
      const WaterjetImpeller& impeller = ImpellerSlot(i);
      block.Step([&] { file.SetStringToBlockTag(*table, "Name", impeller.Name, true); });
      for (auto [key, value] : {std::pair{"Speed", impeller.Speed[0]},
                                {"Power", impeller.Power[0]},
                                {"RPM", impeller.RPM[0]},
                                {"CorrectedSpeed", impeller.Speed[1]},
                                {"CorrectedPower", impeller.Power[1]},
                                {"CorrectedRPM", impeller.RPM[1]}}) {
        block.Step([&, key = key, value = value] { file.SetFloatToBlockTag(*table, key, value, true); });
      }
    }
  });
}

// ---- Legacy waterjet file ----

void W::SortWaterjetPerformancePoints(std::vector<LegacyPoint>& points) {
  const size_t n = points.size();
  if (n < 1) return;
  // Bubble passes keep points equal in both keys in their order.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (size_t i = 0; i + 1 < n; ++i) {
      if (points[i].Power < points[i + 1].Power) {
        std::swap(points[i], points[i + 1]);
        swapped = true;
      }
    }
  }
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (size_t i = 0; i + 1 < n; ++i) {
      if (points[i].Power == points[i + 1].Power && points[i].Speed > points[i + 1].Speed) {
        std::swap(points[i], points[i + 1]);
        swapped = true;
      }
    }
  }
}

int32_t W::ImportLegacyWaterjetFile(const std::filesystem::path& path) {
  static const std::vector<std::string> kSpeedUnits{"Knot", "MilePerH", "MeterPerS", "FeetPerS"};
  static const std::vector<std::string> kPowerUnits{"Horsepower", "Kilowatt", "Dummy2", "Dummy3"};
  static const std::vector<std::string> kForceUnits{"Pound", "Newton", "Kip", "kiloNewton"};
  static const std::vector<std::string> kPropLengthUnits{"Foot", "Meter", "Inch", "Millimeter"};

  bool failed = false;
  // The units the file's values are in; -1 (none named) stores them as found.
  int32_t speedUnit = -1, powerUnit = -1, forceUnit = -1, lengthUnit = -1;
  clsMVFileINI reader{kLegacyDataFileKind};
  ErrorTrap trap("");
  // The reader's notes on missing or unrecognised tags are appended to the
  // location text, so they travel with an unexpected error of the block.
  std::string location;
  // A value of the file its field cannot hold (no finite number, or one no
  // base unit can hold in the file's unit) reads as 0 and is named, with
  // its block and tag, in one warning at the end.
  std::string block;
  std::string named;
  const auto nameValue = [&](std::string_view tag, std::string_view kindWord,
                             std::string_view reason, std::string_view text) {
    named += "\r\n" + UnreadableValueLine(block, tag, kindWord, reason, text);
  };
  const auto held = [&](double value, Dim dim, int32_t unitIndex, std::string_view tag,
                        std::string_view kindWord) {
    if (const auto first = ZeroValuesNoBaseUnitHolds(LinkedUnits(), dim, std::span(&value, 1), unitIndex)) {
      nameValue(tag, kindWord, kTooLargeForItsUnits, RealText(*first));
    }
    return value;
  };
  // The number of a field; 0 when the field cannot hold it.
  const auto fieldValue = [&](const FieldNumber& field, std::string_view tag,
                              std::string_view kindWord) {
    if (!field.Held()) nameValue(tag, kindWord, field.unheld, field.text);
    return field.value;
  };
  const auto whole = [&](const char* tag, double lowest, double highest) {
    return fieldValue(reader.GetWholeFieldFromBlockTag(tag, lowest, highest, failed, location), tag,
                      "Integer");
  };
  const auto readBlock = [&](std::string_view name, auto&& body) {
    return trap.Run([&] {
      block = name;
      location = "Reading [" + block + "] block";
      try {
        reader.ResetArrayIndex();
        if (reader.ReadBlock(name, path) == 1) {
          body();
        } else {
          failed = true;
        }
      } catch (...) {
        trap.SetLocation(location);
        throw;
      }
    });
  };

  if (!readBlock("Varnel", [&] {
        bool missingIsNoFailure = false;
        description_ = reader.GetStringFromBlockTag("Description", missingIsNoFailure, location);
      })) {
    return 0;
  }

  if (!readBlock("JetUnits", [&] {
        speedUnit = reader.GetIndexFromBlockTag("Speed", kSpeedUnits, failed, location);
        powerUnit = reader.GetIndexFromBlockTag("Power", kPowerUnits, failed, location);
        forceUnit = reader.GetIndexFromBlockTag("Force", kForceUnits, failed, location);
        lengthUnit = reader.GetIndexFromBlockTag("PropLength", kPropLengthUnits, failed, location);
        // The display decimals are required tags, but the project keeps its
        // own display formats.
        for (const char* tag : {"SpeedDecimal", "ForceDecimal", "PowerDecimal",
                                "PropLengthDecimal"}) {
          whole(tag, -1, 6);
        }
      })) {
    return 0;
  }

  if (!readBlock("JetLib", [&] {
        const auto number = [&](const char* tag, Dim dim = Dim::None, int32_t unitIndex = -1) {
          const double value =
              fieldValue(reader.GetFieldFromBlockTag(tag, failed, location), tag, "Float");
          return ToCurrent(held(value, dim, unitIndex, tag, "Float"), dim, unitIndex);
        };
        impellerDiameter_ = number("ImpDiam", Dim::PropLength, lengthUnit);
        impellerDefinitionIndex_ = impellerDiameter_ > 0 ? 1 : 0;
        maxRatedPower_ = number("MaxPower", Dim::Power, powerUnit);
        maxRatedRPM_ = number("MaxRevs");
        shaftAngleDeg_ = number("ThrustAngle");
        const double lce = number("JetLCE");
        const double vce = number("JetVCE");
        // The shaft height at the transom, from the jet's centre of effort.
        zShaftAboveBottomAtTr_ =
            ToCurrent(held(vce - lce * std::tan(shaftAngleDeg_ * Pi() / 180.0), Dim::PropLength,
                           lengthUnit, "JetVCE", "Float"),
                      Dim::PropLength, lengthUnit);
      })) {
    return 0;
  }

  if (!readBlock("JetPerf", [&] {
        const auto count = static_cast<int16_t>(whole("PerfCount", INT16_MIN, INT16_MAX));
        if (count < 1) {  // missing, or no points: nothing to read
          failed = true;
          return;
        }
        std::vector<LegacyPoint> points(static_cast<size_t>(count));
        // A counter wider than the count: a 16-bit one would wrap at the top count.
        for (int32_t k = 1; k <= count; ++k) {
          std::vector<FieldNumber> values;
          const std::string tag = "PerfPoint" + std::to_string(k);
          const int32_t n = reader.GetFieldArrayFromBlockTag(tag, values, 3, failed, location);
          if (n > 3) {
            const auto value = [&](size_t at, Dim dim, int32_t unitIndex) {
              const double v = fieldValue(values[at], tag, "FloatArray");
              return ToCurrent(held(v, dim, unitIndex, tag, "FloatArray"), dim, unitIndex);
            };
            points[static_cast<size_t>(k - 1)] = {value(0, Dim::Speed, speedUnit),
                                                  value(2, Dim::Force, forceUnit),
                                                  value(1, Dim::Power, powerUnit)};
          }
        }
        SortWaterjetPerformancePoints(points);

        // One series per power, from the highest power down.
        WaterjetPowerSeries* series = &series_[0];
        series->Power = points[0].Power;
        powerSeriesCount_ = 1;
        series->PerformanceCount = 1;
        series->Points[0].Speed = points[0].Speed;
        series->Points[0].Thrust = points[0].Thrust;
        bool droppedPoint = false;
        for (size_t k = 1; k < points.size(); ++k) {
          if (points[k].Power != series->Power) {
            if (powerSeriesCount_ == kMaxSlots) {
              ShowImportDataError(kTooManySeries);
              break;
            }
            series = &SeriesSlot(powerSeriesCount_);
            ++powerSeriesCount_;
            series->Power = points[k].Power;
            series->PerformanceCount = 0;
          }
          if (series->PerformanceCount < kMaxSlots) {
            WaterjetPerformancePoint& point = series->Points[SlotIndex(series->PerformanceCount)];
            point.Speed = points[k].Speed;
            point.Thrust = points[k].Thrust;
            ++series->PerformanceCount;
          } else if (!droppedPoint) {
            droppedPoint = true;
            ShowImportDataError(
                "Power series data contains more than 10 performance points. The additional "
                "points have been removed.");
          }
        }
      })) {
    return 0;
  }

  if (!readBlock("JetImpeller", [&] {
        speedCorrection_ = reader.GetIndexFromBlockTag("SpeedCorr", OffOnValues(), failed, location);
        impellerCount_ = static_cast<int16_t>(whole("ImpellerCount", INT16_MIN, INT16_MAX));
        if (impellerCount_ > kMaxSlots) {
          impellerCount_ = kMaxSlots;
          ShowImportDataError(kTooManyImpellers);
        }
        for (int32_t i = 1; i <= impellerCount_; ++i) {
          std::vector<std::string> fields;
          const std::string tag = "Impeller" + std::to_string(i);
          const int32_t n = reader.GetStringArrayFromBlockTag(tag, fields, ",", failed, location);
          const auto at = static_cast<int16_t>(i - 1);
          if (n != 7) {  // a comma in the name, or fields missing: the slot holds no impeller
            ImpellerSlot(at) = WaterjetImpeller{};
            continue;
          }
          // Numbers in files always take "." as the decimal point.
          const auto value = [&](size_t field, Dim dim = Dim::None, int32_t unitIndex = -1) {
            const double v = fieldValue(ReadFieldNumber(fields[field]), tag, "FloatArray");
            return held(v, dim, unitIndex, tag, "FloatArray");
          };
          LetImpellerName(at, fields[0]);
          LetImpellerSpeed(at, speedUnit, value(1, Dim::Speed, speedUnit));
          LetImpellerPower(at, powerUnit, value(2, Dim::Power, powerUnit));
          LetImpellerRPM(at, value(3));
          LetImpellerCorrectedSpeed(at, speedUnit, value(4, Dim::Speed, speedUnit));
          LetImpellerCorrectedPower(at, powerUnit, value(5, Dim::Power, powerUnit));
          LetImpellerCorrectedRPM(at, value(6));
        }
        // The index the import keeps may name a slot the file left empty:
        // then the first named impeller is the chosen one.
        const bool keptNamesOne = impellerIndex_ >= 0 && !ImpellerName(impellerIndex_).empty();
        if (!keptNamesOne) {
          for (int16_t i = 0; i < impellerCount_; ++i) {
            if (!ImpellerName(i).empty()) {
              impellerIndex_ = i;
              break;
            }
          }
        }
      })) {
    return 0;
  }

  // A reading an error stopped (the answer was go on) is half done: not to be taken.
  if (trap.Stopped()) return 0;
  if (!named.empty()) ShowImportDataError("These values were read as 0:" + named);
  return failed ? 0 : 1;
}

}  // namespace varnel
