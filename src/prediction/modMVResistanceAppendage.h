// The drag of the vessel's appendages on one hull, for one speed of the
// results table: a percentage of the bare-hull drag, or Holtrop's component
// method (friction with a form factor 1+k2 per appendage kind, tunnel
// thruster openings and drag areas of miscellaneous appendages). The form
// factors per kind also serve the legacy project file writer.
//
// Imperial base units: feet, square feet, feet per second, slugs per cubic
// foot, pounds-force.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace varnel {

class clsMVAppendage;
class clsMVHull;
class clsMVITTC78Expansion;
class clsMVResistance;
class clsMVSpeedPerformance;
class clsMVWaterProperties;
class ResultRow;

// The appendage drag methods of the resistance settings (AppendageDragMethod).
enum AppendageDragMethods : int32_t {
  kAppendagePercentage = 0,
  kAppendageHoltropComponent = 5,
};

// What the component method reads of the water and the appendages. None of
// it depends on the speed, so a prediction over many speeds reads it at its
// first speed and keeps it: the terms in the order they are summed.
struct HoltropAppendageInputs {
  enum class Kind : uint8_t { Friction, TunnelThruster, DragArea };
  struct Term {
    Kind kind;
    double factor;  // form factor 1+k2, thruster count, or drag coefficient
    double size;    // total wetted surface, thruster diameter, or total drag area
  };
  bool densityRead = false;
  bool appendagesRead = false;
  double density = 0;  // slug/ft3
  std::vector<Term> terms;
};

// What the resistance prediction holds already for the speed it computes:
// its row of the results table, the speed as Speed(i, 3) gives it (ft/s,
// checked), the ITTC-57 friction at the row's Reynolds number (NaN when
// the prediction did not compute it) and the correlation allowance of the
// speed where the row's is not it (a locked bare hull's; else NaN). The
// methods read nothing else of the speed.
struct AppendageSpeedRow {
  const ResultRow& row;
  double speed;
  double friction = std::numeric_limits<double>::quiet_NaN();
  double correlationAllowance = std::numeric_limits<double>::quiet_NaN();
};

// The drag of one hull, lbf, by the settings' appendage method, from the
// Reynolds number, correlation allowance and bare-hull drag already written
// for the speed (read through `known` when the caller has it). A method the
// system lists but does not compute is refused with a calculation error
// naming it. The hull and expansion settings are not read by the methods.
// 1 success, 0 failure.
int32_t CalcAppendageDrag(double& dblDrag, clsMVWaterProperties& water, clsMVHull& hull,
                          clsMVAppendage& appendage, clsMVITTC78Expansion& ittc78,
                          clsMVResistance& resistance, clsMVSpeedPerformance& results,
                          int16_t intSpeedIndex, HoltropAppendageInputs* inputs = nullptr,
                          const AppendageSpeedRow* known = nullptr);

// PercentageHullDrag per cent of the bare-hull drag of one hull; 0 for a
// percentage of 0 or less.
int32_t CalcPercentageAppendageDrag(double& dblDrag, clsMVAppendage& appendage,
                                    clsMVSpeedPerformance& results, int16_t intSpeedIndex,
                                    const AppendageSpeedRow* known = nullptr);

// The component sum. An appendage kind that is present (its count above 0)
// with a wetted surface, size or drag coefficient of 0 or less, or a rudder
// type outside its list, is reported as a calculation error and fails the
// method, so such data never lowers the drag unnoticed. With `inputs`, what
// an earlier speed read there is used instead of reading it again.
int32_t CalcHoltropAppendageDrag(double& dblDrag, clsMVWaterProperties& water,
                                 clsMVAppendage& appendage, clsMVSpeedPerformance& results,
                                 int16_t intSpeedIndex, HoltropAppendageInputs* inputs = nullptr,
                                 const AppendageSpeedRow* known = nullptr);

// The drag of one tunnel thruster opening of diameter D (ft) at V (ft/s) in
// water of density rho (slug/ft3).
int32_t CalcTunnelThrusterDrag(double& dblDrag, double dblSpeed, double dblDensity,
                               double dblDiameter);

// Form factors 1+k2 by appendage kind.
double GetRudderFormFactor(const int32_t& intRudderType);  // 2.5 outside the list
double GetSkegFormFactor(const int32_t& intSkegKeelType);  // 1.75 skeg, else 2.8
double GetStabilizerFinFormFactor();
double GetBilgeKeelFormFactor();
double GetShaftFormFactor(double dblAngleShaftDeg);
double GetStrutBossingFormFactor();
double GetHullBossingFormFactor();
double GetShaftBracketFormFactor();
double GetSonarDomeFormFactor();

}  // namespace varnel
