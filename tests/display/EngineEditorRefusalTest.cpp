// An RPM the engine cannot hold (outside the 16-bit range), typed into the
// engine editor's entry table or a curve table on the real X server: a box
// says why, the stored value stays, and after Return the editor stays open
// on the cell with the typed text selected.
#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <string>

#include "core/UserMessages.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVEngine.h"
#include "model/clsMVProject.h"
#include "ui/frmMVEngine.h"

namespace varnel::test {
namespace {

using EngineEditorRefusal = ModeWindowDisplayTest;

TEST_F(EngineEditorRefusal, ANumberTheEngineCannotHoldIsRefusedWithTheEditorOpen) {
  ASSERT_TRUE(Open());
  auto engine = std::make_shared<clsMVEngine>();
  engine->LetMaxRatedRPM(2000, -1);
  engine->LetMaxRatedPower(1500, -1);
  engine->LetMaxPowerCount(2);
  engine->LetMaxPowerRPM(0, 2000);
  engine->LetMaxPowerPower(0, -1, 1500);
  engine->LetMaxPowerFuelRate(0, -1, 300);
  engine->LetMaxPowerRPM(1, 1200);
  engine->LetMaxPowerPower(1, -1, 700);
  engine->LetMaxPowerFuelRate(1, -1, 150);
  engine->LetDefinedLoadCount(1);
  engine->LetDefinedLoadRPM(0, 1500);
  engine->LetDefinedLoadPower(0, -1, 900);
  const clsMVEngine& held = *engine;
  services.messages.answers = {MessageAnswer::No};  // a close question: no export
  const ModalAction play([&](QWidget& box) {
    auto& editor = dynamic_cast<frmMVEngine&>(box);
    struct Case {
      const char* name;
      GridView& table;
      int row, column;
      std::string typed;
      std::string message;
      std::function<double()> stored;
    };
    const Case cases[] = {
        {"rated RPM above", editor.EntryTable(), 8, 1, "40000",
         "RPM [40000] exceeds allowable range: an RPM is at most 32767.", [&] { return held.MaxRatedRPM(-1); }},
        {"rated RPM below", editor.EntryTable(), 8, 1, "-40000",
         "RPM [-40000] is below allowable range: an RPM is at least -32768.", [&] { return held.MaxRatedRPM(-1); }},
        {"max-power RPM", editor.MaxPowerTable(), 1, 0, "40000",
         "RPM [40000] exceeds allowable range: an RPM is at most 32767.", [&] { return held.MaxPowerRPM(1); }},
        {"max-power RPM below", editor.MaxPowerTable(), 0, 0, "-40000",
         "RPM [-40000] is below allowable range: an RPM is at least -32768.", [&] { return held.MaxPowerRPM(0); }},
        {"defined-load RPM", editor.DefinedLoadTable(), 0, 0, "40000",
         "RPM [40000] exceeds allowable range: an RPM is at most 32767.", [&] { return held.DefinedLoadRPM(0); }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      DataGrid& grid = c.table.Grid();
      const double stored = c.stored();
      ASSERT_TRUE(ClickCell(c.table, c.row, c.column));
      const std::string shown = grid.Cell(c.row, c.column).Text();
      services.messages.warnings.clear();
      ASSERT_TRUE(TypeText(QString::fromStdString(c.typed), Qt::Key_Return));
      ASSERT_EQ(services.messages.warnings.size(), 1u) << "no box, or more than one";
      EXPECT_EQ(services.messages.warnings[0].message, c.message);
      EXPECT_EQ(c.stored(), stored) << "the stored value changed";
      EXPECT_EQ(grid.CurCell().Row(), c.row) << "the cursor left the refused cell";
      EXPECT_EQ(grid.CurCell().Column(), c.column) << "the cursor left the refused cell";
      ASSERT_TRUE(grid.CurCell().Editing()) << "the editor closed";
      EXPECT_EQ(grid.CurCell().EditValue(), c.typed);
      EXPECT_EQ(grid.CurCell().SelStart(), 0);
      EXPECT_EQ(grid.CurCell().SelLength(), static_cast<int32_t>(c.typed.size()));
      EXPECT_EQ(grid.Cell(c.row, c.column).Text(), shown);
      auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(field, nullptr) << "the keyboard is not in the cell's editor";
      EXPECT_EQ(field->selectedText().toStdString(), c.typed);
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      ASSERT_TRUE(WaitUntil([&] { return !grid.CurCell().Editing(); }));
    }
    ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
    EXPECT_TRUE(WaitUntil([&] { return !editor.isVisible(); })) << "Esc did not close the editor";
  });
  EditEngineCopy(std::make_shared<clsMVProject>(), engine, window.get());
  ASSERT_TRUE(play.Done());
  EXPECT_FALSE(play.Forced());
}

}  // namespace
}  // namespace varnel::test
