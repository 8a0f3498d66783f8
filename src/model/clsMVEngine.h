// One engine of the project: a description, the rated point, a parasitic
// load, and two curves of up to ten points of RPM, power and fuel rate: the
// maximum-power curve (kept in decreasing RPM) and the defined-load curve
// along which the engine is run (kept in decreasing power). Powers and fuel
// rates are held in the current units of the linked units object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

struct EnginePerformancePoint {
  double RPM = 0;  // read and written as a whole number; a file may bring fractions
  double Power = 0;
  double FuelRate = 0;  // 0: no fuel data
};

// The points an engine RPM is read off at a power: entry i of each array
// forms point i.
struct EngineLoadPoints {
  std::vector<double> power;
  std::vector<double> rpm;
};

class clsMVEngine : public DataObject {
 public:
  static constexpr int16_t kMaxPoints = 10;

  // A new engine has a units object of its own until it is linked.
  clsMVEngine();

  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units) { SetUnits(std::move(units)); }
  // Re-expresses the rated power, the parasitic load and every power and
  // fuel rate below the counts, by `unitsTo`'s conversions.
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);
  // A copy with a copy of the units object; slots at and beyond each count
  // come out 0 and RPMs whole.
  std::shared_ptr<clsMVEngine> CopyClass() const;
  // Every value 0 or empty (ImportFilePath too), the error stack cleared.
  void ClearAllData();

  const std::string& ImportFilePath() const { return importFilePath_; }
  void LetImportFilePath(std::string strValue) { importFilePath_ = std::move(strValue); }
  // Empty: no engine is defined.
  const std::string& Description() const { return description_; }
  void LetDescription(std::string strValue) { description_ = std::move(strValue); }
  VARNEL_NUMBER_VALUE(MaxRatedRPM)
  std::string MaxRatedRPMFieldName() const { return "Rated RPM:"; }
  VARNEL_NUMBER_VALUE(MaxRatedPower)
  std::string MaxRatedPowerFieldName() const { return "Rated power:"; }
  VARNEL_NUMBER_VALUE(ParasiticLoad)
  std::string ParasiticLoadFieldName() const { return "Parasitic load:"; }
  VARNEL_COUNT_VALUE(MaxPowerCount)
  VARNEL_COUNT_VALUE(DefinedLoadCount)

  // Point accessors: the getters give 0 at or beyond the count; an index
  // outside 0..9 that reaches a slot raises the subscript error.
  int16_t MaxPowerRPM(int16_t intIndex) const;
  void LetMaxPowerRPM(int16_t intIndex, int16_t intValue);
  double MaxPowerPower(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetMaxPowerPower(int16_t intIndex, int32_t intUnitIndex, double dblValue);
  // Power less the parasitic load.
  double MaxPowerNetPower(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetMaxPowerNetPower(int16_t intIndex, int32_t intUnitIndex, double dblValue);
  double MaxPowerFuelRate(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetMaxPowerFuelRate(int16_t intIndex, int32_t intUnitIndex, double dblValue);
  int16_t DefinedLoadRPM(int16_t intIndex) const;
  void LetDefinedLoadRPM(int16_t intIndex, int16_t intValue);
  double DefinedLoadPower(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetDefinedLoadPower(int16_t intIndex, int32_t intUnitIndex, double dblValue);
  double DefinedLoadFuelRate(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetDefinedLoadFuelRate(int16_t intIndex, int32_t intUnitIndex, double dblValue);

  // One entry per point below the count (RPMs as stored); empty below 1.
  std::vector<double> MaxPowerRPMArray() const;
  std::vector<double> MaxPowerPowerArray(int32_t intUnitIndex = -1) const;
  std::vector<double> NetMaxPowerPowerLessParasiticArray(int32_t intUnitIndex = -1) const;
  std::vector<double> MaxPowerFuelRateArray(int32_t intUnitIndex = -1) const;
  std::vector<double> DefinedLoadRPMArray() const;
  std::vector<double> DefinedLoadPowerArray(int32_t intUnitIndex = -1) const;
  std::vector<double> DefinedLoadFuelRateArray(int32_t intUnitIndex = -1) const;

  // Curve queries; 0 where the curve gives no answer.
  double GetMaxPowerFromRPM(double dblRPM, int32_t intUnitIndex = -1) const;
  double GetRPMFromMaxPower(double dblPower, int32_t intUnitIndex = -1) const;
  // The crossing of the maximum net power curve with the line through the
  // two highest-power defined-load points; the status is 1, or 0 after an
  // unexpected error.
  int32_t GetIntersectionOfMaxPowerAndDefinedLoadCurves(double& dblRPM, double& dblPower,
                                                        int32_t intUnitIndex = -1) const;
  double GetNetMaxPowerFromRPM(double dblRPM, int32_t intUnitIndex = -1) const;
  // Linear in RPM along the segment that holds it, up to and including the
  // highest RPM (below the lowest RPM along the lowest segment); 0 above
  // the highest RPM, on a one-point curve, and where either point of the
  // segment has no fuel rate.
  double GetFuelRateFromMaxPowerRPM(double dblRPM, int32_t intUnitIndex = -1) const;
  // Along the spline through DefinedLoadSplinePoints.
  double GetRPMFromDefinedLoadPower(double dblPower, int32_t intUnitIndex = -1) const;
  // The defined-load points below the count as that spline takes them:
  // powers in unit `intUnitIndex`, whole RPMs. Whatever judges the curve
  // usable reads these same points.
  EngineLoadPoints DefinedLoadSplinePoints(int32_t intUnitIndex = -1) const;
  double GetFuelRateFromDefinedLoadPower(double dblPower, int32_t intPowerUnitsIndex = -1,
                                         int32_t intFuelRateUnitsIndex = -1) const;

  // The "Engine" block of the project file and of the engine file. Reading
  // normalises both curves: whole RPMs, sorted, compacted, counts set.
  // The range of each number the object stores outside its curves, in
  // block order.
  static std::vector<NumberRange> NumberRanges();

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);

 private:
  using Curve = std::array<EnginePerformancePoint, kMaxPoints>;

  // The slot; raises the subscript error outside 0..9.
  static EnginePerformancePoint& Slot(Curve& curve, int32_t index);
  static const EnginePerformancePoint& Slot(const Curve& curve, int32_t index);
  double ConvertPower(double value, int32_t toIndex, int32_t fromIndex) const;
  double ConvertFuelRate(double value, int32_t toIndex, int32_t fromIndex) const;
  using CurveSorter = void (*)(std::span<double>, std::span<double>, std::span<double>,
                               int16_t&);
  // Whole RPMs, rounded values, sorted and compacted by `sort`; sets the count.
  static void NormaliseCurve(Curve& curve, int16_t& count, CurveSorter sort);
  void SetMaxPowerCurveFromStrings();
  void SetDefinedLoadCurveFromStrings();

  Curve maxPower_{};
  Curve definedLoad_{};
  int16_t maxPowerCount_ = 0;
  int16_t definedLoadCount_ = 0;
  std::string description_;
  double maxRatedRPM_ = 0;
  double maxRatedPower_ = 0;
  double parasiticLoad_ = 0;
  std::string importFilePath_ = "untitled.engn";

  static const NumberItem<clsMVEngine> kMaxRatedRPM;
  static const NumberItem<clsMVEngine> kMaxRatedPower;
  static const NumberItem<clsMVEngine> kParasiticLoad;
  static const CountItem<clsMVEngine> kMaxPowerCount;
  static const CountItem<clsMVEngine> kDefinedLoadCount;
};

}  // namespace varnel
