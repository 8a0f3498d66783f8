// "Warning!" boxes of different texts, each wider than the box's title
// needs, shown one after another on the real X server over the main window,
// round after round: every box is sized from its own text, whatever the
// window system reports of it on its way to the screen. On a busy machine
// the program now and then learns late of the size the box's window was
// made at, at the screen's corner where the window stands while the window
// manager frames it, and then where and how large the server shows it; each
// box is sent those reports. Each shows its whole text inside the box, as
// wide as its widest line needs, the X server shows the box at the size the
// program gave it, centred on the main window, and the program never moves
// or resizes a box once it is shown.
#include <QMessageBox>

#include <optional>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "display/DisplayTestSupport.h"
#include "display/MessageBoxPlay.h"
#include "display/ModeWindowDisplayFixture.h"
#include "platform/qt/MessageBoxText.h"
#include "support/qt/MessageBoxOnScreen.h"
#include "support/qt/XServerProbe.h"

namespace varnel::test {
namespace {

using MessageBoxWidths = ModeWindowDisplayTest;

// Success when the box shows its text whole within it, at the size the X
// server shows it.
testing::AssertionResult AsWideAsItsText(QMessageBox& box) {
  if (testing::AssertionResult settled = HandleEverythingInFlight(); !settled) return settled;
  const unsigned window = XWindowOf(box);
  if (!WaitUntil([&] { return XWindowViewable(window) && XWindowSize(window) == box.size(); })) {
    const std::optional<QSize> shown = XWindowSize(window);
    return testing::AssertionFailure() << "the program has the box " << box.width() << "x" << box.height()
                                       << ", the X server shows it "
                                       << (shown ? std::to_string(shown->width()) + "x" +
                                                       std::to_string(shown->height())
                                                 : std::string("nowhere"));
  }
  if (testing::AssertionResult whole = MessageBoxShowsWholeText(box); !whole) return whole;
  if (testing::AssertionResult inside = MessageBoxOnScreen(box); !inside) return inside;
  // Its text as wide as its widest line, not cut at the box's edge.
  const auto* text = box.findChild<MessageBoxText*>();
  const QRect within(text->mapTo(&box, QPoint(0, 0)), text->size());
  if (!box.rect().contains(within))
    return testing::AssertionFailure() << "the text reaches " << within.right() << " in a box " << box.width()
                                       << " wide";
  return testing::AssertionSuccess();
}

TEST_F(MessageBoxWidths, EveryBoxIsSizedFromItsOwnText) {
  ASSERT_TRUE(Open());
  const RealBoxes real(services.messages);
  const BoxGeometryRequests requests;
  struct Box {
    WarningKind kind;
    std::string message, location;
  };
  const std::vector<Box> boxes = {
      {WarningKind::CalcError, "Cause: Holtrop coef dblC", "calculating the resistance"},
      {WarningKind::DataError, "Nothing was pasted. Pasted value [59,8 kN] is not a number as it stands.",
       "pasting into the table"},
      {WarningKind::Warning, "Done.", "calculating the resistance of the hull"},
      {WarningKind::DataError,
       "\"275,22\" is not a number as it stands. Type a number with \".\" as its decimal point and \",\" "
       "between groups of three digits (12,345.6).",
       "entering a number"},
      {WarningKind::Warning, "A", "calculating the resistance of the hull"},
  };
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    for (const Box& shown : boxes) {
      SCOPED_TRACE("round " + std::to_string(round) + ": " + shown.message);
      bool played = false;
      const NextMessageBox check([&](QMessageBox& box) {
        played = true;
        EXPECT_TRUE(AsWideAsItsText(box));
        const QSize fitted = box.size();
        EXPECT_TRUE(ReportFramingLate(box));
        EXPECT_TRUE(AsWideAsItsText(box));
        EXPECT_EQ(box.size(), fitted);
        EXPECT_TRUE(CentredOn(box, *window));
        if (HasFailure()) SaveScreenShot(box, QStringLiteral("MessageBoxWidth-round%1.png").arg(round));
        EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Return));
      });
      ShowWarningMessage(shown.kind, shown.message, shown.location);
      EXPECT_TRUE(played);
      EXPECT_TRUE(requests.None());
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace varnel::test
