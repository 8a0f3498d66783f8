// The program's one report page layout in the settings store: the margin
// unit, the paper orientation and size and the four margins of the "Report"
// key, read into and written from the report control's page layout record.
#pragma once

#include <cstdint>

#include "viewer/PelloraTypes.h"

namespace varnel {

// Every field of `layout` from the stored values: an index missing, not a
// number or not allowed takes its default (the orientation's is
// `defaultOrientation`), a margin missing takes its unit's default, and a
// margin beyond what the page setup takes is cut to it (each to its limit,
// then the side margins both alike to leave the least printable width).
// The e-mail fields are the given ones.
void GetPageSetupSettings(PLPageLayoutGroup& layout, int32_t defaultOrientation,
                          int32_t messagingIndex, bool resolveName);

// Writes the seven values from `layout`, margins as "0.0##############" with
// "." whatever the locale; the e-mail fields are stored apart. Given the
// record as it was read (`asRead`), only the values that differ are written.
void SavePageSetupSettings(const PLPageLayoutGroup& layout,
                           const PLPageLayoutGroup* asRead = nullptr);
// The default layout's index (0 Letter, 1 A4, 2 user defined) with all
// seven values of `layout`, the page it names, in one write.
void SaveStandardLayoutSettings(int16_t layoutIndex, const PLPageLayoutGroup& layout);

// Fills the program-wide page layout every report starts from
// (`ReportPageLayout()`) with portrait as default orientation and the e-mail
// values the report settings hold. The main window calls it right after
// `SetQueryReportSettings()`.
void LoadReportPageLayout();

}  // namespace varnel
