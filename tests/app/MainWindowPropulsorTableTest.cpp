// The propulsion window's propulsor table as the user works it: the blade
// count over a change of propulsor type.
#include <gtest/gtest.h>

#include <string>

#include "ProgramWindowFixture.h"
#include "model/clsMVPropeller.h"
#include "platform/DataGrid.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {
namespace {

using Row = PropulsorEntryTable::Row;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class MainWindowPropulsorTable : public test::ProgramWindowTest {
 protected:
  // The fixture opened in the propulsion window with the propulsor table shown.
  void OpenPropulsorTable() {
    OpenProject(kFixture);
    window->mnuViewPropulsion->trigger();
    window->mnuEditPropulsor->trigger();
    ASSERT_NE(propulsion, nullptr);
    ASSERT_EQ(window->EntryDispatcher()->EntryDataType(), kEntryPropulsor);
  }
  DataGrid& Table() { return propulsion->EntryGrid(); }
  std::string Shown(int32_t row) { return Table().Cell(row, kEntryValueColumn).Text(); }
  void Choose(int32_t row, int32_t item) {
    DataGrid& table = Table();
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(kEntryValueColumn);
    table.UserSelectListItem(item);
  }
};

// "KTKQ data" and back to "Propeller series": the five-bladed propeller takes
// the reference propeller's blade count only from a reference propeller that
// holds KT-KQ points, and never a count of 0.
TEST_F(MainWindowPropulsorTable, APropulsorTypeChangeKeepsTheBladeCountUnlessTheReferencePropellerHoldsPoints) {
  const struct {
    const char* name;
    int32_t points;
    int16_t referenceBlades;
    const char* blades;  // while "KTKQ data" and after
  } cases[] = {
      {"no points", 0, 2, "5"},
      {"points, three blades", 1, 3, "3"},
      {"points, no blade count", 2, 0, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(OpenPropulsorTable());
    ASSERT_EQ(life.Objects().propeller->BladeCount(), 5);
    ReferencePropellerSet& reference = life.Open().referencePropeller;
    reference.propeller->LetBladeCount(c.referenceBlades);
    for (int32_t i = 0; i < c.points; ++i) {
      reference.ktkq.J.push_back(0.2 + 0.4 * i);
      reference.ktkq.KT.push_back(0.3 - 0.1 * i);
      reference.ktkq.KQ.push_back(0.04 - 0.01 * i);
    }
    Choose(Row::kRowPropulsorType, clsMVPropulsion::kKTKQData);
    EXPECT_EQ(Shown(Row::kRowPropulsorType), "KTKQ data");
    EXPECT_EQ(Shown(Row::kRowBladeCount), c.blades);
    Choose(Row::kRowPropulsorType, clsMVPropulsion::kPropellerSeries);
    EXPECT_EQ(Shown(Row::kRowPropulsorType), "Propeller series");
    EXPECT_EQ(Shown(Row::kRowBladeCount), c.blades);
    EXPECT_EQ(std::to_string(life.Objects().propeller->BladeCount()), c.blades);
    services.messages.answers = {MessageAnswer::No};  // the changed project is not saved
  }
}

}  // namespace
}  // namespace varnel
