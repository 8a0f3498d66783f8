// The report settings the program reads from the settings store at start-up
// and after the options window's OK: the page setup every report is laid out
// from, the e-mail method and resolve-name flag the report control sends
// with, the "Prepared by" name and whether the data-and-results report ends
// with the page of result symbols and values.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ProgramSettings.h"

namespace varnel {

struct ReportSettings {
  PageSetupValues pageSetup;
  int32_t messagingIndex = -1;  // the stored e-mail method (GetEmailSettings)
  bool resolveName = false;
  std::string preparedBy = std::string(kPreparedByPlaceholder);
  bool showSymbolsValuesPage = true;
};

// Reads the e-mail settings (Email key), the page setup (Report key, portrait
// by default), "PreparedBy" ("Enter name here..." when empty) and
// "ShowSymbolsValuesPage" (only "Omit" hides the page) into the program's
// report settings, which stay until the next call.
void SetQueryReportSettings();
const ReportSettings& CurrentReportSettings();

}  // namespace varnel
