// The two propulsion graph pages: the propeller coefficient curves as a
// table beside their graph, and the propulsion graph across the page. Each
// draws the propulsion mode's current graph on an off-screen surface of its
// own, writes it to the control's picture file and places that file. Every
// step runs under the error handler with the page's location text; titles
// and the KTN column follow the propulsion results table's layout.
#include <cmath>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "graphs/results/modGraphs.h"
#include "reports/ReportGraphPicture.h"
#include "reports/ReportPicture.h"
#include "reports/ReportTextFit.h"
#include "reports/modReportsPropulsion.h"

namespace varnel {

namespace {

constexpr int32_t kKTNColumnCode = 37;
constexpr int32_t kPropulsionMode = 1;

int16_t Narrow(int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); }

}  // namespace

void BuildReportGroupPropulsorCoefficientGraph(ReportState& state, ReportGraphServices& services) {
  ErrorTrap trap("creating propulsor active graph report");
  IReportControl& c = *state.control;
  const ReportFontGroups& f = state.fonts;
  const int32_t page = state.pageIndex;
  const clsMVSpeedPerformance& r = *services.context.objects.speedPerformance;
  int32_t row = 0, frameFirst = 0, symbolRow = 0, firstData = 0;
  std::vector<double> J, KT, KQ, KTN, EFFO;
  int16_t n = 0;
  ReportGraphPicture picture(services, c, kPropulsionMode, 5000, true);
  // The propulsion results table shows KTN only for a nozzle series.
  const auto ktnShown = [&picture] { return !picture.headings().ColumnHidden(kKTNColumnCode); };

  if (!trap.Run([&] {
        state.columnCount = 10;
        AddReportRow(state, 100);
      }))
    return;
  if (!trap.Run([&] {
        row = c.PL_AddRowToPage(page);
        c.PL_AddTextToPage(page, row, 0, "Propeller coefficients curve", f.font9Bold, 5, false,
                           idPLTextJustifyLeft);
      }))
    return;
  if (!trap.Run([&] { frameFirst = row = c.PL_AddRowToPage(page); })) return;
  if (!trap.Run([&] {
        symbolRow = row = c.PL_AddRowToPage(page);
        const auto symbol = [&](int32_t column, const std::string& text) {
          c.PL_AddTextToPage(page, row, column, text, f.font8, 1, true, idPLTextJustifyCenter);
        };
        symbol(0, r.CoefPropulsorJSymbol(false));
        symbol(1, r.CoefPropulsorKTSymbol(false));
        symbol(2, r.CoefPropulsorKQSymbol());
        if (ktnShown()) {
          symbol(3, r.CoefPropulsorKTNSymbol());
          symbol(4, r.PropulsorEfficiencySymbol());
        } else {
          symbol(3, r.PropulsorEfficiencySymbol());
        }
        c.PL_AddBoxToPage(page, Narrow(row), 0, Narrow(row), 9, 1, true, false, false, true, 0,
                          kReportGrey);
      }))
    return;
  if (!trap.Run([&] {
        CalcPropellerCoefficientCurves(services.context.objects, J, KT, KQ, KTN, EFFO, n);
        firstData = symbolRow + 1;
      }))
    return;
  if (!trap.Run([&] {
        for (int16_t i = 0; i < n; ++i) {
          row = c.PL_AddRowToPage(page);
          const auto value = [&](int32_t column, double number) {
            c.PL_AddTextToPage(page, row, column, FormatNumber(number, "0.0000"), f.font8Bold, 1,
                               false, idPLTextJustifyCenter);
          };
          const size_t at = static_cast<size_t>(i);
          value(0, J.at(at));
          value(1, KT.at(at));
          value(2, KQ.at(at));
          if (ktnShown()) {
            value(3, KTN.at(at));
            value(4, EFFO.at(at));
          } else {
            value(3, EFFO.at(at));
          }
        }
        // Without curve points the picture gets an empty row of its own.
        if (n < 1) row = c.PL_AddRowToPage(page);
      }))
    return;
  picture.FitWithin(ktnShown() ? ReportColumnsWidthTwips(state, 5, 5) : ReportColumnsWidthTwips(state, 4, 6));
  picture.FitWithinPage(state.layout);
  if (!picture.Draw(trap, true)) return;
  if (!trap.Run([&] {
        const bool shown = ktnShown();
        c.PL_AddImageToPage(page, firstData, shown ? 5 : 4, picture.path(), idPLTextJustifyCenter,
                            shown ? 5 : 6, picture.Scale(), false);
      }))
    return;
  if (!trap.Run([&] {
        const double pictureHeight = picture.PageHeightTwips();
        const double tableHeight = c.PL_GetCellHeight(page, firstData, idPLUnitsTwip) * n - 1;
        if (pictureHeight > tableHeight)
          row = AddReportRow(state, static_cast<int32_t>(
                                        std::nearbyint(pictureHeight - tableHeight + 150)));
      }))
    return;
  if (!trap.Run([&] {
        c.PL_AddBoxToPage(page, Narrow(frameFirst), 0, Narrow(row), 0, 1, false, false, true, false);
        c.PL_AddBoxToPage(page, Narrow(symbolRow), 0, Narrow(row), ktnShown() ? 4 : 3, 1, false,
                          false, true, false);
      }))
    return;
  trap.Run([&] { c.PL_AddBoxToPage(page, Narrow(frameFirst), 0, Narrow(row), 9, 2); });
}

void BuildReportGroupPropulsionGraph(ReportState& state, ReportGraphServices& services) {
  ErrorTrap trap("creating results datasets and propulsion graph");
  IReportControl& c = *state.control;
  const int32_t page = state.pageIndex;
  int32_t frameFirst = 0, row = 0;
  ReportGraphPicture picture(services, c, kPropulsionMode, 8000, false);

  if (!trap.Run([&] {
        row = c.PL_AddRowToPage(page);
        c.PL_AddTextToPage(page, row, 0, "Predicted propulsion", state.fonts.font9Bold, 3, false,
                           idPLTextJustifyLeft);
      }))
    return;
  if (!trap.Run([&] { frameFirst = c.PL_AddRowToPage(page); })) return;
  picture.FitWithin(ReportColumnsWidthTwips(state, 0, 10));
  picture.FitWithinPage(state.layout);
  if (!picture.Draw(trap, false)) return;
  if (!trap.Run([&] {
        row = AddReportRow(state, ReportImageRowHeight(picture.PageHeightHimetric()));
        c.PL_AddImageToPage(page, row, 0, picture.path(), idPLTextJustifyCenter, 10, picture.Scale(), false);
      }))
    return;
  if (!trap.Run([&] { row = AddReportRow(state, 100); })) return;
  trap.Run([&] { c.PL_AddBoxToPage(page, Narrow(frameFirst), 0, Narrow(row), 9, 2); });
}

}  // namespace varnel
