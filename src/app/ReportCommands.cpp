#include "app/ReportCommands.h"

#include "core/ErrorTrap.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "reports/IReportControl.h"
#include "reports/modReports.h"

namespace varnel {
namespace {

// Starts the empty document and reports what could not be built.
void ReportNotBuilt(IReportControl& control, const ProjectObjects& objects, const std::string& title,
                    const std::string& what) {
  ReportState state(control, objects);
  InitializeReportDocument(state, control, objects, title);
  SetCalcTask("Building report");
  AddCalcError(what + " is not installed: the report has no pages.");
  CompileCalcErrorMessage();
  ShowWarningMessage(WarningKind::CalcError, "Report", GetCalcErrorMessage());
}

}  // namespace

void ReportBuilderNotInstalled(int32_t mode, int32_t /*reportType*/, IReportControl& control,
                               const ProjectObjects& objects, bool /*resultsCurrent*/) {
  ReportNotBuilt(control, objects, mode == 1 ? "Propulsion" : "Resistance", "The report builder");
}

void SizingReportBuilderNotInstalled(IReportControl& control, const ProjectObjects& objects,
                                     const std::string& title) {
  ReportNotBuilt(control, objects, title, "The propeller sizing report builder");
}

void BuildAndShowReport(int32_t mode, int32_t reportType, IReportControl& control,
                        const ProjectObjects& objects, bool resultsCurrent, const ReportBuilder& builder) {
  ErrorTrap trap("showing report");
  if (!trap.Run([&] {
        if (builder) builder(mode, reportType, control, objects, resultsCurrent);
      }))
    return;
  trap.Run([&] {
    ReportState state(control, objects);
    ShowReportPreview(state);
  });
}

std::string ReportSaveFilter() {
  std::string filter;
  for (const char* part : {"Adobe Portable Document (*.pdf)", "*.pdf", "Comma Separated Values (*.csv)", "*.csv",
                           "Rich Text Format (*.rtf)", "*.rtf"}) {
    filter += part;
    filter += '\0';
  }
  return filter;
}

int32_t ReportExportMenuForFilter(int32_t filterIndex) {
  return filterIndex >= 0 && filterIndex <= 2 ? filterIndex + 1 : 0;
}

bool SaveReportAs(IReportControl& control, const std::string& path, int32_t filterIndex) {
  const int32_t format = ReportExportMenuForFilter(filterIndex);
  if (path.empty() || format == 0) return false;
  if (RefuseUnwritableFile("report", path, "The report could not be saved. The selected file is Read-only.")) {
    return false;
  }
  control.PL_SaveAs(format, path);
  return true;
}

}  // namespace varnel
