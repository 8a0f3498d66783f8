#include "viewer/PrintToFile.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryFile>
#include <filesystem>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"

namespace varnel {
namespace {

// The printer's file of a report: pages of text and pictures, far below this.
constexpr std::uintmax_t kLargestPrintedFile = std::uintmax_t{2} << 30;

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
    ShowNotPrinted("The printer's temporary file could not be made.", PrintEnd::NotStarted);
    return false;
  }
  const FileWriteProblem problem = FindFileWriteProblem(target_.toStdString());
  if (problem == FileWriteProblem::None) return true;
  ShowNotPrinted(FileWriteProblemText(problem), PrintEnd::NotStarted);
  return false;
}

void PrintToFile::Finish(PrintEnd end) {
  switch (end) {
    case PrintEnd::Printed:
      break;
    case PrintEnd::NotStarted:
      ShowNotPrinted("The printer could not be started.", end);
      return;
    case PrintEnd::PrinterError:
      ShowNotPrinted("The printer reported an error.", end);
      return;
    case PrintEnd::Stopped:
      ShowNotPrinted("An error stopped the printing before its last page.", end);
      return;
  }
  if (target_.isEmpty()) return;
  std::string bytes;
  const std::string printed = temporary_->fileName().toStdString();
  if (!ReadWholeFile(printed, bytes, kLargestPrintedFile) || !IsWholePdf(bytes)) {
    // The printer does not say why its file is short; the disk it is on may.
    const FileWriteProblem problem = FindFileWriteProblem(printed);
    ShowNotPrinted("The printer could not write its temporary file " + printed + "." +
                       (problem == FileWriteProblem::None ? "" : " " + FileWriteProblemText(problem)),
                   PrintEnd::PrinterError);
    return;
  }
  FileWriteWatch watch;
  if (WriteFileAtomically(target_.toStdString(), bytes)) return;
  ShowNotPrinted(FileWriteProblemText(watch.Failed() ? watch.Problem() : FileWriteProblem::Other),
                 PrintEnd::PrinterError);
}

void PrintToFile::ShowNotPrinted(const std::string& why, PrintEnd end) const {
  if (target_.isEmpty()) {
    // What a printer printed before an error stopped it is on paper.
    ShowMessage(kTitle,
                (end == PrintEnd::Stopped ? "The report was not printed in full. " : "The report was not printed. ") +
                    why + (end == PrintEnd::Stopped ? "" : " Please check your printer."),
                MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  ShowMessage(kTitle,
              "The report was not printed to the file:\r\n" + target_.toStdString() + "\r\n\r\n" + why + " " +
                  (existed_ ? "The file on disk was left as it was." : "Nothing was written."),
              MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace varnel
