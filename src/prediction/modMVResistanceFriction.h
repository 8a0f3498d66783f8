// The friction lines: the frictional resistance coefficient CF of a flat
// plate as a function of the Reynolds number. Pure functions; they open no
// calculation task and record nothing.
#pragma once

#include <cstdint>

namespace varnel {

// The friction lines of the expansion settings (clsMVITTC78Expansion::HullFrictionLine).
enum FrictionLine : int32_t {
  kFrictionITTC57 = 0,
  kFrictionSchoenherr = 1,
  kFrictionHughes = 2,
  kFrictionGrigson = 3,
  kFrictionPrandtlSchlichting = 4,
  kFrictionFroude = 5,
};

// CF of the given line. Only the ITTC-1957 line has a formula; every other
// line gives 0, so a caller that offers the choice must refuse the other
// lines itself (the resistance prediction does). The length, speed and the
// last argument (callers pass 15.0) are kept for lines that need them.
double CalcFrictionCoef(double dblReynoldsNumber, int32_t intFrictionLine, double dblLength,
                        double dblSpeed, double dblFifth);

// Whether CalcFrictionCoef computes the line.
bool FrictionLineAvailable(int32_t intFrictionLine);

// The ITTC-1957 model-ship correlation line 0.075 / (log10 Rn - 2)^2; 0 for
// a Reynolds number that is not above 0 (or not a number) and for exactly
// 100, where the denominator vanishes.
double CalcFrictionITTC57(double dblReynoldsNumber);
// The same with Log10(Rn) taken already.
double CalcFrictionITTC57(double dblReynoldsNumber, double dblLog10Reynolds);

}  // namespace varnel
