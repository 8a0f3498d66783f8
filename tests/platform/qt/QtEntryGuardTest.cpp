#include "platform/qt/QtEntryGuard.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <stdexcept>

#include "core/VbError.h"
#include "support/TestServices.h"
#include "support/qt/EventWait.h"

namespace varnel::test {
namespace {

// An error in a slot stops in the slot: the code that emitted the signal goes
// on, and the error is reported once, without retry, under the event that
// ran the slot (or as a command when no event did).
TEST(GuardedSlot, AnErrorStopsInTheSlotAndIsNamedAfterTheEventThatRanIt) {
  ScopedTestServices services;
  services.errors.answers = {kHandlerRetry};
  QWidget window;
  window.setObjectName(QStringLiteral("frmTest"));
  auto* button = new QPushButton(QStringLiteral("Go"), &window);
  button->setObjectName(QStringLiteral("cmdGo"));
  int runs = 0;
  QObject::connect(button, &QPushButton::clicked, &window, GuardedSlot([&] {
                     ++runs;
                     RaiseError(kErrOverflow, "test");
                   }));
  window.show();
  ASSERT_TRUE(WaitUntilExposed(window));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(runs, 1) << "a retry answer never runs a half-run command again";
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "handling the MouseButtonRelease event of cmdGo in frmTest");
  EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);

  QAction action;
  bool wentOn = false;
  QObject::connect(&action, &QAction::triggered, GuardedSlot([](bool) { throw std::runtime_error("slot"); }));
  EXPECT_NO_THROW({
    action.trigger();
    wentOn = true;
  });
  EXPECT_TRUE(wentOn);
  ASSERT_EQ(services.errors.errors.size(), 2u);
  EXPECT_EQ(services.errors.errors[1].location, "running a command");
}

}  // namespace
}  // namespace varnel::test
