// The engine editor's curve tables typed into on the real X server, row by
// row with Tab as a user types, after one click on the first cell, or with a
// click on every cell: the max-power table shows its curve sorted by RPM
// after every move of the current cell to another row, and the defined-load
// table sorts by power when it settles, yet every value typed stays with
// the point it was typed for.
#include <QPushButton>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVEngine.h"
#include "model/clsMVProject.h"
#include "ui/PreciseEngine.h"
#include "ui/frmMVEngine.h"

namespace varnel::test {
namespace {

using Point = EnginePoint;

// Ten points of a curve, power and fuel rate rising with the RPM.
constexpr std::array<Point, 10> kRising = {{{1000, 600, 160},
                                            {1200, 800, 200},
                                            {1300, 950, 230},
                                            {1400, 1100, 260},
                                            {1500, 1300, 300},
                                            {1600, 1500, 340},
                                            {1700, 1700, 390},
                                            {1800, 1950, 450},
                                            {1900, 2200, 520},
                                            {2000, 2400, 600}}};

std::vector<Point> InOrder(std::initializer_list<int> order) {
  std::vector<Point> points;
  for (int i : order) points.push_back(kRising[size_t(i)]);
  return points;
}

// The points the engine's curve holds, in ascending order.
std::vector<Point> HeldPoints(const clsMVEngine& engine, bool definedLoad) {
  std::vector<Point> points;
  for (int16_t i = 0; i < 10; ++i) {
    const int rpm = definedLoad ? engine.DefinedLoadRPM(i) : engine.MaxPowerRPM(i);
    const double power = definedLoad ? engine.DefinedLoadPower(i, -1) : engine.MaxPowerPower(i, -1);
    const double fuel = definedLoad ? engine.DefinedLoadFuelRate(i, -1) : engine.MaxPowerFuelRate(i, -1);
    if (rpm != 0 || power != 0 || fuel != 0) points.push_back({double(rpm), power, fuel});
  }
  std::sort(points.begin(), points.end());
  return points;
}

class EngineCurveTyping : public ModeWindowDisplayTest {
 protected:
  // The engine window on an empty engine (a copy, in the project's units
  // form), played by `play`; its screenshot `shot`, then Cancel, its export
  // question answered No. The points of the max-power or defined-load curve
  // the engine held before Cancel.
  std::vector<Point> HeldAfter(bool definedLoad, const QString& shot, const std::function<void(frmMVEngine&)>& play) {
    auto engine = std::make_shared<clsMVEngine>();
    engine->Units()->LetUnitsFormReturn(2);
    services.messages.answers = {MessageAnswer::No};
    std::vector<Point> held;
    const ModalAction action([&](QWidget& box) {
      auto& editor = dynamic_cast<frmMVEngine&>(box);
      play(editor);
      held = HeldPoints(*engine, definedLoad);
      SaveWidgetShot(editor, shot);
      editor.reject();
    });
    EditEngineCopy(std::make_shared<clsMVProject>(), engine, window.get());
    EXPECT_TRUE(action.Done());
    return held;
  }
};

TEST_F(EngineCurveTyping, EveryTypedValueStaysWithItsPoint) {
  struct Case {
    const char* what;
    bool definedLoad;
    std::vector<Point> typed;
  };
  const std::vector<Point> rising = InOrder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  const std::vector<Point> descending = InOrder({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  const std::vector<Point> mixed = InOrder({4, 0, 9, 2, 7, 1, 8, 3, 6, 5});
  const Case cases[] = {
      {"max power, rising RPM", false, rising},        {"max power, descending RPM", false, descending},
      {"max power, mixed RPM", false, mixed},          {"defined load, rising RPM", true, rising},
      {"defined load, descending RPM", true, descending}, {"defined load, mixed RPM", true, mixed},
  };
  ASSERT_TRUE(Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString shot = QStringLiteral("EngineCurveTyping-%1.png").arg(c.what).replace(' ', '-').remove(',');
    const std::vector<Point> held = HeldAfter(c.definedLoad, shot, [&](frmMVEngine& editor) {
      GridView& table = c.definedLoad ? editor.DefinedLoadTable() : editor.MaxPowerTable();
      ASSERT_TRUE(ClickCell(table, 0, 0));
      for (const auto& [rpm, power, fuel] : c.typed) {
        ASSERT_TRUE(TypeText(QString::number(rpm), Qt::Key_Tab));
        ASSERT_TRUE(TypeText(QString::number(power), Qt::Key_Tab));
        ASSERT_TRUE(TypeText(QString::number(fuel), Qt::Key_Tab));
      }
    });
    std::vector<Point> expected = c.typed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(held, expected);
  }
}

// A point typed over with a lower RPM sorts below the point that stood
// under it; the Tab past its last value goes on to that point, above it
// now, and the value typed next goes there, not over the point just typed.
TEST_F(EngineCurveTyping, ATypedPointIsNeverOverwrittenByTheNext) {
  ASSERT_TRUE(Open());
  const QString shot = QStringLiteral("EngineCurveTyping-point-lowered.png");
  const std::vector<Point> held = HeldAfter(false, shot, [&](frmMVEngine& editor) {
    GridView& table = editor.MaxPowerTable();
    ASSERT_TRUE(ClickCell(table, 0, 0));
    for (const char* value : {"2000", "800", "200", "1800", "700", "180", "1600", "600", "160", "1400", "500", "140"})
      ASSERT_TRUE(TypeText(QString::fromLatin1(value), Qt::Key_Tab));
    ASSERT_TRUE(ClickCell(table, 1, 0));
    for (const char* value : {"1500", "650", "170", "1550"})
      ASSERT_TRUE(TypeText(QString::fromLatin1(value), Qt::Key_Tab));
  });
  const std::vector<Point> expected = {{1400, 500, 140}, {1500, 650, 170}, {1550, 600, 160}, {2000, 800, 200}};
  EXPECT_EQ(held, expected);
}

// Typed with the mouse: a click on a cell, a value typed (and Return, when
// the case says so), then a click on the next cell; never Tab. Along the
// row being filled the points stay where they are shown, so a click lands
// on the point shown under the pointer, and a value typed after an RPM goes
// to the point of that RPM; a click on another row goes to the point shown
// there, wherever the sort then puts it.
TEST_F(EngineCurveTyping, AValueTypedAfterAClickGoesToThePointShownThere) {
  struct Entry {
    int row, column;
    const char* typed;  // nothing for a click alone
  };
  // Three points in rising RPM, each row filled left to right.
  const std::vector<Entry> rising = {{0, 0, "55"},   {0, 1, "20000"}, {0, 2, "4000"},
                                     {1, 0, "80"},   {1, 1, "29090"}, {1, 2, "5800"},
                                     {2, 0, "110"},  {2, 1, "40000"}, {2, 2, "7900"},
                                     {3, 0, nullptr}};
  // Back into the first row after the second row's RPM, which sorts above it.
  const std::vector<Entry> back = {{0, 0, "55"}, {0, 1, "20000"}, {1, 0, "80"}, {0, 2, "4000"}, {3, 0, nullptr}};
  // A click on an empty row between two points stays on an empty row.
  const std::vector<Entry> gap = {{0, 0, "55"}, {2, 0, "80"}, {1, 0, "110"}, {4, 0, nullptr}};
  struct Case {
    const char* what;
    const std::vector<Entry>& entries;
    bool returnKey;
    std::vector<Point> held;
  };
  const Case cases[] = {
      {"rising RPM", rising, false, {{55, 20000, 4000}, {80, 29090, 5800}, {110, 40000, 7900}}},
      {"rising RPM, Return after each value", rising, true,
       {{55, 20000, 4000}, {80, 29090, 5800}, {110, 40000, 7900}}},
      {"a click back into a filled row", back, false, {{55, 20000, 4000}, {80, 0, 0}}},
      {"a click back into a filled row, Return after each value", back, true, {{55, 20000, 4000}, {80, 0, 0}}},
      {"a click on an empty row between two points", gap, false, {{55, 0, 0}, {80, 0, 0}, {110, 0, 0}}},
  };
  ASSERT_TRUE(Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString shot = QStringLiteral("EngineCurveClicks-%1.png").arg(c.what).replace(' ', '-').remove(',');
    const std::vector<Point> held = HeldAfter(false, shot, [&](frmMVEngine& editor) {
      GridView& table = editor.MaxPowerTable();
      for (const Entry& entry : c.entries) {
        ASSERT_TRUE(ClickCell(table, entry.row, entry.column));
        if (entry.typed != nullptr) {
          ASSERT_TRUE(TypeText(QString::fromLatin1(entry.typed), c.returnKey ? Qt::Key_Return : Qt::Key_unknown));
        }
      }
    });
    EXPECT_EQ(held, c.held);
  }
}

}  // namespace
}  // namespace varnel::test
