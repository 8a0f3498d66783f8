#include "model/clsMVPropulsion.h"

#include "core/VbError.h"
#include "dataobjects/DataBlock.h"
#include "core/modMVAllData.h"
#include "model/PropellerInputRanges.h"
#include "model/clsMVEngine.h"
#include "model/clsMVWaterjet.h"

namespace varnel {

using U = clsMVPropulsion;

namespace {

using Texts = std::vector<std::string>;

const Texts& CalcTypeLabels() {
  static const Texts labels{"Propeller series", "Aligned series", "KTKQ data", "Waterjet data"};
  return labels;
}
const Texts& CalcTypeFileValues() {
  static const Texts values{"PropellerSeries", "AlignedPropellerSeries", "KTKQData",
                            "WaterjetData"};
  return values;
}
// "Enter" is read from older files only; it has no label.
const Texts& InteractionEnabledLabels() {
  static const Texts labels{"Off", "Calc", "Lock"};
  return labels;
}
const Texts& InteractionEnabledFileValues() {
  static const Texts values{"Off", "Calc", "Lock", "Enter"};
  return values;
}
const Texts& TechniqueLabels() {
  static const Texts labels{"Prediction", "Aligned prediction", "Scale from test", "Defined"};
  return labels;
}
const Texts& TechniqueFileValues() {
  static const Texts values{"Prediction", "AlignedPrediction", "ScaleFromTest", "Defined"};
  return values;
}
const Texts& MethodLabels() {
  static const Texts labels{"Simple Ship",     "Series 60",     "SSPA Cargo Series", "Andersen",
                            "Simple Towboat",  "Oortmerssen",   "Holtrop",           "Simple Sailboat",
                            "Simple Planing",  "Series 62",     "Blount/Fox",        "Simple Waterjet"};
  return labels;
}
const Texts& MethodFileValues() {
  static const Texts values{"SimpleShip",    "Series60",   "SSPACargoSeries", "Andersen",
                            "SimpleTowboat", "Oortmerssen", "Holtrop",        "SimpleSailboat",
                            "SimplePlaning", "Series62",   "Blount/Fox",      "SimpleWaterjet"};
  return values;
}
// The switches: their labels are their file values.
const Texts& OffOnValues() {
  static const Texts values{"Off", "On"};
  return values;
}
const Texts& ViscousScaleMethodValues() {
  static const Texts values{"Custom", "Standard"};
  return values;
}
// The texts of index 3 begin with a blank.
const Texts& CavCriteriaLabels() {
  static const Texts labels{"Keller eqn", "Manen line", "10% cav line", " 5% cav line"};
  return labels;
}
const Texts& CavCriteriaFileValues() {
  static const Texts values{"Keller", "ManenLine", "10%CavLine", " 5%CavLine"};
  return values;
}
const Texts& AnalysisTypeLabels() {
  static const Texts labels{"Free run", "Towing", "Fixed engine RPM", "Acceleration", "Defined"};
  return labels;
}
const Texts& AnalysisTypeFileValues() {
  static const Texts values{"FreeRun", "Towing", "FixedEngineRPM", "Acceleration", "Defined"};
  return values;
}
const Texts& CPPMethodLabels() {
  static const Texts labels{"Fixed RPM", "Variable RPM", "Defined load"};
  return labels;
}
const Texts& CPPMethodFileValues() {
  static const Texts values{"FixedRPM", "VariableRPM", "DefinedLoad"};
  return values;
}
const Texts& EngineControlLabels() {
  static const Texts labels{"None", "Limit RPM rate"};
  return labels;
}
const Texts& EngineControlFileValues() {
  static const Texts values{"None", "LimitRPMRate"};
  return values;
}
const Texts& DataSetFileValues() {
  static const Texts values{"None defined", "User defined"};
  return values;
}

EnumItem<U> Enum(int32_t U::*field, std::string_view key, const Texts& labels,
                 const Texts& fileValues, std::string_view caption, int indents = 1,
                 int16_t defaultIndex = -1) {
  return {.field = field,
          .key = key,
          .labels = &labels,
          .fileValues = &fileValues,
          .caption = caption,
          .indents = indents,
          .defaultIndex = defaultIndex};
}

// A drivetrain ratio: 0 stands for none (1); a negative value, or one above
// `largest`, is no drivetrain. The full ranges are those of
// model/PropellerInputRanges.h.
NumberItem<U> Ratio(double U::*field, std::string_view key, std::string_view errorText,
                    std::string_view caption, double largest) {
  return {.field = field,
          .key = key,
          .check = Check::Range,
          .errorText = errorText,
          .caption = caption,
          .format = "0.000",
          .minValue = 0,
          .maxValue = largest};
}

// The current project's data sets, for the data-set labels.
struct CurrentDataSets {
  std::weak_ptr<clsMVEngine> engine;
  std::weak_ptr<clsMVWaterjet> waterjet;
  std::weak_ptr<clsMVPropeller> ktkqPropeller;
};

CurrentDataSets& Current() {
  static CurrentDataSets sets;
  return sets;
}

template <class T>
std::string DescriptionOf(const std::weak_ptr<T>& object) {
  const auto held = object.lock();
  return held ? held->Description() : std::string();
}

std::string DataSetLabel(int32_t index, int32_t current, const std::string& description) {
  if (index == -1) index = current;
  if (index == 0) return "None defined";
  return description.empty() ? "Click to define..." : description;
}

}  // namespace

const TextItem<U> U::kPropulsionInteractionDefinedSource{
    .field = &U::propulsionInteractionDefinedSource_,
    .key = "PropulsionInteractionDefinedSource",
    .caption = "Source:"};
const EnumItem<U> U::kPropulsionInteractionEnabled =
    Enum(&U::propulsionInteractionEnabled_, "PropulsionInteractionEnabled",
         InteractionEnabledLabels(), InteractionEnabledFileValues(), "Prediction:");
const EnumItem<U> U::kPropulsionInteractionTechnique =
    Enum(&U::propulsionInteractionTechnique_, "PropulsionInteractionTechnique", TechniqueLabels(),
         TechniqueFileValues(), "Technique:");
const EnumItem<U> U::kPropulsionInteractionMethod =
    Enum(&U::propulsionInteractionMethod_, "PropulsionInteractionMethod", MethodLabels(),
         MethodFileValues(), "Prediction:");
const TextItem<U> U::kPropulsionInteractionReferenceShip{
    .field = &U::propulsionInteractionReferenceShip_,
    .key = "PropulsionInteractionReferenceShip",
    .caption = "Reference ship:",
    .indents = 2};
const EnumItem<U> U::kViscousScaleCorrEnabled =
    Enum(&U::viscousScaleCorrEnabled_, "ViscousScaleCorrEnabled", OffOnValues(),
         OffOnValues(), "Viscous scale corr:");
const EnumItem<U> U::kRoughnessEnabled =
    Enum(&U::roughnessEnabled_, "RoughnessEnabled", OffOnValues(), OffOnValues(), {});
const EnumItem<U> U::kDuctedPropCorrEnabled =
    Enum(&U::ductedPropCorrEnabled_, "DuctedPropCorrEnabled", OffOnValues(),
         OffOnValues(), "Ducted prop corr:");
const EnumItem<U> U::kPropellerTunnelCorrEnabled =
    Enum(&U::propellerTunnelCorrEnabled_, "PropellerTunnelCorrEnabled", OffOnValues(),
         OffOnValues(), "Tunnel stern corr:");
const NumberItem<U> U::kAddedMassMult{.field = &U::addedMassMult_,
                                      .key = "AddedMassMult",
                                      .check = Check::NonNegative,
                                      .errorText = "Added Mass Mult",
                                      .caption = "Mass multiplier:",
                                      .indents = 2,
                                      .format = "0.000"};
const NumberItem<U> U::kEngineLimitToRPMPerSec{.field = &U::engineLimitToRPMPerSec_,
                                               .key = "EngineLimitToRPMPerSec",
                                               .check = Check::NonNegative,
                                               .errorText = "Engine Limit To",
                                               .format = "0"};
const EnumItem<U> U::kEngineControlEnabled =
    Enum(&U::engineControlEnabled_, "EngineControlEnabled", EngineControlLabels(),
         EngineControlFileValues(), "RPM constraint:", 2);
const EnumItem<U> U::kCavCriteriaMethod = Enum(&U::cavCriteriaMethod_, "CavCriteriaMethod",
                                               CavCriteriaLabels(), CavCriteriaFileValues(),
                                               "Cavitation criteria:");
const EnumItem<U> U::kAnalysisTypeMethod = Enum(&U::analysisTypeMethod_, "AnalysisTypeMethod",
                                                AnalysisTypeLabels(), AnalysisTypeFileValues(),
                                                "Analysis type:");
const EnumItem<U> U::kCPPMethod = Enum(&U::cppMethod_, "CPPMethod", CPPMethodLabels(),
                                       CPPMethodFileValues(), "CPP method:", 2);
const NumberItem<U> U::kFixedEngineRPM{.field = &U::fixedEngineRPM_,
                                       .key = "FixedEngineRPM",
                                       .check = Check::Range,
                                       .errorText = "Fixed engine rpm",
                                       .caption = "Engine RPM:",
                                       .indents = 2,
                                       .format = "0.0",
                                       .minValue = 0,
                                       .maxValue = kLargestFixedEngineRPM};
// The data-set labels are computed; the lists serve the file only.
const EnumItem<U> U::kEngineFileIndex = Enum(&U::engineFileIndex_, "EngineFileIndex",
                                             DataSetFileValues(), DataSetFileValues(), {}, 1, 0);
const EnumItem<U> U::kWaterjetFileIndex = Enum(&U::waterjetFileIndex_, "WaterjetFileIndex",
                                               DataSetFileValues(), DataSetFileValues(), {}, 1, 0);
const EnumItem<U> U::kKTKQFileIndex = Enum(&U::ktkqFileIndex_, "KTKQFileIndex",
                                           DataSetFileValues(), DataSetFileValues(), {}, 1, 0);
const EnumItem<U> U::kViscousScaleCorrMethod =
    Enum(&U::viscousScaleCorrMethod_, "ViscousScaleCorrMethod", ViscousScaleMethodValues(),
         ViscousScaleMethodValues(), {});
const NumberItem<U> U::kEngineRatedPower{.field = &U::engineRatedPower_,
                                         .key = "EngineRatedPower",
                                         .dim = Dim::Power,
                                         .check = Check::NonNegative,
                                         .errorText = "Engine Power",
                                         .caption = "Rated power:",
                                         .indents = 2};
const NumberItem<U> U::kEngineRatedRPM{.field = &U::engineRatedRPM_,
                                       .key = "EngineRatedRPM",
                                       .check = Check::NonNegative,
                                       .errorText = "Engine rpm",
                                       .caption = "Rated RPM:",
                                       .indents = 2,
                                       .format = "0"};
const EnumItem<U> U::kPropulsorCalcType = Enum(&U::propulsorCalcType_, "PropulsorCalcType",
                                               CalcTypeLabels(), CalcTypeFileValues(),
                                               "Propulsor type:");
// The shaft angle's range: both enter the same oblique inflow.
const NumberItem<U> U::kAngleRiseOfRunDeg{.field = &U::angleRiseOfRunDeg_,
                                          .key = "AngleRiseOfRunDeg",
                                          .check = Check::Range,
                                          .errorText = "Added rise of run",
                                          .caption = "Added rise of run:",
                                          .indents = 2,
                                          .format = "0.00",
                                          .minValue = -45,
                                          .maxValue = 45};
const NumberItem<U> U::kShaftEfficiency = Ratio(&U::shaftEfficiency_, "ShaftEfficiency", "Shaft efficiency",
                                                "Shaft efficiency:", kLargestEfficiency);
const NumberItem<U> U::kGearEfficiency = Ratio(&U::gearEfficiency_, "GearEfficiency", "Gear efficiency",
                                               "Gear efficiency:", kLargestEfficiency);
const NumberItem<U> U::kGearRatio = Ratio(&U::gearRatio_, "GearRatio", "Gear ratio", "Gear ratio:", kLargestGearRatio);

void U::SetCurrentDataSets(std::shared_ptr<clsMVEngine> engine,
                           std::shared_ptr<clsMVWaterjet> waterjet,
                           std::shared_ptr<clsMVPropeller> ktkqPropeller) {
  Current() = {engine, waterjet, ktkqPropeller};
}

void U::SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                         std::shared_ptr<clsMVWaterProperties> waterProperties,
                         std::shared_ptr<clsMVPropeller> propeller,
                         std::shared_ptr<clsMVHull> hull) {
  SetUnits(std::move(units));
  water_ = std::move(waterProperties);
  propeller_ = std::move(propeller);
  hull_ = std::move(hull);
}

const clsMVHull& U::LinkedHull() const {
  if (!hull_) RaiseError(kErrObjectNotSet, "hull");
  return *hull_;
}

clsMVHull& U::LinkedHull() {
  if (!hull_) RaiseError(kErrObjectNotSet, "hull");
  return *hull_;
}

std::string U::EngineLimitToRPMPerSecFieldName() const {
  return FieldNameIndent() + FieldNameSubIndent() + FieldNameSubIndent() + "Limit [RPM/s]:";
}

std::string U::EngineFileLabel(int32_t intIndex) const {
  return DataSetLabel(intIndex, engineFileIndex_, DescriptionOf(Current().engine));
}
std::string U::WaterjetFileLabel(int32_t intIndex) const {
  return DataSetLabel(intIndex, waterjetFileIndex_, DescriptionOf(Current().waterjet));
}
std::string U::KTKQFileLabel(int32_t intIndex) const {
  return DataSetLabel(intIndex, ktkqFileIndex_, DescriptionOf(Current().ktkqPropeller));
}

// ---- Held by the hull ----

int16_t U::PropulsorCountPerHull() const {
  const int16_t count = LinkedHull().PropulsorCountPerHull();
  if (count < 1) LetErrors("Shaft count");
  return count;
}
void U::LetPropulsorCountPerHull(int16_t intValue) { LinkedHull().LetPropulsorCountPerHull(intValue); }

// An angle outside the hull's range is recorded here too: the prediction
// reads the angle through this object and takes this object's errors.
double U::AngleShaftDeg() const {
  const clsMVHull& hull = LinkedHull();
  const std::string rangeError = hull.AngleShaftDegRangeError();
  if (!rangeError.empty()) LetErrors(rangeError);
  return hull.AngleShaftDeg();
}
void U::LetAngleShaftDeg(double dblValue) { LinkedHull().LetAngleShaftDeg(dblValue); }
// Shown as it is; showing it records nothing here.
std::string U::AngleShaftDegFormatted() const {
  return FormatValue(LinkedHull().AngleShaftDeg(), Dim::None, "0.00");
}
std::string U::AngleShaftDegFieldName() const { return LinkedHull().AngleShaftDegFieldName(); }

double U::PropellerDiameterMax(int32_t intUnitIndex) const {
  return LinkedHull().PropellerDiameterMax(intUnitIndex);
}
void U::LetPropellerDiameterMax(double dblValue, int32_t intUnitIndex) {
  LinkedHull().LetPropellerDiameterMax(dblValue, intUnitIndex);
}
std::string U::PropellerDiameterMaxFormatted() const {
  return FormatValue(PropellerDiameterMax(), Dim::PropLength, {});
}
std::string U::PropellerDiameterMaxFieldNameWithUnit() const {
  return FieldNameWithUnitsOf("Max prop diam", 1, LinkedUnits(), Dim::PropLength);
}

double U::PropellerTunnelEffectiveDiameter(int32_t intUnitIndex) const {
  return LinkedHull().PropellerTunnelEffectiveDiameter(intUnitIndex);
}
void U::LetPropellerTunnelEffectiveDiameter(double dblValue, int32_t intUnitIndex) {
  LinkedHull().LetPropellerTunnelEffectiveDiameter(dblValue, intUnitIndex);
}
std::string U::PropellerTunnelEffectiveDiameterFormatted() const {
  return FormatValue(PropellerTunnelEffectiveDiameter(), Dim::Length, {});
}
std::string U::PropellerTunnelEffectiveDiameterFieldNameWithUnits() const {
  return FieldNameWithUnitsOf("Effective diam", 2, LinkedUnits(), Dim::Length);
}

double U::PropellerTunnelRecessDepth(int32_t intUnitIndex) const {
  return LinkedHull().PropellerTunnelRecessDepth(intUnitIndex);
}
void U::LetPropellerTunnelRecessDepth(double dblValue, int32_t intUnitIndex) {
  LinkedHull().LetPropellerTunnelRecessDepth(dblValue, intUnitIndex);
}
std::string U::PropellerTunnelRecessDepthFormatted() const {
  return FormatValue(PropellerTunnelRecessDepth(), Dim::Length, {});
}
std::string U::PropellerTunnelRecessDepthFieldNameWithUnits() const {
  return FieldNameWithUnitsOf("Recess depth", 2, LinkedUnits(), Dim::Length);
}

// ---- Whole object ----

std::shared_ptr<U> U::CopyClass() const {
  if (!water_) RaiseError(kErrObjectNotSet, "water properties");
  if (!propeller_) RaiseError(kErrObjectNotSet, "propeller");
  auto units = LinkedUnits().CopyClass();
  auto hull = LinkedHull().CopyClass();
  auto copy = std::make_shared<U>(*this);
  copy->SetLinkedClasses(std::move(units), water_->CopyClass(), propeller_->CopyClass(),
                         std::move(hull));
  copy->ClearErrorStack();
  return copy;
}

void U::ConvertAllData(const clsMVUnits&, const clsMVUnits& unitsFrom) {
  ConvertItem(*this, kEngineRatedPower, unitsFrom);
}

// ---- File block ----

const std::vector<U::BlockItem>& U::BlockItems() {
  static const std::vector<BlockItem> items{
      &kPropulsionInteractionEnabled,
      &kPropulsionInteractionTechnique,
      &kPropulsionInteractionMethod,
      &kPropulsionInteractionReferenceShip,
      &kPropulsionInteractionDefinedSource,
      &kViscousScaleCorrEnabled,
      &kViscousScaleCorrMethod,
      &kRoughnessEnabled,
      &kDuctedPropCorrEnabled,
      &kPropellerTunnelCorrEnabled,
      &kAnalysisTypeMethod,
      &kCavCriteriaMethod,
      &kFixedEngineRPM,
      &kPropulsorCalcType,
      &kAngleRiseOfRunDeg,
      &kGearEfficiency,
      &kGearRatio,
      &kShaftEfficiency,
      &kEngineFileIndex,
      &kWaterjetFileIndex,
      &kKTKQFileIndex,
      &kCPPMethod,
      &kAddedMassMult,
      &kEngineControlEnabled,
      &kEngineLimitToRPMPerSec,
  };
  return items;
}

int32_t U::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  BlockReader block(file, "Propulsion");
  if (!block.Open(parent)) return 0;
  int16_t schemaVersion = 0;
  block.ReadInteger(schemaVersion, "SchemaVersion", false);
  const BlockItem definedSource = &kPropulsionInteractionDefinedSource;
  const BlockItem waterjetIndex = &kWaterjetFileIndex;
  for (const BlockItem& item : BlockItems()) {
    if (item == definedSource) continue;
    if (item == waterjetIndex) {
      // Unreadable: the project holds waterjet data when the file has a
      // "Waterjet" block beside this one, so that a save keeps it.
      if (!block.ReadKey(kWaterjetFileIndex.key, [&] { block.Read(*this, kWaterjetFileIndex); })) {
        const JsonTablePtr root = parent ? parent : file.ParsedTable();
        waterjetFileIndex_ = root->Exists("Waterjet") ? 1 : 0;
      }
      continue;
    }
    std::visit([&](const auto* descriptor) { block.Read(*this, *descriptor); }, item);
  }
  // Files before the first schema version have no source of defined results.
  if (schemaVersion >= 1) block.Read(*this, kPropulsionInteractionDefinedSource);
  block.Step([&] {
    // "Enter" of older files reads as Calc.
    if (propulsionInteractionEnabled_ < 0 || propulsionInteractionEnabled_ > kLock) {
      propulsionInteractionEnabled_ = kCalc;
    }
    if (propulsionInteractionDefinedSource_.empty()) propulsionInteractionDefinedSource_ = "Manual";
  });
  const int32_t result = block.Finish();

  // Older files held these hull values here; they fill a hull that has none.
  block.Step([&] {
    clsMVHull& hull = LinkedHull();
    const int16_t count = block.Integer("PropulsorCountPerHull", false);
    if (hull.PropulsorCountPerHull() == 0 && count >= 1) hull.LetPropulsorCountPerHull(count);
  });
  block.Step([&] {
    clsMVHull& hull = LinkedHull();
    const double angle = block.Float("AngleShaftDeg", false);
    if (angle != 0 && hull.AngleShaftDeg() == 0) hull.LetAngleShaftDeg(angle);
  });
  block.Step([&] {
    clsMVHull& hull = LinkedHull();
    const double diameter = block.Float("PropellerDiameterMax", false);
    if (diameter != 0 && hull.PropellerDiameterMax() == 0) hull.LetPropellerDiameterMax(diameter);
  });
  return result;
}

int32_t U::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(file, parent, "Propulsion", [&](BlockWriter& block) {
    block.Integer("SchemaVersion", 1);
    for (const BlockItem& item : BlockItems()) {
      std::visit([&](const auto* descriptor) { block.Write(*this, *descriptor); }, item);
    }
  });
}

}  // namespace varnel
