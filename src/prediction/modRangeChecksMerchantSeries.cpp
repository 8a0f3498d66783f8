// Range checks of the merchant-ship series: Kostov, the BSRA family,
// Series 60, SSPA Cargo, Swift and Andersen. Series 60, SSPA Cargo and
// Andersen also serve the interaction methods of the same label.
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

void KostovNotes(CheckContext& c) {
  if (c.paramStatus != CheckStatus::Fail) SingleScrewRule(c);
  if (!MissingDataRule(c, c.hull().CoefAreaSectMax() <= 0)) NotesOK(c);
}

void BsraNotes(CheckContext& c) {
  if (c.paramStatus != CheckStatus::Fail) BulbRule(c, RuleForm::Warning) || SingleScrewRule(c);
  GradedTransomRule(c);
}

// Series 60 and SSPA Cargo Series.
void CargoSeriesNotes(CheckContext& c) {
  if (c.resistanceMode() && c.paramStatus != CheckStatus::Fail) BulbRule(c, RuleForm::Warning);
  GradedTransomRule(c);
  PropellerOnlyRule(c) || SinglePropellerRule(c);
}

void SwiftNotes(CheckContext& c) {
  if (c.paramStatus != CheckStatus::Fail) BulbRule(c, RuleForm::Warning) || SingleScrewRule(c);
  NotesOK(c);
}

void AndersenNotes(CheckContext& c) {
  if (c.resistanceMode() && c.paramStatus != CheckStatus::Fail && Above(c.hull().CoefBwlTvolRatio(), 4.0))
    SetNote(c.paramStatus, CheckStatus::Uncertain, c, "Warning: Inconsistent at light drafts.");
  if (!MissingDataRule(c, c.hull().CoefAreaSectMax() <= 0)) NotesOK(c);
  if (c.notes.empty()) c.notes = "Note: For merchant cargo vessels.";
  PropellerOnlyRule(c);
}

// The BSRA members differ in their bounds only.
RangeCheckDefinition Bsra(int32_t id, const char* routine, double fn0, double fn1, double cvol0, double cvol1,
                    double cb0, double cb1, double bt0, double bt1, double xcb0, double xcb1) {
  return {.id = id,
          .routine = routine,
          .rows = {{q::FNDesign, "0.000", {fn0}, {fn1}, 0.95, 1.05},
                   {q::CVOL, "0.00", {cvol0}, {cvol1}, 0.95, 1.05},
                   {q::CB, "0.00", {cb0}, {cb1}, 0.95, 1.05},
                   {q::BWLT, "0.00", {bt0}, {bt1}, 0.95, 1.05},
                   {q::XCBLWL, "0.000", {xcb0}, {xcb1}, 0.95, 1.05}},
          .notes = BsraNotes};
}

}  // namespace

const std::vector<RangeCheckDefinition>& MerchantSeriesRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 3,
       .routine = "CheckParamsKostov",
       .rows = {{q::FNDesign, "0.00", {0.1}, {0.2}, 0.95, 1.0},
                {q::CB, "0.00", {0.75}, {0.83}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {6.1}, {7.4}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.3}, {3.1}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.521}, {0.545}, 0.95, 1.05},
                {q::IE, "0.0", {22.0}, {43.0}, 0.95, 1.05},
                {q::ABTAX, "0.00", {0}, {0.15}, 0.95, 1.05}},
       .notes = KostovNotes},
      Bsra(4, "CheckParamsBSRASeriesFull", 0.147, 0.235, 4.35, 6.54, 0.63, 0.78, 2.12, 3.96, 0.494, 0.548),
      Bsra(5, "CheckParamsBSRASeriesLight", 0.15, 0.24, 5.01, 7.58, 0.6, 0.78, 3.44, 6.39, 0.479, 0.535),
      Bsra(6, "CheckParamsBSRASeriesMedium", 0.148, 0.237, 4.65, 7.01, 0.62, 0.78, 2.62, 4.87, 0.491, 0.545),
      {.id = 20,
       .routine = "CheckParamsSeries60",
       .rows = {{q::FNDesign, "0.000", {0.148}, {0.266}, 0.95, 1.05},
                {q::CB, "0.00", {0.59}, {0.79}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {5.59}, {8.64}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.5}, {3.5}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.484}, {0.543}, 0.95, 1.05}},
       .notes = CargoSeriesNotes},
      {.id = 21,
       .routine = "CheckParamsSSPACargoSeries",
       .rows = {{q::FNDesign, "0.00", {0.18}, {0.3}, 0.95, 1.05},
                {q::CVOL, "0.00", {5.22}, {7.1}, 0.95, 1.05},
                {q::CB, "0.00", {0.51}, {0.7}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.1}, {3.0}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.476}, {0.525}, 0.95, 1.05}},
       .notes = CargoSeriesNotes},
      {.id = 22,
       .routine = "CheckParamsSwift",
       .rows = {{q::FNDesign, "0.00", {0.11}, {0.18}, 0.95, 1.05},
                {q::CVOL, "0.00", {5.1}, {8.74}, 0.95, 1.05},
                {q::CB, "0.00", {0.8}, {0.92}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {6.5}, {10.0}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.0}, {6.0}, 0.95, 1.05}},
       .notes = SwiftNotes},
      {.id = 33,
       .routine = "CheckParamsAndersen",
       .rows = {{q::FNDesign, "0.00", {0.05}, {0.33}, 0.95, 1.1},
                {q::CVOL, "0.00", {4.0}, {6.0}, 0.95, 1.05},
                {q::CB, "0.00", {0.55}, {0.85}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {5.0}, {8.0}, 0.95, 1.05}},
       .notes = AndersenNotes},
  };
  return definitions;
}

}  // namespace varnel
