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
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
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

// The list of the tag, cut or padded with 0 to the ten slots of a curve.
Slots ReadList(const clsMVFileINI& file, const char* tag, bool& failed, std::string& notes) {
  std::vector<double> values;
  file.GetFloatArrayFromBlockTag(tag, values, failed, notes);
  Slots slots{};
  std::copy_n(values.begin(), std::min(values.size(), slots.size()), slots.begin());
  return slots;
}

CurveSlots ReadCurve(const clsMVFileINI& file, const char* powerTag, const char* rpmTag,
                     const char* fuelTag, bool& failed, std::string& notes) {
  CurveSlots curve;
  curve.power = ReadList(file, powerTag, failed, notes);
  curve.rpm = ReadList(file, rpmTag, failed, notes);
  curve.fuelRate = ReadList(file, fuelTag, failed, notes);
  return curve;
}

}  // namespace

int32_t ImportLegacyEngineFile(clsMVEngine& engine, const std::filesystem::path& filePath) {
  clsMVFileINI file;
  bool failed = false;
  std::string notes;  // the reader's messages: collected, never shown

  ErrorTrap trap("reading [VARNEL] block");
  if (!trap.Run([&] {
        if (file.ReadBlock("Varnel", filePath) != 1) {
          failed = true;
          return;
        }
        bool noDescription = false;  // a missing description is no error
        engine.LetDescription(file.GetStringFromBlockTag("Description", noDescription, notes));
      })) {
    return 0;
  }

  trap.SetLocation("Reading [EngUnits] block");
  if (!trap.Run([&] {
        file.ResetArrayIndex();
        if (file.ReadBlock("EngUnits", filePath) != 1) {
          failed = true;
          return;
        }
        if (!engine.Units()) RaiseError(kErrObjectNotSet, "engine units");
        static const std::string kPowerUnits[] = {"Horsepower", "Kilowatt"};
        static const std::string kFuelRateUnits[] = {"GallonPerH", "LiterPerH"};
        clsMVUnits& units = *engine.Units();
        units.LetPowerIndex(file.GetIndexFromBlockTag("Power", kPowerUnits, failed, notes));
        units.LetFuelRateIndex(
            file.GetIndexFromBlockTag("FuelRate", kFuelRateUnits, failed, notes));
      })) {
    return 0;
  }

  trap.SetLocation("reading [EngineLib] block");
  if (!trap.Run([&] {
        file.ResetArrayIndex();
        if (file.ReadBlock("EngineLib", filePath) != 1) {
          failed = true;
          return;
        }
        engine.LetMaxRatedPower(file.GetFloatFromBlockTag("RatingPwr", failed, notes), -1);
        engine.LetMaxRatedRPM(file.GetFloatFromBlockTag("RatingRPM", failed, notes));

        CurveSlots maxPower = ReadCurve(file, "PerfPwr", "PerfRPM", "PerfFuel", failed, notes);
        int16_t count = 0;
        SortMaxPowerCurvePoints(maxPower.rpm, maxPower.power, maxPower.fuelRate, count);
        engine.LetMaxPowerCount(count);
        for (int16_t i = 0; i < count; ++i) {
          engine.LetMaxPowerPower(i, -1, maxPower.power[i]);
          engine.LetMaxPowerRPM(i, CheckedInt16(maxPower.rpm[i]));
          engine.LetMaxPowerFuelRate(i, -1, maxPower.fuelRate[i]);
        }

        CurveSlots load = ReadCurve(file, "CombPwr", "CombRPM", "CombFuel", failed, notes);
        SortDefinedLoadCurvePoints(load.rpm, load.power, load.fuelRate, count);
        engine.LetDefinedLoadCount(count);
        for (int16_t i = 0; i < count; ++i) {
          engine.LetDefinedLoadPower(i, -1, load.power[i]);
          engine.LetDefinedLoadRPM(i, CheckedInt16(load.rpm[i]));
          engine.LetDefinedLoadFuelRate(i, -1, load.fuelRate[i]);
        }

        engine.LetParasiticLoad(0, -1);  // the file has none
      })) {
    return 0;
  }

  engine.ClearErrorStack();
  return failed ? 0 : 1;
}

}  // namespace varnel
