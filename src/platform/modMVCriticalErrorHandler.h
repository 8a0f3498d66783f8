// The critical error handler of the program: every unexpected run-time error
// that a procedure's error trap catches comes here with the trap's location
// text. The handler sorts the error by its number, answers errors the user
// can act on with a Retry/Cancel box, and otherwise appends a line to the
// error log, composes a report and shows it in the error report window,
// whose choice tells the procedure to retry (4) or go on (5), or ends the
// program.
//
// The window is reached through ICriticalErrorForm, so this side needs no
// window system: the program installs the Qt window, tests a scripted one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Clock.h"
#include "core/CriticalError.h"
#include "core/VbError.h"

namespace varnel {

// Results of the error report window.
inline constexpr int16_t kErrorFormAbort = 3;     // OK with "Abort and close application" ticked
inline constexpr int16_t kErrorFormRetry = 4;     // double click on the report text, where retry is offered
inline constexpr int16_t kErrorFormContinue = 5;  // OK

// The error report window as the handler sees it.
class ICriticalErrorForm {
 public:
  virtual ~ICriticalErrorForm() = default;
  // Shows the report modally with the caption `caption`; the e-mail part and
  // the abort box only when offered. Without the retry offer a double click
  // on the report is OK. Returns the window's result, 0 when it was closed
  // without a choice.
  virtual int16_t Show(const std::string& caption, const std::string& report, bool allowEmail,
                       bool allowAbort, bool allowRetry) = 0;
  // Sets the application's mouse pointer back to the normal arrow.
  virtual void ResetMousePointer() = 0;
  // Lets pending window events run once.
  virtual void ProcessPendingEvents() = 0;
};

// Installs the window (not owned; nullptr: no window, the report goes to
// standard error and the answer is "continue").
void SetCriticalErrorForm(ICriticalErrorForm* form);

// Shows the report in the installed window, captioned with the program title
// followed by " Error"; returns the window's result.
int16_t ShowCriticalErrorForm(const std::string& report, bool allowEmail, bool allowAbort,
                              bool allowRetry = true);

// How the handler answers an error number.
enum class CriticalErrorResponse {
  Report,           // log line and the error report window
  Ignore,           // answered 5 at once: nothing shown or logged
  RetryBox,         // only the Retry/Cancel box
  RetryBoxAndLog,   // the Retry/Cancel box, then the log line
};

struct CriticalErrorClassification {
  CriticalErrorResponse response = CriticalErrorResponse::Report;
  std::string message;   // the report's first line, or the box text
  std::string boxTitle;  // the box's title (RetryBox responses)
};

// Sorts an error by its number; `title` is the program title.
CriticalErrorClassification ClassifyCriticalError(const VbError& error, const std::string& location,
                                                  const std::string& title);

// The report shown in the window: the message, an empty line, the title and
// version, then the error number, description, source and last system error,
// each line ended by CR LF.
std::string ComposeCriticalErrorReport(const std::string& message, const VbError& error,
                                       const std::string& title);

// The error log: the errors folder, the program's file name and "Error.log".
std::string GetErrorLogFilePathAndName();

// The log line of an error: date "mmm d yyyy", time "hh:mm:ss", location,
// number, description, source and last system error, joined by ", ", ended
// by CR LF.
std::string FormatErrorLogLine(const DateTime& when, const std::string& location,
                               const VbError& error);

// Appends the error's line to the log, making the errors folder when it is
// missing. A read-only log gets the "Read-Only Error" box and no line. False
// when no line was written (the handler goes on all the same).
bool WriteErrorLog(const std::string& location, const VbError& error);

// The program's handler. The main window's start-up offers the e-mail report
// and aborting by default; a caller may withhold either. Within one command
// (`CommandErrorAnswers`) an error answered at one place is answered so
// again without asking, and logged.
class CriticalErrorHandler final : public ICriticalErrorHandler {
 public:
  explicit CriticalErrorHandler(bool offerEmailByDefault = false, bool offerAbortByDefault = false)
      : offerEmail_(offerEmailByDefault), offerAbort_(offerAbortByDefault) {}

  void SetDefaultOffers(bool offerEmail, bool offerAbort) {
    offerEmail_ = offerEmail;
    offerAbort_ = offerAbort;
  }

  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool> allowEmail,
                 std::optional<bool> allowAbort) override;
  // Neither the window nor the box offers retry, and both say that the
  // command is not run again.
  int16_t HandleWithoutRetry(const std::string& location, const VbError& error) override;

  // True while the error report window is open.
  bool FormOpen() const { return formOpen_; }

 private:
  int16_t Answer(const std::string& location, const VbError& error, bool allowEmail, bool allowAbort,
                 bool allowRetry);
  // The box or window of the error's classification, and its answer.
  int16_t AskUser(CriticalErrorClassification c, const std::string& location, const VbError& error,
                  bool allowEmail, bool allowAbort, bool allowRetry);

  bool offerEmail_;
  bool offerAbort_;
  bool formOpen_ = false;
};

}  // namespace varnel
