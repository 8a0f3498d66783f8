// An RPM the engine cannot hold (outside the 16-bit range), typed into the
// engine editor's entry table or a curve table on the real X server. The
// box that says why is a real window: it takes the focus from the table
// while it is up, and nothing is read from the table into the engine then.
// After the box the stored value stays and the editor stays open on the
// cell with the typed text selected; after Escape the cell shows what it
// showed, and what the window's OK and a Save store is the curve as it was.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "display/DisplayTestSupport.h"
#include "display/MessageBoxPlay.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVEngine.h"
#include "model/clsMVProject.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/frmMVEngine.h"

namespace varnel::test {
namespace {

using Cells = std::vector<std::vector<std::string>>;

Cells TextsOf(DataGrid& grid) {
  Cells texts(static_cast<size_t>(grid.RowCount()));
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    for (int32_t c = 0; c < grid.ColumnCount(); ++c) texts[size_t(r)].push_back(grid.Cell(r, c).Text());
  return texts;
}

// The table's texts but the one of the cell being edited.
Cells TextsAround(DataGrid& grid, int row, int column) {
  Cells texts = TextsOf(grid);
  texts[size_t(row)][size_t(column)] = "(edited)";
  return texts;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The engine's curves as a project file stores them: from the max-power
// count to the end of the defined-load curve.
std::string StoredCurves(const std::string& path) {
  const std::string text = FileText(path);
  const size_t from = text.find("\"MaxPowerCount\"");
  const size_t load = text.find("\"DefinedLoad\": {", from);
  const size_t to = text.find('}', load);
  if (from == std::string::npos || load == std::string::npos || to == std::string::npos) return "(no curves)";
  return text.substr(from, to - from);
}

// The first `from` after `after` in `text` replaced by `to`.
testing::AssertionResult Replace(std::string& text, const std::string& after, const std::string& from,
                                 const std::string& to) {
  const size_t start = text.find(after);
  const size_t at = start == std::string::npos ? start : text.find(from, start);
  if (at == std::string::npos) return testing::AssertionFailure() << "no " << from << " after " << after;
  text.replace(at, from.size(), to);
  return testing::AssertionSuccess();
}

class EngineEditorRefusal : public ModeWindowDisplayTest {
 protected:
  // `typed` into the current cell and the edit ended by `finish`; the real
  // box that refuses it is answered with Return once `whileUp` has looked
  // behind it. `message` receives the box's text.
  testing::AssertionResult TypeRefused(QWidget& editor, const std::string& typed, Qt::Key finish,
                                       const std::function<void()>& whileUp, std::string& message) {
    const RealBoxes boxes(services.messages);
    bool shown = false;
    const NextMessageBox answer([&](QMessageBox& box) {
      shown = true;
      message = box.text().toStdString();
      whileUp();
      EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Return));
    });
    if (testing::AssertionResult typing = TypeText(QString::fromStdString(typed), Qt::Key_unknown); !typing)
      return typing;
    if (testing::AssertionResult ended = SendKey(finish); !ended) return ended;
    if (!WaitUntil([&] { return shown && QApplication::activeModalWidget() == &editor; }))
      return testing::AssertionFailure() << (shown ? "the box stayed open" : "no box came");
    if (!WaitUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }))
      return testing::AssertionFailure() << "the keyboard did not come back to the cell's editor";
    return testing::AssertionSuccess();
  }

  // The editor is open on the cell with the whole of `typed` selected, over
  // a cell that shows `shown`.
  static void ExpectOpenWithSelected(DataGrid& grid, int row, int column, const std::string& typed,
                                     const std::string& shown) {
    EXPECT_EQ(grid.CurCell().Row(), row) << "the cursor left the refused cell";
    EXPECT_EQ(grid.CurCell().Column(), column) << "the cursor left the refused cell";
    ASSERT_TRUE(grid.CurCell().Editing()) << "the editor closed";
    EXPECT_EQ(grid.CurCell().EditValue(), typed);
    EXPECT_EQ(grid.CurCell().SelStart(), 0);
    EXPECT_EQ(grid.CurCell().SelLength(), static_cast<int32_t>(typed.size()));
    EXPECT_EQ(grid.Cell(row, column).Text(), shown);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr) << "the keyboard is not in the cell's editor";
    EXPECT_EQ(field->selectedText().toStdString(), typed);
  }
};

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
      std::string message;
      ASSERT_TRUE(TypeRefused(
          editor, c.typed, Qt::Key_Return, [&] { EXPECT_EQ(c.stored(), stored) << "stored while the box was up"; },
          message));
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_EQ(c.stored(), stored) << "the stored value changed";
      ExpectOpenWithSelected(grid, c.row, c.column, c.typed, shown);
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

// The sample's engine (max power 1000, 850, 700, 500 RPM) given a
// defined-load curve too, opened from the propulsor table's engine row; an
// RPM of 40000 typed into an empty row and over a point, ended by Tab or
// Return; the box answered, Escape, the window's OK, File, Save.
TEST_F(EngineEditorRefusal, ARefusedRpmLeavesTheSavedCurvesAsTheyWere) {
  const std::string path = Path("WithDefinedLoad.mvvl");
  {
    std::string project = FileText(std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl");
    ASSERT_TRUE(Replace(project, "\"Engine\": {", "\"DefinedLoadCount\": 0", "\"DefinedLoadCount\": 4"));
    const char* const load = "\"DefinedLoad\": {";
    ASSERT_TRUE(Replace(project, load, "\"RPM\": [0,0,0,0,", "\"RPM\": [950,800,650,450,"));
    ASSERT_TRUE(Replace(project, load, "\"Power\": [0,0,0,0,", "\"Power\": [5200,3900,2700,1400,"));
    ASSERT_TRUE(Replace(project, load, "\"FuelRate\": [0,0,0,0,", "\"FuelRate\": [1200,900,620,330,"));
    std::ofstream(path, std::ios::binary) << project;
  }
  struct Case {
    const char* name;
    bool definedLoad;
    int row;
    Qt::Key finish;
  };
  const Case cases[] = {
      {"max power, empty row, Tab", false, 4, Qt::Key_Tab},  // the row below the four points
      {"max power, over a point, Return", false, 3, Qt::Key_Return},
      {"defined load, empty row, Tab", true, 4, Qt::Key_Tab},
      {"defined load, over a point, Return", true, 3, Qt::Key_Return},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string project = Path(std::string("Refused-") + std::to_string(&c - cases) + ".mvvl");
    std::filesystem::copy_file(path, project);
    dialogs.Choose(project, 0);
    window->mnuFileOpen->trigger();
    ASSERT_TRUE(window->windowTitle().endsWith(QString::fromStdString(
        "[" + std::filesystem::path(project).filename().string() + "]")))
        << window->windowTitle().toStdString();
    const std::string before = StoredCurves(project);
    ASSERT_NE(before.find("[950,800,650,450,"), std::string::npos) << before;
    GridView* const found = ShowModeWindowTable(
        *window, {"propulsor", window->mnuViewPropulsion, window->mnuEditPropulsor, "dtbEntryTable"});
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(ShowAndActivate(*window));
    GridView& propulsor = *found;
    const int engineRow = PropulsorEntryTable::kRowEngine;
    const QString engineChoice = QString::fromStdString(propulsor.Grid().Cell(engineRow, kEntryValueColumn).Text());

    services.messages.answers = {MessageAnswer::No};  // OK's question: no export
    const ModalAction play([&](QWidget& box) {
      auto& editor = dynamic_cast<frmMVEngine&>(box);
      GridView& table = c.definedLoad ? editor.DefinedLoadTable() : editor.MaxPowerTable();
      DataGrid& grid = table.Grid();
      ASSERT_TRUE(ClickCell(table, c.row, 0));
      const Cells shown = TextsOf(grid);
      const Cells around = TextsAround(grid, c.row, 0);
      // The graph is drawn from the engine's curves.
      const QImage graph = editor.GraphPicture().pixmap().toImage();
      std::string message;
      ASSERT_TRUE(TypeRefused(
          editor, "40000", c.finish,
          [&] {
            EXPECT_EQ(TextsAround(grid, c.row, 0), around) << "the table was settled while the box was up";
            EXPECT_TRUE(editor.GraphPicture().pixmap().toImage() == graph) << "the engine took the typed RPM";
          },
          message));
      EXPECT_NE(message.find("RPM [40000] exceeds allowable range"), std::string::npos) << message;
      ExpectOpenWithSelected(grid, c.row, 0, "40000", shown[size_t(c.row)][0]);
      ASSERT_TRUE(PressKey(Qt::Key_Escape));
      EXPECT_EQ(TextsOf(grid), shown) << "after Escape";
      EXPECT_TRUE(editor.GraphPicture().pixmap().toImage() == graph) << "the engine's curve changed";
      QPushButton* ok = editor.Button("OK");
      ASSERT_NE(ok, nullptr);
      ASSERT_TRUE(Click(*ok, ok->rect().center()));
    });
    ASSERT_TRUE(OpenListBy(propulsor, engineRow, kEntryValueColumn, ListOpening::F4));
    ASSERT_NE(WaitForOpenList(propulsor), nullptr);
    ASSERT_TRUE(ChooseFromOpenList(propulsor, engineChoice, ListChoosing::Keys));
    ASSERT_TRUE(WaitUntil([&] { return play.Done() && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_FALSE(play.Forced());
    window->mnuFileSave->trigger();
    EXPECT_EQ(StoredCurves(project), before);
  }
}

}  // namespace
}  // namespace varnel::test
