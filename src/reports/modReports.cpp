#include "reports/modReports.h"

#include "reports/ReportTextFit.h"

namespace varnel {

PLPageLayoutGroup& ReportPageLayout() {
  static PLPageLayoutGroup layout = [] {
    PLPageLayoutGroup defaults;
    defaults.UnitsIndex = idPLUnitsInch;
    defaults.MarginTop = 0.6;
    defaults.MarginBottom = 0.6;
    defaults.MarginLeft = 0.6;
    defaults.MarginRight = 0.6;
    defaults.PaperSizeIndex = idPLPapersizeLetter;
    defaults.PaperOrientationIndex = idPLOrientationPortrait;
    defaults.MessagingIndex = 0;
    defaults.ResolveName = kFalse;
    return defaults;
  }();
  return layout;
}

void InitializeReportDocument(ReportState& state, IReportControl& control,
                              const ProjectObjects& objects, const std::string& title) {
  state.control = &control;
  state.objects = &objects;
  control.PL_ClearCurrentDocument();
  state.layout = control.TakeLayoutForNextDocument().value_or(ReportPageLayout());
  control.PL_CreateNewDocument(state.layout);
  CreateReportFontGroups(state);
  state.pageIndex = 0;
  state.title = title;
}

void CreateReportFontGroups(ReportState& state) {
  IReportControl& c = *state.control;
  ReportFontGroups& f = state.fonts;
  const PLFonts arial = idPLFontArial;
  f.font14Bold = c.PL_CreateFontGroup(arial, idPLFontSize14, false, true);
  f.font12 = c.PL_CreateFontGroup(arial, idPLFontSize12);
  f.font12Bold = c.PL_CreateFontGroup(arial, idPLFontSize12, false, true);
  f.font10 = c.PL_CreateFontGroup(arial, idPLFontSize10);
  f.font10Bold = c.PL_CreateFontGroup(arial, idPLFontSize10, false, true);
  f.font9 = c.PL_CreateFontGroup(arial, idPLFontSize9);
  f.font9Bold = c.PL_CreateFontGroup(arial, idPLFontSize9, false, true);
  f.font9Italic = c.PL_CreateFontGroup(arial, idPLFontSize9, false, false, true);
  f.font7 = c.PL_CreateFontGroup(arial, idPLFontSize7);
  f.font7Bold = c.PL_CreateFontGroup(arial, idPLFontSize7, false, true);
  f.font5 = c.PL_CreateFontGroup(arial, idPLFontSize5);
  f.font8 = c.PL_CreateFontGroup(arial, idPLFontSize8);
  f.font8Bold = c.PL_CreateFontGroup(arial, idPLFontSize8, false, true);
  f.font8BoldItalic = c.PL_CreateFontGroup(arial, idPLFontSize8, false, true, true);
  f.font8ItalicGrey = c.PL_CreateFontGroup(arial, idPLFontSize8, false, false, true, kReportGrey);
  f.font8BoldItalicGrey = c.PL_CreateFontGroup(arial, idPLFontSize8, false, true, true, kReportGrey);
}

void CreateReportPage(ReportState& state, int32_t columns) {
  state.columnCount = columns;
  state.pageIndex = state.control->PL_CreatePage(columns);
}

int32_t AddReportRow(ReportState& state, int32_t heightTwips) {
  const int32_t row = state.control->PL_AddRowToPage(state.pageIndex);
  state.control->PL_SetRowHeight(state.pageIndex, row, static_cast<double>(heightTwips),
                                 idPLUnitsTwip);
  return row;
}

void AddReportParameterRow(const ReportState& state, int32_t row, int32_t labelColumn,
                           const std::string& label, int32_t bracketColumn, bool showBracket,
                           const std::string& bracketText, int32_t valueColumn, bool showValue,
                           const std::string& valueText, bool wrapValue) {
  IReportControl& c = *state.control;
  const ReportFontGroups& f = state.fonts;
  const int32_t span = bracketColumn - labelColumn < 1 ? 1 : bracketColumn - labelColumn;
  const std::string bracket =
      bracketText.empty() || !showBracket ? std::string() : "[" + bracketText + "]";
  // Label and bracket text keep clear of each other as the input data rows'
  // captions do; a value too wide for its column wraps in the next one too.
  const CaptionRowPlaces places =
      PlaceCaptionRow(state, labelColumn, span, bracketColumn + 1, label, f.font8, bracket, f.font8Bold);
  c.PL_AddTextToPage(state.pageIndex, row, labelColumn, label, f.font8, places.captionSpan,
                     places.captionWraps, idPLTextJustifyLeft);
  if (bracket.empty()) {
    c.PL_AddTextToPage(state.pageIndex, row, bracketColumn, bracket, f.font8Bold, 1, false,
                       idPLTextJustifyRight);
  } else {
    c.PL_AddTextToPage(state.pageIndex, row, places.bracketColumn, bracket, f.font8Bold,
                       places.bracketSpan, places.bracketWraps, idPLTextJustifyRight);
  }
  const std::string value = valueText.empty() || !showValue ? std::string() : valueText;
  const ReportTextPlace place = wrapValue ? ReportTextPlace{2, true}
                                          : ReportPlaceText(state, value, f.font8Bold, valueColumn, 1,
                                                            valueColumn + 1);
  c.PL_AddTextToPage(state.pageIndex, row, valueColumn, value,
                     ReportFittingFont(state, value, f.font8Bold, valueColumn, place.span, place.wraps),
                     place.span, place.wraps, idPLTextJustifyLeft);
}

void ShowReportPreview(ReportState& state) { ShowReportPreview(*state.control); }

void ShowReportPreview(IReportControl& control) {
  control.PL_SetStartupView(idPLTextAlignmentTop, kReportZoomPageWidth, kReportZoom100);
  control.PL_UpdatePrintPreview();
}

}  // namespace varnel
