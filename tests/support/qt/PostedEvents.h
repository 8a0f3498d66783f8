// Handles every event posted so far and every event their handling posts in
// turn, until a pass delivers none: what a command queued for later (a
// second run of itself, say) has then happened, without waiting on time.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

namespace varnel::test {

inline testing::AssertionResult HandleEveryPostedEvent(int mostPasses = 1000) {
  // Counts what the program posted or sent itself; the system's own input
  // and the timers' ticks are not work the program queued.
  struct Counter : QObject {
    int delivered = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (!event->spontaneous() && event->type() != QEvent::Timer) ++delivered;
      return false;
    }
  } counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  for (int pass = 0; pass < mostPasses; ++pass) {
    counter.delivered = 0;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (counter.delivered == 0) {
      QCoreApplication::instance()->removeEventFilter(&counter);
      return testing::AssertionSuccess();
    }
  }
  QCoreApplication::instance()->removeEventFilter(&counter);
  return testing::AssertionFailure() << "events were still being posted after " << mostPasses << " passes";
}

}  // namespace varnel::test
