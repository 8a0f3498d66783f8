// The propeller series chosen for the thrust and torque coefficients and the
// corrections applied to them: scale correction, cavitation breakdown,
// oblique flow, KT and KQ multipliers, the KT-KQ correction set, the rudder
// position of a contra-rotating propeller and the nozzle length of a ducted
// series. Every value is dimensionless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dataobjects/DataObject.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/clsMVPropeller.h"

namespace varnel {

class clsMVPropellerSeries : public DataObject {
 public:
  enum SeriesIndex : int32_t {
    kBSeries = 0,
    kGawnAEW = 1,
    kGawnKCA = 2,
    kKaplan19A = 3,
    kKaplan19AKC = 4,
    kKaplan33 = 5,
    kKaplan37 = 6,
    kKaplan37KC = 7,
    kSPSeries = 8,
    kCycloidal = 9,
    kKaplanCylinder = 10,
  };
  enum RudderLocationIndex : int32_t { kBehindPropeller = 0, kNoneOrFreeStream = 1 };

  clsMVPropellerSeries() = default;

  // No value of this class has a unit.
  void ConvertAllData(const clsMVUnits&, const clsMVUnits&) {}
  // A copy with copies of the linked units, propeller and water objects.
  std::shared_ptr<clsMVPropellerSeries> CopyClass() const;

  VARNEL_ENUM_ITEM(Series)
  VARNEL_ENUM_ITEM(CavBreakdownEnabled)
  VARNEL_ENUM_ITEM(ScaleCorrection)
  VARNEL_ENUM_ITEM(KTKQCorrection)
  VARNEL_ENUM_ITEM(ObliqueAngleCorrEnabled)
  VARNEL_NUMBER_ITEM(KTMultiplier)
  VARNEL_NUMBER_ITEM(KQMultiplier)
  int32_t CRPRudderLocation() const { return crpRudderLocation_; }
  void LetCRPRudderLocation(int32_t intIndex) { crpRudderLocation_ = intIndex; }
  VARNEL_NUMBER_ITEM(NozzleLengthDiameterRatio)

  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                        std::shared_ptr<clsMVWaterProperties> waterProperties,
                        std::shared_ptr<clsMVPropeller> propeller);
  const std::shared_ptr<clsMVWaterProperties>& WaterProperties() const { return water_; }
  void SetWaterProperties(std::shared_ptr<clsMVWaterProperties> water) { water_ = std::move(water); }
  const std::shared_ptr<clsMVPropeller>& Propeller() const { return propeller_; }
  void SetPropeller(std::shared_ptr<clsMVPropeller> propeller) { propeller_ = std::move(propeller); }

  // The range of each number the object stores, in block order.
  static std::vector<NumberRange> NumberRanges();

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);

 private:
  std::shared_ptr<clsMVWaterProperties> water_;
  std::shared_ptr<clsMVPropeller> propeller_;
  int32_t series_ = kBSeries;
  int32_t scaleCorrection_ = 0;
  int32_t cavBreakdownEnabled_ = 0;
  int32_t obliqueAngleCorrEnabled_ = 0;
  double ktMultiplier_ = 1.0;
  double kqMultiplier_ = 1.0;
  int32_t ktkqCorrection_ = 1;  // Custom
  int32_t crpRudderLocation_ = kBehindPropeller;
  double nozzleLengthDiameterRatio_ = 0.5;

  static const EnumItem<clsMVPropellerSeries> kSeries;
  static const EnumItem<clsMVPropellerSeries> kCavBreakdownEnabled;
  static const EnumItem<clsMVPropellerSeries> kScaleCorrection;
  static const EnumItem<clsMVPropellerSeries> kKTKQCorrection;
  static const EnumItem<clsMVPropellerSeries> kObliqueAngleCorrEnabled;
  static const NumberItem<clsMVPropellerSeries> kKTMultiplier;
  static const NumberItem<clsMVPropellerSeries> kKQMultiplier;
  static const NumberItem<clsMVPropellerSeries> kNozzleLengthDiameterRatio;
};

}  // namespace varnel
