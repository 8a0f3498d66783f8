// "Symbols and values" of the resistance report: one legend row per result
// symbol, grouped as the results tables group their columns, then the two
// marks, in a frame; an empty note box below. No error handler.
#include <string>
#include <utility>
#include <vector>

#include "core/VbError.h"
#include "reports/ReportTextFit.h"
#include "reports/modReportsResistance.h"

namespace varnel {

namespace {

using Entry = std::pair<std::string, std::string>;  // symbol cell, description
using Sp = clsMVSpeedPerformance;

Entry E(const std::string& symbol, const std::string& description) {
  return {symbol + " =", description};
}

// The first group by hull data set: 0 or 1 the displacement rows, 2 the
// planing rows, any other none.
std::vector<Entry> CoefficientRows(const Sp& r, int32_t dataSet) {
  if (dataSet == 0 || dataSet == 1)
    return {E(r.CoefFroudeLengthSymbol(), r.CoefFroudeLengthSymbolDescription()),
            E(r.CoefFroudeVolumeSymbol(), r.CoefFroudeVolumeSymbolDescription()),
            E(r.CoefReynoldsLengthSymbol(), r.CoefReynoldsLengthSymbolDescription(false)),
            E(r.CoefDragBareHullFrictionSymbol(), r.CoefDragBareHullFrictionSymbolDescription()),
            E("CV/CF",
              "Viscous/frictional resistance coefficient ratio [dynamic form factor]"),
            E(r.CoefDragBareHullResiduarySymbol(), r.CoefDragBareHullResiduarySymbolDescription()),
            E(r.CoefDragBareHullRoughnessSymbol(), r.CoefDragBareHullRoughnessSymbolDescription()),
            E(r.CoefDragBareHullCorrAllowanceSymbol(),
              r.CoefDragBareHullCorrAllowanceSymbolDescription()),
            E(r.CoefDragBareHullSymbol(), r.CoefDragBareHullSymbolDescription())};
  if (dataSet == 2)
    return {E(r.CoefFroudeVolumeSymbol(), r.CoefFroudeVolumeSymbolDescription()),
            E(r.CoefFroudeChineBeamSymbol(), r.CoefFroudeChineBeamSymbolDescription()),
            E(r.CoefReynoldsLengthSymbol(), r.CoefReynoldsLengthSymbolDescription(true)),
            E(r.CoefDragBareHullFrictionSymbol(), r.CoefDragBareHullFrictionSymbolDescription()),
            E(r.DynamicTrimDegSymbol(), r.DynamicTrimDegSymbolDescription()),
            E(r.CoefPlaningLkeelLpRatioSymbol(), r.CoefPlaningLkeelLpRatioSymbolDescription()),
            E(r.CoefPlaningHumpSpeedMultiplierSymbol(),
              r.CoefPlaningHumpSpeedMultiplierSymbolDescription())};
  return {};
}

std::vector<Entry> ResistanceRows(const Sp& r) {
  return {E(r.DragBareHullSymbol(), r.DragBareHullSymbolDescription()),
          E(r.DragAppendagesSymbol(), r.DragAppendagesSymbolDescription()),
          E(r.DragWindSymbol(), r.DragWindSymbolDescription()),
          E(r.DragSeasSymbol(), r.DragSeasSymbolDescription()),
          E(r.DragChannelSymbol(), r.DragChannelSymbolDescription()),
          E(r.DragMarginSymbol(), r.DragMarginSymbolDescription()),
          E(r.DragTotalSymbol(), r.DragTotalSymbolDescription())};
}

// The third group: Telfer and effective power (0 or 1), effective power
// only (2), none otherwise.
std::vector<Entry> OtherRows(const Sp& r, int32_t dataSet) {
  std::vector<Entry> rows;
  if (dataSet == 0 || dataSet == 1) {
    rows.push_back(E(r.CoefDragBareHullResiduaryTelferSymbol(),
                     r.CoefDragBareHullResiduaryTelferSymbolDescription()));
    rows.push_back(E(r.CoefDragBareHullTelferSymbol(), r.CoefDragBareHullTelferSymbolDescription()));
  }
  if (dataSet >= 0 && dataSet <= 2) {
    rows.push_back(E(r.PowerEffectiveBareHullSymbol(), r.PowerEffectiveBareHullSymbolDescription()));
    rows.push_back(E(r.PowerEffectiveTotalSymbol(), r.PowerEffectiveTotalSymbolDescription(false)));
  }
  return rows;
}

int16_t Narrow(int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); }

}  // namespace

void BuildReportGroupResistanceSymbols(ReportState& state) {
  IReportControl& c = *state.control;
  const int32_t page = state.pageIndex;
  const ReportFontGroups& f = state.fonts;
  const Sp& r = *state.objects->speedPerformance;
  const int32_t dataSet = state.objects->hull->HullHydrodynamicDataSet();
  const auto legend = [&](const std::vector<Entry>& rows) {
    for (const Entry& entry : rows) {
      const int32_t row = c.PL_AddRowToPage(page);
      c.PL_AddTextToPage(page, row, 1, entry.first, f.font8, 2, false, idPLTextJustifyRight);
      // A description too long for its columns wraps.
      c.PL_AddTextToPage(page, row, 3, entry.second, f.font8, 6,
                         ReportTextOverflows(state, entry.second, f.font8, 3, 6), idPLTextJustifyLeft);
    }
  };

  const int32_t title = c.PL_AddRowToPage(page);
  c.PL_AddTextToPage(page, title, 0, "Symbols and values", f.font9Bold, 5, false,
                     idPLTextJustifyLeft);
  const int32_t top = AddReportRow(state, 50);
  legend(CoefficientRows(r, dataSet));
  AddReportRow(state, 100);
  legend(ResistanceRows(r));
  AddReportRow(state, 100);
  legend(OtherRows(r, dataSet));
  AddReportRow(state, 100);
  legend({{"+ =", "Design speed indicator"}, {"* =", "Exceeds parameter limit"}});
  int32_t bottom = AddReportRow(state, 50);
  c.PL_AddBoxToPage(page, Narrow(top), 0, Narrow(bottom), 9, 2);

  const int32_t note = c.PL_AddRowToPage(page);
  c.PL_AddTextToPage(page, note, 0, "", f.font7, state.columnCount, true, idPLTextJustifyLeft);
  bottom = AddReportRow(state, 50);
  c.PL_AddBoxToPage(page, Narrow(note), 0, Narrow(bottom), Narrow(state.columnCount - 1), 2);
}

void BuildReportGroupHullDragDefinedSource(ReportState& state) {
  const clsMVResistance& r = *state.objects->resistance;
  if (r.HullDragTechnique() == 3) (void)r.HullDragDefinedSource();
}

}  // namespace varnel
