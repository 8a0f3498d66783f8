#include "dataobjects/clsMVWaterProperties.h"

#include <cmath>

#include "dataobjects/DataBlock.h"

namespace varnel {

const NumberItem<clsMVWaterProperties> clsMVWaterProperties::kDensity{
    .field = &clsMVWaterProperties::density_,
    .key = "Density",
    .dim = Dim::Density,
    .check = Check::Positive,
    .errorText = "Water density",
    .caption = "Density:"};

const NumberItem<clsMVWaterProperties> clsMVWaterProperties::kViscosity{
    .field = &clsMVWaterProperties::viscosity_,
    .key = "Viscosity",
    .dim = Dim::Viscosity,
    .check = Check::Positive,
    .errorText = "Water viscosity",
    .caption = "Viscosity:"};

const std::vector<std::string>& clsMVWaterProperties::FileValues() {
  static const std::vector<std::string> values{"Salt", "Fresh", "Brackish", "Custom"};
  return values;
}

clsMVWaterProperties::clsMVWaterProperties() : labels_(FileValues()) {}

std::string clsMVWaterProperties::WaterDefinitionLabel(int32_t intIndex) const {
  return LabelAt(labels_, intIndex == -1 ? waterDefinitionIndex_ : intIndex);
}

void clsMVWaterProperties::LetWaterDefinitionLabel(std::string strLabel, int32_t intIndex) {
  const int32_t index = intIndex == -1 ? waterDefinitionIndex_ : intIndex;
  LabelAt(labels_, index);  // raises 9 outside the list
  labels_[static_cast<size_t>(index)] = std::move(strLabel);
}

std::shared_ptr<clsMVWaterProperties> clsMVWaterProperties::CopyClass() const {
  auto copy = std::make_shared<clsMVWaterProperties>();
  if (Units()) copy->SetLinkedClasses(Units()->CopyClass());
  copy->LetWaterDefinitionIndex(waterDefinitionIndex_);
  copy->density_ = density_;
  copy->viscosity_ = viscosity_;
  copy->temperature_ = temperature_;
  return copy;
}

void clsMVWaterProperties::ConvertAllData(const clsMVUnits&, const clsMVUnits& unitsFrom) {
  ConvertItem(*this, kDensity, unitsFrom);
  ConvertItem(*this, kViscosity, unitsFrom);
}

double clsMVWaterProperties::Base(UnitQuantity q, double si, double imperial) const {
  return LinkedUnits().Index(q) == 1 ? si : imperial;
}

namespace {

// base x (1 + a dT + b dT^2 + c dT^3), evaluated in this order.
double CubicFit(double base, double a, double b, double c, double dT) {
  return base * (((1.0 + a * dT) + b * std::pow(dT, 2.0)) + c * std::pow(dT, 3.0));
}

}  // namespace

double clsMVWaterProperties::CalcStandardDensitySalt(double dT) const {
  return CubicFit(Base(UnitQuantity::Density, 1026.0, 1.9908), 0.000217057, -4.4285e-6,
                  -4.24858e-8, dT);
}

double clsMVWaterProperties::CalcStandardDensityFresh(double dT) const {
  return CubicFit(Base(UnitQuantity::Density, 999.1, 1.9386), 0.000150674, -5.88986e-6,
                  -4.36286e-8, dT);
}

double clsMVWaterProperties::CalcStandardViscositySalt(double dT) const {
  const double base = Base(UnitQuantity::Viscosity, 1.1892e-6, 1.2798e-5);
  if (dT > 5) return CubicFit(base, 0.0252599, 0.000426863, 1.8724e-5, dT);
  if (dT < -5) return CubicFit(base, 0.0248941, 0.000479131, 5.83649e-6, dT);
  return CubicFit(base, 0.0250061, 0.000519622, 9.67183e-6, dT);
}

double clsMVWaterProperties::CalcStandardViscosityFresh(double dT) const {
  const double base = Base(UnitQuantity::Viscosity, 1.1386e-6, 1.2256e-5);
  if (dT > 5) return CubicFit(base, 0.0265244, 0.000483477, 1.8232e-5, dT);
  if (dT < -5) return CubicFit(base, 0.0261977, 0.0005224, 6.3582e-6, dT);
  return CubicFit(base, 0.0263099, 0.000563551, 1.02465e-5, dT);
}

int32_t clsMVWaterProperties::CalcDensityAndViscosity(double& dblDensity,
                                                      double& dblViscosity) const {
  double dT = 0;
  if (temperature_ != 0) {
    dT = 15.0 - LinkedUnits().Convert(UnitQuantity::Temperature, temperature_, 1, -1);
  }
  switch (waterDefinitionIndex_) {
    case kSalt:
      dblDensity = CalcStandardDensitySalt(dT);
      dblViscosity = CalcStandardViscositySalt(dT);
      break;
    case kFresh:
      dblDensity = CalcStandardDensityFresh(dT);
      dblViscosity = CalcStandardViscosityFresh(dT);
      break;
    case kBrackish:
      dblDensity = (CalcStandardDensitySalt(dT) + CalcStandardDensityFresh(dT)) * 0.5;
      dblViscosity = (CalcStandardViscositySalt(dT) + CalcStandardViscosityFresh(dT)) * 0.5;
      break;
    default: break;  // custom water keeps the user's values
  }
  return 1;
}

void clsMVWaterProperties::SetWaterPropertiesToStandardValues(int32_t intIndex) {
  if (intIndex != -1) waterDefinitionIndex_ = intIndex;
  temperature_ = 0;
  CalcDensityAndViscosity(density_, viscosity_);
}

void clsMVWaterProperties::ApplyWaterDefinition() {
  if (waterDefinitionIndex_ != kCustom) SetWaterPropertiesToStandardValues(-1);
}

void clsMVWaterProperties::ChangeWaterDefinition(int32_t intIndex) {
  waterDefinitionIndex_ = intIndex;
  ApplyWaterDefinition();
}

int32_t clsMVWaterProperties::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlock(file, parent, "WaterProperties", [&](BlockReader& block) {
    block.ReadIndex(waterDefinitionIndex_, "Definition", FileValues(), -1);
    block.Read(*this, kDensity);
    block.Read(*this, kViscosity);
    block.ReadFloat(temperature_, "Temperature");
  });
}

int32_t clsMVWaterProperties::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(
      file, parent, "WaterProperties",
      [&](BlockWriter& block) {
        block.Index("Definition", waterDefinitionIndex_, FileValues());
        block.Write(*this, kDensity);
        block.Write(*this, kViscosity);
        block.Float("Temperature", temperature_);
      },
      6);
}

}  // namespace varnel
