#include "prediction/modParameterCheck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "platform/DataGrid.h"
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

struct MethodCheckInfo {
  int32_t id;
  std::vector<std::string_view> labels;  // as the program's lists show the method
  int32_t helpContextId;
};

// Every defined method check ID, its labels and its help topic.
const std::vector<MethodCheckInfo>& MethodCheckTable() {
  static const std::vector<MethodCheckInfo> table{
      {-1, {}, kDefaultHelpContextID},
      {0, {"Holtrop"}, 1151},
      {1, {"Fung (HSTS)"}, 1276},
      {2, {"Fung (CRTS)"}, 1221},
      {3, {"Kostov"}, 1220},
      {4, {"BSRA Series (Full)"}, 1263},
      {5, {"BSRA Series (Light)"}, 1263},
      {6, {"BSRA Series (Medium)"}, 1263},
      {7, {"DeGroot (RB)"}, 1266},
      {8, {"DeGroot (HC)"}, 1265},
      {9, {"Delft Series (1)"}, 1267},
      {10, {"Delft Series (1/2)"}, 1268},
      {11, {"Delft Series (2)"}, 1270},
      {12, {"Delft Series (1/2/3)"}, 1269},
      {13, {"Delft Series (2/3)"}, 1271},
      {14, {"Hamburg EWB Series"}, 1212},
      {15, {"Jin (1988)"}, 1279},
      {16, {}, 1281},
      {17, {"Mercier"}, 1282},
      {18, {"NTUA Series"}, 1286},
      {19, {"Oortmerssen"}, 1287},
      {20, {"Series 60"}, 1291},
      {21, {"SSPA Cargo Series"}, 1299},
      {22, {"Swift"}, 1283},
      {23, {"Roach"}, 1289},
      {24, {"USNA YP Series (RB)"}, 1302},
      {25, {"USNA YP Series (HC)"}, 1301},
      {26, {"Jin (1980)"}, 1278},
      {27, {"NPL Series"}, 1285},
      {28, {}, 1055},
      {29, {"Lahtiharju (RB)"}, 1304},
      {30, {"Lahtiharju (HC)"}, 1303},
      {31, {"Simple Ship"}, 1294},
      {32, {"UBC Series"}, 1300},
      {33, {"Andersen"}, 1260},
      {34, {"Savitsky"}, 1290},
      {35, {"Simple Planing"}, 1295},
      {36, {"Series 62"}, 1292},
      {37, {"Series 65B"}, 1293},
      {38, {}, 1306},
      {39, {}, 1305},
      {40, {}, 1307},
      {41, {}, 1273},
      {42, {"Percentage"}, kDefaultHelpContextID},
      {43, {"Radojcic (Simple Planing)"}, 1159},
      {44, {"Blount (Simple Planing)"}, 1349},
      {45, {"Fung (Simple FPP)", "Fung (Simple CPP)"}, 1264},
      {46, {"Holtrop (Component)"}, 1337},
      {47, {"Kirkman (Component)"}, 1234},
      {48, {"Hadler (Component)"}, 1235},
      {49, {"Teeters (Sailboat)"}, 1198},
      {50, {"Taylor"}, 1197},
      {51, {"Hughes"}, 1093},
      {52, {"Iwai"}, 1104},
      {53, {"Small Naval Series"}, 1131},
      {54, {"Aertssen"}, 1126},
      {55, {"Hoggard"}, 1083},
      {56, {"Fridsma Series"}, 1127},
      {57, {"Workboat"}, 1236},
      {58, {"Landweber"}, 1114},
      {59, {"Schlichting"}, 1170},
      {60, {"Sturtzel-Graff"}, 1192},
      {61, {"Simple Waterjet"}, 1297},
      {62, {"Simple Towboat"}, 1296},
      {63, {"Simple Sailboat"}, 1298},
      {64, {"Blount/Fox"}, 1262},
      {65, {}, 1207},
      {66, {}, 1207},
      {67, {}, 1195},
  };
  return table;
}

const MethodCheckInfo* FindMethodCheck(int32_t id) {
  const auto& table = MethodCheckTable();
  const auto found = std::find_if(table.begin(), table.end(), [id](const auto& info) { return info.id == id; });
  return found == table.end() ? nullptr : &*found;
}

constexpr std::array<int32_t, kHullMethodCount> kHullMethodIDs{0,  18, 1,  23, 19, 9,  10, 11, 12, 13, 24, 25,
                                                 2,  26, 15, 7,  8,  17, 27, 29, 30, 31, 32, 22,
                                                 3,  14, 4,  6,  5,  20, 21, 33, 34, 35, 36, 37};
constexpr std::array<int32_t, kInteractionMethodCount> kInteractionMethodIDs{31, 20, 21, 33, 62, 19, 0, 63, 35, 36, 64, 61};
constexpr std::array<int32_t, 9> kAppendageMethodIDs{42, 43, 44, 45, 45, 46, 47, 48, 49};
constexpr std::array<int32_t, 3> kWindMethodIDs{50, 51, 52};
constexpr std::array<int32_t, 5> kSeasMethodIDs{53, 54, 55, 56, 57};
constexpr std::array<int32_t, 3> kChannelMethodIDs{58, 59, 60};

template <size_t N>
int32_t IdAt(const std::array<int32_t, N>& ids, int32_t position) {
  if (position < 0 || static_cast<size_t>(position) >= N) return kUncodedMethodCheckID;
  return ids[static_cast<size_t>(position)];
}

// A result made of one row that carries only a name.
void SingleNameRow(std::vector<ParameterCheckRow>& rows, std::string_view name) {
  rows.assign(1, ParameterCheckRow{std::string(name), {}, {}, CheckStatus::OK});
}

void SetStatuses(CheckStatus& speed, CheckStatus& param, CheckStatus& notes, CheckStatus s, CheckStatus p,
                 CheckStatus n) {
  speed = s;
  param = p;
  notes = n;
}

// Writes a Froude number of the design speed only when it is a number.
template <class Let>
void StoreFroude(double value, Let let) {
  if (std::isfinite(value)) let(value);
}

// Step 2 of a check: the Froude numbers of the design speed, each written
// only when its length is known.
void RefreshDesignFroudeNumbers(ProjectObjects& set, int16_t d) {
  clsMVSpeedPerformance& results = *set.speedPerformance;
  const clsMVHull& hull = *set.hull;
  const double v = results.Speed(d, 2);
  const double g = GravitySI();
  if (hull.LengthWL(-1) > 0)
    StoreFroude(v / std::sqrt(g * hull.LengthWL(1)), [&](double x) { results.LetCoefFroudeLength(x, d); });
  if (hull.DisplacementVolume(-1) > 0)
    StoreFroude(v / std::sqrt(g * std::cbrt(hull.DisplacementVolume(1))),
                [&](double x) { results.LetCoefFroudeVolume(x, d); });
  const double beam = hull.CalcEffectiveChineBeam(hull.XGravityFwdTr(1), 1);
  if (beam > 0) StoreFroude(v / std::sqrt(g * beam), [&](double x) { results.LetCoefFroudeChineBeam(x, d); });
  if (hull.LengthProjPlaningBottom(-1) > 0)
    StoreFroude(v / std::sqrt(g * hull.LengthProjPlaningBottom(1)),
                [&](double x) { results.LetCoefFroudeChineLength(x, d); });
}

// IDs 38 to 41: the estimate window's Webb and Doust rows, tested without
// statuses of their own.
void CheckEstimateRanges(const clsMVHull& hull, int32_t id, std::vector<ParameterCheckRow>& rows) {
  rows.clear();
  int16_t rowCount = 0;
  int16_t inRange = 0;
  if (id == 41) {
    AddParameterCheck(Joined(hull.LengthWLSymbol(), hull.BeamWLMaxSymbol()), hull.CoefLwlBwlRatio(), "0.00",
                      4.4, 5.8, 1, 1, rows, rowCount, inRange, false);
    AddParameterCheck(Joined(hull.BeamWLMaxSymbol(), hull.DraftSubmergedMaxSymbol()), hull.CoefBwlTvolRatio(),
                      "0.00", 2.0, 2.6, 1, 1, rows, rowCount, inRange, false);
    AddParameterCheck(hull.CoefBlockSymbol(), hull.CoefBlock(), "0.000", 0.47, 0.60, 1, 1, rows, rowCount,
                      inRange, false);
    return;
  }
  static constexpr double kMin[] = {0.55, 0.60, 0.54};
  static constexpr double kMax[] = {0.80, 0.85, 0.82};
  const size_t i = static_cast<size_t>(id - 38);
  AddParameterCheck(hull.CoefPrismaticSymbol(), hull.CoefPrismatic(), "0.000", kMin[i], kMax[i], 1, 1, rows,
                    rowCount, inRange, false);
}

}  // namespace

std::string GetCheckStatusText(int32_t status) {
  switch (status) {
    case 0: return "OK";
    case 1: return "Uncertain";
    case 2: return "Fail";
    case 3: return "Missing";
    default: return "";
  }
}

namespace {
bool OnLimit(double value, double limit) {
  return std::abs(value - limit) <= kCheckTolerance * std::max(std::abs(value), std::abs(limit));
}
}  // namespace

bool Below(double value, double limit) { return value < limit && !OnLimit(value, limit); }

bool Above(double value, double limit) { return value > limit && !OnLimit(value, limit); }

CheckStatus AddParameterCheck(std::string_view ParamName, double ParamValue, std::string_view ValueFormat,
                              double RangeMin, double RangeMax, double FactorMin, double FactorMax,
                              std::vector<ParameterCheckRow>& Rows, int16_t& RowCount,
                              int16_t& InRangeCount, bool ZeroIsValue) {
  const bool below = Below(ParamValue, RangeMin * FactorMin);
  const bool above = Above(ParamValue, RangeMax * FactorMax);
  CheckStatus status = CheckStatus::OK;
  if (!below && !above)
    ++InRangeCount;
  else
    status = ParamValue == 0 && !ZeroIsValue ? CheckStatus::Missing : CheckStatus::Fail;
  ParameterCheckRow row;
  row.Name = std::string(ParamName);
  row.Range = FormatNumber(RangeMin, ValueFormat);
  row.Range += kRangeDots;
  row.Range += FormatNumber(RangeMax, ValueFormat);
  row.Value = FormatNumber(ParamValue, ValueFormat);
  row.Status = status;
  Rows.resize(static_cast<size_t>(std::max<int16_t>(RowCount, 0)));
  Rows.push_back(std::move(row));
  ++RowCount;
  return status;
}

int16_t RateMethodApplicability(CheckStatus SpeedStatus, CheckStatus ParamStatus, CheckStatus NotesStatus) {
  // Points by status: OK, Uncertain, Fail, Missing. A missing parameter
  // costs nothing; a missing speed or note counts as uncertain.
  static constexpr int16_t kSpeed[] = {2, 1, 0, 1};
  static constexpr int16_t kParam[] = {2, 1, 0, 2};
  static constexpr int16_t kNotes[] = {2, 1, 0, 1};
  const auto points = [](const int16_t (&table)[4], CheckStatus status) -> int16_t {
    const auto i = static_cast<int32_t>(status);
    return i >= 0 && i < 4 ? table[i] : 0;
  };
  return static_cast<int16_t>(points(kSpeed, SpeedStatus) + points(kParam, ParamStatus) +
                              points(kNotes, NotesStatus));
}

int32_t GetMethodHelpContextID(int32_t MethodCheckID) {
  if (MethodCheckID < 0) return kDefaultHelpContextID;
  const MethodCheckInfo* info = FindMethodCheck(MethodCheckID);
  return info ? info->helpContextId : kDefaultHelpContextID;
}

std::span<const std::string_view> GetMethodCheckLabels(int32_t MethodCheckID) {
  const MethodCheckInfo* info = FindMethodCheck(MethodCheckID);
  if (!info) return {};
  return info->labels;
}

double CalcCriticalFroudeNumber(const clsMVHull& hull) {
  const double cwp = std::clamp(hull.CoefWaterplane(), 0.69, 0.73);
  const double fn1 = 0.02346 / (0.7481 - cwp);
  const double cp = std::clamp(hull.CoefPrismatic(), 0.527, 0.608);
  const double fn2 = 1.0 / (40.0 - 114.1 * cp + 81.52 * cp * cp);
  double result = fn1;
  if (fn2 < result) result = fn2;
  const double r = std::clamp(hull.CoefAtAxRatio(), 0.0, 0.294);
  const double fn3 = (16.22 * r + 0.401) / (13.31 * r + 1.0 - 10.85 * r * r);
  if (fn3 < result) result = fn3;
  return result;
}

int16_t CheckMethodParameters(ProjectObjects& set, int32_t mode, int32_t MethodCheckID,
                              std::vector<ParameterCheckRow>& Rows, CheckStatus& SpeedStatus,
                              CheckStatus& ParamStatus, CheckStatus& NotesStatus, std::string& Notes,
                              bool EvaluateStatus) {
  const int16_t d = set.speedPerformance->DesignSpeedIndex();
  if (d == -1) return 0;
  RefreshDesignFroudeNumbers(set, d);
  Notes.clear();

  if (const RangeCheckDefinition* definition = FindRangeCheck(MethodCheckID)) {
    CheckContext context{set, mode, Rows, SpeedStatus, ParamStatus, NotesStatus, Notes, EvaluateStatus};
    RunRangeCheck(*definition, context);
  } else {
    using S = CheckStatus;
    switch (MethodCheckID) {
      case -1:
        SetStatuses(SpeedStatus, ParamStatus, NotesStatus, S::Uncertain, S::Uncertain, S::Uncertain);
        SingleNameRow(Rows, "None given");
        break;
      case 38:
      case 39:
      case 40:
      case 41:
        CheckEstimateRanges(*set.hull, MethodCheckID, Rows);
        break;
      case 50:
        SetStatuses(SpeedStatus, ParamStatus, NotesStatus, S::OK, S::OK, S::OK);
        SingleNameRow(Rows, "None given");
        Notes = "General use.";
        break;
      case 51:
      case 52:
        SetStatuses(SpeedStatus, ParamStatus, NotesStatus, S::OK, S::OK, S::OK);
        SingleNameRow(Rows, "None given");
        Notes = "Based on tanker, cargo and passenger ships.";
        break;
      case 54:
        SetStatuses(SpeedStatus, ParamStatus, NotesStatus, S::OK, S::Uncertain, S::OK);
        SingleNameRow(Rows, "None given");
        Notes = "Container ships.";
        break;
      default:
        SetStatuses(SpeedStatus, ParamStatus, NotesStatus, S::Fail, S::Fail, S::Fail);
        SingleNameRow(Rows, "Not coded");
        break;
    }
  }
  return RateMethodApplicability(SpeedStatus, ParamStatus, NotesStatus);
}

void FillParameterCheckTable(const std::vector<ParameterCheckRow>& Rows, DataGrid& table) {
  // A table that cannot take a row keeps the rows filled so far, silently.
  try {
    table.RemoveAllRows();
    for (const ParameterCheckRow& row : Rows) {
      const int32_t r = table.AppendRow();
      table.Cell(r, 0).LetText(row.Name);
      table.Cell(r, 1).LetText(row.Range);
      table.Cell(r, 2).LetText(row.Value);
      table.Cell(r, 3).LetText(row.Status == CheckStatus::Fail      ? "Range"
                               : row.Status == CheckStatus::Missing ? "Missing"
                                                                    : "");
    }
  } catch (...) {
  }
}

int32_t GetHullMethodCheckID(int32_t position) { return IdAt(kHullMethodIDs, position); }
int32_t GetInteractionMethodCheckID(int32_t position) { return IdAt(kInteractionMethodIDs, position); }
std::span<const int32_t> AppendageMethodCheckIDs() { return kAppendageMethodIDs; }
std::span<const int32_t> WindMethodCheckIDs() { return kWindMethodIDs; }
std::span<const int32_t> SeasMethodCheckIDs() { return kSeasMethodIDs; }
std::span<const int32_t> ChannelMethodCheckIDs() { return kChannelMethodIDs; }

}  // namespace varnel
