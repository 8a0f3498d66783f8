// The application of the window tests, the program's own (so an error that
// escapes an event reaches the critical error handler as in the program),
// made once before the first test (under the platform that the test
// environment sets).
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/ProgramApplication.h"

namespace {

class QtApplicationEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    if (QApplication::instance() == nullptr) app_ = new varnel::ProgramApplication(argc_, argv_);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  int argc_ = 1;
  char name_[16] = "varnel_qt_test";
  char* argv_[2] = {name_, nullptr};
  QApplication* app_ = nullptr;
};

const testing::Environment* const gQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
