#include "viewer/ExportTarget.h"

#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "viewer/ViewerState.h"

namespace varnel {
namespace {

// How the messages name the file of a report export.
constexpr const char* kWhat = "report";

}  // namespace

bool ExportTargetRefused(const std::string& path) { return RefuseUnwritableFile(kWhat, path); }

bool WriteExportFile(const std::string& path, std::string_view bytes) {
  return WriteWholeFileOrTell(kWhat, path, bytes);
}

void WriteExportFileAndTell(const std::string& path, std::string_view bytes, bool questionMarked) {
  if (WriteExportFile(path, bytes) && questionMarked) {
    ShowMessage("File Export Warning", ReportQuestionMarksText(path));
  }
}

std::string ReportQuestionMarksText(const std::string& path) {
  return "The report was saved to\r\n" + path +
         "\r\n\r\nThe file's character set has no place for some characters of the report; each of "
         "them was written as \"?\".";
}

bool ExportMayStart(const ExportGuard& guard) {
  if (guard.Acquired()) return true;
  ShowMessage("", "A report export is already running. Please wait until it has finished.",
              MessageButtons::Ok, MessageIcon::Exclamation);
  return false;
}

}  // namespace varnel
