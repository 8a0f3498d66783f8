#include "platform/modMVCriticalErrorHandler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "core/AtomicFile.h"
#include "core/CommandErrorAnswers.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "platform/ErrorReportFolders.h"
#include "platform/ProgramVersion.h"
#include "platform/UserFolders.h"
#include "platform/modAppErrorHandler.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kNotRunAgain = "The command was stopped and is not run again.";

ICriticalErrorForm* gForm = nullptr;

// One row of the classification table: the error numbers `first` to `last`
// and the message around the location text.
struct ReportRow {
  int32_t first;
  int32_t last;
  const char* before;
  const char* after;
};

constexpr ReportRow kReportRows[] = {
    {3, 3, "A process error has occurred ", "."},
    {5, 5, "A process error has occurred ", "."},
    {9, 10, "A process error has occurred ", "."},
    {13, 13, "A process error has occurred ", "."},
    {17, 18, "A process error has occurred ", "."},
    {20, 20, "A process error has occurred ", "."},
    {35, 35, "A process error has occurred ", "."},
    {6, 6, "A mathematical error has occurred ", "."},
    {11, 11, "A mathematical error has occurred ", "."},
    {16, 16, "A mathematical error has occurred ", "."},
    {7, 7, "A system error has occurred ", "."},
    {14, 14, "A system error has occurred ", "."},
    {28, 28, "A system error has occurred ", "."},
    {51, 51, "A system error has occurred ", "."},
    {47, 49, "A DLL library error has occurred ", "."},
    {52, 52, "The file name is invalid ", "."},
    {53, 53, "File not found ", "."},
    {32002, 32007, "An email client error has occured. The error occurred while ",
     ". Please check your email settings."},
    {32008, 32010, "An email client error has occured. The error occurred while ",
     ". Please reduce the instances of the email client."},
    {32011, 32013, "An email attatchment error has occured. The error occurred while ",
     ". Please check email attachments."},
    {32014, 32025, "An email client error has occurred ",
     ". Please check email recipients, message, and subject."},
};

bool IsPrinterError(int32_t n) {
  return n == 482 || n == 483 || n == 28660 || (n >= 28662 && n <= 28667);
}

std::string DatabaseMessage(const VbError& error, const std::string& location) {
  return std::string("The database table could not be opened or modified because the error:") +
         kCrLf + kCrLf + error.Description() + "  (Err. #: " + std::to_string(error.Number()) +
         ")" + kCrLf + kCrLf + "occured while " + location + ". " +
         "This generally means that a field in the database is missing or invalid. All database "
         "fields must match" +
         " spelling and data type exactly.";
}

std::string PrinterMessage(const VbError& error, const std::string& location) {
  return "The error:  " + error.Description() + kCrLf + kCrLf + "occurred while " + location +
         ". Please check your printer and try again.";
}

// Marks the window open for the life of the object, also when it throws.
class FormOpenFlag {
 public:
  explicit FormOpenFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~FormOpenFlag() { flag_ = false; }
  FormOpenFlag(const FormOpenFlag&) = delete;
  FormOpenFlag& operator=(const FormOpenFlag&) = delete;

 private:
  bool& flag_;
};

bool IsReadOnlyFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}


void ProcessPendingEvents() {
  if (gForm) gForm->ProcessPendingEvents();
}

}  // namespace

void SetCriticalErrorForm(ICriticalErrorForm* form) { gForm = form; }

int16_t ShowCriticalErrorForm(const std::string& report, bool allowEmail, bool allowAbort,
                              bool allowRetry) {
  const std::string caption = ProgramTitle() + " Error";
  if (gForm == nullptr) {
    std::cerr << caption << '\n' << report;
    return 0;
  }
  return gForm->Show(caption, report, allowEmail, allowAbort, allowRetry);
}

CriticalErrorClassification ClassifyCriticalError(const VbError& error, const std::string& location,
                                                  const std::string& title) {
  const int32_t n = error.Number();
  CriticalErrorClassification c;
  if (n == 32755 || n == 32001) {
    c.response = CriticalErrorResponse::Ignore;
    return c;
  }
  if (n == 70 || n == 71) {
    c.response = CriticalErrorResponse::RetryBox;
    c.message = n == 70 ? "File already in use. Close the file and retry the operation."
                        : "Disk not ready. Put a disk in the drive or close the drive door, and "
                          "retry the operation.";
    c.boxTitle = title;
    return c;
  }
  if (n >= 3000 && n <= 3751) {
    c.response = CriticalErrorResponse::RetryBoxAndLog;
    c.message = DatabaseMessage(error, location);
    c.boxTitle = title + " database error";
    return c;
  }
  if (IsPrinterError(n)) {
    c.response = CriticalErrorResponse::RetryBoxAndLog;
    c.message = PrinterMessage(error, location);
    c.boxTitle = title;
    return c;
  }
  for (const ReportRow& row : kReportRows) {
    if (n >= row.first && n <= row.last) {
      c.message = row.before + location + row.after;
      return c;
    }
  }
  c.message = "An error has occurred " + location + ".";
  return c;
}

std::string ComposeCriticalErrorReport(const std::string& message, const VbError& error,
                                       const std::string& title) {
  return message + kCrLf + kCrLf + title + " " + FormatProgramVersion() + kCrLf +
         "Error number: " + std::to_string(error.Number()) + kCrLf +
         "Description: " + error.Description() + kCrLf + "Source: " + error.Source() + kCrLf +
         "Last DLL err: " + std::to_string(error.LastDllError()) + kCrLf;
}

std::string GetErrorLogFilePathAndName() {
  const std::string folder = ErrorsFolder();
  if (folder.empty()) return {};
  return folder + ProgramFileName() + "Error.log";
}

std::string FormatErrorLogLine(const DateTime& when, const std::string& location,
                               const VbError& error) {
  return FormatDateTime(when, "mmm d yyyy") + " " + FormatDateTime(when, "hh:mm:ss") + ", " +
         location + ", " + std::to_string(error.Number()) + ", " + error.Description() + ", " +
         error.Source() + ", " + std::to_string(error.LastDllError()) + kCrLf;
}

bool WriteErrorLog(const std::string& location, const VbError& error) {
  try {
    EnsureFolderExists(ErrorsFolder());
    const std::string path = GetErrorLogFilePathAndName();
    if (path.empty()) return false;
    if (IsReadOnlyFile(path)) {
      ShowMessage("Read-Only Error",
                  "The log could not be written to " + path + ". The log file is Read-only.",
                  MessageButtons::Ok, MessageIcon::Information);
      return false;
    }
    if (AppendToFile(path, FormatErrorLogLine(Now(), location, error))) return true;
    std::cerr << "The error log " << path << " could not be written.\n";
  } catch (...) {
    // The handler must get through to its window whatever happens here.
  }
  return false;
}

int16_t CriticalErrorHandler::Handle(const std::string& location, const VbError& error,
                                     std::optional<bool> allowEmail,
                                     std::optional<bool> allowAbort) {
  return Answer(location, error, allowEmail.value_or(offerEmail_), allowAbort.value_or(offerAbort_), true);
}

int16_t CriticalErrorHandler::HandleWithoutRetry(const std::string& location, const VbError& error) {
  return Answer(location, error, offerEmail_, offerAbort_, false);
}

int16_t CriticalErrorHandler::Answer(const std::string& location, const VbError& error, bool email,
                                     bool abort, bool allowRetry) {
  if (formOpen_) return kHandlerContinue;
  if (gForm) gForm->ResetMousePointer();
  CriticalErrorClassification c = ClassifyCriticalError(error, location, ProgramTitle());
  if (c.response == CriticalErrorResponse::Ignore) return kHandlerContinue;
  const bool logged = c.response != CriticalErrorResponse::RetryBox;
  // Within one command an error answered at this place is not asked about
  // again: a value no step can use would otherwise raise it at every step.
  // The log keeps every occurrence.
  CommandErrorAnswers* command = CommandErrorAnswers::Innermost();
  if (command != nullptr) {
    if (const std::optional<int16_t> kept = command->AnswerOf(location, error)) {
      if (logged) WriteErrorLog(location, error);
      return *kept;
    }
  }
  const int16_t answer = AskUser(c, location, error, email, abort, allowRetry);
  // Retry asks for the step once more, and so for the window should it fail again.
  if (command != nullptr && answer != kHandlerRetry) command->Keep(location, error, answer);
  return answer;
}

int16_t CriticalErrorHandler::AskUser(CriticalErrorClassification c, const std::string& location,
                                      const VbError& error, bool email, bool abort, bool allowRetry) {
  const std::string title = ProgramTitle();
  if (!allowRetry) c.message += std::string(kCrLf) + kCrLf + kNotRunAgain;
  switch (c.response) {
    case CriticalErrorResponse::Ignore: return kHandlerContinue;
    case CriticalErrorResponse::RetryBox:
    case CriticalErrorResponse::RetryBoxAndLog: {
      const MessageAnswer answer = ShowMessage(c.boxTitle, c.message,
                                               allowRetry ? MessageButtons::RetryCancel : MessageButtons::Ok,
                                               MessageIcon::Exclamation);
      if (c.response == CriticalErrorResponse::RetryBoxAndLog) WriteErrorLog(location, error);
      return answer == MessageAnswer::Retry && allowRetry ? kHandlerRetry : kHandlerContinue;
    }
    case CriticalErrorResponse::Report: break;
  }

  const std::string report = ComposeCriticalErrorReport(c.message, error, title);
  WriteErrorLog(location, error);
  int16_t result = 0;
  {
    FormOpenFlag open(formOpen_);
    result = ShowCriticalErrorForm(report, email, abort, allowRetry);
  }
  ProcessPendingEvents();
  if (result == kErrorFormAbort) {
    ExitApplication();
    ProcessPendingEvents();
    return kHandlerContinue;
  }
  return result == kErrorFormRetry && allowRetry ? kHandlerRetry : kHandlerContinue;
}

}  // namespace varnel
