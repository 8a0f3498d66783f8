// Every kind of message box and dialog of the program and of its report
// viewer, opened on the real X server over the main window at its first-start
// size: the window manager shows its whole title (the title bar's label is as
// wide as the title in the window manager's font), the window is as wide as
// TitleBarWidth, and its buttons' and labels' texts fit them. Each window is
// photographed from the screen, frame and title bar included.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>

#include "core/UserMessages.h"
#include "core/modMVAllData.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "platform/qt/FileDialogService.h"
#include "platform/qt/QtCriticalErrorForm.h"
#include "platform/qt/QtUserMessages.h"
#include "platform/qt/TitleFit.h"
#include "support/qt/XServerProbe.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {
namespace {

std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

// The width of the label the window manager draws the window's title in.
// The frame (the client's parent) holds the title bar at its top, whose
// parts are windows of their own: the label is the widest of them.
std::optional<int> TitleLabelWidth(QWidget& window) {
  const QString client = QStringLiteral("0x%1").arg(window.winId(), 0, 16);
  const QRegularExpression parentLine(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
  const auto parent = parentLine.match(QString::fromStdString(CommandOutput("xwininfo -children -id " +
                                                                            client.toStdString())));
  if (!parent.hasMatch()) return std::nullopt;
  const QString tree =
      QString::fromStdString(CommandOutput("xwininfo -tree -id " + parent.captured(1).toStdString()));
  const QRegularExpression entry(QStringLiteral(R"(^( +)0x[0-9a-f]+ .*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+) )"));
  std::optional<int> label;
  int titleBarIndent = -1;
  for (const QString& line : tree.split(QLatin1Char('\n'))) {
    const auto m = entry.match(line);
    if (!m.hasMatch()) continue;
    const int indent = static_cast<int>(m.captured(1).size());
    const int width = m.captured(2).toInt();
    const int height = m.captured(3).toInt();
    const int top = m.captured(5).toInt();
    if (titleBarIndent < 0 || indent <= titleBarIndent) {
      // A child of the frame: the title bar is the one along its top.
      titleBarIndent = top <= 2 && height >= 10 && height <= 40 ? indent : -1;
      continue;
    }
    if (height >= 10) label = std::max(label.value_or(0), width);
  }
  return label;
}

// The window manager has framed the window at its size: the X server has
// the window as large as the program has it, and the frame as wide as the
// window and the frame's sides the manager announces there.
bool FramedAtItsSize(QWidget& window) {
  const unsigned client = XWindowOf(window);
  const std::optional<QSize> size = XWindowSize(client);
  const std::optional<QSize> frame = XWindowSize(XParentWindow(client));
  const std::optional<QMargins> sides = XFrameExtents(client);
  return size && frame && sides && *size == window.size() && sides->left() + sides->right() > 0 &&
         frame->width() == size->width() + sides->left() + sides->right();
}

// The title in the font of the tier's window manager (openbox's default: sans
// 8 points bold, at the server's resolution).
int TitleTextWidthOfWindowManager(const QString& title, const QWidget& window) {
  QFont font(QStringLiteral("Sans"));
  font.setBold(true);
  font.setPixelSize(qRound(8 * window.screen()->physicalDotsPerInchX() / 72));
  return QFontMetrics(font).horizontalAdvance(title);
}

QString ShownText(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// What a window on the screen must show whole: its title in the title bar,
// its buttons' and its one-line labels' texts.
void ExpectEverythingFits(QWidget& window, const QString& shot) {
  const QString title = window.windowTitle();
  SCOPED_TRACE(title.toStdString());
  // A window is widened to its title and laid out at its size once shown,
  // which can come after the window manager activated it; the window
  // manager frames a window resized after it was mapped a moment later. The
  // sizes and the title bar are measured once both are done.
  const auto sized = [&] {
    return window.width() >= TitleBarWidth(title, &window) && window.width() >= window.sizeHint().width() &&
           window.height() >= window.sizeHint().height();
  };
  const int titleWidth = TitleTextWidthOfWindowManager(title, window);
  std::optional<int> label;
  EXPECT_TRUE(WaitUntil([&] {
    if (!sized() || !FramedAtItsSize(window)) return false;
    label = TitleLabelWidth(window);
    return true;
  })) << "the window was not laid out at its size, or the window manager did not frame it at that size";
  EXPECT_GE(window.width(), TitleBarWidth(title, &window));
  // Widening to the title never leaves a window smaller than its own size.
  EXPECT_GE(window.width(), window.sizeHint().width());
  EXPECT_GE(window.height(), window.sizeHint().height());
  SaveScreenShot(window, shot + QStringLiteral(".png"));
  ASSERT_TRUE(label.has_value()) << "no title bar found for the window";
  EXPECT_GE(*label, titleWidth);
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    const QString text = ShownText(button->text());
    if (!button->isVisible() || text.isEmpty()) continue;
    int needed = QFontMetrics(button->font()).horizontalAdvance(text);
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
      needed = button->sizeHint().width();
    } else if (!button->icon().isNull()) {
      needed += button->iconSize().width();
    }
    EXPECT_LE(needed, button->width()) << "button \"" << text.toStdString() << "\"";
  }
  for (QLabel* text : window.findChildren<QLabel*>()) {
    if (!text->isVisible() || text->text().isEmpty() || text->wordWrap() || text->text().contains(QLatin1Char('<')))
      continue;
    for (const QString& line : text->text().split(QLatin1Char('\n'))) {
      EXPECT_LE(QFontMetrics(text->font()).horizontalAdvance(ShownText(line)), text->contentsRect().width())
          << "label \"" << line.toStdString() << "\"";
    }
  }
}

// Checks the next modal window once the window manager has activated it,
// then closes it.
std::function<void(QWidget&)> CheckAndClose(const QString& shot) {
  return [shot](QWidget& box) {
    ExpectEverythingFits(box, shot);
    if (auto* dialog = qobject_cast<QDialog*>(&box)) QTimer::singleShot(0, dialog, &QDialog::reject);
  };
}

Pellora* ReportViewer(IModeWindow& mode) { return mode.Widget().findChild<Pellora*>(QStringLiteral("MyReports")); }

struct Opening {
  const char* name;
  std::function<void(frmVarnel& window, IModeWindow& resistance)> open;
};

class WindowTitleFit : public ModeWindowDisplayTest, public testing::WithParamInterface<Opening> {};

TEST_P(WindowTitleFit, TheWholeTitleAndEveryTextShow) {
  ASSERT_TRUE(Open());
  window->mnuAnalysisCalculate->trigger();
  const QString name = QString::fromLatin1(GetParam().name);
  const ModalAction check(CheckAndClose(QStringLiteral("TitleFit-") + name));
  GetParam().open(*window, Resistance());
  ASSERT_TRUE(WaitUntil([&] { return check.Done() && QApplication::activeModalWidget() == nullptr; }))
      << "no modal window opened, or it did not close";
  EXPECT_FALSE(check.Forced());
}

QtUserMessages& Boxes() {
  static QtUserMessages boxes;
  return boxes;
}

INSTANTIATE_TEST_SUITE_P(
    MessageBoxesAndDialogs, WindowTitleFit,
    testing::Values(
        Opening{"ProgramTitleWarning",
                [](frmVarnel&, IModeWindow&) {
                  Boxes().ShowMessage(ProgramTitle() + " Help File Warning", ProgramTitle() + " Help file not found.",
                                      MessageButtons::Ok, MessageIcon::Exclamation);
                }},
        Opening{"WarningWithHelp",
                [](frmVarnel&, IModeWindow&) {
                  Boxes().ShowWarningMessage(WarningKind::Warning, "The value is outside the range of the method.", "Propeller EAR", 12.0, 1);
                }},
        Opening{"Question",
                [](frmVarnel&, IModeWindow&) {
                  Boxes().ShowMessage("Warning", "Do you want to save the changes?", MessageButtons::YesNoCancel,
                                      MessageIcon::Question);
                }},
        Opening{"ViewerWithoutDocument",
                [](frmVarnel&, IModeWindow&) {
                  Pellora viewer;
                  viewer.PL_CreatePage(10);
                }},
        Opening{"ViewerWithoutHelpFile",
                [](frmVarnel&, IModeWindow&) {
                  Pellora viewer;
                  viewer.PL_SetHelpFilePath("");
                  viewer.ClickToolbarButton("Help");
                }},
        Opening{"ViewerAbout",
                [](frmVarnel&, IModeWindow& resistance) { ReportViewer(resistance)->ShowAbout(); }},
        Opening{"ViewerPageSetup",
                [](frmVarnel& window, IModeWindow& resistance) {
                  window.mnuToolsReportGraph->trigger();
                  ReportViewer(resistance)->ClickToolbarButton("PageSetup");
                }},
        Opening{"ViewerPrint",
                [](frmVarnel& window, IModeWindow& resistance) {
                  window.mnuToolsReportGraph->trigger();
                  ReportViewer(resistance)->ClickToolbarButton("Print");
                }},
        Opening{"FileOpen",
                [](frmVarnel& window, IModeWindow&) {
                  // Qt's own file dialog in place of the scripted one.
                  IFileDialogService& scripted = FileDialogService();
                  SetFileDialogService(nullptr);
                  FileDialogRequest request;
                  request.owner = &window;
                  request.title = "Open";
                  request.filters = ParseFileFilter(std::string("Project files (*.mvvl)\0*.mvvl\0", 30));
                  FileDialogService().ShowFileDialog(request);
                  SetFileDialogService(&scripted);
                }},
        Opening{"ErrorReport",
                [](frmVarnel&, IModeWindow&) {
                  QtCriticalErrorForm().Show(ProgramTitle() + " Error", "Error 6 (Overflow) in calculating.", false,
                                             false, true);
                }},
        Opening{"About", [](frmVarnel& window, IModeWindow&) { window.mnuHelpAbout->trigger(); }},
        Opening{"Units", [](frmVarnel& window, IModeWindow&) { window.mnuEditUnits->trigger(); }},
        Opening{"Options", [](frmVarnel& window, IModeWindow&) { window.mnuToolsOptions->trigger(); }},
        Opening{"Sensitivity",
                [](frmVarnel& window, IModeWindow&) { window.mnuAnalysisResistanceSensitivity->trigger(); }},
        Opening{"CustomGraphOptions",
                [](frmVarnel& window, IModeWindow&) { window.mnuToolsGraphMultiple->trigger(); }}),
    [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel::test
