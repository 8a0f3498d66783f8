#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/modMVAllData.h"
#include "support/ErrorNumber.h"
#include "support/SourceRecordingHandler.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

TEST(ErrorTrap, RetryRunsTheStepAgainAndContinueGoesOn) {
  test::ScopedTestServices services;
  services.errors.answers = {kHandlerRetry, kHandlerContinue};
  int attempts = 0;
  ErrorTrap trap("testing the trap");
  const bool goOn = trap.Run([&] {
    ++attempts;
    RaiseError(kErrDivisionByZero);
  });
  EXPECT_TRUE(goOn);
  EXPECT_EQ(attempts, 2);
  ASSERT_EQ(services.errors.errors.size(), 2u);
  EXPECT_EQ(services.errors.errors[0].location, "testing the trap");
  EXPECT_EQ(services.errors.errors[0].number, 11);
  EXPECT_EQ(services.errors.errors[0].description, "Division by zero");
}

// A trap is stopped once an error ended one of its steps, whatever the
// answer; a step that a retry carried to its end stops nothing.
TEST(ErrorTrap, AStepAnErrorEndedStopsTheTrap) {
  test::ScopedTestServices services;
  services.errors.answers = {kHandlerRetry, kHandlerContinue, 3};
  ErrorTrap trap("testing the trap");
  int attempts = 0;
  EXPECT_TRUE(trap.Run([&] {
    if (++attempts == 1) RaiseError(kErrOverflow);
  }));
  EXPECT_FALSE(trap.Stopped());
  EXPECT_TRUE(trap.Run([] { RaiseError(kErrOverflow); }));
  EXPECT_TRUE(trap.Stopped());
  EXPECT_TRUE(trap.Run([] {}));
  EXPECT_TRUE(trap.Stopped());

  ErrorTrap left("testing the trap");
  EXPECT_FALSE(left.Run([] { RaiseError(kErrOverflow); }));
  EXPECT_TRUE(left.Stopped());
}

TEST(ErrorTrap, TheHandlerSeesTheLocationSetInsideTheStep) {
  test::ScopedTestServices services;
  services.errors.answers = {kHandlerRetry, kHandlerRetry, kHandlerContinue};
  // Texts long enough to live outside the string object, so a replaced one
  // is freed.
  const std::string stem(48, 'x');
  ErrorTrap trap("before the step " + stem);
  int attempts = 0;
  EXPECT_TRUE(trap.Run([&] {
    ++attempts;
    trap.SetLocation("attempt " + std::to_string(attempts) + " " + stem);
    RaiseError(kErrOverflow);
  }));
  ASSERT_EQ(services.errors.errors.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(services.errors.errors[i].location, "attempt " + std::to_string(i + 1) + " " + stem);
  }
  EXPECT_EQ(trap.Location(), "attempt 3 " + stem);
}

TEST(ErrorTrap, OtherAnswersLeaveTheProcedure) {
  test::ScopedTestServices services;
  services.errors.answers = {3};
  EXPECT_FALSE(RunStep("x", [] { RaiseError(kErrOverflow); }));
  EXPECT_TRUE(RunStep("x", [] {}));
  EXPECT_EQ(services.errors.errors.size(), 1u);
}

TEST(ErrorTrap, ForeignExceptionsBecomeRunTimeErrors) {
  struct Case {
    std::function<void()> raise;
    int32_t number;
    const char* description;
  };
  const std::vector<int> ten(10);
  const Case cases[] = {
      {[] { throw std::bad_alloc(); }, 7, "Out of memory"},
      {[&] { (void)ten.at(12); }, 9, "Subscript out of range"},
      {[] { std::string().reserve(std::string().max_size() + 1); }, 7, "Out of memory"},
      {[] { throw std::runtime_error("basic_string::_M_create"); }, 5,
       "Invalid procedure call or argument"},
      {[] { throw 42; }, 5, "Invalid procedure call or argument"},
  };
  InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
  for (const Case& c : cases) {
    test::SourceRecordingHandler recorder;
    EXPECT_TRUE(RunStep("x", c.raise));
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0].number, c.number);
    // The program's own words and name, never the standard library's.
    EXPECT_EQ(recorder.errors[0].description, c.description);
    EXPECT_EQ(recorder.errors[0].source, "VarnelDesk");
  }
}

TEST(CheckedArithmetic, RaisesTheNamedErrors) {
  EXPECT_EQ(CheckedInt16(32767.4), 32767);
  EXPECT_EQ(CheckedInt16(2.5), 2);
  EXPECT_EQ(CheckedInt16(3.5), 4);
  EXPECT_EQ(test::ErrorNumberOf([] { CheckedInt16(32767.6); }), 6);
  EXPECT_EQ(test::ErrorNumberOf([] { CheckedInt16(int64_t{-32769}); }), 6);
  EXPECT_EQ(test::ErrorNumberOf([] { CheckedDivide(1, 0); }), 11);
  EXPECT_EQ(test::ErrorNumberOf([] { CheckedDivide(1e308, 1e-308); }), 6);
  EXPECT_EQ(test::ErrorNumberOf([] { CheckedLog(0); }), 5);
}

}  // namespace
}  // namespace varnel
