// The page setup of the default report layout (Tools, Options, "User
// defined", Edit...) on the real X server: a margin box whose text is no
// number, or a number too large for a double, is refused with the dialog's
// own box, at OK and at a change of paper, with the focus in that box and
// the dialog's choices as they were; never the report library's critical
// error window, and nothing written to the library's error log.
#include <dlfcn.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <typeinfo>

#include "display/DisplayTestSupport.h"
#include "display/MessageBoxPlay.h"
#include "display/ModeWindowDisplayFixture.h"
#include "ui/OptionsWindow.h"
#include "ui/frmOptions.h"
#include "viewer/PelloraTypes.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {
namespace {

namespace fs = std::filesystem;

using PageSetupMargins = ModeWindowDisplayTest;

// The report library's error log, beside the library.
fs::path LibraryErrorLog() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&typeid(Pellora)), &info) == 0 || info.dli_fname == nullptr) return {};
  return fs::path(info.dli_fname).parent_path() / "Errors" / "Pellora2010Error.log";
}

uintmax_t SizeOf(const fs::path& file) { return fs::exists(file) ? fs::file_size(file) : 0; }

// The next modal window shown over `under`, whatever it is.
class NextModalOver final : public NextModal {
 public:
  NextModalOver(QWidget& under, std::function<void(QWidget&)> action)
      : NextModal([&under](QWidget& window) { return &window != &under; }, std::move(action)) {}
  bool Done() const { return !Title().isEmpty(); }
};

// Its title and text are kept, and it is answered with Return (a box) or
// closed (any other window).
struct Answered {
  QString title, text;
};
std::function<void(QWidget&)> Answer(Answered& seen) {
  return [&seen](QWidget& shown) {
    seen.title = shown.windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
      seen.text = box->text();
      EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Return));
    } else if (auto* dialog = qobject_cast<QDialog*>(&shown)) {
      dialog->reject();
    }
  };
}

// The box's text replaced by `text` as a user types it: the box selects its
// whole text as it takes the focus (by a click when it has none), the keys
// replace it.
testing::AssertionResult TypeInto(QLineEdit& box, const QString& text) {
  if (!box.hasFocus())
    if (testing::AssertionResult clicked = Click(box, box.rect().center()); !clicked) return clicked;
  if (!WaitUntil([&] { return box.hasFocus() && box.selectedText() == box.text(); }))
    return testing::AssertionFailure() << "the click did not select the text of " << box.objectName().toStdString();
  if (testing::AssertionResult typed = TypeText(text, Qt::Key_unknown); !typed) return typed;
  if (box.text() != text)
    return testing::AssertionFailure() << box.objectName().toStdString() << " holds " << box.text().toStdString();
  return testing::AssertionSuccess();
}

TEST_F(PageSetupMargins, ABoxWithoutAMarginIsRefusedByTheDialogItself) {
  ASSERT_TRUE(Open());
  const fs::path log = LibraryErrorLog();
  ASSERT_FALSE(log.empty());
  const uintmax_t logged = SizeOf(log);
  Answered atPaper, atOk;
  bool played = false;
  const auto pageSetup = [&](QWidget& shown) {
    ASSERT_EQ(shown.objectName(), "frmPageSetup");
    auto* papers = shown.findChild<QComboBox*>("cboPapersize");
    auto* top = shown.findChild<QLineEdit*>("txtTop");
    auto* left = shown.findChild<QLineEdit*>("txtLeft");
    auto* right = shown.findChild<QLineEdit*>("txtRight");
    auto* bottom = shown.findChild<QLineEdit*>("txtBottom");
    auto* units = shown.findChild<QLabel*>("lblPageUnits0");
    auto* ok = shown.findChild<QPushButton*>("cmdOK");
    ASSERT_TRUE(papers && top && left && right && bottom && units && ok);
    ASSERT_EQ(papers->currentData().toInt(), int(idPLPapersizeLetter));
    const QString margins[] = {top->text(), right->text(), bottom->text()};

    // "9x", then A4 chosen from the paper list.
    ASSERT_TRUE(TypeInto(*left, QStringLiteral("9x")));
    ASSERT_TRUE(Click(*papers, papers->rect().center()));
    ASSERT_NE(WaitForPopup(), nullptr);
    QAbstractItemView* list = papers->view();
    const QModelIndex a4 = list->model()->index(papers->findData(int(idPLPapersizeA4)), 0);
    {
      const NextModalOver refusal(shown, Answer(atPaper));
      ASSERT_TRUE(Click(*list->viewport(), list->visualRect(a4).center()));
      ASSERT_TRUE(WaitUntil([&] { return refusal.Done() && QApplication::activeModalWidget() == &shown; }));
    }
    EXPECT_EQ(papers->currentData().toInt(), int(idPLPapersizeLetter));
    EXPECT_EQ(units->text(), "in");
    EXPECT_EQ(left->text(), "9x");
    EXPECT_EQ(top->text(), margins[0]);
    EXPECT_EQ(right->text(), margins[1]);
    EXPECT_EQ(bottom->text(), margins[2]);
    EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == left; })) << "the focus is not in the box";

    // "1e400", then OK.
    ASSERT_TRUE(TypeInto(*left, QStringLiteral("1e400")));
    {
      const NextModalOver refusal(shown, Answer(atOk));
      ASSERT_TRUE(Click(*ok, ok->rect().center()));
      ASSERT_TRUE(WaitUntil([&] { return refusal.Done() && QApplication::activeModalWidget() == &shown; }));
    }
    EXPECT_TRUE(shown.isVisible()) << "the dialog closed on OK";
    EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == left; })) << "the focus is not in the box";
    played = true;
    dynamic_cast<QDialog&>(shown).reject();
  };
  const ModalAction options([&](QWidget& shown) {
    auto& dialog = dynamic_cast<frmOptions&>(shown);
    GridView* found = DialogGrid(dialog, "dtbEntryTable");
    ASSERT_NE(found, nullptr);
    GridView& table = *found;
    ASSERT_TRUE(OpenListBy(table, OptionsWindow::kRowLayout, 1, ListOpening::ArrowClick));
    ASSERT_NE(WaitForOpenList(table), nullptr);
    ASSERT_TRUE(ChooseFromOpenList(table, QStringLiteral("User defined"), ListChoosing::Mouse));
    ASSERT_EQ(table.Grid().Cell(OptionsWindow::kRowLayout, 2).Text(), "Edit...");
    {
      const NextModalOver edit(dialog, pageSetup);
      const QRect cell = CellRect(table, OptionsWindow::kRowLayout, 2);
      const int button = table.ButtonWidthPixels(OptionsWindow::kRowLayout, 2);
      ASSERT_TRUE(Click(*table.viewport(), QPoint(cell.right() - button / 2, cell.center().y())));
      ASSERT_TRUE(WaitUntil([&] { return edit.Done() && QApplication::activeModalWidget() == &dialog; }));
    }
    dialog.reject();
  });
  window->mnuToolsOptions->trigger();
  ASSERT_TRUE(options.Done());
  EXPECT_TRUE(played);
  for (const Answered* refusal : {&atPaper, &atOk}) {
    EXPECT_EQ(refusal->title, "Page Setup error");
    EXPECT_EQ(refusal->text, "Invalid margin. Please correct.");
  }
  EXPECT_EQ(SizeOf(log), logged) << "the library's error log was written";
}

}  // namespace
}  // namespace varnel::test
