// The report viewer's Print onto a file that cannot be written (the print
// dialog's file output at /dev/full), on the real X server: a real box says
// that the report was not printed and why, under the normal pointer, and
// Return through the X server closes it.
#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {
namespace {

using ReportPrintToFile = ModeWindowDisplayTest;

TEST_F(ReportPrintToFile, AFileThatCannotBeWrittenIsSaidInABoxUnderTheNormalPointer) {
  ASSERT_TRUE(Open());
  window->mnuAnalysisCalculate->trigger();
  window->mnuToolsReportShort->trigger();
  auto* viewer = Resistance().Widget().findChild<Pellora*>(QStringLiteral("MyReports"));
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return viewer->isVisible() && viewer->PageCount() > 0; }));
  auto* bar = viewer->findChild<QToolBar*>(QStringLiteral("tlbPreview"));
  ASSERT_NE(bar, nullptr);
  QAction* print = viewer->findChild<QAction*>(QStringLiteral("Print"));
  ASSERT_NE(print, nullptr);
  QWidget* button = bar->widgetForAction(print);
  ASSERT_NE(button, nullptr);

  // The print dialog is answered as a user chooses a file; the box is real.
  QString boxText;
  Qt::CursorShape pointer = Qt::BusyCursor;
  const ModalAction answer([&](QWidget& box) {
    if (auto* shown = qobject_cast<QMessageBox*>(&box)) boxText = shown->text();
    const QCursor* over = QGuiApplication::overrideCursor();
    pointer = over != nullptr ? over->shape() : box.cursor().shape();
    SaveScreenShot(*window, QStringLiteral("ReportPrintToFileBox.png"));
    EXPECT_TRUE(PressKeyThroughServer(Qt::Key_Return));
  });
  Pellora::SetModalRunner([](QDialog& dialog) {
    if (auto* printDialog = qobject_cast<QPrintDialog*>(&dialog)) {
      printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      printDialog->printer()->setOutputFileName(QStringLiteral("/dev/full"));
      return int(QDialog::Accepted);
    }
    return dialog.exec();
  });
  ASSERT_TRUE(Click(*button, button->rect().center()));
  ASSERT_TRUE(WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }));
  Pellora::SetModalRunner(nullptr);
  EXPECT_FALSE(answer.Forced());
  EXPECT_EQ(answer.Title().toStdString(), "Print Error");
  EXPECT_EQ(boxText.toStdString(),
            "The report was not printed to the file:\n/dev/full\n\nThe name is that of a folder or a device, not of a "
            "file. Nothing was written.");
  EXPECT_EQ(pointer, Qt::ArrowCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace varnel::test
