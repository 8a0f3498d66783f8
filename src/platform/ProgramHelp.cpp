#include "platform/ProgramHelp.h"

#include "core/UserMessages.h"
#include "core/modMVAllData.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramSettings.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

std::string gHelpFile;

}  // namespace

bool InitializeProgramHelp() {
  if (FindFileInFolder(kProgramHelpFileName, ProgramFolder(), gHelpFile)) return true;
  gHelpFile.clear();
  // The message is given once per installation, not at every start.
  if (ReadHelpFileWarningShownSetting()) return false;
  SaveHelpFileWarningShownSetting();
  ShowMessage(ProgramTitle() + " Help File Warning", ProgramTitle() + " Help file not found.",
              MessageButtons::Ok, MessageIcon::None);
  return false;
}

const std::string& ProgramHelpFile() { return gHelpFile; }

void ShowHelpTopic(int32_t) {
  if (gHelpFile.empty()) return;
  RunProgram({"xdg-open", gHelpFile}, 0);
}

}  // namespace varnel
