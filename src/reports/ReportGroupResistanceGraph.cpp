// "Predicted resistance": the resistance mode's current graph drawn afresh
// on an off-screen surface of the page's own, written to the control's
// picture file and placed across the page in a frame. Every step runs under
// the page's error trap.
#include "core/VbError.h"
#include "reports/ReportGraphPicture.h"
#include "reports/ReportPicture.h"
#include "reports/ReportTextFit.h"
#include "reports/modReportsPropulsion.h"
#include "reports/modReportsResistance.h"

namespace varnel {

void BuildReportGroupResistanceGraph(ReportState& state, ReportGraphServices& services) {
  ErrorTrap trap("creating results datasets and resistance graph");
  IReportControl& c = *state.control;
  const int32_t page = state.pageIndex;
  int32_t frameFirst = 0, row = 0;
  ReportGraphPicture picture(services, c, 0, 8000, false);
  const auto narrow = [](int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); };

  if (!trap.Run([&] {
        row = c.PL_AddRowToPage(page);
        c.PL_AddTextToPage(page, row, 0, "Predicted resistance", state.fonts.font9Bold, 3, false,
                           idPLTextJustifyLeft);
      }))
    return;
  if (!trap.Run([&] { frameFirst = c.PL_AddRowToPage(page); })) return;
  picture.FitWithin(ReportColumnsWidthTwips(state, 0, 10));
  picture.FitWithinPage(state.layout);
  if (!picture.Draw(trap, false)) return;
  if (!trap.Run([&] {
        row = AddReportRow(state, ReportImageRowHeight(picture.PageHeightHimetric()));
      }))
    return;
  if (!trap.Run([&] {
        c.PL_AddImageToPage(page, row, 0, picture.path(), idPLTextJustifyCenter, 10, picture.Scale(), false);
      }))
    return;
  if (!trap.Run([&] { row = AddReportRow(state, 100); })) return;
  trap.Run([&] { c.PL_AddBoxToPage(page, narrow(frameFirst), 0, narrow(row), 9, 2); });
}

}  // namespace varnel
