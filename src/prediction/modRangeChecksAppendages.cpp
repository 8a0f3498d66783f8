// Range checks of the appendage drag methods. Each tests the design speed
// alone; the parameter status comes from how the project defines its
// appendages against what the method needs, and the notes from the
// propeller, the propulsor, the keel bulb, the strut palm, sonar domes and
// the hull's data set. The first note that applies is the one given.
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

enum AppendageDefinition : int32_t { kPercentage = 0, kSimple = 1, kComponent = 2 };

// ParamStatus by the project's appendage definition (rows) for the
// definition the method needs (columns: Percentage, Simple, Component).
template <int32_t Needed>
void DefinitionRule(CheckContext& c) {
  using S = CheckStatus;
  static constexpr S kTable[3][3] = {{S::OK, S::Fail, S::Uncertain},
                                     {S::Fail, S::OK, S::Uncertain},
                                     {S::Fail, S::Uncertain, S::OK}};
  const int32_t given = c.appendage().AppendageDefinition();
  c.paramStatus = given >= 0 && given <= 2 ? kTable[Needed][given] : S::OK;
}

// A notes rule of this group: fires with NotesStatus `status`.
bool Note(CheckContext& c, bool condition, CheckStatus status, std::string_view text) {
  if (condition) SetNote(c.notesStatus, status, c, text);
  return condition;
}

constexpr auto U = CheckStatus::Uncertain;
constexpr std::string_view kDiameterText = "Error: Propeller diameter required.";
constexpr std::string_view kShaftDrivenText = "Warning: Method developed conventional shaft-driven propellers.";
constexpr std::string_view kTwinScrewText = "Note: Based on twin-screw hulls.";
constexpr std::string_view kNotPlaningText = "Warning: Method not suitable for planing craft.";
constexpr std::string_view kKeelBulbText = "Warning: Method developed without keel bulb.";
constexpr std::string_view kSonarDomeText = "Warning: Method developed without sonar dome.";

bool NoPropellerDiameter(CheckContext& c) {
  return Note(c, c.appendage().PropellerDiameterMax(-1) <= 0, CheckStatus::Fail, kDiameterText);
}
bool NotShaftDriven(CheckContext& c) {
  return Note(c, c.hull().HullPropulsorType() != clsMVHull::kPropeller, U, kShaftDrivenText);
}
bool DataSetIs(CheckContext& c, int32_t dataSet) { return c.hull().HullHydrodynamicDataSet() == dataSet; }
bool SingleShaft(CheckContext& c) { return Note(c, c.propulsion().PropulsorCountPerHull() < 2, U, kTwinScrewText); }
bool KeelBulb(CheckContext& c) {
  return Note(c, c.appendage().KeelBulbDiameter(-1) > 0 || c.appendage().KeelBulbLength(-1) > 0, U, kKeelBulbText);
}
bool SonarDome(CheckContext& c) { return Note(c, c.appendage().SonarDomeCount() > 0, U, kSonarDomeText); }

void RadojcicNotes(CheckContext& c) {
  NoPropellerDiameter(c) || NotShaftDriven(c) ||
      Note(c, DataSetIs(c, clsMVHull::kITTC78CT), U, "Warning: Method developed for planing craft.") ||
      SingleShaft(c);
}

void BlountNotes(CheckContext& c) {
  NotShaftDriven(c) ||
      Note(c, DataSetIs(c, clsMVHull::kITTC78CT), U, "Warning: Method developed for planing craft.") ||
      SingleShaft(c);
}

void FungSimpleNotes(CheckContext& c) {
  NoPropellerDiameter(c) || NotShaftDriven(c) || Note(c, DataSetIs(c, clsMVHull::kPlaning), U, kNotPlaningText) ||
      SingleShaft(c) ||
      Note(c, c.hull().AreaSectAtTr(-1) <= 0, U, "Warning: Method based on transom stern vessels.");
}

void HoltropComponentNotes(CheckContext& c) {
  KeelBulb(c) ||
      Note(c, c.appendage().StrutPalmDepth(-1) > 0 || c.appendage().StrutPalmWidth(-1) > 0, U,
           "Warning: Method developed without strut plam.") ||
      Note(c, DataSetIs(c, clsMVHull::kPlaning), U, kNotPlaningText);
}

void KirkmanNotes(CheckContext& c) {
  KeelBulb(c) || Note(c, DataSetIs(c, clsMVHull::kPlaning), U, kNotPlaningText) || SonarDome(c);
}

void HadlerNotes(CheckContext& c) {
  KeelBulb(c) ||
      Note(c, DataSetIs(c, clsMVHull::kPlaning), U, "Warning: Method has been shown to underpredict at high speeds.") ||
      SonarDome(c);
}

void TeetersNotes(CheckContext& c) {
  if (MissingDataRule(c, c.hull().CoefAreaSectMax() <= 0)) return;
  if (DataSetIs(c, clsMVHull::kPlaning)) {
    // This rule marks the parameters, not the notes.
    SetNote(c.paramStatus, U, c, "Warning: Method is not suitable for planing craft.");
    return;
  }
  SonarDome(c);
}

// Nothing is tested: one row that says so.
void PercentageNotes(CheckContext& c) {
  c.rows.assign(1, ParameterCheckRow{"None given", {}, {}, CheckStatus::OK});
  c.speedStatus = CheckStatus::OK;
  c.notesStatus = CheckStatus::OK;
}

// The design speed itself, against 33 knots in the current speed unit.
const CheckQuantity kDesignSpeed{[](const CheckContext&) { return std::string("SPEED [des]"); },
                                 [](CheckContext& c) { return c.results().Speed(c.designIndex(), -1); }};

void Radojcic33Knots(CheckContext& c) { c.speedMax = c.set.units->ConvertUnitSpeed(33, -1, 0); }

}  // namespace

const std::vector<RangeCheckDefinition>& AppendageRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 42,
       .routine = "CheckParamsPercentage",
       .hasSpeedRow = false,
       .rows = {},
       .paramStatusRule = DefinitionRule<kPercentage>,
       .notes = PercentageNotes},
      {.id = 43,
       .routine = "CheckParamsRadojcicSimplePlaning",
       .limits = Radojcic33Knots,
       .rows = {{kDesignSpeed, "0.0", {0}, Computed(&CheckContext::speedMax), 1.0, 1.1}},
       .paramStatusRule = DefinitionRule<kSimple>,
       .notes = RadojcicNotes},
      {.id = 44,
       .routine = "CheckParamsBlountSimplePlaning",
       .rows = {{q::FVDesign, "0.00", {1.0}, {5.0}, 0.95, 1.1}},
       .paramStatusRule = DefinitionRule<kSimple>,
       .notes = BlountNotes},
      {.id = 45,
       .routine = "CheckParamsFungSimple",
       .rows = {{q::FNDesign, "0.00", {0.05}, {0.7}, 0.95, 1.1}},
       .paramStatusRule = DefinitionRule<kSimple>,
       .notes = FungSimpleNotes},
      {.id = 46,
       .routine = "CheckParamsHoltropComponent",
       .rows = {{q::FNDesign, "0.00", {0.1}, {0.8}, 0.95, 1.1}},
       .paramStatusRule = DefinitionRule<kComponent>,
       .notes = HoltropComponentNotes},
      {.id = 47,
       .routine = "CheckParamsKirkmanComponent",
       .rows = {{q::FVDesign, "0.00", {0.1}, {5.0}, 0.95, 1.1}},
       .paramStatusRule = DefinitionRule<kComponent>,
       .notes = KirkmanNotes},
      {.id = 48,
       .routine = "CheckParamsHadlerComponent",
       .rows = {{q::FVDesign, "0.00", {0.5}, {4.0}, 0.95, 1.1}},
       .paramStatusRule = DefinitionRule<kComponent>,
       .notes = HadlerNotes},
      {.id = 49,
       .routine = "CheckParamsTeetersSailboat",
       .rows = {{q::FNDesign, "0.00", {0.05}, {0.65}, 0.95, 1.1}},
       .paramStatusRule = DefinitionRule<kComponent>,
       .notes = TeetersNotes},
  };
  return definitions;
}

}  // namespace varnel
