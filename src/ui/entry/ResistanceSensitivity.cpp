#include "ui/entry/ResistanceSensitivity.h"

#include <cmath>
#include <functional>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "model/ProjectSet.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/modMVDataTable.h"
#include "prediction/modMVResistanceCtBased.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {
namespace {

constexpr int32_t kOtherRows = 7;

// One parameter: its caption and the change made on the copy (`v` is the
// project hull's value, `copy` the copy to change).
struct Parameter {
  std::function<std::string(const clsMVHull&)> caption;
  std::function<void(const clsMVHull& project, clsMVHull& copy)> vary;
};

#define VARNEL_SCALED(Item)                                                             \
  Parameter {                                                                           \
    [](const clsMVHull& h) { return h.Item##FieldName(); },                             \
        [](const clsMVHull& h, clsMVHull& c) { c.Let##Item(h.Item(-1) * 1.001, -1); } \
  }

const std::vector<Parameter>& Parameters() {
  static const std::vector<Parameter> parameters = {
      VARNEL_SCALED(Displacement),
      VARNEL_SCALED(LengthWL),
      VARNEL_SCALED(BeamWLMax),
      VARNEL_SCALED(DraftSubmergedMax),
      VARNEL_SCALED(WettedSurface),
      VARNEL_SCALED(XBuoyancyFwdTr),
      VARNEL_SCALED(AreaSectMax),
      VARNEL_SCALED(AreaWaterplane),
      {[](const clsMVHull& h) { return h.BulbAreaSectFieldName(); },
       [](const clsMVHull& h, clsMVHull& c) { c.LetBulbAreaSect(c.BulbAreaSect(-1) + 0.001 * h.BulbAreaSect(-1), -1); }},
      {[](const clsMVHull& h) { return h.AreaSectAtTrFieldName(); },
       [](const clsMVHull& h, clsMVHull& c) {
         const double v = h.AreaSectAtTr(-1);
         const double floor = 0.1 * h.AreaSectMax(-1);
         const double step = floor > v ? floor : v;
         c.LetAreaSectAtTr(c.AreaSectAtTr(-1) + 0.001 * step, -1);
       }},
      {[](const clsMVHull& h) { return h.AngleHalfEntDegFieldName(); },
       [](const clsMVHull& h, clsMVHull& c) { c.LetAngleHalfEntDeg(h.AngleHalfEntDeg() * 1.001); }},
      {[](const clsMVHull& h) { return h.BowShapeFactorFieldName(); },
       [](const clsMVHull&, clsMVHull& c) { c.LetBowShapeFactor(c.BowShapeFactor() + 0.001); }},
      {[](const clsMVHull& h) { return h.SternShapeFactorFieldName(); },
       [](const clsMVHull&, clsMVHull& c) { c.LetSternShapeFactor(c.SternShapeFactor() + 0.001); }},
  };
  return parameters;
}
#undef VARNEL_SCALED

bool IsCtBased(const ProjectSet& set) {
  return set.objects.ittc78Expansion->HullHydrodynamicType() == clsMVITTC78Expansion::kITTC78CT;
}

int32_t PredictBareHull(ProjectSet& set, clsMVHull& hull, clsMVSpeedPerformance& results) {
  ProjectObjects& p = set.objects;
  return CalcITTC78Drag(*p.waterProperties, hull, *p.appendage, *p.environment, *p.ittc78Expansion,
                        *p.resistance, results, set.resistanceReference.LoadedHull());
}

}  // namespace

void VaryHullParameter(int32_t index, const clsMVHull& project, clsMVHull& copy) {
  Parameters().at(static_cast<size_t>(index)).vary(project, copy);
}

double CalcParameterInfluence(ProjectSet& set, clsMVHull& variedHull, clsMVSpeedPerformance& results,
                              double basisDrag) {
  double influence = 0;
  RunStep("calculating parameter influence proportion", [&] {
    if (!IsCtBased(set)) return;
    if (PredictBareHull(set, variedHull, results) == 0 || !(basisDrag > 0)) return;
    influence = (results.DragBareHull(0, -1) - basisDrag) * 1000 / basisDrag;
  });
  return influence;
}

SensitivityAnalysis RunSensitivityAnalysis(ProjectSet& set) {
  SensitivityAnalysis analysis;
  ProjectObjects& p = set.objects;
  const int32_t method = p.resistance->HullDragMethod();
  RunStep("loading Sensitivity form", [&] { analysis.methodName = p.resistance->HullDragMethodLabel(method); });
  if (!IsCtBased(set)) {
    analysis.rows.resize(kOtherRows);
    return analysis;
  }
  const clsMVHull& hull = *p.hull;
  for (const Parameter& parameter : Parameters()) analysis.rows.push_back({parameter.caption(hull)});
  // Without a design speed, or with one of no speed (the record an empty
  // list shows), there is nothing to predict: every value "---".
  const clsMVSpeedPerformance& speeds = *p.speedPerformance;
  if (!speeds.HasDesignSpeed() || !(speeds.Speed(speeds.DesignSpeedIndex(), -1) > 0)) return analysis;
  RunStep("loading Sensitivity form", [&] {
    clsMVSpeedPerformance designSpeed;
    designSpeed.SetLinkedClasses(p.units, p.waterProperties);
    designSpeed.LetCount(1);
    designSpeed.LetSpeedIndex(0);
    designSpeed.LetSpeed(p.speedPerformance->Speed(p.speedPerformance->DesignSpeedIndex(), -1), 0, -1);
    std::shared_ptr<clsMVHull> varied = hull.CopyClass();
    if (PredictBareHull(set, *varied, designSpeed) == 0) {
      ShowWarningMessage(WarningKind::Warning, "Parameter influence", "Basis hull resistance prediction");
      return;
    }
    const double basis = designSpeed.DragBareHull(0, -1);
    for (size_t i = 0; i < Parameters().size(); ++i) {
      varied = hull.CopyClass();
      VaryHullParameter(static_cast<int32_t>(i), hull, *varied);
      const double influence = CalcParameterInfluence(set, *varied, designSpeed, basis);
      SensitivityRow& row = analysis.rows[i];
      row.value = influence == 0 ? std::string("---") : FormatNumber(influence, "0.000");
      row.blue = std::fabs(influence) > 1;
    }
  });
  return analysis;
}

void FillSensitivityTable(DataGrid& table, const SensitivityAnalysis& analysis) {
  const DataTableTheme& theme = CurrentDataTableTheme();
  table.LetColumnCount(2);
  table.LetRowCount(static_cast<int32_t>(analysis.rows.size()) + 1);
  table.LetBackColor(theme.tableBackColor);
  table.LetOutsideBackColor(theme.tableBackColor);
  table.LetGridLineColor(theme.gridGrey);
  const GridFont heading{theme.interfaceFontName, theme.interfaceFontSize, true};
  const char* const headings[] = {"Parameter", "Value"};
  for (int32_t column = 0; column < 2; ++column) {
    table.Cell(0, column).LetText(headings[column]);
    table.Cell(0, column).LetFont(heading);
    SetCellStyle(table, 0, column, theme.headingTextColor, theme.headingBackColor, true);
    table.Cell(0, column).LetPicture(kEntryHeadingPicture);
  }
  for (size_t i = 0; i < analysis.rows.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i) + 1;
    const SensitivityRow& data = analysis.rows[i];
    table.Cell(row, 0).LetText(data.caption);
    SetCellStyle(table, row, 0, theme.headingTextColor, theme.tableBackColor, true);
    table.Cell(row, 1).LetText(data.value);
    SetCellStyle(table, row, 1, data.blue ? RGBColor(0, 0, 255) : RGBColor(128, 128, 128), theme.lockedBackColor,
                 true);
  }
}

}  // namespace varnel
