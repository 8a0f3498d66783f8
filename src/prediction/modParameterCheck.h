// Method checks: whether a prediction method applies to the vessel at its
// design speed. Every method of the program's catalogues carries a method
// check ID; the check of an ID measures the vessel against the method's
// range of application and yields a table of tested parameters, three check
// statuses (speed, parameters, notes) and a note, which combine into a
// rating from 0 (do not use) to 6 (best).
//
// CheckMethodParameters works on one object set and one mode (0 resistance,
// 1 propulsion); it reads nothing else. It writes the design speed's Froude
// numbers into the set's results table before every check, as the range
// checks read them there.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

class DataGrid;
class clsMVHull;
struct ProjectObjects;

// The status of one tested parameter or of one aspect of a check.
enum class CheckStatus : int32_t { OK = 0, Uncertain = 1, Fail = 2, Missing = 3 };

// The mode a check judges the method for: the bare hull and its additions,
// or the hull-propulsor interaction.
enum CheckMode : int32_t { kCheckModeResistance = 0, kCheckModePropulsion = 1 };

// Method check IDs with a meaning of their own.
inline constexpr int32_t kNoMethodCheckID = -1;  // a method without a check ("None given")
// What the list mappings answer for a position outside their list: an ID no
// check serves, so its check answers "Not coded".
inline constexpr int32_t kUncodedMethodCheckID = 999;
inline constexpr int32_t kDefaultHelpContextID = 1000;

// Two middle dots (U+00B7) between the bounds of a range.
inline constexpr std::string_view kRangeDots = "\xC2\xB7\xC2\xB7";

// One tested parameter.
struct ParameterCheckRow {
  std::string Name;   // caption, usually the hull's symbols ("CP", "LWL/BWL")
  std::string Range;  // lower and upper bound, formatted, joined by two middle dots
  std::string Value;  // the vessel's value, formatted
  CheckStatus Status = CheckStatus::OK;  // OK, Fail or Missing; OK on a row with a name only
};

// "OK", "Uncertain", "Fail", "Missing"; "" for any other value.
std::string GetCheckStatusText(int32_t status);
inline std::string GetCheckStatusText(CheckStatus status) {
  return GetCheckStatusText(static_cast<int32_t>(status));
}

// A value against a limit as the checks compare them. The checks read the
// hull in feet, and a project stores each value at its 10 significant
// digits, so a ratio of two stored values can lie up to about 1e-9 of
// itself off the ratio typed: a value within kCheckTolerance (relative) of
// a limit counts as equal to it, in every unit set alike. The rows' limits
// and the notes' thresholds are compared so.
inline constexpr double kCheckTolerance = 4e-9;
bool Below(double value, double limit);
bool Above(double value, double limit);

// Tests one parameter against RangeMin * FactorMin .. RangeMax * FactorMax
// (both ends inside, compared by Below and Above) and appends its row at RowCount. The row shows the
// range as given, without the factors. Returns the row's status: OK (and
// InRangeCount grows), Missing for an out-of-range 0 that is not a value
// (ZeroIsValue false), else Fail.
CheckStatus AddParameterCheck(std::string_view ParamName, double ParamValue, std::string_view ValueFormat,
                              double RangeMin, double RangeMax, double FactorMin, double FactorMax,
                              std::vector<ParameterCheckRow>& Rows, int16_t& RowCount,
                              int16_t& InRangeCount, bool ZeroIsValue);

// The rating 0 to 6 of three statuses.
int16_t RateMethodApplicability(CheckStatus SpeedStatus, CheckStatus ParamStatus,
                                CheckStatus NotesStatus);

// The help topic of a method check ID; 1000 for IDs without one of their own.
int32_t GetMethodHelpContextID(int32_t MethodCheckID);

// The labels under which the program's lists show the method of an ID
// (empty for IDs no list names).
std::span<const std::string_view> GetMethodCheckLabels(int32_t MethodCheckID);

// A length Froude number above which wave resistance grows steeply for
// this hull form: the smallest of three limits from the waterplane and
// prismatic coefficients and the transom area ratio.
double CalcCriticalFroudeNumber(const clsMVHull& hull);

// Runs the check of MethodCheckID for `set` in `mode` and returns its
// rating. Callers pass the three statuses as 0; Rows is rebuilt. Without a
// design speed the rating is 0 and Rows, statuses and Notes stay as passed.
// EvaluateStatus false asks for the rows and the speed status only (the
// Holtrop check honours it; the others always judge everything).
int16_t CheckMethodParameters(ProjectObjects& set, int32_t mode, int32_t MethodCheckID,
                              std::vector<ParameterCheckRow>& Rows, CheckStatus& SpeedStatus,
                              CheckStatus& ParamStatus, CheckStatus& NotesStatus, std::string& Notes,
                              bool EvaluateStatus);

// Shows the rows in a four-column table: parameter, range, value and remark
// ("Range" for a parameter out of range, "Missing" for one without data).
void FillParameterCheckTable(const std::vector<ParameterCheckRow>& Rows, DataGrid& table);

// The method check ID of a position in the bare-hull method list (36
// entries) and in the hull-propulsor interaction method list (12 entries).
inline constexpr int32_t kHullMethodCount = 36;
inline constexpr int32_t kInteractionMethodCount = 12;
int32_t GetHullMethodCheckID(int32_t position);
int32_t GetInteractionMethodCheckID(int32_t position);

// The fixed IDs of the appendage, wind, seas and channel method lists, by position.
std::span<const int32_t> AppendageMethodCheckIDs();
std::span<const int32_t> WindMethodCheckIDs();
std::span<const int32_t> SeasMethodCheckIDs();
std::span<const int32_t> ChannelMethodCheckIDs();

}  // namespace varnel
