// What the report commands do without a window: build the report of a mode
// into a report control under the "showing report" trap and show its
// preview, and save the shown report in the format of the chosen filter.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/ProjectObjects.h"

namespace varnel {

class IReportControl;

// Builds report type `reportType` (0 results, 1 data and results, 2 graph)
// of mode `mode` (0 resistance, 1 propulsion) into the control: starts the
// document afresh and adds the pages; `resultsCurrent` false: the mode's
// results need calculating, and the report says so.
using ReportBuilder = std::function<void(int32_t mode, int32_t reportType, IReportControl& control,
                                         const ProjectObjects& objects, bool resultsCurrent)>;
// Builds the propeller sizing report into the control under `title`.
using SizingReportBuilder =
    std::function<void(IReportControl& control, const ProjectObjects& objects, const std::string& title)>;

// The stand-ins the program uses until its report assembly is connected:
// each starts an empty document and records a calculation error that names
// the missing builder, shown once in the "Warning!" box.
void ReportBuilderNotInstalled(int32_t mode, int32_t reportType, IReportControl& control,
                               const ProjectObjects& objects, bool resultsCurrent);
void SizingReportBuilderNotInstalled(IReportControl& control, const ProjectObjects& objects,
                                     const std::string& title);

// The builder is one step of the trap "showing report" and the preview the
// next: a retry runs the whole builder again, which starts from an empty
// document, so no page is added twice.
void BuildAndShowReport(int32_t mode, int32_t reportType, IReportControl& control,
                        const ProjectObjects& objects, bool resultsCurrent, const ReportBuilder& builder);

// The save dialog's three filters (PDF, CSV, RTF), in the dialog's form.
std::string ReportSaveFilter();
// The control's export value of filter `filterIndex`: 1 PDF, 2 CSV, 3 RTF;
// 0 for any other index.
int32_t ReportExportMenuForFilter(int32_t filterIndex);

// Saves the report at `path` in the format of the filter the save dialog
// settled on (it follows a typed extension of one of the filters). An
// existing read-only file gets the "Read-Only Error" message, any other
// target that cannot be written the "File Write Error" message, and nothing
// is written. False when nothing was handed to the control.
bool SaveReportAs(IReportControl& control, const std::string& path, int32_t filterIndex);

}  // namespace varnel
