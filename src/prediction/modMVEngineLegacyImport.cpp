// The legacy engine file: blocks [Varnel] (description), [EngUnits] (power
// and fuel-rate units) and [EngineLib] (rating and the two curves as
// comma-separated lists), e.g.
//
//   [EngineLib]
//   RatingPwr=1000
//   RatingRPM=2000
//   PerfPwr=1000,800,500
//   PerfRPM=2000,1500,1000
//   PerfFuel=50,40,25
//
// The file is read into a copy of the engine (with a copy of its units),
// which replaces the engine's data only when no run-time error stopped the
// reading; the engine editor's reading takes only a whole engine.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "dataobjects/DataObject.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/clsMVFileINI.h"
#include "model/clsMVEngine.h"
#include "model/modMVEngineCurves.h"
#include "prediction/modMVEngine.h"

namespace varnel {

namespace {

using Slots = std::array<double, clsMVEngine::kMaxPoints>;

struct CurveSlots {
  Slots rpm{}, power{}, fuelRate{};
};

// The reading of one file: the reader, its failure flag and notes, and the
// lines naming the values read as 0.
struct EngineFileReading {
  clsMVFileINI file{kLegacyDataFileKind};
  bool failed = false;
  bool noHeader = false;  // no [Varnel] block: the engine has no description
  std::string notes;  // the reader's messages: collected, never shown
  std::string block;
  std::string named;
  std::string notWhole;  // the first list too long to be read

  void Name(std::string_view tag, std::string_view kindWord, std::string_view reason,
            std::string_view text) {
    if (!named.empty()) named += "\r\n";
    named += UnreadableValueLine(block, tag, kindWord, reason, text);
  }

  // A number of the engine in the unit of `dim` (Dim::None: no unit).
  double Number(const char* tag, const clsMVUnits& units, Dim dim) {
    const FieldNumber field = file.GetFieldFromBlockTag(tag, failed, notes);
    if (!field.Held()) Name(tag, "Float", field.unheld, field.text);
    double value = field.value;
    if (const auto first = ZeroValuesNoBaseUnitHolds(units, dim, std::span(&value, 1))) {
      Name(tag, "Float", kTooLargeForItsUnits, RealText(*first));
    }
    return value;
  }

  // The list of the tag, cut or padded with 0 to the ten slots of a curve,
  // in the unit of `dim`; RPMs (`whole`) as 16-bit whole numbers. The first
  // value its field cannot hold is named; each reads as 0.
  Slots List(const char* tag, const clsMVUnits& units, Dim dim, bool whole) {
    // A list beyond the 16-bit count of the dialect's lists (which would
    // stop the reading with an overflow) makes no whole file: named, unread.
    bool missing = false;
    const std::string text = file.GetStringFromBlockTag(tag, missing, notes);
    if (std::ranges::count(text, ',') >= INT16_MAX) {
      failed = true;
      if (notWhole.empty()) notWhole = block + " \"" + tag + "\" holds more values than can be read";
      return {};
    }
    std::vector<FieldNumber> values;
    file.GetFieldArrayFromBlockTag(tag, values, clsMVEngine::kMaxPoints, failed, notes);
    Slots slots{};
    std::optional<FieldNumber> firstUnheld;
    for (size_t i = 0; i < values.size(); ++i) {
      FieldNumber field = std::move(values[i]);
      if (field.Held() && whole) field = WholeFieldOf(field.value, INT16_MIN, INT16_MAX);
      slots[i] = field.value;
      if (!field.Held() && !firstUnheld) firstUnheld = std::move(field);
    }
    if (firstUnheld) Name(tag, "FloatArray", firstUnheld->unheld, firstUnheld->text);
    if (const auto first = ZeroValuesNoBaseUnitHolds(units, dim, slots)) {
      Name(tag, "FloatArray", kTooLargeForItsUnits, RealText(*first));
    }
    return slots;
  }

  CurveSlots Curve(const char* powerTag, const char* rpmTag, const char* fuelTag,
                   const clsMVUnits& units) {
    CurveSlots curve;
    curve.power = List(powerTag, units, Dim::Power, false);
    curve.rpm = List(rpmTag, units, Dim::None, true);
    curve.fuelRate = List(fuelTag, units, Dim::FuelRate, false);
    return curve;
  }
};

// Reads the file into `engine`; false when a run-time error ended a block's
// reading (whatever the answer in the error window).
bool ReadEngineFile(EngineFileReading& in, clsMVEngine& engine,
                    const std::filesystem::path& filePath) {
  ErrorTrap trap("reading [VARNEL] block");
  const auto step = [&](const char* block, auto&& body) {
    in.block = block;
    return trap.Run(body) && !trap.Stopped();
  };
  clsMVFileINI& file = in.file;

  if (!step("Varnel", [&] {
        if (file.ReadBlock("Varnel", filePath) != 1) {
          in.noHeader = true;
          return;
        }
        bool noDescription = false;  // a missing description is no error
        engine.LetDescription(file.GetStringFromBlockTag("Description", noDescription, in.notes));
      })) {
    return false;
  }

  trap.SetLocation("Reading [EngUnits] block");
  if (!step("EngUnits", [&] {
        file.ResetArrayIndex();
        if (file.ReadBlock("EngUnits", filePath) != 1) {
          in.failed = true;
          return;
        }
        if (!engine.Units()) RaiseError(kErrObjectNotSet, "engine units");
        static const std::string kPowerUnits[] = {"Horsepower", "Kilowatt"};
        static const std::string kFuelRateUnits[] = {"GallonPerH", "LiterPerH"};
        clsMVUnits& units = *engine.Units();
        units.LetPowerIndex(file.GetIndexFromBlockTag("Power", kPowerUnits, in.failed, in.notes));
        units.LetFuelRateIndex(
            file.GetIndexFromBlockTag("FuelRate", kFuelRateUnits, in.failed, in.notes));
      })) {
    return false;
  }

  trap.SetLocation("reading [EngineLib] block");
  return step("EngineLib", [&] {
    file.ResetArrayIndex();
    if (file.ReadBlock("EngineLib", filePath) != 1) {
      in.failed = true;
      return;
    }
    const clsMVUnits& units = engine.LinkedUnits();
    engine.LetMaxRatedPower(in.Number("RatingPwr", units, Dim::Power), -1);
    engine.LetMaxRatedRPM(in.Number("RatingRPM", units, Dim::None));

    CurveSlots maxPower = in.Curve("PerfPwr", "PerfRPM", "PerfFuel", units);
    int16_t count = 0;
    SortMaxPowerCurvePoints(maxPower.rpm, maxPower.power, maxPower.fuelRate, count);
    engine.LetMaxPowerCount(count);
    for (int16_t i = 0; i < count; ++i) {
      engine.LetMaxPowerPower(i, -1, maxPower.power[i]);
      engine.LetMaxPowerRPM(i, CheckedInt16(maxPower.rpm[i]));
      engine.LetMaxPowerFuelRate(i, -1, maxPower.fuelRate[i]);
    }

    CurveSlots load = in.Curve("CombPwr", "CombRPM", "CombFuel", units);
    SortDefinedLoadCurvePoints(load.rpm, load.power, load.fuelRate, count);
    engine.LetDefinedLoadCount(count);
    for (int16_t i = 0; i < count; ++i) {
      engine.LetDefinedLoadPower(i, -1, load.power[i]);
      engine.LetDefinedLoadRPM(i, CheckedInt16(load.rpm[i]));
      engine.LetDefinedLoadFuelRate(i, -1, load.fuelRate[i]);
    }

    engine.LetParasiticLoad(0, -1);  // the file has none
  });
}

}  // namespace

namespace {

// The file read into a copy of `engine` (with a copy of its units); nullopt
// when a run-time error stopped the reading.
std::optional<clsMVEngine> ReadIntoCopy(const clsMVEngine& engine, const std::filesystem::path& filePath,
                                        EngineFileReading& in) {
  clsMVEngine read = engine;
  if (engine.Units()) read.SetLinkedClasses(engine.Units()->CopyClass());
  if (!ReadEngineFile(in, read, filePath)) return std::nullopt;
  return read;
}

// The engine keeps its units object, which others may hold.
void Take(clsMVEngine& engine, const clsMVEngine& read) {
  const std::shared_ptr<clsMVUnits> units = engine.Units();
  const std::shared_ptr<clsMVUnits> readUnits = read.Units();
  engine = read;
  engine.SetLinkedClasses(units);
  if (units && readUnits) {
    units->LetPowerIndex(readUnits->PowerIndex());
    units->LetFuelRateIndex(readUnits->FuelRateIndex());
  }
  engine.ClearErrorStack();
}

bool HoldsEngineData(const clsMVEngine& engine) {
  return engine.MaxRatedPower(-1) != 0 || engine.MaxRatedRPM() != 0 || engine.MaxPowerCount() > 0 ||
         engine.DefinedLoadCount() > 0;
}

}  // namespace

LegacyEngineImport ReadLegacyEngineFile(clsMVEngine& engine,
                                        const std::filesystem::path& filePath) {
  EngineFileReading in;
  const std::optional<clsMVEngine> read = ReadIntoCopy(engine, filePath, in);
  if (!read) return {0, true, false, {}, {}};
  if (in.failed || !HoldsEngineData(*read)) {
    return {0, false, false, std::move(in.named), std::move(in.notWhole)};
  }
  Take(engine, *read);
  // An engine without a description is no engine to the propulsion: it is
  // named after its file.
  if (in.noHeader || engine.Description().empty()) {
    engine.LetDescription(filePath.stem().string());
  }
  return {in.noHeader ? 0 : 1, false, true, std::move(in.named), {}};
}

int32_t ImportLegacyEngineFile(clsMVEngine& engine, const std::filesystem::path& filePath) {
  EngineFileReading in;
  const std::optional<clsMVEngine> read = ReadIntoCopy(engine, filePath, in);
  if (!read) return 0;
  Take(engine, *read);
  return in.failed || in.noHeader ? 0 : 1;
}

}  // namespace varnel
