// The warnings after a propulsion Calculate: everything the free run noted
// goes into one warning box, a paragraph each, in a fixed order, with the
// speeds as the results table shows them.
#include <gtest/gtest.h>

#include <string>

#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "prediction/FreeRunWarnings.h"
#include "prediction/PropulsionTestProject.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

TEST(FreeRunWarnings, AllNotesGoIntoOneBoxOneParagraphEachInOrder) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  test::SetSpeedsKnots(*p.speedPerformance, {10, 12, 14});
  FreeRunNotes notes;
  notes.seriesPitchRatioLow = 0.5;
  notes.seriesPitchRatioHigh = 1.4;
  notes.dataFirstJ = 0.6;
  notes.dataLastJ = 0.8;
  // Added in reverse of the order the box shows them.
  notes.beyondUserData = {0, 2};
  notes.fixedRPMPitchOutsideRange = {{1, 1.46}};
  notes.fixedRPMNotHeld = {{0, 0.62}, {2, 1.54}};
  notes.bestPitchOnRangeEnd = {{1, 1.4}};
  notes.definedLoadPitchOutsideRange = {{1, 1.46}};
  notes.definedLoadNotHeld = {{0, 0.9, false, false, true}, {2, 1.54, true, true, false}};
  ShowFreeRunWarnings(notes, *p.speedPerformance);

  ASSERT_EQ(services.messages.warnings.size(), 1u);
  const test::RecordedWarning& w = services.messages.warnings[0];
  EXPECT_EQ(w.kind, WarningKind::Warning);
  EXPECT_EQ(w.speed, -1);
  EXPECT_EQ(w.location, "Defined engine load, Propeller P/D ratio, Fixed engine RPM, KT-KQ data");
  EXPECT_EQ(w.message,
            "The defined engine load is not held at 10.00, 14.00 kt: the pitch it needs lies "
            "beyond the pitch limits of the sizing at 14.00 kt, where it is kept at P/D 1.54 "
            "(14.00 kt) and the RPM is the one that delivers the required thrust with it. The "
            "brake power at the kept pitch lies beyond the points of the engine's defined-load "
            "curve at 14.00 kt. No engine RPM on the curve was found at 10.00 kt, where the last "
            "RPM tried is kept. P/D 1.54 lies outside the series' range of 0.50-1.40 P/D."
            "\r\n\r\n"
            "The pitch the defined engine load needs lies outside the series' range of 0.50-1.40 "
            "P/D at 12.00 kt: P/D 1.46 (12.00 kt)."
            "\r\n\r\n"
            "The most efficient pitch within the series' range of 0.50-1.40 P/D lies on an end "
            "of the range at 12.00 kt: the pitch is held there, at P/D 1.40 (12.00 kt), and the "
            "RPM is the one that delivers the required thrust with it."
            "\r\n\r\n"
            "The fixed engine RPM is not held at 10.00, 14.00 kt: the pitch it needs lies beyond "
            "the pitch limits of the sizing. The pitch is kept at P/D 0.62 (10.00 kt), P/D 1.54 "
            "(14.00 kt) and the RPM is the one that delivers the required thrust with it. P/D "
            "1.54 lies outside the series' range of 0.50-1.40 P/D."
            "\r\n\r\n"
            "The pitch the fixed engine RPM needs lies outside the series' range of 0.50-1.40 "
            "P/D at 12.00 kt: P/D 1.46 (12.00 kt)."
            "\r\n\r\n"
            "The advance coefficient lies outside the KT-KQ data's range of J 0.60-0.80 at "
            "10.00, 14.00 kt: KT and KQ there come from the straight extension of the data.");
}

TEST(FreeRunWarnings, NoNotesNoBox) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  test::SetSpeedsKnots(*p.speedPerformance, {10});
  ShowFreeRunWarnings(FreeRunNotes{}, *p.speedPerformance);
  EXPECT_TRUE(services.messages.warnings.empty());
}

}  // namespace
}  // namespace varnel
