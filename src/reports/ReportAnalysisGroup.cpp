#include "reports/ReportAnalysisGroup.h"

#include <cctype>

#include "core/Utf8.h"
#include "core/VbError.h"

namespace varnel {

namespace {
constexpr size_t kShortTextCharacters = 20;
int16_t Narrow(int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// A whole file path: "/engines/x.engn", "C:/engines/x.engn", "D:\engines\x.engn".
bool IsAbsolutePath(const std::string& text) {
  if (!text.empty() && IsSeparator(text[0])) return true;
  return text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
         IsSeparator(text[2]);
}

// The text after its last "\"; an absolute path is cut after its last "/"
// as well, while free text keeps its "/" ("Twin 12/24 diesel 3600 kW").
std::string ReportFileNamePart(const std::string& text) {
  const size_t cut = IsAbsolutePath(text) ? text.find_last_of("/\\") : text.rfind('\\');
  return cut == std::string::npos ? text : text.substr(cut + 1);
}

// The text's first 20 characters and "..." when longer. Characters, not
// bytes: a cut inside a UTF-8 sequence would print a "?".
std::string ReportShortText(const std::string& text) {
  size_t end = 0;
  for (size_t n = 0; n < kShortTextCharacters && end < text.size(); ++n) NextCodePoint(text, end);
  if (end >= text.size()) return text;
  return text.substr(0, end) + "...";
}

}  // namespace

bool AnalysisGroupLayout::Start(int32_t titleSpan, int32_t boxRows) {
  IReportControl& c = *state_.control;
  boxRows_ = boxRows;
  return trap_.Run([&] {
           const int32_t title = c.PL_AddRowToPage(state_.pageIndex);
           c.PL_AddTextToPage(state_.pageIndex, title, 0, "Analysis parameters",
                              state_.fonts.font9Bold, titleSpan, false, idPLTextJustifyLeft);
           first_ = title + 1;
         }) &&
         trap_.Run([&] {
           for (int32_t i = 0; i < boxRows_; ++i) c.PL_AddRowToPage(state_.pageIndex);
         });
}

bool AnalysisGroupLayout::Band(Half half, int32_t offset, const std::string& text, int32_t span,
                               bool topBorder) {
  const int32_t column = half == kLeft ? 0 : 5;
  return trap_.Run([&] {
    IReportControl& c = *state_.control;
    const int32_t row = first_ + offset;
    c.PL_AddTextToPage(state_.pageIndex, row, column, text, state_.fonts.font8Bold, span, false,
                       idPLTextJustifyLeft);
    c.PL_AddBoxToPage(state_.pageIndex, Narrow(row), Narrow(column), Narrow(row),
                      Narrow(column + 4), 1, topBorder, false, false, false, 0, kReportGrey);
  });
}

bool AnalysisGroupLayout::Text(int32_t offset, int32_t column, const std::string& text) {
  return trap_.Run([&] {
    state_.control->PL_AddTextToPage(state_.pageIndex, first_ + offset, column, text,
                                     state_.fonts.font8Bold, 1, false, idPLTextJustifyLeft);
  });
}

bool AnalysisGroupLayout::Row(Half half, int32_t offset, const std::string& caption,
                              bool showBracket, const std::function<std::string()>& bracket,
                              bool showValue, const std::function<std::string()>& value, bool wrapValue) {
  const int32_t column = half == kLeft ? 0 : 5;
  return trap_.Run([&] {
    // A value whose condition is false is never read.
    const std::string bracketText = showBracket && bracket ? bracket() : std::string();
    const std::string valueText = showValue && value ? value() : std::string();
    AddReportParameterRow(state_, first_ + offset, column, caption, column + 2, showBracket,
                          bracketText, column + 3, showValue, valueText, wrapValue);
  });
}

bool AnalysisGroupLayout::WaterProperties(int32_t offset) {
  const clsMVWaterProperties& w = *state_.objects->waterProperties;
  const clsMVUnits& u = *state_.objects->units;
  return Band(kRight, offset, "Water properties", 3, true) &&
         Row(kRight, offset + 1, w.WaterDefinitionLabelFieldName(), false, nullptr, true,
             [&] { return w.WaterDefinitionLabel(w.WaterDefinitionIndex()); }) &&
         Row(kRight, offset + 2, w.DensityFieldName(), false, nullptr, true,
             [&] { return w.DensityFormatted() + " " + u.GetUnitDensityLabel(-1); }) &&
         Row(kRight, offset + 3, w.ViscosityFieldName(), false, nullptr, true,
             [&] { return w.ViscosityFormatted() + " " + u.GetUnitViscosityLabel(-1); });
}

bool AnalysisGroupLayout::Close() {
  IReportControl& c = *state_.control;
  const int32_t last = first_ + boxRows_ - 1;
  return trap_.Run([&] { c.PL_AddBoxToPage(state_.pageIndex, Narrow(first_), 0, Narrow(last), 9, 2); }) &&
         trap_.Run([&] {
           c.PL_AddBoxToPage(state_.pageIndex, Narrow(first_), 5, Narrow(last), 5, 2, false, true,
                             false, false);
         }) &&
         trap_.Run([&] { AddReportRow(state_, 100); });
}

std::string ReportShortFileName(const std::string& text) { return ReportShortText(ReportFileNamePart(text)); }

}  // namespace varnel
