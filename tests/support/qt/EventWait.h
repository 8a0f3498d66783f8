// Waiting in the window tests: on the event a test expects, never on a
// time. Events are processed until the awaited state holds; the deadline is
// only a safety net that ends a test whose event never comes (a hang), long
// enough that a machine with every core busy never reaches it otherwise.
// Where a test must tell "it never happens" from "not yet", it waits for the
// event that settles the question instead of a shorter time.
#pragma once

#include <QTest>
#include <QWidget>

#include <functional>

namespace varnel::test {

inline constexpr int kHangSafetyNetMs = 120'000;

// Processes events until `done` holds; false only when it never did.
[[nodiscard]] inline bool WaitUntil(const std::function<bool()>& done) {
  return QTest::qWaitFor(done, kHangSafetyNetMs);
}

// The widget's window is shown on the screen (exposed).
[[nodiscard]] inline bool WaitUntilExposed(QWidget& widget) {
  return QTest::qWaitForWindowExposed(&widget, kHangSafetyNetMs);
}

// The widget's window is the active window.
[[nodiscard]] inline bool WaitUntilActive(QWidget& widget) {
  return QTest::qWaitForWindowActive(&widget, kHangSafetyNetMs);
}

}  // namespace varnel::test
