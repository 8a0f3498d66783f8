// The real input of the display tier reports its own failures, so that the
// test using it stops there: a click on a widget that is not shown, and
// clicks and keys while xdotool cannot be run, fail with the reason.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "display/DisplayTestSupport.h"

namespace varnel::test {
namespace {

using testing::HasSubstr;

// PATH without xdotool for the life of the object.
class NoXdotoolOnPath {
 public:
  NoXdotoolOnPath() {
    if (const char* path = std::getenv("PATH")) saved_ = path;
    setenv("PATH", "/nonexistent", 1);
  }
  ~NoXdotoolOnPath() {
    if (saved_) setenv("PATH", saved_->c_str(), 1);
    else unsetenv("PATH");
  }
  NoXdotoolOnPath(const NoXdotoolOnPath&) = delete;
  NoXdotoolOnPath& operator=(const NoXdotoolOnPath&) = delete;

 private:
  std::optional<std::string> saved_;
};

TEST(DisplayInput, AClickOnAWidgetNotShownFails) {
  QPushButton button(QStringLiteral("Hidden"));
  const testing::AssertionResult clicked = Click(button, button.rect().center());
  EXPECT_FALSE(clicked);
  EXPECT_THAT(clicked.message(), HasSubstr("not on the screen"));
}

TEST(DisplayInput, ClicksAndKeysWithoutXdotoolFailNamingIt) {
  QPushButton button(QStringLiteral("Shown"));
  button.resize(200, 60);
  button.show();
  ASSERT_TRUE(WaitUntilExposed(button));
  const NoXdotoolOnPath noXdotool;
  const struct {
    const char* what;
    std::function<testing::AssertionResult()> input;
  } cases[] = {
      {"click", [&] { return Click(button, button.rect().center()); }},
      {"key", [] { return PressKey(Qt::Key_Escape); }},
      {"key not waited for", [] { return SendKey(Qt::Key_Return); }},
      {"typing", [] { return TypeText(QStringLiteral("12")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::AssertionResult result = c.input();
    EXPECT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("install the package xdotool"));
  }
}

}  // namespace
}  // namespace varnel::test
