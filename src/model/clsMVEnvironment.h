// The vessel's operating environment: the wind (speed, direction, gradient
// correction, the wind areas of hull and superstructure with the heights of
// their centres, the superstructure shape), the seas (significant wave height,
// modal wave period) and shallow water or a restricted channel (depth, width,
// bank slope, hull girth), with the section area and wetted girth of the
// channel. The block "Environment" of the project file; the ship object file
// carries none.
//
// Speeds, lengths and areas are held in the current units of the linked units
// object; angles are in degrees and the period in seconds, never converted.
// Every number's getter records its text when the value is negative or not a
// number.
//
// The members are spread over files by purpose: clsMVEnvironment.cpp (items,
// channel geometry), clsMVEnvironmentBlock.cpp (copy, unit change, file block).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dataobjects/DataObject.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVEnvironment : public DataObject {
 public:
  enum SuperstructureShape : int32_t {
    kBoxFlat = 0,
    kTankerBulker = 1,
    kContainerShip = 2,
    kCruiseShip = 3,
    kCargoShip = 4,
    kCombatant = 5,
    kMotorYacht = 6,
    kFerryLiner = 7
  };
  enum ShallowWaterTypes : int32_t { kShallowWater = 0, kRestrictedChannel = 1 };

  clsMVEnvironment() = default;

  // ---- Links ----
  const std::shared_ptr<clsMVUnits>& MyUnits() const { return Units(); }
  void SetMyUnits(std::shared_ptr<clsMVUnits> units) { SetUnits(std::move(units)); }
  // Kept with the linked set and handed on to copies; no member reads it.
  const std::shared_ptr<clsMVWaterProperties>& MyWaterProperties() const { return water_; }
  void SetMyWaterProperties(std::shared_ptr<clsMVWaterProperties> water) {
    water_ = std::move(water);
  }

  // ---- Whole object (clsMVEnvironmentBlock.cpp) ----
  // Re-expresses the speed, lengths and areas, held in the old units'
  // indices, in the current units of the linked units object (which already
  // holds the new system; the first argument is not used).
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);
  // A copy with every value, linked to the same units and water; its error
  // stack is empty.
  std::shared_ptr<clsMVEnvironment> CopyClass() const;

  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                        std::shared_ptr<clsMVWaterProperties> water) {
    SetUnits(std::move(units));
    water_ = std::move(water);
  }

  // ---- Enumerations ----
  VARNEL_ENUM_ITEM(WindGradientCorr)
  VARNEL_ENUM_ITEM(WindSuperstructureShape)
  VARNEL_ENUM_ITEM(ShallowWaterType)

  // ---- Wind ----
  VARNEL_NUMBER_ITEM(WindSpeed)
  VARNEL_NUMBER_ITEM(WindAngleOffBowDeg)
  VARNEL_NUMBER_ITEM(WindHullProfileArea)
  VARNEL_NUMBER_ITEM(WindHullTransverseArea)
  VARNEL_NUMBER_ITEM(WindSuperstructureProfileArea)
  VARNEL_NUMBER_ITEM(WindSuperstructureTransverseArea)
  VARNEL_NUMBER_ITEM(WindHullZAreaAboveWL)
  VARNEL_NUMBER_ITEM(WindSuperstructureZAreaAboveWL)

  // ---- Seas ----
  VARNEL_NUMBER_ITEM(SeasSignificantWaveHeight)
  VARNEL_SYMBOL(SeasSignificantWaveHeight)
  VARNEL_NUMBER_ITEM(SeasModalWavePeriodSec)

  // ---- Shallow water and channel ----
  VARNEL_NUMBER_ITEM(ShallowWaterChannelSideSlopeAngleDeg)  // 90 or more: vertical banks
  VARNEL_NUMBER_ITEM(ShallowWaterDepth)
  VARNEL_SYMBOL(ShallowWaterDepth)
  VARNEL_NUMBER_ITEM(ShallowWaterChannelWidth)
  VARNEL_SYMBOL(ShallowWaterChannelWidth)
  VARNEL_NUMBER_ITEM(ShallowWaterChannelHullGirth)

  // The channel's section area and wetted girth, computed in metres from the
  // depth, the width at the surface and the bank slope (taken as at least 30
  // degrees; 90 or more is a rectangular channel), then given in unit
  // `intUnitIndex` (-1: the current area or length unit). The depth, width
  // and slope are read through their getters, so their read tests run.
  double CalcChannelAreaSect(int32_t intUnitIndex = -1) const;
  double CalcChannelGirth(int32_t intUnitIndex = -1) const;

  // ---- File block (clsMVEnvironmentBlock.cpp) ----
  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);

  static const std::vector<std::string>& WindGradientCorrFileValues();
  static const std::vector<std::string>& WindSuperstructureShapeFileValues();
  static const std::vector<std::string>& ShallowWaterTypeFileValues();

 private:
  using Number = NumberItem<clsMVEnvironment>;
  using Enum = EnumItem<clsMVEnvironment>;
  using Item = std::variant<const Number*, const Enum*>;

  // Every stored item in the order of the file block.
  static const std::vector<Item>& BlockItems();

  // Depth, width at the surface and the slope used (at least 30 degrees;
  // 90 or more: vertical), the lengths in metres.
  struct ChannelSection {
    double depth;
    double width;
    double slopeDeg;
    bool vertical;
    double bottomWidth;  // may be negative when the banks meet above the bottom
  };
  ChannelSection ReadChannelSection() const;

  std::shared_ptr<clsMVWaterProperties> water_;

  double windSpeed_ = 0;
  double windAngleOffBowDeg_ = 0;
  int32_t windGradientCorr_ = 0;
  double windHullProfileArea_ = 0;
  double windHullTransverseArea_ = 0;
  double windHullZAreaAboveWL_ = 0;
  double windSuperstructureProfileArea_ = 0;
  double windSuperstructureTransverseArea_ = 0;
  double windSuperstructureZAreaAboveWL_ = 0;
  int32_t windSuperstructureShape_ = kCargoShip;
  double seasSignificantWaveHeight_ = 0;
  double seasModalWavePeriodSec_ = 0;
  double shallowWaterDepth_ = 0;
  int32_t shallowWaterType_ = kShallowWater;
  double shallowWaterChannelWidth_ = 0;
  double shallowWaterChannelSideSlopeAngleDeg_ = 0;
  double shallowWaterChannelHullGirth_ = 0;

  static const Enum kWindGradientCorr;
  static const Enum kWindSuperstructureShape;
  static const Enum kShallowWaterType;
  static const Number kWindSpeed;
  static const Number kWindAngleOffBowDeg;
  static const Number kWindHullProfileArea;
  static const Number kWindHullTransverseArea;
  static const Number kWindSuperstructureProfileArea;
  static const Number kWindSuperstructureTransverseArea;
  static const Number kWindHullZAreaAboveWL;
  static const Number kWindSuperstructureZAreaAboveWL;
  static const Number kSeasSignificantWaveHeight;
  static const Number kSeasModalWavePeriodSec;
  static const Number kShallowWaterChannelSideSlopeAngleDeg;
  static const Number kShallowWaterDepth;
  static const Number kShallowWaterChannelWidth;
  static const Number kShallowWaterChannelHullGirth;
};

}  // namespace varnel
