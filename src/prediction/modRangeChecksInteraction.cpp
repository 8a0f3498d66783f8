// Range checks of the interaction methods without a bare-hull counterpart:
// Simple Waterjet, Simple Towboat, Simple Sailboat and Blount/Fox. Three of
// them state the basis of the method first and judge the propulsor only in
// propulsion mode.
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

void BasisNote(CheckContext& c, std::string_view text) { SetNote(c.notesStatus, CheckStatus::OK, c, text); }

void WaterjetNotes(CheckContext& c) {
  // In either mode.
  if (c.propulsion().PropulsorCalcType() != 3)
    SetNote(c.notesStatus, CheckStatus::Fail, c, "Fail: For waterjets only.");
  else
    NotesOK(c);
}

// Both parameter rows in range, else Uncertain: no Fail for the parameters.
void TowboatParams(CheckContext& c) {
  c.paramStatus = c.paramInRange == c.paramRows ? CheckStatus::OK : CheckStatus::Uncertain;
}

void TowboatNotes(CheckContext& c) {
  BasisNote(c, "Note: Based on barge train towboats.");
  PropellerOnlyRule(c);
}

void SailboatNotes(CheckContext& c) {
  BasisNote(c, "Note: Based on sailboats.");
  PropellerOnlyRule(c) || SinglePropellerRule(c);
}

void BlountFoxNotes(CheckContext& c) {
  BasisNote(c, "Note: Based on twin-screw planing hulls.");
  PropellerOnlyRule(c) || MultiPropellerRule(c);
}

}  // namespace

const std::vector<RangeCheckDefinition>& InteractionRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 61,
       .routine = "CheckParamsSimpleWaterjet",
       .rows = {{q::FVDesign, "0.00", {1.0}, {5.0}, 1.0, 1.0}},
       .paramStatusRule = ParamsOK,
       .notes = WaterjetNotes},
      {.id = 62,
       .routine = "CheckParamsSimpleTowboat",
       .rows = {{q::FNDesign, "0.00", {0.05}, {0.4}, 0.95, 1.05},
                {q::CB, "0.00", {0.5}, {0.75}, 0.95, 1.05},
                {q::BWLT, "0.00", {4.0}, {9.0}, 0.95, 1.05}},
       .paramStatusRule = TowboatParams,
       .notes = TowboatNotes},
      {.id = 63,
       .routine = "CheckParamsSimpleSailboat",
       .rows = {{q::FNDesign, "0.00", {0.05}, {0.4}, 0.95, 1.1},
                {q::CVOL, "0.00", {4.7}, {5.6}, 0.95, 1.05}},
       .notes = SailboatNotes},
      {.id = 64,
       .routine = "CheckParamsBlountFox",
       .rows = {{q::FVDesign, "0.00", {1.0}, {5.0}, 0.95, 1.1}},
       .paramStatusRule = ParamsOK,
       .notes = BlountFoxNotes},
  };
  return definitions;
}

}  // namespace varnel
