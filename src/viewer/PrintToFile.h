// A print to a file (the print dialog's file output): the printer writes its
// PDF into a temporary file, and only a whole PDF is put at the chosen path,
// in one write. A print onto a full disk, into a folder that takes no file
// or onto a device leaves no partial file behind and an existing file as it
// was. Every print that fails says that the report was not printed, and why
// where that is known; a print to a printer says so too.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "viewer/modRender.h"

class QPrinter;
class QTemporaryFile;

namespace varnel {

class PrintToFile {
 public:
  // Takes the printer's output file, when it has one, and points the
  // printer at a temporary file instead.
  explicit PrintToFile(QPrinter& printer);
  // The printer's output file is its own again; the temporary is removed.
  ~PrintToFile();
  PrintToFile(const PrintToFile&) = delete;
  PrintToFile& operator=(const PrintToFile&) = delete;

  // False, after the message, when the chosen file cannot be written; then
  // nothing is printed.
  bool MayStart();
  // After the print: the whole PDF goes to the chosen file; a print that
  // did not end as it should is told, and nothing is written.
  void Finish(PrintEnd end);

 private:
  // That the report was not printed (to the file: which, and what is on
  // disk), and `why`; `end` tells a printer's partial print.
  void ShowNotPrinted(const std::string& why, PrintEnd end) const;

  QPrinter& printer_;
  QString target_;  // the chosen file; empty for a print to the printer
  int format_ = 0;  // the printer's output format before
  std::unique_ptr<QTemporaryFile> temporary_;  // none when it could not be made
  bool existed_ = false;
};

}  // namespace varnel
