#include "platform/modAppErrorHandler.h"

#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "platform/ErrorReportFolders.h"
#include "platform/UserFolders.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

RescueCopyWriter& Writer() {
  static RescueCopyWriter writer;
  return writer;
}

std::function<void()>& ExitHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

void SetRescueCopyWriter(RescueCopyWriter writer) { Writer() = std::move(writer); }

std::string RescueCopyPath(const DateTime& when) {
  const std::string folder = ErrorReportBaseFolder();
  if (folder.empty()) return {};
  const NumberLocale plain = NumberLocale::Invariant();
  return folder + ProgramFileName() + "Error-" + FormatDateTime(when, "yyyymmdd", plain) + "-" +
         FormatDateTime(when, "hhmm", plain) + ".mvvl";
}

std::string SaveProjectForErrorReport() {
  if (!Writer()) return {};
  const std::string path = RescueCopyPath(Now());
  if (path.empty()) return {};
  const std::string folder = GetFolderFromPath(path);
  EnsureFolderExists(folder);
  switch (Writer()(path)) {
    case RescueCopyStatus::Written: break;
    case RescueCopyStatus::WrittenWithErrors:
      ShowMessage("File Write Error",
                  "A data error has occurred in the file. The entire file was processed and saved "
                  "to the folder " +
                      folder + ", but some data may not have been written.",
                  MessageButtons::Ok, MessageIcon::None);
      break;
    case RescueCopyStatus::NotWritten:
      ShowMessage("File Write Error",
                  "The project data could not be saved to the folder " + folder +
                      " for the error report.",
                  MessageButtons::Ok, MessageIcon::None);
      break;
  }
  return path;
}

void SetExitApplicationHook(std::function<void()> hook) { ExitHook() = std::move(hook); }

void ExitApplication() {
  if (ExitHook()) ExitHook()();
}

}  // namespace varnel
