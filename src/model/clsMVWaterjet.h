// The performance data of a waterjet: up to ten impellers (a name, a design
// and a corrected speed, power and RPM), up to ten power series of up to ten
// points of speed, thrust and a cavitation-zone flag, the jet's main
// particulars, a speed-correction switch and the impeller in use. Speeds,
// powers, thrusts and lengths are held in the current units of the linked
// units object; RPMs and the shaft angle are never converted.
//
// Counts guard the readers: an index beyond its count reads 0 (or empty)
// without a check. An index that passes a guard but lies outside 0..9
// raises the subscript error.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

struct WaterjetImpeller {
  std::string Name;
  std::array<double, 2> Speed{};  // design, corrected
  std::array<double, 2> Power{};
  std::array<double, 2> RPM{};
};

struct WaterjetPerformancePoint {
  double Speed = 0;
  double Thrust = 0;
  bool CavZoneStatus = false;
};

struct WaterjetPowerSeries {
  std::array<WaterjetPerformancePoint, 10> Points{};
  int16_t PerformanceCount = 0;
  double Power = 0;
};

class clsMVWaterjet : public DataObject {
 public:
  static constexpr int16_t kMaxSlots = 10;

  // A new waterjet has a units object of its own until it is linked.
  clsMVWaterjet();

  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units) { SetUnits(std::move(units)); }

  const std::string& Description() const { return description_; }
  void LetDescription(std::string strValue) { description_ = std::move(strValue); }
  const std::string& ImportFilePath() const { return importFilePath_; }
  void LetImportFilePath(std::string strValue) { importFilePath_ = std::move(strValue); }

  // ---- Impellers (readers guarded by ImpellerCount; writers take 0..9) ----
  std::string ImpellerName(int16_t intIndex) const;
  void LetImpellerName(int16_t intIndex, std::string strValue);
  std::string ImpellerNameFieldName() const { return "Impeller:"; }
  double ImpellerSpeed(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetImpellerSpeed(int16_t intIndex, int32_t intUnitIndex, double dblValue);
  std::string ImpellerSpeedFormatted(int16_t intIndex, int32_t intUnitIndex = -1) const;
  double ImpellerPower(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetImpellerPower(int16_t intIndex, int32_t intUnitIndex, double dblValue);
  std::string ImpellerPowerFormatted(int16_t intIndex, int32_t intUnitIndex = -1) const;
  double ImpellerRPM(int16_t intIndex) const;
  void LetImpellerRPM(int16_t intIndex, double dblValue);
  // In the speed display format.
  std::string ImpellerRPMFormatted(int16_t intIndex) const;
  double ImpellerCorrectedSpeed(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetImpellerCorrectedSpeed(int16_t intIndex, int32_t intUnitIndex, double dblValue);
  std::string ImpellerCorrectedSpeedFormatted(int16_t intIndex, int32_t intUnitIndex = -1) const;
  double ImpellerCorrectedPower(int16_t intIndex, int32_t intUnitIndex = -1) const;
  void LetImpellerCorrectedPower(int16_t intIndex, int32_t intUnitIndex, double dblValue);
  std::string ImpellerCorrectedPowerFormatted(int16_t intIndex, int32_t intUnitIndex = -1) const;
  // Not guarded by the count: slots 0..9, 0 above 9.
  double ImpellerCorrectedRPM(int16_t intIndex) const;
  void LetImpellerCorrectedRPM(int16_t intIndex, double dblValue);
  std::string ImpellerCorrectedRPMFormatted(int16_t intIndex) const;

  int16_t ImpellerCount() const { return impellerCount_; }
  void LetImpellerCount(int16_t intValue) { impellerCount_ = intValue; }
  int16_t ImpellerIndex() const { return impellerIndex_; }
  void LetImpellerIndex(int16_t intValue) { impellerIndex_ = intValue; }
  int16_t PowerSeriesCount() const { return powerSeriesCount_; }
  void LetPowerSeriesCount(int16_t intValue) { powerSeriesCount_ = intValue; }

  // ---- Power series ----
  // Read guarded by PowerSeriesCount; written for any slot 0..9.
  double Power(int16_t intSeries, int32_t intUnitIndex = -1) const;
  void LetPower(int16_t intSeries, int32_t intUnitIndex, double dblValue);
  std::string PowerFormatted(int16_t intSeries, int32_t intUnitIndex = -1) const;
  std::vector<double> SpeedArray(int16_t intSeries, int32_t intUnitIndex = -1) const;
  // Points: read and written only below the series' PerformanceCount.
  double Speed(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex = -1) const;
  void LetSpeed(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex, double dblValue);
  std::string SpeedFormatted(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex = -1) const;
  std::vector<double> ThrustArray(int16_t intSeries, int32_t intUnitIndex = -1) const;
  double Thrust(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex = -1) const;
  void LetThrust(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex, double dblValue);
  std::string ThrustFormatted(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex = -1) const;
  // Written for any point slot of a series below PowerSeriesCount.
  bool CavZoneStatus(int16_t intSeries, int16_t intPoint) const;
  void LetCavZoneStatus(int16_t intSeries, int16_t intPoint, bool blnValue);
  int16_t PerformanceCount(int16_t intSeries) const;
  void LetPerformanceCount(int16_t intSeries, int16_t intValue);

  // ---- Main particulars ----
  int32_t SpeedCorrection() const { return speedCorrection_; }
  void LetSpeedCorrection(int32_t intValue) { speedCorrection_ = intValue == 1 ? 1 : 0; }
  std::string SpeedCorrectionFieldName() const { return "Speed correction:"; }
  VARNEL_NUMBER_ITEM(ImpellerDiameter)
  int32_t ImpellerDefinitionIndex() const { return impellerDefinitionIndex_; }
  void LetImpellerDefinitionIndex(int32_t intValue) { impellerDefinitionIndex_ = intValue; }
  std::string ImpellerDefinitionFieldName() const { return FieldNameOf("Definition:", 1); }
  std::string ImpellerDefinitionLabel(int32_t intIndex) const;
  VARNEL_NUMBER_VALUE(MaxRatedRPM)
  VARNEL_NUMBER_FORMATTED(MaxRatedRPM)
  std::string MaxRatedRPMFieldName() const { return "Max (rated) RPM:"; }
  VARNEL_NUMBER_VALUE(MaxRatedPower)
  VARNEL_NUMBER_FORMATTED(MaxRatedPower)
  std::string MaxRatedPowerFieldName() const { return "Max (rated) power:"; }
  VARNEL_NUMBER_VALUE(ShaftAngleDeg)
  VARNEL_NUMBER_FORMATTED(ShaftAngleDeg)
  std::string ShaftAngleDegFieldName() const { return "Shaft angle to BL:"; }
  VARNEL_NUMBER_VALUE(ZShaftAboveBottomAtTr)
  VARNEL_NUMBER_FORMATTED(ZShaftAboveBottomAtTr)
  std::string ZShaftAboveBottomAtTrFieldName() const { return "Shaft height at TR:"; }

  // ---- Files ----
  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  // Reads a legacy waterjet file (block/tag text). Values are converted from
  // the units its "[JetUnits]" block names into the current units; the units
  // object itself is not changed. 1 when every block and required tag was
  // found and recognised, else 0. An impeller index that names no impeller
  // of the file becomes the first named impeller's.
  int32_t ImportLegacyWaterjetFile(const std::filesystem::path& path);

  // ---- Whole object ----
  // Every value 0 or empty (ImportFilePath too), the error stack cleared.
  void ClearAllData();
  // A copy through the writers, with a copy of the units object.
  std::shared_ptr<clsMVWaterjet> CopyClass() const;
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);
  void RemoveImpeller(int16_t intIndex);
  void RemovePowerSeries(int16_t intSeries);
  // Series by decreasing power, the points of each by increasing speed.
  void Sort();

  static const std::vector<std::string>& TrueFalseValues();
  static const std::vector<std::string>& OffOnValues();
  static const std::vector<std::string>& ImpellerDefinitionValues();

 private:
  struct LegacyPoint {
    double Speed = 0;
    double Thrust = 0;
    double Power = 0;
  };

  static void SortWaterjetPerformancePoints(std::vector<LegacyPoint>& points);
  // Slot access; the subscript error outside 0..9.
  static size_t SlotIndex(int32_t index);
  WaterjetImpeller& ImpellerSlot(int16_t index) { return impellers_[SlotIndex(index)]; }
  const WaterjetImpeller& ImpellerSlot(int16_t index) const { return impellers_[SlotIndex(index)]; }
  WaterjetPowerSeries& SeriesSlot(int16_t index) { return series_[SlotIndex(index)]; }
  const WaterjetPowerSeries& SeriesSlot(int16_t index) const { return series_[SlotIndex(index)]; }
  bool HasImpeller(int16_t index) const { return index <= impellerCount_ - 1; }
  bool HasSeries(int16_t index) const { return index < powerSeriesCount_; }
  bool HasPoint(int16_t series, int16_t point) const;
  // A stored value in unit `unitIndex`, checked when `errorText` is given.
  double Read(double stored, Dim dim, int32_t unitIndex, std::string_view errorText = {}) const;
  double ToCurrent(double value, Dim dim, int32_t unitIndex) const;
  std::string Format(double value, Dim dim) const;
  std::vector<double> PointArray(int16_t series, int32_t unitIndex, bool thrust) const;

  int16_t impellerCount_ = 0;
  std::array<WaterjetImpeller, kMaxSlots> impellers_{};
  int16_t powerSeriesCount_ = 0;
  std::array<WaterjetPowerSeries, kMaxSlots> series_{};
  std::string description_;
  double impellerDiameter_ = 0;
  int32_t impellerDefinitionIndex_ = 0;
  double maxRatedRPM_ = 0;
  double maxRatedPower_ = 0;
  double shaftAngleDeg_ = 0;
  double zShaftAboveBottomAtTr_ = 0;
  int32_t speedCorrection_ = 0;
  int16_t impellerIndex_ = 0;
  std::string importFilePath_ = "untitled.wjet";

  static const NumberItem<clsMVWaterjet> kImpellerDiameter;
  static const NumberItem<clsMVWaterjet> kMaxRatedRPM;
  static const NumberItem<clsMVWaterjet> kMaxRatedPower;
  static const NumberItem<clsMVWaterjet> kShaftAngleDeg;
  static const NumberItem<clsMVWaterjet> kZShaftAboveBottomAtTr;
};

}  // namespace varnel
