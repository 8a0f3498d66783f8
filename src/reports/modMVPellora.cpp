#include "reports/modMVPellora.h"

#include <algorithm>

#include "core/VbError.h"
#include "platform/ProgramSettings.h"
#include "platform/ReportSettings.h"
#include "reports/ReportPageGeometry.h"
#include "reports/modReports.h"
#include "viewer/PageSetupLimits.h"

namespace varnel {

namespace {

double AtMost(double value, double limit) { return value > limit ? limit : value; }

PageSetupValues ToValues(const PLPageLayoutGroup& layout) {
  PageSetupValues values;
  values.unitsIndex = layout.UnitsIndex;
  values.paperOrientationIndex = layout.PaperOrientationIndex;
  values.paperSizeIndex = layout.PaperSizeIndex;
  values.marginTop = layout.MarginTop;
  values.marginBottom = layout.MarginBottom;
  values.marginLeft = layout.MarginLeft;
  values.marginRight = layout.MarginRight;
  return values;
}

}  // namespace

void GetPageSetupSettings(PLPageLayoutGroup& layout, int32_t defaultOrientation,
                          int32_t messagingIndex, bool resolveName) {
  const PageSetupValues stored = ReadPageSetupValues(CheckedInt16(static_cast<int64_t>(defaultOrientation)));
  const double perInch = MarginUnitsPerInch(stored.unitsIndex);
  const PaperInches paper = PaperInchesOf(stored.paperSizeIndex, stored.paperOrientationIndex);
  layout.UnitsIndex = stored.unitsIndex;
  layout.PaperOrientationIndex = stored.paperOrientationIndex;
  layout.PaperSizeIndex = stored.paperSizeIndex;
  // Every margin as the page setups take it, so the reports print within
  // the margins the user set: each within the page setup's limit, and the
  // side margins together leaving the least printable width (both cut alike
  // where they leave less).
  const double perPageSetupUnit = PageSetupInCentimetres(stored.paperSizeIndex) ? perInch / 2.54 : perInch;
  const PageSetupPaper setupPaper = PageSetupPaperSize(stored.paperSizeIndex, stored.paperOrientationIndex);
  const double verticalLimit = PageSetupMarginLimit(setupPaper.height) * perPageSetupUnit;
  layout.MarginTop = AtMost(stored.marginTop, verticalLimit);
  layout.MarginBottom = AtMost(stored.marginBottom, verticalLimit);
  const double sideLimit = PageSetupMarginLimit(setupPaper.width) * perPageSetupUnit;
  double left = AtMost(stored.marginLeft, sideLimit);
  double right = AtMost(stored.marginRight, sideLimit);
  const double sides = paper.width * perInch - LeastPrintableWidth(stored.paperSizeIndex) * perPageSetupUnit;
  if (left + right > sides && left + right > 0) {
    const double cut = std::max(sides, 0.0) / (left + right);
    left *= cut;
    right *= cut;
  }
  layout.MarginLeft = left;
  layout.MarginRight = right;
  layout.MessagingIndex = CheckedInt16(static_cast<int64_t>(messagingIndex));
  layout.ResolveName = resolveName ? kTrue : kFalse;
}

void SavePageSetupSettings(const PLPageLayoutGroup& layout, const PLPageLayoutGroup* asRead) {
  if (asRead == nullptr) {
    SavePageSetupValues(ToValues(layout));
    return;
  }
  const PageSetupValues before = ToValues(*asRead);
  SavePageSetupValues(ToValues(layout), &before);
}

void SaveStandardLayoutSettings(int16_t layoutIndex, const PLPageLayoutGroup& layout) {
  SaveStandardLayout(layoutIndex, ToValues(layout));
}

void LoadReportPageLayout() {
  const ReportSettings& settings = CurrentReportSettings();
  GetPageSetupSettings(ReportPageLayout(), idPLOrientationPortrait, settings.messagingIndex,
                       settings.resolveName);
}

}  // namespace varnel
