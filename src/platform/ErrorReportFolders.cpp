#include "platform/ErrorReportFolders.h"

#include "core/modMVAllData.h"
#include "platform/PathText.h"
#include "platform/UserFolders.h"

namespace varnel {

std::string ErrorReportBaseFolder() {
  const std::string programFolder = AppendFolderSeparator(ProgramFolder());
  if (!programFolder.empty() && CanCreateFilesIn(programFolder)) return programFolder;
  return ProgramStateFolder();
}

std::string ErrorsFolder() {
  const std::string base = ErrorReportBaseFolder();
  return base.empty() ? std::string() : base + "Errors/";
}

}  // namespace varnel
