// The engine editor on the real X server under the user's locale: a point
// locale, a comma locale with "." grouping and one with a blank grouping.
// Its tables show the engine's values in the locale's convention with a
// grouping format; a user clicks into a curve table, types one value, goes
// through the other tables, pastes with Ctrl+V into a curve table and the
// entry table and presses OK: what was typed and pasted is stored and shown
// as stored, and every other value comes back exactly as it was, whatever
// the format shows of it.
#include <QPushButton>

#include <array>
#include <memory>
#include <string>

#include "core/UserMessages.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVEngine.h"
#include "model/clsMVProject.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/PreciseEngine.h"
#include "ui/frmMVEngine.h"

namespace varnel::test {
namespace {

// `rated` is 6000.1234 and `typedShown` 875.5 as the locale shows them with
// "#,##0.000", `typed` 875.5 as a user types it; `pasted` is an RPM and a
// power of 1234.5 as a block copied from elsewhere writes them (under de_DE
// in the "." convention, under fr_FR with a plain blank grouping),
// `shownPasted` the row as the table then shows it (the fuel rate not
// pasted over).
struct UserLocale {
  const char* name;
  const char* rated;
  const char* typed;
  const char* typedShown;
  const char* pasted;
  std::array<const char*, 3> shownPasted;
};

void PrintTo(const UserLocale& locale, std::ostream* out) { *out << locale.name; }

const UserLocale kLocales[] = {
    {"C", "6,000.123", "875.5", "875.500", "2400\t1,234.5", {"2400", "1,234.500", "1,210.457"}},
    {"de_DE.UTF-8", "6.000,123", "875,5", "875,500", "2400\t1,234.5", {"2400", "1.234,500", "1.210,457"}},
    {"fr_FR.UTF-8", "6\u202F000,123", "875,5", "875,500", "2400\t1 234,5",
     {"2400", "1\u202F234,500", "1\u202F210,457"}},
};

std::array<std::string, 3> RowTexts(GridView& view, int row) {
  DataGrid& grid = view.Grid();
  return {grid.Cell(row, 0).Text(), grid.Cell(row, 1).Text(), grid.Cell(row, 2).Text()};
}

struct EngineEditorLocale : ModeWindowDisplayTest, ::testing::WithParamInterface<UserLocale> {};

INSTANTIATE_TEST_SUITE_P(Locales, EngineEditorLocale, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 5); });

TEST_P(EngineEditorLocale, TypedAndPastedValuesAreStoredAndTheOthersStayExact) {
  const UserLocale& user = GetParam();
  ScopedUserLocale locale(user.name);
  ASSERT_TRUE(Open());
  auto engine = PreciseEngine("#,##0.000");
  services.messages.answers = {MessageAnswer::No};  // OK's question: no export
  std::string ratedShown, typedShown, loadShown;
  std::array<std::string, 3> pastedShown;
  const ModalAction play([&](QWidget& box) {
    auto& editor = dynamic_cast<frmMVEngine&>(box);
    ratedShown = editor.EntryTable().Grid().Cell(7, 1).Text();
    // One fuel rate typed; Tab moves on, which refills the table in order.
    ASSERT_TRUE(ClickCell(editor.MaxPowerTable(), 1, 2));
    ASSERT_TRUE(TypeText(QString::fromUtf8(user.typed), Qt::Key_Tab));
    typedShown = editor.MaxPowerTable().Grid().Cell(1, 2).Text();
    // Through the other tables: each loses the focus to the next.
    ASSERT_TRUE(ClickCell(editor.EntryTable(), 9, 1));
    ASSERT_TRUE(ClickCell(editor.DefinedLoadTable(), 1, 1));
    ASSERT_TRUE(ClickCell(editor.EntryTable(), 7, 1));
    // A block pasted over the first max-power point.
    ASSERT_TRUE(PutOnClipboard(QString::fromUtf8(user.pasted) + QStringLiteral("\r\n")));
    ASSERT_TRUE(ClickCell(editor.MaxPowerTable(), 0, 0));
    ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
    pastedShown = RowTexts(editor.MaxPowerTable(), 0);
    // The pasted power into the parasitic load: the entry table takes the
    // first field into its editor, Enter stores it.
    const QString block = QString::fromUtf8(user.pasted);
    ASSERT_TRUE(PutOnClipboard(block.section(QLatin1Char('\t'), 1) + QStringLiteral("\r\n")));
    ASSERT_TRUE(ClickCell(editor.EntryTable(), 9, 1));
    ASSERT_TRUE(PressKey(Qt::Key_V, Qt::ControlModifier));
    ASSERT_TRUE(PressKey(Qt::Key_Return));
    loadShown = editor.EntryTable().Grid().Cell(9, 1).Text();
    ASSERT_TRUE(ClickCell(editor.DefinedLoadTable(), 0, 2));
    SaveWidgetShot(editor, QStringLiteral("EngineEditorLocale-%1.png").arg(QString::fromUtf8(user.name)));
    QPushButton* ok = editor.Button("OK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(Click(*ok, ok->rect().center()));
  });
  EXPECT_EQ(EditEngineCopy(std::make_shared<clsMVProject>(), engine, window.get()), 1);
  ASSERT_TRUE(play.Done());
  EXPECT_FALSE(play.Forced());
  EXPECT_EQ(ratedShown, user.rated);
  EXPECT_EQ(typedShown, user.typedShown);
  EXPECT_EQ(pastedShown, (std::array<std::string, 3>{user.shownPasted[0], user.shownPasted[1], user.shownPasted[2]}));
  EXPECT_EQ(Exactly{engine->MaxRatedPower(-1)}, Exactly{kPreciseRatedPower});
  EXPECT_EQ(loadShown, user.shownPasted[1]);
  EXPECT_EQ(Exactly{engine->ParasiticLoad(-1)}, Exactly{1234.5});
  EXPECT_EQ(engine->MaxRatedRPM(-1), 2000);
  EXPECT_EQ(HeldPoints(*engine, false),
            (EnginePoints{{2400, 1234.5, 1210.4567}, {1600, 4200.5678, 875.5}, {1200, 1491.3997, 412.34567}}));
  EXPECT_EQ(HeldPoints(*engine, true), kPreciseDefinedLoad);
}

}  // namespace
}  // namespace varnel::test
