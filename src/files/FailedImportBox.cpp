#include "files/FailedImportBox.h"

#include <string>

#include "core/UserMessages.h"

namespace varnel {

void ShowFailedImport(const ImportReport& report) {
  std::string text;
  if (report.stopped) {
    text = "The file was not imported: an error stopped its reading. The open project was not changed.";
  } else if (!report.refusal.empty()) {
    text = "The file could not be imported. " + report.refusal + " The open project was not changed.";
  } else {
    text = "The file could not be imported. It is not a readable file of the chosen type; the open "
           "project was not changed.";
  }
  ShowMessage("File Import Error", text);
}

}  // namespace varnel
