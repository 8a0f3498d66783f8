// Range checks of the five Delft series methods. Besides the hull's own
// coefficients they test CP/CWP, with a critical band of each member's own.
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

const CheckQuantity kCpOverCwp{
    [](const CheckContext& c) { return Joined(c.hull().CoefPrismaticSymbol(), c.hull().CoefWaterplaneSymbol()); },
    [](CheckContext& c) {
      const double cp = c.hull().CoefPrismatic();
      const double cwp = c.hull().CoefWaterplane();
      c.ratio = cp > 0 && cwp > 0 ? FiniteOrZero(cp / cwp) : 0.0;
      return c.ratio;
    }};

// The band in thousandths: not every compiler we build with takes a double as
// a template argument, and n / 1000.0 is the same double as the literal.
template <int LoMilli, int HiMilli>
void DelftNotes(CheckContext& c) {
  constexpr double Lo = LoMilli / 1000.0;
  constexpr double Hi = HiMilli / 1000.0;
  if (c.paramStatus != CheckStatus::Fail) {
    if (Below(c.ratio, 0.99 * Lo) || Above(c.ratio, 1.01 * Hi))
      SetNote(c.paramStatus, CheckStatus::Fail, c, "Fail: Outside of critical CP/CWP valid range.");
    else
      BulbRule(c, RuleForm::Fail);
  }
  clsMVHull& hull = c.hull();
  if (hull.CoefAtAxRatio() > 0) {
    GradedTransomRule(c);
    return;
  }
  if (!MissingDataRule(c, hull.CoefAreaSectMax() <= 0) && !RoundBilgeRule(c, c.notesStatus)) NotesOK(c);
}

struct Band {
  double lo, hi;
};

RangeCheckDefinition Delft(int32_t id, const char* routine, Band fn, Band cvol, Band cp, Band lb, Band bt, Band xcb,
                     Band cwp, void (*notes)(CheckContext&)) {
  return {.id = id,
          .routine = routine,
          .rows = {{q::FNDesign, "0.00", {fn.lo}, {fn.hi}, 0.95, 1.05},
                   {q::CVOL, "0.00", {cvol.lo}, {cvol.hi}, 0.95, 1.05},
                   {q::CP, "0.00", {cp.lo}, {cp.hi}, 0.95, 1.05},
                   {q::LWLBWL, "0.00", {lb.lo}, {lb.hi}, 0.95, 1.05},
                   {q::BWLT, "0.00", {bt.lo}, {bt.hi}, 0.95, 1.05},
                   {q::XCBLWL, "0.000", {xcb.lo}, {xcb.hi}, 0.95, 1.05},
                   {q::CWP, "0.00", {cwp.lo}, {cwp.hi}, 0.95, 1.05},
                   {kCpOverCwp, "0.000", {0.798}, {0.842}, 1.0, 1.0}},
          .notes = notes};
}

}  // namespace

const std::vector<RangeCheckDefinition>& DelftSeriesRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      Delft(9, "CheckParamsDelftSeries1", {0.125, 0.45}, {4.34, 5.14}, {0.53, 0.6}, {2.73, 3.64}, {2.81, 5.35},
            {0.45, 0.5}, {0.65, 0.73}, DelftNotes<798, 842>),
      Delft(10, "CheckParamsDelftSeries12", {0.125, 0.45}, {4.34, 6.99}, {0.53, 0.6}, {2.73, 4.5},
            {2.46, 12.89}, {0.45, 0.5}, {0.65, 0.73}, DelftNotes<798, 842>),
      Delft(11, "CheckParamsDelftSeries2", {0.125, 0.6}, {5.0, 6.99}, {0.55, 0.55}, {3.5, 4.5}, {2.46, 12.89},
            {0.48, 0.48}, {0.66, 0.66}, DelftNotes<800, 817>),
      Delft(12, "CheckParamsDelftSeries123", {0.125, 0.45}, {4.34, 7.51}, {0.52, 0.6}, {2.73, 5.0},
            {2.46, 19.32}, {0.434, 0.5}, {0.58, 0.73}, DelftNotes<798, 845>),
      Delft(13, "CheckParamsDelftSeries23", {0.125, 0.75}, {5.0, 7.51}, {0.52, 0.58}, {3.0, 5.0},
            {2.46, 19.32}, {0.434, 0.481}, {0.58, 0.69}, DelftNotes<799, 845>),
  };
  return definitions;
}

}  // namespace varnel
