// The equations of one Newton step of the optimum propeller solver and the
// small linear solutions of that step.
//
// Variables, by index: 0 the advance coefficient J, 1 the pitch ratio P/D,
// 2 the expanded area ratio AE/A0. Equations, by row: 0 the efficiency
// optimum, 1 the power or thrust balance, 2 the cavitation criterion (the
// area ratio equals the required one).
#pragma once

#include <array>

#include "prediction/modMVPropellerSeries.h"

namespace varnel {

using SizingVector = std::array<double, 3>;
using SizingMatrix = std::array<std::array<double, 3>, 3>;  // [row][variable]

// The point the equations are formed at.
struct SizingEquationPoint {
  double J = 0;
  double KT = 0;
  double KQ = 0;
  DerivativeArray dKT{};  // slots of the variables that are not free hold 0
  DerivativeArray dKQ{};
  double areaRatio = 0;
  double loadFactor = 0;    // L = (required area ratio - c) J^2 / KT
  double criterionConstant = 0;  // c, the criterion's constant part
  bool byPower = false;
  // The diameter is kept while the rate of rotation is sized: the balance
  // then runs along KT/J^2 (KQ/J^3) = constant and the optimum row is the
  // one along that curve.
  bool diameterKept = false;
  // C_P = 550 etaR P n^2 / (2 pi rho Va^5) by power,
  // C_T = n^2 T / (rho Va^4) by thrust.
  double loadCoef = 0;
};

struct SizingEquations {
  SizingVector residual{};  // f0, f1, f2
  // d f(row) / d variable, with L held fixed; C_P and C_T held fixed too
  // unless the diameter is kept, when they go with n^2 = (Va / (J D))^2.
  SizingMatrix jacobian{};
};

SizingEquations BuildSizingEquations(const SizingEquationPoint& point);

// The case routines: each solves M X = Y for the variables it is named for,
// on the rows its selector arguments choose, and sets 0 for the other
// variables. They return false when the divisor or determinant is zero or
// the step does not come out finite; the solver then fails.
bool SolveSizingCase1(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b);
bool SolveSizingCase2(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c);
bool SolveSizingCase3(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c);
bool SolveSizingCase4(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c);
bool SolveSizingCase5(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c);
bool SolveSizingCase6(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c);
bool SolveSizingCase7(SizingVector& X, const SizingVector& Y, const SizingMatrix& M);

// The row selector: (0, 1, 2), or (1, 2, 0) when the area ratio is free.
std::array<int, 3> SizingRowSelector(bool areaRatioFree);

// The step X for the free variables, through the case routine they call
// for; all 0 when nothing is free. False as for the case routines.
bool SolveSizingStep(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, bool jFree,
                     bool pitchFree, bool areaRatioFree);

}  // namespace varnel
