#include "prediction/modMVResistanceFriction.h"

#include "core/modMVAllData.h"

namespace varnel {

double CalcFrictionITTC57(double dblReynoldsNumber) {
  if (!(dblReynoldsNumber > 0) || dblReynoldsNumber == 100.0) return 0.0;
  return CalcFrictionITTC57(dblReynoldsNumber, Log10(dblReynoldsNumber));
}

double CalcFrictionITTC57(double dblReynoldsNumber, double dblLog10Reynolds) {
  if (!(dblReynoldsNumber > 0) || dblReynoldsNumber == 100.0) return 0.0;
  const double d = dblLog10Reynolds - 2.0;
  return 0.075 / (d * d);
}

bool FrictionLineAvailable(int32_t intFrictionLine) { return intFrictionLine == kFrictionITTC57; }

double CalcFrictionCoef(double dblReynoldsNumber, int32_t intFrictionLine, double /*dblLength*/,
                        double /*dblSpeed*/, double /*dblFifth*/) {
  if (intFrictionLine == kFrictionITTC57) return CalcFrictionITTC57(dblReynoldsNumber);
  return 0.0;
}

}  // namespace varnel
