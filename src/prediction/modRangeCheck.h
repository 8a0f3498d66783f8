// The range checks as data. Each method check ID with a range check is one
// RangeCheckDefinition: an optional step that computes the check's limits, its
// rows (speed row first, one line per tested parameter: caption, value,
// format, bounds, factors, zero allowed), its parameter-status rule and its
// notes. RunRangeCheck plays every definition the same way:
//
//   1. limits, 2. the speed row, 3. the parameter rows (each value read when
//   its row is added), 4. the parameter status, 5. the notes.
//
// The definitions live in modRangeChecks*.cpp, grouped as the methods are grouped
// (Holtrop; merchant series; fast hulls; Delft; displacement; semi-
// displacement; planing; appendages; seas and channel; interaction; the
// IDs no list gives).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectObjects.h"
#include "prediction/modParameterCheck.h"

namespace varnel {

// The state of one check: its arguments, its counters and the limits and
// intermediate values its rules share.
struct CheckContext {
  ProjectObjects& set;
  int32_t mode;
  std::vector<ParameterCheckRow>& rows;
  CheckStatus& speedStatus;
  CheckStatus& paramStatus;
  CheckStatus& notesStatus;
  std::string& notes;
  bool evaluate;

  int16_t rowCount = 0;
  int16_t speedInRange = 0;
  int16_t paramInRange = 0;
  int16_t paramRows = 0;

  // Limits and values computed before the rows.
  double speedMin = 0;
  double speedMax = 0;
  double lambdaMax = 0;
  double cvolMin = 0;
  double cvolMax = 0;
  double transomRatioMin = 0;  // Fung's lower bound of the transom ratios
  double deadriseDeg = 0;      // effective deadrise at the centre of gravity
  double xcgFeet = 0;          // centre of gravity forward of the transom
  double designFN = 0;
  // A ratio the check forms itself for a row, kept for its notes.
  double ratio = 0;

  clsMVHull& hull() const { return *set.hull; }
  clsMVSpeedPerformance& results() const { return *set.speedPerformance; }
  clsMVPropulsion& propulsion() const { return *set.propulsion; }
  clsMVAppendage& appendage() const { return *set.appendage; }
  clsMVEnvironment& environment() const { return *set.environment; }
  int16_t designIndex() const { return set.speedPerformance->DesignSpeedIndex(); }
  bool resistanceMode() const { return mode == kCheckModeResistance; }
  bool propulsionMode() const { return mode == kCheckModePropulsion; }
};

// A quantity a row tests: its caption and its value, read when the row is added.
struct CheckQuantity {
  std::string (*caption)(const CheckContext&);
  double (*value)(CheckContext&);
};

// A bound: a constant, or a limit the check computed before its rows.
struct CheckBound {
  double value = 0;
  double CheckContext::*computed = nullptr;
  double Of(const CheckContext& c) const { return computed ? c.*computed : value; }
};
constexpr CheckBound Computed(double CheckContext::*field) { return {0, field}; }

struct CheckRowDefinition {
  CheckQuantity quantity;
  const char* format;
  CheckBound min;
  CheckBound max;
  double factorMin;
  double factorMax;
  bool zeroIsValue = false;
  // Rows that depend on the mode or the hull type; nullptr: always added.
  bool (*applies)(const CheckContext&) = nullptr;
};

struct RangeCheckDefinition {
  int32_t id;
  const char* routine;  // the routine's name, for reading beside the method's documentation
  void (*limits)(CheckContext&) = nullptr;
  bool hasSpeedRow = true;
  std::vector<CheckRowDefinition> rows;  // the speed row first when hasSpeedRow
  void (*paramStatusRule)(CheckContext&) = nullptr;  // nullptr: the count rule
  void (*notes)(CheckContext&) = nullptr;
  bool honoursEvaluateStatus = false;
};

// Runs one definition with the arguments of CheckMethodParameters.
void RunRangeCheck(const RangeCheckDefinition& definition, CheckContext& c);

// The definition of an ID; nullptr when the ID has no range check.
const RangeCheckDefinition* FindRangeCheck(int32_t id);

// The definition tables of the groups.
const std::vector<RangeCheckDefinition>& HoltropRangeChecks();
const std::vector<RangeCheckDefinition>& MerchantSeriesRangeChecks();
const std::vector<RangeCheckDefinition>& FastHullRangeChecks();
const std::vector<RangeCheckDefinition>& DelftSeriesRangeChecks();
const std::vector<RangeCheckDefinition>& DisplacementHullRangeChecks();
const std::vector<RangeCheckDefinition>& SemiDisplacementHullRangeChecks();
const std::vector<RangeCheckDefinition>& PlaningHullRangeChecks();
const std::vector<RangeCheckDefinition>& AppendageRangeChecks();
const std::vector<RangeCheckDefinition>& SeasChannelRangeChecks();
const std::vector<RangeCheckDefinition>& InteractionRangeChecks();
const std::vector<RangeCheckDefinition>& UnlistedRangeChecks();

// ---- Parameter-status rules ------------------------------------------------------
// The count rule: OK with every parameter row in range; Fail with fewer than
// CInt(0.5 * (parameter rows + 1)) in range (halves to even); else Uncertain.
void CountRule(CheckContext& c);
void ParamsOK(CheckContext& c);

// ---- Quantities -----------------------------------------------------------------
namespace quantity {
extern const CheckQuantity FNDesign, FVDesign, FNBDesign, FNLPDesign;
// The depth Froude number of the design speed, V / √(g h) in metres; 0
// without a speed or a depth.
extern const CheckQuantity FNHDesign;
extern const CheckQuantity CP, CB, CX, CWP, CVP, CVOL, Lambda, IE, ATRAX, LWLBWL, BWLT, XCBLWL, ABTAX,
    BTRBWL, TTRT;
extern const CheckQuantity CVOLp, VOLB, VOLBp, LPBPX, LPBPXPlaning, XCGBPX, XCGLP, APVOL, LPAP;
extern const CheckQuantity Deadrise;  // CheckContext::deadriseDeg
}  // namespace quantity

// ---- Shared values ---------------------------------------------------------------
double DesignFN(CheckContext& c);
double DesignFV(CheckContext& c);
bool HasBulb(CheckContext& c);
// The critical Froude number caps `constant` in resistance mode.
double CappedByCriticalFroude(CheckContext& c, double constant);
// A value a check computed that is not a finite number counts as absent: 0.
double FiniteOrZero(double value);
// `caption` of two symbols joined by "/".
std::string Joined(std::string_view a, std::string_view b);

// ---- Notes rules ----------------------------------------------------------------
// A rule that fires sets its status and replaces the note; each answers
// whether it fired, so that "otherwise" chains read as ||.
void SetNote(CheckStatus& status, CheckStatus value, CheckContext& c, std::string_view text);
enum class RuleForm { Warning, Fail };
bool BulbRule(CheckContext& c, RuleForm form);
bool SingleScrewRule(CheckContext& c);
// On the status given (ParamStatus or NotesStatus).
bool RoundBilgeRule(CheckContext& c, CheckStatus& status);
bool HardChineRule(CheckContext& c, CheckStatus& status);
void GradedTransomRule(CheckContext& c);
bool TransomDataSetRule(CheckContext& c, bool below);
// Fires when `missing`; the callers say what "otherwise" does.
bool MissingDataRule(CheckContext& c, bool missing);
bool PropellerOnlyRule(CheckContext& c);
bool SinglePropellerRule(CheckContext& c);
bool MultiPropellerRule(CheckContext& c);
void NotesOK(CheckContext& c);
// Shallow water without a depth: "Missing: Channel depth required.".
bool WaterDepthRule(CheckContext& c);

inline constexpr std::string_view kMissingDataText = "Warning: Required hull data is missing.";
inline constexpr std::string_view kBulbWarningText = "Warning: Cannot evaluate bulbs.";
inline constexpr std::string_view kBulbFailText = "Fail: Cannot evaluate bulbs.";
inline constexpr std::string_view kSimplisticText = "Warning: Method is very simplistic.";
inline constexpr std::string_view kTransomDataSetText =
    "Fail: Method data set has significant immersed transom area.";
inline constexpr std::string_view kIncompatibleTransomText =
    "Fail: Method data set has incompatible immersed transom area.";
inline constexpr std::string_view kTransomSternText = "Cannot evaluate transom sterns.";

}  // namespace varnel
