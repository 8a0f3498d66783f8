#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "core/CommandErrorAnswers.h"
#include "core/ErrorTrap.h"
#include "platform/ErrorReportFolders.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modAppErrorHandler.h"
#include "platform/modMVCriticalErrorHandler.h"

namespace varnel {
namespace {

// Records each showing of the window and answers as scripted.
class ScriptedForm final : public ICriticalErrorForm {
 public:
  ScriptedForm() { SetCriticalErrorForm(this); }
  ~ScriptedForm() override { SetCriticalErrorForm(nullptr); }

  int16_t Show(const std::string& caption, const std::string& report, bool allowEmail, bool allowAbort,
               bool allowRetry) override {
    shown.push_back({caption, report, allowEmail, allowAbort, allowRetry});
    if (whileShown) whileShown();
    return answer;
  }
  void ResetMousePointer() override { ++pointerResets; }
  void ProcessPendingEvents() override {}

  struct Showing {
    std::string caption;
    std::string report;
    bool allowEmail;
    bool allowAbort;
    bool allowRetry;
  };
  std::vector<Showing> shown;
  int16_t answer = kErrorFormContinue;
  int pointerResets = 0;
  std::function<void()> whileShown;
};

// The program's handler installed with the e-mail and abort offers of the
// main window's start-up; messages recorded, clock fixed.
struct HandlerFixture {
  HandlerFixture() {
    SetCriticalErrorHandler(&handler);
    SetExitApplicationHook([this] { ++exits; });
  }
  ~HandlerFixture() {
    SetExitApplicationHook(nullptr);
    SetCriticalErrorHandler(nullptr);
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    const std::string text = test::ReadFileText(GetErrorLogFilePathAndName());
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;  // installs the scripted handler ...
  CriticalErrorHandler handler{true, true};  // ... which the constructor replaces
  ScriptedForm form;
  int exits = 0;
};

VbError Error(int32_t number, std::string source = "VarnelDesk", int32_t lastDll = 0) {
  return VbError(number, std::move(source), {}, lastDll);
}

TEST(CriticalErrorHandler, ClassifiesErrorNumbers) {
  struct Case {
    int32_t number;
    CriticalErrorResponse response;
    const char* message;
  };
  using R = CriticalErrorResponse;
  const Case cases[] = {
      {13, R::Report, "A process error has occurred loading page setup form."},
      {35, R::Report, "A process error has occurred loading page setup form."},
      {11, R::Report, "A mathematical error has occurred loading page setup form."},
      {28, R::Report, "A system error has occurred loading page setup form."},
      {48, R::Report, "A DLL library error has occurred loading page setup form."},
      {52, R::Report, "The file name is invalid loading page setup form."},
      {53, R::Report, "File not found loading page setup form."},
      {32005, R::Report,
       "An email client error has occured. The error occurred while loading page setup form. "
       "Please check your email settings."},
      {32010, R::Report,
       "An email client error has occured. The error occurred while loading page setup form. "
       "Please reduce the instances of the email client."},
      {32012, R::Report,
       "An email attatchment error has occured. The error occurred while loading page setup "
       "form. Please check email attachments."},
      {32025, R::Report,
       "An email client error has occurred loading page setup form. Please check email "
       "recipients, message, and subject."},
      {28661, R::Report, "An error has occurred loading page setup form."},
      {4, R::Report, "An error has occurred loading page setup form."},
      {32755, R::Ignore, ""},
      {32001, R::Ignore, ""},
      {70, R::RetryBox, "File already in use. Close the file and retry the operation."},
      {71, R::RetryBox,
       "Disk not ready. Put a disk in the drive or close the drive door, and retry the "
       "operation."},
      {3000, R::RetryBoxAndLog, nullptr},
      {3751, R::RetryBoxAndLog, nullptr},
      {482, R::RetryBoxAndLog, nullptr},
      {28667, R::RetryBoxAndLog, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const CriticalErrorClassification got =
        ClassifyCriticalError(Error(c.number), "loading page setup form", "VarnelDesk");
    EXPECT_EQ(got.response, c.response);
    if (c.message) {
      EXPECT_EQ(got.message, c.message);
    }
  }
  EXPECT_EQ(ClassifyCriticalError(Error(99), "", "T").message, "An error has occurred .");
}

TEST(CriticalErrorHandler, DatabaseAndPrinterMessages) {
  const CriticalErrorClassification db =
      ClassifyCriticalError(VbError(3001, "", "Invalid argument."), "reading data", "VarnelDesk");
  EXPECT_EQ(db.boxTitle, "VarnelDesk database error");
  EXPECT_EQ(db.message,
            "The database table could not be opened or modified because the error:\r\n\r\n"
            "Invalid argument.  (Err. #: 3001)\r\n\r\noccured while reading data. This generally "
            "means that a field in the database is missing or invalid. All database fields must "
            "match spelling and data type exactly.");
  const CriticalErrorClassification printer =
      ClassifyCriticalError(VbError(482, "", "Printer error"), "printing", "VarnelDesk");
  EXPECT_EQ(printer.boxTitle, "VarnelDesk");
  EXPECT_EQ(printer.message,
            "The error:  Printer error\r\n\r\noccurred while printing. Please check your printer "
            "and try again.");
}

TEST(CriticalErrorHandler, ReportAndLogLineLayout) {
  test::ScopedPlatformEnvironment env;
  SetProgramVersion({10, 12, 69});
  EXPECT_EQ(ComposeCriticalErrorReport("A process error has occurred x.", Error(13, "Src", -7), "VarnelDesk"),
            "A process error has occurred x.\r\n\r\nVarnelDesk 10.12.0069\r\nError number: 13\r\n"
            "Description: Type mismatch\r\nSource: Src\r\nLast DLL err: -7\r\n");
  SetProgramVersion({5, 3, 7});
  EXPECT_NE(ComposeCriticalErrorReport("m", Error(13), "T").find("T 5.03.0007\r\n"), std::string::npos);

  // No quoting: commas in the texts are written as they are.
  EXPECT_EQ(FormatErrorLogLine(DateTime{2013, 3, 7, 14, 5, 9}, "loading page setup form, column: 2",
                               Error(13, "Src, inner", 3)),
            "Mar 7 2013 14:05:09, loading page setup form, column: 2, 13, Type mismatch, Src, inner, 3\r\n");
}

TEST(CriticalErrorHandler, AnInjectedErrorIsLoggedAndReported) {
  HandlerFixture f;
  f.form.answer = kErrorFormContinue;
  int steps = 0;
  ErrorTrap trap("reading the hull block");
  EXPECT_TRUE(trap.Run([&] {
    ++steps;
    RaiseError(kErrDivisionByZero, "clsMVHull");
  }));
  EXPECT_EQ(steps, 1);

  EXPECT_EQ(GetErrorLogFilePathAndName(), f.env.programFolder + "Errors/VarnelDeskError.log");
  EXPECT_EQ(f.LogLines(), std::vector<std::string>{"Dec 14 2026 09:30:05, reading the hull block, "
                                                   "11, Division by zero, clsMVHull, 0"});
  ASSERT_EQ(f.form.shown.size(), 1u);
  EXPECT_EQ(f.form.shown[0].caption, "VarnelDesk Error");
  EXPECT_EQ(f.form.shown[0].report.rfind(
                "A mathematical error has occurred reading the hull block.\r\n\r\n"
                "VarnelDesk 1.02.0003\r\n",
                0),
            0u);
  EXPECT_TRUE(f.form.shown[0].allowEmail);
  EXPECT_TRUE(f.form.shown[0].allowAbort);
  EXPECT_EQ(f.form.pointerResets, 1);
  EXPECT_EQ(f.exits, 0);

  // A second error appends a second line.
  RunStep("writing", [] { RaiseError(kErrOverflow); });
  EXPECT_EQ(f.LogLines().size(), 2u);
}

TEST(CriticalErrorHandler, WindowResultsBecomeAnswers) {
  struct Case {
    int16_t windowResult;
    int16_t answer;
    int exits;
  };
  const Case cases[] = {{kErrorFormContinue, 5, 0}, {kErrorFormRetry, 4, 0}, {kErrorFormAbort, 5, 1}, {0, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowResult);
    HandlerFixture f;
    f.form.answer = c.windowResult;
    EXPECT_EQ(HandleCriticalError("x", Error(5)), c.answer);
    EXPECT_EQ(f.exits, c.exits);
  }
}

TEST(CriticalErrorHandler, CallersMayWithholdTheOffers) {
  HandlerFixture f;
  HandleCriticalError("x", Error(5), false, std::nullopt);
  f.handler.SetDefaultOffers(false, false);
  HandleCriticalError("x", Error(5), std::nullopt, true);
  ASSERT_EQ(f.form.shown.size(), 2u);
  EXPECT_FALSE(f.form.shown[0].allowEmail);
  EXPECT_TRUE(f.form.shown[0].allowAbort);
  EXPECT_FALSE(f.form.shown[1].allowEmail);
  EXPECT_TRUE(f.form.shown[1].allowAbort);
}

TEST(CriticalErrorHandler, AnErrorWhileTheWindowIsOpenGoesOnAtOnce) {
  HandlerFixture f;
  int16_t nested = 0;
  f.form.whileShown = [&] { nested = HandleCriticalError("repainting", Error(6)); };
  EXPECT_EQ(HandleCriticalError("first", Error(5)), 5);
  EXPECT_EQ(nested, 5);
  EXPECT_EQ(f.form.shown.size(), 1u);
  EXPECT_EQ(f.LogLines().size(), 1u);
  // The guard is lifted once the window has closed.
  f.form.whileShown = nullptr;
  HandleCriticalError("second", Error(5));
  EXPECT_EQ(f.form.shown.size(), 2u);
}

// Within one command the window asks once about an error at one place:
// later occurrences take the first answer without a window and are logged
// all the same. A retry is asked again; another place or number, a new
// command, and no command at all are asked as ever.
TEST(CriticalErrorHandler, WithinOneCommandAnAnsweredErrorIsNotAskedAgain) {
  struct Case {
    const char* what;
    int16_t windowResult;
    int16_t answer;
    size_t windows;  // for the three occurrences
    int exits;
  };
  const Case cases[] = {{"go on", kErrorFormContinue, 5, 1, 0},
                        {"abort", kErrorFormAbort, 5, 1, 1},
                        {"retry", kErrorFormRetry, 4, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HandlerFixture f;
    f.form.answer = c.windowResult;
    {
      const CommandErrorAnswers command;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(HandleCriticalError("fitting a chord", Error(5)), c.answer);
      EXPECT_EQ(f.form.shown.size(), c.windows);
      EXPECT_EQ(f.LogLines().size(), 3u);
      EXPECT_EQ(f.exits, c.exits);
      HandleCriticalError("fitting another chord", Error(5));
      HandleCriticalError("fitting a chord", Error(6));
      EXPECT_EQ(f.form.shown.size(), c.windows + 2);
      {
        const CommandErrorAnswers inner;  // a modal window's own command
        HandleCriticalError("fitting a chord", Error(5));
        EXPECT_EQ(f.form.shown.size(), c.windows + 3);
      }
    }
    const CommandErrorAnswers next;
    HandleCriticalError("fitting a chord", Error(5));
    EXPECT_EQ(f.form.shown.size(), c.windows + 4);
  }
  HandlerFixture f;
  for (int i = 0; i < 2; ++i) HandleCriticalError("fitting a chord", Error(5));
  EXPECT_EQ(f.form.shown.size(), 2u) << "outside every command";
}

TEST(CriticalErrorHandler, ErrorsTheUserCanActOnGetARetryBox) {
  struct Case {
    int32_t number;
    MessageAnswer answer;
    int16_t result;
    const char* title;
    size_t logLines;
  };
  const Case cases[] = {
      {70, MessageAnswer::Retry, 4, "VarnelDesk", 0},
      {71, MessageAnswer::Cancel, 5, "VarnelDesk", 0},
      {3001, MessageAnswer::Retry, 4, "VarnelDesk database error", 1},
      {482, MessageAnswer::Cancel, 5, "VarnelDesk", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    HandlerFixture f;
    f.services.messages.answers = {c.answer};
    EXPECT_EQ(HandleCriticalError("printing", Error(c.number)), c.result);
    ASSERT_EQ(f.services.messages.messages.size(), 1u);
    EXPECT_EQ(f.services.messages.messages[0].buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(f.services.messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(f.services.messages.messages[0].title, c.title);
    EXPECT_EQ(f.LogLines().size(), c.logLines);
    EXPECT_TRUE(f.form.shown.empty());
  }
}

// An error whose failed step cannot run again: neither the window nor the
// box offers retry, both say so, and a retry the window still reports is
// taken as OK.
TEST(CriticalErrorHandler, WithoutRetryNeitherTheWindowNorTheBoxOffersIt) {
  const std::string notRunAgain = "The command was stopped and is not run again.";
  {
    HandlerFixture f;
    f.form.answer = kErrorFormRetry;
    EXPECT_EQ(HandleCriticalErrorWithoutRetry("handling the KeyPress event", Error(5)), kHandlerContinue);
    ASSERT_EQ(f.form.shown.size(), 1u);
    EXPECT_FALSE(f.form.shown[0].allowRetry);
    EXPECT_NE(f.form.shown[0].report.find(notRunAgain), std::string::npos) << f.form.shown[0].report;
    EXPECT_EQ(f.LogLines().size(), 1u);
    f.form.answer = kErrorFormAbort;
    EXPECT_EQ(HandleCriticalErrorWithoutRetry("x", Error(5)), kHandlerContinue);
    EXPECT_EQ(f.exits, 1);
    // The ordinary path keeps its retry.
    f.form.answer = kErrorFormRetry;
    EXPECT_EQ(HandleCriticalError("x", Error(5)), kHandlerRetry);
    EXPECT_TRUE(f.form.shown.back().allowRetry);
    EXPECT_EQ(f.form.shown.back().report.find(notRunAgain), std::string::npos);
  }
  for (const int32_t number : {70, 3001}) {
    SCOPED_TRACE(number);
    HandlerFixture f;
    f.services.messages.answers = {MessageAnswer::Retry};
    EXPECT_EQ(HandleCriticalErrorWithoutRetry("x", Error(number)), kHandlerContinue);
    ASSERT_EQ(f.services.messages.messages.size(), 1u);
    EXPECT_EQ(f.services.messages.messages[0].buttons, MessageButtons::Ok);
    EXPECT_NE(f.services.messages.messages[0].text.find(notRunAgain), std::string::npos);
  }
}

TEST(CriticalErrorHandler, IgnoredNumbersOnlyResetThePointer) {
  for (const int32_t number : {32755, 32001}) {
    HandlerFixture f;
    EXPECT_EQ(HandleCriticalError("x", Error(number)), 5);
    EXPECT_EQ(f.form.pointerResets, 1);
    EXPECT_TRUE(f.form.shown.empty());
    EXPECT_TRUE(f.services.messages.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(GetErrorLogFilePathAndName()));
  }
}

TEST(CriticalErrorHandler, AReadOnlyLogIsReportedAndLeftAlone) {
  HandlerFixture f;
  test::WriteFileText(GetErrorLogFilePathAndName(), "old line\r\n");
  ::chmod(GetErrorLogFilePathAndName().c_str(), 0444);
  EXPECT_EQ(HandleCriticalError("x", Error(5)), 5);
  ASSERT_EQ(f.services.messages.messages.size(), 1u);
  EXPECT_EQ(f.services.messages.messages[0].title, "Read-Only Error");
  EXPECT_EQ(f.services.messages.messages[0].text,
            "The log could not be written to " + GetErrorLogFilePathAndName() +
                ". The log file is Read-only.");
  EXPECT_EQ(test::ReadFileText(GetErrorLogFilePathAndName()), "old line\r\n");
  EXPECT_EQ(f.form.shown.size(), 1u);  // the error is still reported
}

TEST(CriticalErrorHandler, AnInstalledProgramLogsBelowTheStateFolder) {
  HandlerFixture f;
  f.env.SetProgramFolder(f.env.UnwritableFolder());
  EXPECT_EQ(GetErrorLogFilePathAndName(), f.env.home + "state/Marivolta/Varnel/Errors/VarnelDeskError.log");
  HandleCriticalError("x", Error(5));
  EXPECT_EQ(f.LogLines().size(), 1u);
}

TEST(CriticalErrorHandler, NoFolderForTheLogStillReportsTheError) {
  HandlerFixture f;
  f.env.SetProgramFolder(f.env.UnwritableFolder());
  f.env.Set("XDG_STATE_HOME", f.env.UnwritableFolder());
  f.form.answer = kErrorFormRetry;
  EXPECT_EQ(HandleCriticalError("x", Error(5)), 4);
  EXPECT_EQ(f.form.shown.size(), 1u);
}

}  // namespace
}  // namespace varnel
