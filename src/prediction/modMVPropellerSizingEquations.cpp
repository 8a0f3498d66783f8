#include "prediction/modMVPropellerSizingEquations.h"

namespace varnel {

SizingEquations BuildSizingEquations(const SizingEquationPoint& p) {
  const double J = p.J;
  const double J2 = J * J;
  const double KT = p.KT;
  const double KQ = p.KQ;
  const double L = p.loadFactor;
  const DerivativeArray& t = p.dKT;
  const DerivativeArray& q = p.dKQ;
  const double KT_J = t[kDerivJ], KT_P = t[kDerivPitchRatio], KT_E = t[kDerivAreaRatio];
  const double KT_JJ = t[kDerivJJ], KT_PP = t[kDerivPitchRatioPitchRatio];
  const double KT_EE = t[kDerivAreaRatioAreaRatio], KT_JP = t[kDerivJPitchRatio];
  const double KT_JE = t[kDerivJAreaRatio], KT_PE = t[kDerivPitchRatioAreaRatio];
  const double KQ_J = q[kDerivJ], KQ_P = q[kDerivPitchRatio], KQ_E = q[kDerivAreaRatio];
  const double KQ_JJ = q[kDerivJJ], KQ_PP = q[kDerivPitchRatioPitchRatio];
  const double KQ_EE = q[kDerivAreaRatioAreaRatio], KQ_JP = q[kDerivJPitchRatio];
  const double KQ_JE = q[kDerivJAreaRatio], KQ_PE = q[kDerivPitchRatioAreaRatio];

  SizingEquations e;
  SizingVector& f = e.residual;
  SizingMatrix& M = e.jacobian;

  // The balance runs along KT/J^a = constant by thrust and KQ/J^(a+1) by
  // power: a = 4 with the diameter sized at a given rate of rotation, a = 2
  // with the diameter kept (then C_T J^4 = T J^2 / (rho Va^2 D^2)). The
  // efficiency row is the optimum along that curve. With the diameter kept
  // and the load fixed the required area ratio does not move with J or P/D,
  // so the area ratio term is left out.
  const double a = p.diameterKept ? 2 : 4;
  const double Lopt = p.diameterKept ? 0 : L;
  const double thrustGroup = J * KT_J - a * KT;        // J KT_J - a KT
  const double torqueGroup = (a + 1) * KQ - J * KQ_J;  // (a + 1) KQ - J KQ_J
  const double cross = KT_P * KQ_E - KT_E * KQ_P;

  f[0] = J2 * KQ_P * thrustGroup + J2 * KT_P * torqueGroup - 2 * Lopt * KT * cross;
  M[0][0] = J * KQ_P * (J2 * KT_JJ + (3 - a) * J * KT_J - 2 * a * KT) + J2 * KQ_JP * thrustGroup +
            J * KT_P * (2 * (a + 1) * KQ + (a - 2) * J * KQ_J - J2 * KQ_JJ) +
            J2 * KT_JP * torqueGroup -
            2 * Lopt *
                (cross * KT_J + (KT_JP * KQ_E + KT_P * KQ_JE - KT_JE * KQ_P - KT_E * KQ_JP) * KT);
  M[0][1] = J2 * (thrustGroup * KQ_PP + (J * KT_JP - a * KT_P) * KQ_P) +
            J2 * (torqueGroup * KT_PP + ((a + 1) * KQ_P - J * KQ_JP) * KT_P) -
            2 * Lopt *
                (cross * KT_P + (KT_PP * KQ_E + KT_P * KQ_PE - KT_PE * KQ_P - KT_E * KQ_PP) * KT);
  M[0][2] = J2 * (thrustGroup * KQ_PE + (J * KT_JE - a * KT_E) * KQ_P) +
            J2 * (torqueGroup * KT_PE + ((a + 1) * KQ_E - J * KQ_JE) * KT_P) -
            2 * Lopt *
                (cross * KT_E + (KT_PE * KQ_E + KT_P * KQ_EE - KT_EE * KQ_P - KT_E * KQ_PE) * KT);

  if (p.byPower) {
    f[1] = KQ - p.loadCoef * J2 * J2 * J;
  } else {
    f[1] = KT - p.loadCoef * J2 * J2;
  }
  f[2] = p.areaRatio - L * KT / J2 - p.criterionConstant;

  if (p.byPower) {
    M[1][0] = KQ_J - (a + 1) * p.loadCoef * J2 * J2;
    M[1][1] = KQ_P;
    M[1][2] = KQ_E;
  } else {
    M[1][0] = KT_J - a * p.loadCoef * J2 * J;
    M[1][1] = KT_P;
    M[1][2] = KT_E;
  }

  M[2][0] = -L * (KT_J - 2 * KT / J) / J2;
  M[2][1] = -L * KT_P / J2;
  M[2][2] = 1 - L * KT_E / J2;
  return e;
}

}  // namespace varnel
