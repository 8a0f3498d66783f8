#include "viewer/PrintToFile.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryFile>
#include <filesystem>

#include "core/AtomicFile.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"

namespace varnel {
namespace {

constexpr const char* kTitle = "Print Error";

// The printer's PDF ends with its end-of-file marker only when all of it
// reached the disk.
bool IsWholePdf(const std::string& bytes) {
  const size_t end = bytes.find_last_not_of(" \r\n");
  return end != std::string::npos && end >= 4 && bytes.compare(end - 4, 5, "%%EOF") == 0;
}

}  // namespace

PrintToFile::PrintToFile(QPrinter& printer) : printer_(printer) {
  target_ = printer_.outputFileName();
  if (target_.isEmpty()) return;
  format_ = static_cast<int>(printer_.outputFormat());
  std::error_code error;
  existed_ = std::filesystem::is_regular_file(target_.toStdString(), error);
  temporary_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/varnel-print-XXXXXX.pdf");
  // The file is only reserved here: the printer opens it again itself.
  if (!temporary_->open()) {
    temporary_.reset();
    return;
  }
  temporary_->close();
  printer_.setOutputFileName(temporary_->fileName());
}

PrintToFile::~PrintToFile() {
  if (target_.isEmpty()) return;
  printer_.setOutputFileName(target_);
  printer_.setOutputFormat(static_cast<QPrinter::OutputFormat>(format_));
}

bool PrintToFile::MayStart() {
  if (target_.isEmpty()) return true;
  if (!temporary_) {
    ShowNotPrinted("The printer's temporary file could not be made.");
    return false;
  }
  const FileWriteProblem problem = FindFileWriteProblem(target_.toStdString());
  if (problem == FileWriteProblem::None) return true;
  ShowNotPrinted(FileWriteProblemText(problem));
  return false;
}

void PrintToFile::Finish(PrintEnd end) {
  if (target_.isEmpty()) {
    switch (end) {
      case PrintEnd::Printed:
        return;
      case PrintEnd::NotStarted:
        ShowNotPrinted("The report was not printed: the printer could not be started. Please check your printer.");
        return;
      case PrintEnd::PrinterError:
        ShowNotPrinted("The report was not printed: the printer reported an error.");
        return;
      case PrintEnd::Stopped:
        ShowNotPrinted("The report was not printed in full: an error stopped the printing before its last page.");
        return;
    }
  }
  std::string bytes;
  switch (end) {
    case PrintEnd::NotStarted:
      ShowNotPrinted("The printer could not be started.");
      return;
    case PrintEnd::Stopped:
      ShowNotPrinted("An error stopped the printing.");
      return;
    case PrintEnd::PrinterError:
      ShowNotPrinted("The printer reported an error.");
      return;
    case PrintEnd::Printed:
      break;
  }
  const std::string printed = temporary_->fileName().toStdString();
  if (!ReadWholeFile(printed, bytes) || !IsWholePdf(bytes)) {
    // The printer does not say why its file is short; the disk it is on may.
    const FileWriteProblem problem = FindFileWriteProblem(printed);
    ShowNotPrinted("The printer could not write its temporary file " + printed + "." +
                   (problem == FileWriteProblem::None ? "" : " " + FileWriteProblemText(problem)));
    return;
  }
  FileWriteWatch watch;
  if (WriteFileAtomically(target_.toStdString(), bytes)) return;
  ShowNotPrinted(FileWriteProblemText(watch.Failed() ? watch.Problem() : FileWriteProblem::Other));
}

void PrintToFile::ShowNotPrinted(const std::string& why) const {
  if (target_.isEmpty()) {
    ShowMessage(kTitle, why, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  ShowMessage(kTitle,
              "The report was not printed to the file:\r\n" + target_.toStdString() + "\r\n\r\n" + why + " " +
                  (existed_ ? "The file on disk was left as it was." : "Nothing was written."),
              MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace varnel
