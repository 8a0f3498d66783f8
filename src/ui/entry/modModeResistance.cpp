#include "ui/entry/modModeResistance.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "core/ErrorTrap.h"
#include "core/VbFormat.h"
#include "model/ProjectObjects.h"
#include "model/UserEnteredResults.h"
#include "platform/modMVDataTable.h"

namespace varnel {

namespace {

using Sp = clsMVSpeedPerformance;

enum class UnitLine { None, Speed, Degrees, Force, Power };
enum class Hide { Never, Planing, Ittc, Always, NotAligned };

struct ResultColumn {
  std::function<std::string(const Sp&)> symbol;
  UnitLine unit;
  Hide hide;
  std::function<std::string(const Sp&, int16_t)> text;
};

double CvOverCf(const Sp& sp, int16_t i) {
  const double cf = sp.CoefDragBareHullFriction(i);
  return cf <= 0 ? 0.0 : sp.CoefDragBareHullViscous(i) / cf;
}

#define VARNEL_COLUMN(Name, unit, hide)                                                          \
  ResultColumn {                                                                                 \
    [](const Sp& s) { return s.Name##Symbol(); }, unit, hide,                                    \
        [](const Sp& s, int16_t i) { return s.Name##Formatted(i); }                              \
  }

const std::vector<ResultColumn>& Columns() {
  static const std::vector<ResultColumn> columns{
      VARNEL_COLUMN(Speed, UnitLine::Speed, Hide::Never),
      VARNEL_COLUMN(CoefFroudeLength, UnitLine::None, Hide::Planing),
      VARNEL_COLUMN(CoefFroudeVolume, UnitLine::None, Hide::Never),
      ResultColumn{[](const Sp&) { return std::string("FNB"); }, UnitLine::None, Hide::Ittc,
                   [](const Sp& s, int16_t i) { return s.CoefFroudeChineBeamFormatted(i); }},
      VARNEL_COLUMN(CoefReynoldsLength, UnitLine::None, Hide::Never),
      VARNEL_COLUMN(CoefDragBareHullFriction, UnitLine::None, Hide::Never),
      ResultColumn{[](const Sp& s) {
                     return "[" + s.CoefDragBareHullViscousSymbol() + "/" + s.CoefDragBareHullFrictionSymbol() + "]";
                   },
                   UnitLine::None, Hide::Planing,
                   [](const Sp& s, int16_t i) { return FormatNumber(CvOverCf(s, i), "0.000"); }},
      VARNEL_COLUMN(CoefDragBareHullResiduary, UnitLine::None, Hide::Planing),
      VARNEL_COLUMN(CoefDragBareHullRoughness, UnitLine::None, Hide::Planing),
      VARNEL_COLUMN(CoefDragBareHullCorrAllowance, UnitLine::None, Hide::Planing),
      VARNEL_COLUMN(CoefDragBareHull, UnitLine::None, Hide::Planing),
      VARNEL_COLUMN(DynamicTrimDeg, UnitLine::Degrees, Hide::Ittc),
      ResultColumn{[](const Sp& s) { return s.CoefPlaningLkeelLpRatioSymbol(); }, UnitLine::None, Hide::Ittc,
                   [](const Sp& s, int16_t i) { return s.CoefPlaningLkeelLpRatioFormatted(i, true); }},
      VARNEL_COLUMN(CoefPlaningHumpSpeedMultiplier, UnitLine::None, Hide::Ittc),
      VARNEL_COLUMN(DragBareHull, UnitLine::Force, Hide::Never),
      VARNEL_COLUMN(DragAppendages, UnitLine::Force, Hide::Never),
      VARNEL_COLUMN(DragWind, UnitLine::Force, Hide::Never),
      VARNEL_COLUMN(DragEquilibriumPlaning, UnitLine::Force, Hide::Always),
      VARNEL_COLUMN(DragSeas, UnitLine::Force, Hide::Never),
      VARNEL_COLUMN(DragChannel, UnitLine::Force, Hide::Planing),
      VARNEL_COLUMN(DragMargin, UnitLine::Force, Hide::Never),
      VARNEL_COLUMN(DragTotal, UnitLine::Force, Hide::Never),
      VARNEL_COLUMN(PowerEffectiveBareHull, UnitLine::Power, Hide::Never),
      VARNEL_COLUMN(PowerEffectiveTotal, UnitLine::Power, Hide::Never),
      VARNEL_COLUMN(CoefDragBareHullResiduaryTelfer, UnitLine::None, Hide::Planing),
      VARNEL_COLUMN(CoefDragBareHullTelfer, UnitLine::None, Hide::Planing),
      VARNEL_COLUMN(CoefDragBareHullWeightRatio, UnitLine::None, Hide::Never),
      VARNEL_COLUMN(CoefDragBareHullResiduaryAlignmentMultiplier, UnitLine::None, Hide::NotAligned),
  };
  return columns;
}

#undef VARNEL_COLUMN

// The symbols need no data: a results object of its own serves them.
const Sp& SymbolSource() {
  static const Sp source;
  return source;
}

std::string ReplaceBlanks(std::string text, const std::string& with) {
  std::string out;
  for (char c : text) out += c == ' ' ? with : std::string(1, c);
  return out;
}

constexpr const char* kGroupSpeed = "SPEED COEFS";
constexpr const char* kGroupIttc = "ITTC-78 COEFS";
constexpr const char* kGroupPlaning = "PLANING COEFS";
constexpr const char* kGroupResistance = "RESISTANCE AND EFFECTIVE POWER";
constexpr const char* kGroupOther = "OTHER";
constexpr int32_t kMinimumColumnWidth = 960;
constexpr int32_t kLastColumnInset = 50;

}  // namespace

std::string GetResistanceParamSymbol(int32_t code) {
  if (code < 0 || code >= kResistanceResultColumns) return {};
  return Columns()[static_cast<size_t>(code)].symbol(SymbolSource());
}

void SetupResistanceResultsTable(DataGrid& table, const ProjectObjects& project) {
  const bool ittc = project.ittc78Expansion->HullHydrodynamicType() == 1;
  const bool aligned = project.resistance->HullDragTechnique() == 1;
  const clsMVUnits& units = *project.units;
  if (table.ColumnCount() < kResistanceResultColumns) table.LetColumnCount(kResistanceResultColumns);
  for (int32_t c = 0; c < kResistanceResultColumns; ++c) {
    const ResultColumn& column = Columns()[static_cast<size_t>(c)];
    DataGridColumn col = table.Column(c);
    col.LetFitsText(true);  // its heading and figures shown whole
    col.LetGroup(c <= 3 ? kGroupSpeed : c <= 13 ? (ittc ? kGroupIttc : kGroupPlaning)
                 : c <= 23 ? kGroupResistance : kGroupOther);
    std::string heading = GetResistanceParamSymbol(c);
    const auto unitLine = [&](const std::string& label) { heading += "\r\n[" + label + "]"; };
    switch (column.unit) {
      case UnitLine::Speed: unitLine(units.GetUnitSpeedLabel()); break;
      case UnitLine::Degrees: unitLine("deg"); break;
      case UnitLine::Force: unitLine(units.GetUnitForceLabel()); break;
      case UnitLine::Power: unitLine(units.GetUnitPowerLabel()); break;
      case UnitLine::None: break;
    }
    if (c == kResistanceResultColumns - 1) heading = ReplaceBlanks(heading, "\r\n");
    col.LetHeading(heading);
    switch (column.hide) {
      case Hide::Planing: col.LetHidden(!ittc); break;
      case Hide::Ittc: col.LetHidden(ittc); break;
      case Hide::Always: col.LetHidden(true); break;
      case Hide::NotAligned: col.LetHidden(!aligned); break;
      case Hide::Never: break;
    }
  }
  table.Refresh();
  SetPerformanceSummaryTableSpacing(table);
}

void FillPerformanceSummaryRows(DataGrid& table, Sp& sp, int32_t columnCount,
                                const std::function<void(int16_t row)>& fillRow) {
  const int32_t previousRow = table.CurCell().Row();
  const int32_t previousTop = table.TopRow();
  if (sp.count() < 1) {
    table.RemoveAllRows();
    sp.LetCount(1);
  }
  table.RemoveAllRows();
  if (table.ColumnCount() < columnCount) table.LetColumnCount(columnCount);
  table.LetRowCount(sp.count());  // fresh rows, one layout for all of them
  for (int16_t i = 0; i < sp.count(); ++i) fillRow(i);
  const int16_t design = sp.DesignSpeedIndex();
  GridFont font = table.Font();
  font.bold = false;
  table.LetFont(font);
  if (design >= 0 && design < table.RowCount()) {
    const DataTableTheme& theme = CurrentDataTableTheme();
    table.Cell(design, 0).LetFont(GridFont{theme.interfaceFontName, theme.interfaceFontSize, true});
    table.Cell(design, 0).MakeVisible();
    table.CurCell().LetRow(design);
  } else {
    // Rebuilding the rows moved the current cell and the scroll: put them back.
    if (previousRow >= 0 && previousRow < table.RowCount()) table.CurCell().LetRow(previousRow);
    if (previousTop >= 0 && previousTop < table.RowCount()) table.LetTopRow(previousTop);
  }
  table.Refresh();
}

void FillResistanceResultsTable(DataGrid& table, ProjectObjects& project) {
  Sp& sp = *project.speedPerformance;
  FillPerformanceSummaryRows(table, sp, kResistanceResultColumns, [&](int16_t i) {
    // A speed without a resistance result shows none of its values.
    for (int32_t c = 0; c < kResistanceResultColumns; ++c) {
      const bool empty = ResistanceValueMissing(project, i, c);
      table.Cell(i, c).LetText(empty ? std::string() : ResistanceResultText(sp, i, c));
    }
  });
}

std::string ResistanceResultText(const Sp& results, int16_t speedIndex, int32_t column) {
  if (column < 0 || column >= kResistanceResultColumns) return {};
  return Columns()[static_cast<size_t>(column)].text(results, speedIndex);
}

void SetPerformanceSummaryTableSpacing(DataGrid& table) {
  RunStep("setting performance summary table spacing", [&] {
    const GridScreenMetrics& metrics = CurrentGridScreenMetrics();
    const int32_t reserve = table.VerticalScrollBar() == kScrollBarsAlways
                                ? static_cast<int32_t>(std::lround(metrics.twipsPerPixelX * metrics.verticalScrollWidth))
                                : 0;
    int32_t visible = 0;
    for (int32_t c = 0; c < table.ColumnCount(); ++c)
      if (!table.Column(c).Hidden()) ++visible;
    if (visible < 1) visible = 1;
    const int32_t border = static_cast<int32_t>(std::lround(metrics.twipsPerPixelX * metrics.borderWidth));
    const int32_t available = table.Width() - border - reserve;
    int32_t share = static_cast<int32_t>(std::nearbyint(static_cast<double>(available) / visible));
    if (share < kMinimumColumnWidth) share = kMinimumColumnWidth;
    if (table.ColumnCount() > 0) {
      int32_t used = 0;
      for (int32_t c = 0; c + 1 < table.ColumnCount(); ++c) {
        if (table.Column(c).Hidden()) continue;
        table.Column(c).LetWidth(share);
        used += share;
      }
      int32_t last = available - used;
      if (last < kMinimumColumnWidth) last = kMinimumColumnWidth;
      table.Column(table.ColumnCount() - 1).LetWidth(last - kLastColumnInset);
    }
    table.Refresh();
  });
}

}  // namespace varnel
