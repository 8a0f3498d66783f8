// "Prediction method check [method]": the range check of the method in use
// as a transposed table of at most nine parameters (names, values marked
// "*" when out of range, ranges).
#include <vector>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "prediction/modParameterCheck.h"
#include "reports/ReportTextFit.h"
#include "reports/modReportsPropulsion.h"
#include "reports/modReportsResistance.h"

namespace varnel {

namespace {

constexpr size_t kMostParameters = 9;

int16_t Narrow(int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); }

void BuildParameterSummary(ReportState& state, const std::string& location, int32_t mode,
                           const std::function<int32_t()>& checkId,
                           const std::function<std::string()>& label) {
  ErrorTrap trap(location);
  IReportControl& c = *state.control;
  const int32_t page = state.pageIndex;
  const ReportFontGroups& f = state.fonts;
  std::vector<ParameterCheckRow> rows;
  int32_t first = 0, row = 0;
  const auto add = [&](int32_t column, const std::string& text, const PLFontGroup& font) {
    c.PL_AddTextToPage(page, row, column, text, ReportFittingFont(state, text, font, column, 1, true), 1, true,
                       idPLTextJustifyCenter);
  };
  // A range too wide for its column breaks after its dots.
  const auto addRange = [&](int32_t column, const std::string& range) {
    std::string text = range;
    const size_t dots = text.find(kRangeDots);
    if (dots != std::string::npos && ReportTextOverflows(state, text, f.font8Bold, column, 1))
      text.insert(dots + kRangeDots.size(), "\n");
    add(column, text, f.font8Bold);
  };
  // Without a design speed the check sets no rows: only the captions print.
  const auto each = [&](const std::function<void(const ParameterCheckRow&, int32_t)>& write) {
    for (size_t i = 0; i < rows.size() && i < kMostParameters; ++i)
      write(rows[i], static_cast<int32_t>(i) + 1);
  };
  const auto steps = {
      std::function<void()>([&] {
        ProjectObjects set = *state.objects;
        CheckStatus speed = CheckStatus::OK, parameters = CheckStatus::OK, notes = CheckStatus::OK;
        std::string message;
        CheckMethodParameters(set, mode, checkId(), rows, speed, parameters, notes, message, false);
      }),
      std::function<void()>([&] {
        row = c.PL_AddRowToPage(page);
        c.PL_AddTextToPage(page, row, 0, "Prediction method check [" + label() + "]", f.font9Bold,
                           5, false, idPLTextJustifyLeft);
      }),
      std::function<void()>([&] {
        first = row = c.PL_AddRowToPage(page);
        add(0, "Parameters", f.font8);
        each([&](const ParameterCheckRow& r, int32_t column) { add(column, r.Name, f.font8); });
        c.PL_AddBoxToPage(page, Narrow(first), 0, Narrow(first), 9, 1, false, false, false, true, 0,
                          kReportGrey);
      }),
      std::function<void()>([&] {
        row = c.PL_AddRowToPage(page);
        add(0, "Value", f.font8);
        each([&](const ParameterCheckRow& r, int32_t column) {
          add(column, r.Value + (r.Status != CheckStatus::OK ? "*" : ""), f.font8Bold);
        });
      }),
      std::function<void()>([&] {
        row = c.PL_AddRowToPage(page);
        add(0, "Range", f.font8);
        each([&](const ParameterCheckRow& r, int32_t column) { addRange(column, r.Range); });
      }),
      std::function<void()>([&] {
        c.PL_AddBoxToPage(page, Narrow(first), 0, Narrow(row), 0, 1, false, false, true, false);
      }),
      std::function<void()>([&] { c.PL_AddBoxToPage(page, Narrow(first), 0, Narrow(row), 9, 2); }),
      std::function<void()>([&] { AddReportRow(state, 100); }),
  };
  for (const auto& step : steps)
    if (!trap.Run(step)) return;
}

}  // namespace

void BuildReportGroupResistanceParameterSummary(ReportState& state) {
  const clsMVResistance& r = *state.objects->resistance;
  BuildParameterSummary(
      state, "building report group Resistance parameter summary", kCheckModeResistance,
      [&] { return GetHullMethodCheckID(r.HullDragMethod()); },
      [&] { return r.HullDragMethodLabel(r.HullDragMethod()); });
}

void BuildReportGroupPropulsionParameterSummary(ReportState& state) {
  const clsMVPropulsion& p = *state.objects->propulsion;
  BuildParameterSummary(
      state, "building report group Propulsion parameter summary", kCheckModePropulsion,
      [&] { return GetInteractionMethodCheckID(p.PropulsionInteractionMethod()); },
      [&] { return p.PropulsionInteractionMethodLabel(p.PropulsionInteractionMethod()); });
}

}  // namespace varnel
