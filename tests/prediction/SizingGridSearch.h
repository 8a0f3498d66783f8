// The most efficient propeller of a sizing problem whose rate of rotation
// or diameter is sized together with the area ratio, by a search over a
// grid: J on a geometric grid from the series' least J to the J limit of
// the band's top (the sized one of n and D follows from it) and, with the
// pitch sized, the pitch ratio on a grid over the band; along J every
// change of sign of the balance is bisected, and at every propeller the
// area ratio is the one its cavitation criterion requires there, found by
// substitution. The coefficients come from the series evaluation of the
// project's propeller (open, cupped or a contra-rotating pair), the
// criterion's load is the design load shared by the propellers of a pair.
// Nothing here follows the solver's iteration. Imperial units: ft, ft/s,
// lbf, hp, rev/s.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "model/clsMVPropeller.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel::test {

struct GridSizingProblem {
  bool byPower = false;
  double load = 0;  // thrust (lbf) or delivered power (hp) per propeller
  double advanceSpeed = 0;
  double relRotEfficiency = 1;
  bool rateSized = true;  // else the diameter sized at the kept rate
  double kept = 0;        // the kept diameter (ft) or rate of rotation (rev/s)
  double maxDiameter = 0;  // a sized diameter's upper limit, ft
  double pitch = 0;        // the kept pitch, ft; 0: sized
};

struct GridPropeller {
  bool found = false;
  double efficiency = 0, rps = 0, diameter = 0, pitch = 0, areaRatio = 0;
  double criterionAreaRatio = 0;  // before it is held to the series' range
};

class SizingGridSearch {
 public:
  SizingGridSearch(ProjectObjects& set, const GridSizingProblem& p) : set_(set), p_(p) {
    double pdMin = 0, pdMax = 0;
    GetPropellerSeriesDataRange(jMin_, jMax_, pdMin, pdMax, earMin_, earMax_, jFactor_,
                                set.propellerSeries->Series(), set.propeller->BladeCount());
    pdLow_ = 0.9 * pdMin;
    pdHigh_ = 1.1 * pdMax;
    balance_.load = {p.byPower, p.load, p.advanceSpeed, p.relRotEfficiency,
                     set.waterProperties->Density(0)};
    balance_.bladeCount = set.propeller->BladeCount();
    balance_.criterion = set.propulsion->CavCriteriaMethod();
    balance_.hubImmersion = set.propeller->HubImmersion(0);
    balance_.propulsorCount = set.propulsion->PropulsorCountPerHull();
    criterion_ = balance_;
    if (set.propeller->PropellerType() == clsMVPropeller::kCRPSimple) criterion_.load.load /= 2;
  }

  struct Point {
    bool defined = false;
    GridPropeller propeller;
    double excess = 0;  // delivered over asked, less 1
  };

  // The most efficient propeller of the grid that meets the balance, for a
  // sized diameter one whose pitch ratio lies within the band, whatever its
  // diameter and the area ratio its criterion asks for.
  GridPropeller Best() {
    if (p_.pitch > 0) return AlongJ(0);
    constexpr int kPitchRatioSteps = 109;  // 0.01 over 0.45 .. 1.54
    GridPropeller best;
    for (int i = 0; i <= kPitchRatioSteps; ++i) {
      const GridPropeller at = AlongJ(pdLow_ + (pdHigh_ - pdLow_) * i / kPitchRatioSteps);
      if (at.found && at.efficiency > best.efficiency) best = at;
    }
    return best;
  }

  // The propeller as given: its balance, efficiency and the area ratio its
  // criterion asks for; undefined where the series fails or the cavitation
  // number is below 0.01.
  Point Examine(double rps, double diameter, double pitch, double areaRatio) {
    Point at;
    double KT = 0, KQ = 0, sigma = 0, loading = 0, sigmaWorst = 0, loadingWorst = 0;
    try {
      if (CalcPropellerSeriesPerformance(KT, KQ, *set_.waterProperties, *set_.propulsion,
                                         *set_.propeller, *set_.propellerSeries, rps,
                                         p_.advanceSpeed, diameter, areaRatio, 1, pitch, sigma,
                                         loading, sigmaWorst, loadingWorst) == 0 ||
          !(KQ > 0) || sigma < 0.01) {
        return at;
      }
    } catch (const VbError&) {
      return at;  // a floating-point fault of the series: no propeller
    }
    const double J = p_.advanceSpeed / (rps * diameter);
    const detail::SizingPoint point{J, rps, diameter, KT, KQ};
    at.propeller = {true, detail::EfficiencyAt(point), rps, diameter, pitch, areaRatio,
                    detail::CriterionAreaRatio(criterion_, point, pitch / diameter)};
    at.excess = detail::Excess(balance_, point);
    at.defined = true;
    return at;
  }

  double AreaRatioLow() const { return earMin_; }
  double AreaRatioHigh() const { return earMax_; }

 private:
  // The best of the propellers on the balance along J at the pitch ratio
  // (0: the kept pitch).
  GridPropeller AlongJ(double pitchRatio) {
    constexpr int kSteps = 240;
    GridPropeller best;
    Point last;
    double lastJ = 0;
    // J up to the J limit of the band's top.
    const double jTop = jFactor_ > 0 ? std::max(jMax_, jFactor_ * pdHigh_) : jMax_;
    for (int i = 0; i <= kSteps; ++i) {
      const double J = jMin_ * std::pow(jTop / jMin_, static_cast<double>(i) / kSteps);
      const Point at = At(J, pitchRatio);
      if (at.defined && last.defined && (at.excess > 0) != (last.excess > 0)) {
        double lo = lastJ, hi = J;
        const bool loAbove = last.excess > 0;
        Point root = at;
        for (int k = 0; k < 50; ++k) {
          const double mid = 0.5 * (lo + hi);
          const Point m = At(mid, pitchRatio);
          if (!m.defined) break;
          root = m;
          ((m.excess > 0) == loAbove ? lo : hi) = mid;
        }
        // A jump of the balance (the area ratio settling elsewhere) is no root.
        if (std::abs(root.excess) < 1e-7 && WithinBand(root.propeller) &&
            root.propeller.efficiency > best.efficiency) {
          best = root.propeller;
        }
      }
      last = at;
      lastJ = J;
    }
    return best;
  }

  bool WithinBand(const GridPropeller& g) const {
    if (p_.rateSized) return true;
    const double pd = g.pitch / g.diameter;
    return pd >= pdLow_ && pd <= pdHigh_;
  }

  // The propeller at J (and the pitch ratio), its area ratio the one its
  // criterion requires; undefined beyond the J limit, where the cavitation
  // number is below 0.01 or where the substitution does not settle.
  Point At(double J, double pitchRatio) {
    const double rps = p_.rateSized ? p_.advanceSpeed / (J * p_.kept) : p_.kept;
    const double diameter = p_.rateSized ? p_.kept : p_.advanceSpeed / (J * p_.kept);
    const double pitch = p_.pitch > 0 ? p_.pitch : pitchRatio * diameter;
    if (jFactor_ > 0 && J > jFactor_ * pitch / diameter) return {};
    double area = 0.5 * (earMin_ + earMax_);
    for (int round = 0; round < 100; ++round) {
      const Point at = Examine(rps, diameter, pitch, area);
      if (!at.defined) return at;
      const double next = std::clamp(at.propeller.criterionAreaRatio, earMin_, earMax_);
      if (std::abs(next - area) < 1e-9) return at;
      area = next;
    }
    return {};
  }

  ProjectObjects& set_;
  GridSizingProblem p_;
  // The problem as the balance and as the criterion of one propeller see it.
  SizingProblem balance_, criterion_;
  double jMin_ = 0, jMax_ = 0, earMin_ = 0, earMax_ = 0, jFactor_ = 0;
  double pdLow_ = 0, pdHigh_ = 0;
};

}  // namespace varnel::test
