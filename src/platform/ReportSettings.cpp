#include "platform/ReportSettings.h"

#include "platform/modMVEmailClient.h"

namespace varnel {
namespace {
ReportSettings gReportSettings;
}  // namespace

void SetQueryReportSettings() {
  ReportSettings settings;
  GetEmailSettings(ProgramSettingsKey("Email"), settings.messagingIndex, settings.resolveName);
  SetCurrentEmailSettings(EmailSettings{settings.messagingIndex, settings.resolveName});
  settings.pageSetup = ReadPageSetupValues(1);
  settings.preparedBy = ReadPreparedBySetting();
  settings.showSymbolsValuesPage = ReadShowSymbolsValuesPageSetting();
  gReportSettings = settings;
}

const ReportSettings& CurrentReportSettings() { return gReportSettings; }

}  // namespace varnel
