// The toolbar's commands with the user's part played: page setup, printing,
// opening in a program, e-mail, and the print dialog's rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QLabel>
#include <QToolBar>
#include <regex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>

#include "viewer/library/ControlFixture.h"
#include "viewer/library/clsMVPrintDialog.h"
#include "support/BuildTreeFile.h"
#include "support/FullDisk.h"

namespace varnel::test {
namespace {

// Sets the page setup dialog's boxes and presses OK; the dialog's result
// tells whether it closed.
struct PageSetupAnswer {
  std::string top = "1", left = "1", right = "1", bottom = "1";
  int paper = -1;        // item data; -1 keeps the paper
  int orientation = -1;  // item data; -1 keeps the orientation
};

int AnswerPageSetup(QDialog& dialog, const PageSetupAnswer& answer) {
  auto* papers = dialog.findChild<QComboBox*>("cboPapersize");
  auto* orientations = dialog.findChild<QComboBox*>("cboOrientation");
  if (papers == nullptr || orientations == nullptr) return QDialog::Rejected;
  if (answer.paper != -1) {
    papers->setCurrentIndex(papers->findData(answer.paper));
    emit papers->activated(papers->currentIndex());
  }
  if (answer.orientation != -1) {
    orientations->setCurrentIndex(orientations->findData(answer.orientation));
    emit orientations->activated(orientations->currentIndex());
  }
  dialog.findChild<QLineEdit*>("txtTop")->setText(QString::fromStdString(answer.top));
  dialog.findChild<QLineEdit*>("txtLeft")->setText(QString::fromStdString(answer.left));
  dialog.findChild<QLineEdit*>("txtRight")->setText(QString::fromStdString(answer.right));
  dialog.findChild<QLineEdit*>("txtBottom")->setText(QString::fromStdString(answer.bottom));
  dialog.findChild<QPushButton*>("cmdOK")->click();
  return dialog.result();
}

PLPageLayoutGroup LetterInches(Pellora& control) {
  return control.PL_CreatePageLayoutGroup(idPLOrientationPortrait, idPLPapersizeLetter,
                                          idPLUnitsInch, 1, 1, 1, 1);
}

using CommandsTest = ControlTest;

TEST_F(CommandsTest, PageSetupDialogChecksTheMargins) {
  struct Case {
    int paper, orientation;
    const char *top, *left;
    bool accepted;
  };
  const Case cases[] = {
      {idPLPapersizeLetter, idPLOrientationPortrait, "4", "3", true},
      {idPLPapersizeLetter, idPLOrientationPortrait, "4.01", "1", false},
      {idPLPapersizeLetter, idPLOrientationPortrait, "1", "3.5", false},
      {idPLPapersizeLetter, idPLOrientationLandscape, "1", "4", true},
      {idPLPapersizeLetter, idPLOrientationLandscape, "3.5", "1", false},
      {idPLPapersizeA4, idPLOrientationLandscape, "8", "12", true},
      {idPLPapersizeA4, idPLOrientationLandscape, "8.1", "1", false},
  };
  for (const Case& c : cases) {
    PLPageLayoutGroup layout = LetterInches(control);
    int result = -1;
    watcher.texts.clear();
    watcher.onDialog = [&](QDialog& dialog) {
      PageSetupAnswer answer;
      answer.paper = c.paper;
      answer.orientation = c.orientation;
      answer.top = c.top;
      answer.left = c.left;
      return result = AnswerPageSetup(dialog, answer);
    };
    control.PL_LaunchPageSetup(layout);  // no document needed
    EXPECT_EQ(result == QDialog::Accepted, c.accepted) << c.top << " " << c.left;
    if (c.accepted) {
      EXPECT_EQ(layout.PaperSizeIndex, c.paper);
      EXPECT_DOUBLE_EQ(layout.MarginTop, std::stod(c.top));
    } else {
      ASSERT_FALSE(watcher.texts.empty());
      EXPECT_EQ(watcher.texts.back(), "Invalid margin. Please correct.");
      EXPECT_DOUBLE_EQ(layout.MarginTop, 1);  // refused: the layout is unchanged
    }
  }
}

// The side margins together leave at least 100 mm of the paper's width,
// in the viewer's page setup (the toolbar) and in the one the Options
// window's default layout opens (PL_LaunchPageSetup): less is refused with
// a message naming the least width, and the left box takes the focus.
TEST_F(CommandsTest, PageSetupDialogRefusesSideMarginsThatLeaveTooNarrowAPage) {
  struct Case {
    int paper, orientation;
    const char *left, *right;
    bool accepted;
    const char* width;  // named in the message
  };
  const Case cases[] = {
      {idPLPapersizeA4, idPLOrientationPortrait, "5.5", "5.5", true, ""},  // 21 - 11 = 10 cm
      {idPLPapersizeA4, idPLOrientationPortrait, "5.5", "5.6", false, "10.0 cm"},
      {idPLPapersizeA4, idPLOrientationPortrait, "8", "8", false, "10.0 cm"},
      {idPLPapersizeA4, idPLOrientationLandscape, "12", "7.7", true, ""},  // 29.7 - 19.7 = 10 cm
      {idPLPapersizeA4, idPLOrientationLandscape, "12", "7.8", false, "10.0 cm"},
      // 100 mm is 3.937 in.
      {idPLPapersizeLetter, idPLOrientationPortrait, "3", "1.56", true, ""},
      {idPLPapersizeLetter, idPLOrientationPortrait, "3", "1.57", false, "3.94 in"},
      {idPLPapersizeLegal, idPLOrientationPortrait, "2.5", "2.5", false, "3.94 in"},
      {idPLPapersizeLetter, idPLOrientationLandscape, "4", "3.1", false, "3.94 in"},
  };
  for (const bool toolbar : {false, true}) {
    if (toolbar) {
      BuildReport(2);
      control.PL_UpdatePrintPreview(nullptr);
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(toolbar ? "toolbar " : "layout ") + c.left + " + " + c.right);
      PLPageLayoutGroup layout = LetterInches(control);
      int result = -1;
      bool leftFocused = false;
      watcher.texts.clear();
      watcher.titles.clear();
      watcher.onDialog = [&](QDialog& dialog) {
        result = AnswerPageSetup(
            dialog, {.left = c.left, .right = c.right, .paper = c.paper, .orientation = c.orientation});
        leftFocused = dialog.focusWidget() == dialog.findChild<QLineEdit*>("txtLeft");
        // Refused: the user gives up the dialog.
        if (result != QDialog::Accepted) dialog.reject();
        return result;
      };
      if (toolbar) {
        control.ClickToolbarButton("PageSetup");
      } else {
        control.PL_LaunchPageSetup(layout);
      }
      EXPECT_EQ(result == QDialog::Accepted, c.accepted);
      // The page setup window, then the messages it showed.
      ASSERT_FALSE(watcher.texts.empty());
      EXPECT_EQ(watcher.texts.front(), "window: Page Setup");
      if (c.accepted) {
        EXPECT_EQ(watcher.texts.size(), 1u);
        if (!toolbar) {
          EXPECT_DOUBLE_EQ(layout.MarginLeft, std::stod(c.left));
        }
      } else {
        ASSERT_EQ(watcher.texts.size(), 2u);
        ASSERT_EQ(watcher.titles.size(), 1u);
        EXPECT_EQ(watcher.titles.back(), "Page Setup error");
        EXPECT_EQ(watcher.texts.back(), std::string("The left and right margins leave less than the smallest "
                                                    "printable width, ") +
                                            c.width + ". Please correct.");
        EXPECT_TRUE(leftFocused);
        if (!toolbar) {
          EXPECT_DOUBLE_EQ(layout.MarginLeft, 1);  // refused: the layout is unchanged
        }
      }
    }
  }
}

TEST_F(CommandsTest, PageSetupDialogUnitsAndFocus) {
  PLPageLayoutGroup layout = LetterInches(control);
  std::string topAfterA4, label;
  bool topFocused = false;
  watcher.onDialog = [&](QDialog& dialog) {
    dialog.show();
    auto* papers = dialog.findChild<QComboBox*>("cboPapersize");
    papers->setCurrentIndex(papers->findData(int(idPLPapersizeA4)));
    emit papers->activated(papers->currentIndex());
    topAfterA4 = dialog.findChild<QLineEdit*>("txtTop")->text().toStdString();
    label = dialog.findChild<QLabel*>("lblPageUnits0")->text().toStdString();
    dialog.grab().save(QString::fromStdString(test::BuildTreeFile("viewer_page_setup_dialog.png")));
    dialog.findChild<QLineEdit*>("txtTop")->setText("abc");
    dialog.findChild<QLineEdit*>("txtLeft")->setText("xyz");
    dialog.findChild<QPushButton*>("cmdOK")->click();
    topFocused = dialog.focusWidget() == dialog.findChild<QLineEdit*>("txtTop");
    return dialog.result();
  };
  control.PL_LaunchPageSetup(layout);
  EXPECT_EQ(topAfterA4, "2.54");
  EXPECT_EQ(label, "cm");
  EXPECT_TRUE(topFocused);
  EXPECT_EQ(watcher.texts.size(), 2u);  // one message: the left box is not examined
}

TEST_F(CommandsTest, PageSetupThroughTheToolbarReframesTheDocument) {
  BuildReport(2);
  control.PL_UpdatePrintPreview(nullptr);
  // The host hears of each change, with the new layout.
  std::vector<PLPageLayoutGroup> heard;
  control.SetPageLayoutChangedHandler([&heard](const PLPageLayoutGroup& layout) { heard.push_back(layout); });
  bool moreOffered = false;
  watcher.onDialog = [&](QDialog& dialog) {
    // The toolbar's page setup offers the e-mail settings.
    auto* more = dialog.findChild<QPushButton*>("cmdMoreSettings");
    moreOffered = more != nullptr && more->isVisibleTo(&dialog);
    if (moreOffered) {
      more->click();
      dialog.grab().save(QString::fromStdString(test::BuildTreeFile("viewer_page_setup_more.png")));
    }
    PageSetupAnswer answer;
    answer.paper = idPLPapersizeA4;
    answer.orientation = idPLOrientationLandscape;
    answer.top = answer.left = answer.right = answer.bottom = "2";
    return AnswerPageSetup(dialog, answer);
  };
  control.ClickToolbarButton("PageSetup");
  EXPECT_TRUE(moreOffered);
  EXPECT_DOUBLE_EQ(control.DocumentPageHeight(), 21000);
  EXPECT_DOUBLE_EQ(control.DocumentPageWidth(), 29700);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].PaperSizeIndex, idPLPapersizeA4);
  EXPECT_EQ(heard[0].PaperOrientationIndex, idPLOrientationLandscape);
  EXPECT_EQ(heard[0].UnitsIndex, idPLUnitsCentimeter);
  for (double margin : {heard[0].MarginTop, heard[0].MarginLeft, heard[0].MarginRight, heard[0].MarginBottom})
    EXPECT_DOUBLE_EQ(margin, 2);
  const std::string pdf = (dir.path() / "landscape.pdf").string();
  control.PL_SaveAs(idPLExportMenuPDF, pdf);
  const std::string boxes = RunTool("grep -a MediaBox '" + pdf + "'", "grep");
  EXPECT_NE(boxes.find("842 595"), std::string::npos) << boxes;
  EXPECT_NE(RunTool("qpdf --check '" + pdf + "'", "qpdf").find("No syntax or stream encoding errors"),
            std::string::npos);
  // A dialog left without change leaves the document as it was.
  watcher.onDialog = nullptr;
  const int pages = control.PageCount();
  control.ClickToolbarButton("PageSetup");
  EXPECT_DOUBLE_EQ(control.DocumentPageWidth(), 29700);
  EXPECT_EQ(control.PageCount(), pages);
  EXPECT_EQ(heard.size(), 1u);
  // A second change starts from the pages the first one made: back to
  // Letter portrait, the two pages of the report come back.
  watcher.onDialog = [](QDialog& dialog) {
    PageSetupAnswer answer;
    answer.paper = idPLPapersizeLetter;
    answer.orientation = idPLOrientationPortrait;
    return AnswerPageSetup(dialog, answer);
  };
  control.ClickToolbarButton("PageSetup");
  EXPECT_DOUBLE_EQ(control.DocumentPageWidth(), 8.5 * 2540);
  EXPECT_GE(control.PageCount(), 2);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].PaperSizeIndex, idPLPapersizeLetter);
  EXPECT_EQ(heard[1].UnitsIndex, idPLUnitsInch);
  EXPECT_TRUE(control.PageWidget()->isVisible());
}

TEST_F(CommandsTest, PageSetupStartsFromTheCurrentDocument) {
  PLPageLayoutGroup layout{};
  control.PL_LaunchPageSetup(layout, kTrue);  // no document: the message, nothing else
  ASSERT_EQ(watcher.texts.size(), 1u);
  EXPECT_EQ(layout.PaperSizeIndex, 0);
  control.PL_CreateNewDocument(control.PL_CreatePageLayoutGroup(
      idPLOrientationLandscape, idPLPapersizeA4, idPLUnitsMillimeter, 20, 15, 15, 20));
  std::string top, unit;
  watcher.onDialog = [&](QDialog& dialog) {
    top = dialog.findChild<QLineEdit*>("txtTop")->text().toStdString();
    unit = dialog.findChild<QLabel*>("lblPageUnits0")->text().toStdString();
    return int(QDialog::Rejected);
  };
  control.PL_LaunchPageSetup(layout, kTrue, 1);  // 1 is not True: nothing is applied
  EXPECT_EQ(top, "2");  // 20 mm shown in centimetres on A4
  EXPECT_EQ(unit, "cm");
  EXPECT_EQ(layout.UnitsIndex, idPLUnitsMillimeter);
  EXPECT_DOUBLE_EQ(layout.MarginTop, 20);
  EXPECT_EQ(layout.PaperOrientationIndex, idPLOrientationLandscape);
  EXPECT_DOUBLE_EQ(control.DocumentPageWidth(), 29700);
  // Applied: the document takes the dialog's paper; the record its values.
  watcher.onDialog = [](QDialog& dialog) {
    PageSetupAnswer answer;
    answer.paper = idPLPapersizeLetter;
    answer.orientation = idPLOrientationPortrait;
    return AnswerPageSetup(dialog, answer);
  };
  control.PL_LaunchPageSetup(layout, kTrue, kTrue);
  EXPECT_EQ(layout.PaperSizeIndex, idPLPapersizeLetter);
  EXPECT_NEAR(layout.MarginTop, 25.4, 1e-9);  // 1 in, back in the record's millimetres
  EXPECT_DOUBLE_EQ(control.DocumentPageWidth(), 8.5 * 2540);
  EXPECT_DOUBLE_EQ(control.DocumentPageHeight(), 11 * 2540);
}

TEST_F(CommandsTest, PrintsAPageRangeAndLeavesThePreview) {
  BuildReport(5);
  control.PL_SetStartupView(0, idPLZoom100);
  control.PL_UpdatePrintPreview(nullptr);
  control.GoToPage(2);
  const double zoom = control.ZoomFactor();
  const QSize pageSize = control.PageWidget()->size();
  const std::string pdf = (dir.path() / "printed.pdf").string();
  watcher.onDialog = [&](QDialog& dialog) {
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    if (print == nullptr) return int(QDialog::Rejected);
    print->printer()->setOutputFormat(QPrinter::PdfFormat);
    print->printer()->setOutputFileName(QString::fromStdString(pdf));
    print->printer()->setPrintRange(QPrinter::PageRange);
    print->printer()->setFromTo(2, 4);
    return int(QDialog::Accepted);
  };
  control.PL_PrintDocument();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(RunTool("pdfinfo '" + pdf + "'", "poppler-utils").find("Pages:           3"),
            std::string::npos);
  EXPECT_NE(RunTool("pdftotext -f 1 -l 1 '" + pdf + "' -", "poppler-utils").find("p1 r0"),
            std::string::npos);
  EXPECT_EQ(control.PageCount(), 5);
  EXPECT_EQ(control.CurrentPage(), 1);
  EXPECT_DOUBLE_EQ(control.ZoomFactor(), zoom);
  EXPECT_EQ(control.PageWidget()->size(), pageSize);
  // Ctrl+P prints as well; Ctrl+Shift+P does nothing.
  std::filesystem::remove(pdf);
  QKeyEvent shifted(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(&control, &shifted);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  QKeyEvent plain(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
  QApplication::sendEvent(&control, &plain);
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

// A folder no file can be made in, whoever prints: made immutable as root
// (whom permissions do not stop), else left without write permission.
class LockedFolder {
 public:
  explicit LockedFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    if (::geteuid() == 0) {
      locked_ = std::system(("chattr +i '" + folder_.string() + "' 2>/dev/null").c_str()) == 0;
    } else {
      std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
      locked_ = true;
    }
  }
  ~LockedFolder() {
    if (::geteuid() == 0) {
      if (locked_) std::system(("chattr -i '" + folder_.string() + "'").c_str());
    } else {
      std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
    }
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  bool Locked() const { return locked_; }

 private:
  std::filesystem::path folder_;
  bool locked_ = false;
};

// Print to a file that cannot be written: one message says that the report
// was not printed, to which file, why, and what is on disk, under the
// normal pointer; no file is left, and a file that was there stays as it
// was. A folder that takes no file and a device are refused before
// anything is printed; a disk that fills while the PDF is put in place,
// and a printer whose own temporary file does not fit, are found after.
TEST_F(CommandsTest, APrintToAFileThatCannotBeWrittenIsNotPrintedAndSaysWhy) {
  BuildReport(2);
  control.PL_UpdatePrintPreview(nullptr);
  LockedFolder locked(dir.path() / "locked");
  FullDisk disk(dir.path() / "disk");
  if (disk.Mounted()) disk.Free(4096);  // room for the check's trial, not for the report
  const std::string kept = (dir.path() / "disk" / "kept.pdf").string();
  if (disk.Mounted()) std::ofstream(kept) << "an older report";
  FullDisk temporaryDisk(dir.path() / "tmp");
  struct Case {
    std::string path;
    std::string why;
    bool possible;
    bool existing = false;
    bool fullTemporaryFolder = false;
  };
  const Case cases[] = {
      {"/dev/full", "The name is that of a folder or a device, not of a file. Nothing was written.", true},
      {(dir.path() / "locked" / "report.pdf").string(),
       "You have no permission to write in that folder. Nothing was written.", locked.Locked()},
      {(dir.path() / "disk" / "new.pdf").string(), "The disk is full. Nothing was written.", disk.Mounted()},
      {kept, "The disk is full. The file on disk was left as it was.", disk.Mounted(), true},
      {(dir.path() / "report.pdf").string(), "The printer could not write its temporary file", temporaryDisk.Mounted(),
       false, true},
  };
  QPrinter* printer = nullptr;  // the library's, as the print dialog shows it
  QString outputBefore;
  const bool temporaryFolderSet = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray temporaryFolderBefore = qgetenv("TMPDIR");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (!c.possible) {
      std::cout << "not tried here: " << c.path << "\n";
      continue;
    }
    if (c.fullTemporaryFolder) qputenv("TMPDIR", QByteArray::fromStdString((dir.path() / "tmp").string()));
    watcher.texts.clear();
    watcher.titles.clear();
    watcher.pointers.clear();
    watcher.onDialog = [&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      if (print == nullptr) return int(QDialog::Rejected);
      if (printer == nullptr) outputBefore = print->printer()->outputFileName();
      printer = print->printer();
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(c.path));
      return int(QDialog::Accepted);
    };
    control.PL_PrintDocument();
    ASSERT_NE(printer, nullptr);
    // Put back as it was: an empty TMPDIR names no folder.
    if (c.fullTemporaryFolder && temporaryFolderSet) qputenv("TMPDIR", temporaryFolderBefore);
    if (c.fullTemporaryFolder && !temporaryFolderSet) qunsetenv("TMPDIR");
    ASSERT_EQ(watcher.titles.size(), 1u);
    EXPECT_EQ(watcher.titles[0], "Print Error");
    const std::string start = "The report was not printed to the file:\n" + c.path + "\n\n";
    if (c.fullTemporaryFolder) {
      EXPECT_EQ(watcher.texts.back().rfind(start + c.why, 0), 0u) << watcher.texts.back();
      EXPECT_TRUE(watcher.texts.back().ends_with(" The disk is full. Nothing was written.")) << watcher.texts.back();
    } else {
      EXPECT_EQ(watcher.texts.back(), start + c.why);
    }
    EXPECT_EQ(watcher.pointers[0], Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    if (c.existing) {
      std::ifstream in(c.path);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an older report");
    } else if (c.path != "/dev/full") {
      EXPECT_FALSE(std::filesystem::exists(c.path));
    }
    // The printer goes on naming the file the user chose.
    EXPECT_EQ(printer->outputFileName().toStdString(), c.path);
  }
  EXPECT_EQ(control.PageCount(), 2);
  if (printer != nullptr) printer->setOutputFileName(outputBefore);
}

TEST_F(CommandsTest, PrintWithoutPagesShowsTheMessage) {
  NewLetterDocument(control);
  QKeyEvent plain(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
  QApplication::sendEvent(&control, &plain);
  ASSERT_EQ(watcher.texts.size(), 1u);
  EXPECT_NE(watcher.texts[0].find("The current document contains no pages."), std::string::npos);
}

TEST(PrintDialogRules, PrinterChoiceAndPageRange) {
  const std::vector<std::string> names = {"Office Laser", "plotter A0 east", "Plotter A1 west",
                                          std::string(30, 'X') + "-one",
                                          std::string(30, 'x') + "-two"};
  EXPECT_EQ(clsMVPrintDialog::FirstPrinterContaining(names, "PLOTTER"), 1);
  EXPECT_EQ(clsMVPrintDialog::FirstPrinterContaining(names, "start with any printer"), -1);
  EXPECT_EQ(clsMVPrintDialog::FirstPrinterContaining(names, ""), -1);
  EXPECT_EQ(clsMVPrintDialog::LastPrinterAgreeing(names, std::string(30, 'x') + "-three"), 4);
  EXPECT_EQ(clsMVPrintDialog::LastPrinterAgreeing(names, "office laser"), 0);
  EXPECT_EQ(clsMVPrintDialog::LastPrinterAgreeing(names, "none"), -1);
  struct Range {
    int from, to, expectedFrom, expectedTo;
  };
  for (const Range& r : {Range{0, 0, -1, -1}, Range{1, 5, 1, 5}, Range{4, 2, 2, 4}}) {
    int from = 0, to = 0;
    clsMVPrintDialog::PageRange(r.from, r.to, from, to);
    EXPECT_EQ(from, r.expectedFrom);
    EXPECT_EQ(to, r.expectedTo);
  }
}

TEST(PrintDialogRules, TheDialogSwitchesAndRestoresThePrinter) {
  std::vector<std::string> names = {"Office Laser", "Plotter A0", "plotter A1"};
  std::string current = "Office Laser";
  clsMVPrintDialog::Printers printers{[&] { return names; }, [&] { return current; },
                                      [&](const std::string& name) { current = name; }};
  std::string shownWith;
  clsMVPrintDialog::Request seen;
  auto cancel = [&](QWidget*, clsMVPrintDialog::Request& request) {
    shownWith = current;
    seen = request;
    return false;
  };
  int from = 7, to = 7;
  EXPECT_FALSE(clsMVPrintDialog(printers, cancel)
                   .ShowPrintDialogAndSetPrinterObject(nullptr, "PLOTTER", 0, 1, &from, &to));
  EXPECT_EQ(shownWith, "Plotter A0");  // the first that contains the text
  EXPECT_EQ(seen.MaxPage, 0);          // one page: no range offered
  EXPECT_EQ(current, "Office Laser");  // cancel restores the printer
  EXPECT_EQ(from, 7);
  auto backwards = [&](QWidget*, clsMVPrintDialog::Request& request) {
    seen = request;
    request.FromPage = 4;
    request.ToPage = 2;
    request.PrinterName = "PLOTTER A1";
    return true;
  };
  EXPECT_TRUE(clsMVPrintDialog(printers, backwards)
                  .ShowPrintDialogAndSetPrinterObject(nullptr, "", 0, 5, &from, &to));
  EXPECT_EQ(seen.Flags, 0x40004);
  EXPECT_EQ(seen.FromPage, 1);
  EXPECT_EQ(seen.ToPage, 5);
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 4);
  EXPECT_EQ(current, "plotter A1");
}

// "Open with" and e-mail against a faked desktop.
class DesktopTest : public ControlTest {
 protected:
  DesktopTest() {
    PelloraDesktop desktop;
    desktop.StartProgram = [this](const std::vector<std::string>& arguments) {
      started.push_back(arguments);
      return true;
    };
    // The programs are files of their own, so a stored path checks out.
    desktop.FindProgram = [this](const std::string& program) -> std::optional<std::string> {
      const std::filesystem::path path = dir.path() / program;
      std::ofstream(path) << "#!/bin/sh\n";
      return path.string();
    };
    desktop.Output = [this](const std::vector<std::string>&) -> std::optional<std::string> {
      if (!associated) return std::nullopt;
      return std::string("viewer.desktop\n");
    };
    desktop.HandToMailClient = [this](const PelloraMail& message) {
      mails.push_back(message);
      return true;
    };
    Pellora::SetDesktop(desktop);
  }
  ~DesktopTest() override { Pellora::SetDesktop({}); }
  std::vector<std::vector<std::string>> started;
  std::vector<PelloraMail> mails;
  bool associated = true;
};

TEST_F(DesktopTest, OpenWithHandsTheTemporaryFileToTheProgram) {
  const std::filesystem::path blanks = dir.path() / "temp with blanks";
  std::filesystem::create_directories(blanks);
  const char* saved = std::getenv("TMPDIR");
  const std::string previous = saved != nullptr ? saved : "";
  setenv("TMPDIR", blanks.c_str(), 1);
  BuildReport(1);
  control.PL_UpdatePrintPreview(nullptr);
  control.Toolbar()->findChild<QAction*>("OpenWithPDF")->trigger();
  control.PL_OpenAs(idPLExportMenuPDF);  // the same second: a second name
  saved != nullptr ? setenv("TMPDIR", previous.c_str(), 1) : unsetenv("TMPDIR");
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0][0], (dir.path() / "xdg-open").string());
  ASSERT_EQ(started[0].size(), 2u);
  const std::string file = started[0][1];
  EXPECT_EQ(file.rfind(blanks.string(), 0), 0u) << file;
  EXPECT_TRUE(std::regex_search(file, std::regex("/Report_\\d{8}_\\d{6}\\.pdf$"))) << file;
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_NE(started[1][1], file);
  EXPECT_TRUE(std::filesystem::exists(started[1][1]));
}

TEST_F(DesktopTest, OpenWithReportsAMissingProgram) {
  BuildReport(1);
  control.PL_UpdatePrintPreview(nullptr);
  control.PL_SetOpenAsApplication(idPLExportMenuCSV, (dir.path() / "gone" / "calc").string());
  control.PL_OpenAs(idPLExportMenuCSV);
  associated = false;
  const std::filesystem::path temp = dir.path() / "temp";
  std::filesystem::create_directories(temp);
  setenv("TMPDIR", temp.c_str(), 1);
  control.PL_OpenAs(idPLExportMenuDXF);
  int written = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temp))
    written += entry.is_regular_file();
  EXPECT_EQ(written, 0);  // nothing is written without a program
  unsetenv("TMPDIR");
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(watcher.titles.size(), 2u);
  EXPECT_EQ(watcher.titles[0], "Program Path Error");
  EXPECT_EQ(watcher.texts[0], "An error was found in the program path defined for the CSV file type.");
  EXPECT_EQ(watcher.titles[1], "File association error");
  EXPECT_EQ(watcher.texts[1],
            "The system does not have a default program associated with the DXF file type.");
}

TEST_F(DesktopTest, AProgramThatCannotStartIsNamed) {
  BuildReport(1);
  control.PL_UpdatePrintPreview(nullptr);
  Pellora::SetDesktop({[](const std::vector<std::string>&) { return false; },
                       [this](const std::string& program) -> std::optional<std::string> {
                         const std::filesystem::path path = dir.path() / program;
                         std::ofstream(path) << "#!/bin/sh\n";
                         return path.string();
                       },
                       [](const std::vector<std::string>&) -> std::optional<std::string> {
                         return std::string("viewer.desktop");
                       },
                       {}});
  control.PL_OpenAs(idPLExportMenuCSV);
  ASSERT_EQ(watcher.texts.size(), 1u);
  EXPECT_NE(watcher.texts[0].find("xdg-open"), std::string::npos) << watcher.texts[0];
  EXPECT_NE(watcher.texts[0].find(".csv"), std::string::npos) << watcher.texts[0];
}

TEST_F(DesktopTest, EmailCarriesOneDxfFilePerPage) {
  BuildReport(3);
  control.PL_SetDefaultDXFUnit(idPLUnitsMillimeter);
  control.PL_UpdatePrintPreview(nullptr);
  control.PL_SaveAs(idPLExportMenuDXF, "/ignored/path.dxf", kTrue, "naval@example.org", "Speed");
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].Recipient, "naval@example.org");
  ASSERT_EQ(mails[0].Attachments.size(), 3u);
  for (int page = 1; page <= 3; ++page) {
    const auto& [name, path] = mails[0].Attachments[page - 1];
    EXPECT_NE(name.find("_Page" + std::to_string(page) + ".dxf"), std::string::npos) << name;
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
  EXPECT_FALSE(std::filesystem::exists("/ignored/path.dxf"));
}

TEST_F(DesktopTest, CopyButtonWithAPdfDefaultSaysItCannot) {
  BuildReport(1);
  control.PL_UpdatePrintPreview(nullptr);
  control.SetDefaultCopyToClipboard(idPLExportMenuPDF);
  control.ClickToolbarButton("CopyTo");
  control.SetDefaultCopyToClipboard(idPLExportMenuCSV);
  ASSERT_EQ(watcher.texts.size(), 1u);
  EXPECT_EQ(watcher.titles[0], "Copy to Clipboard Error");
  EXPECT_EQ(watcher.texts[0], "Portable Document Format (PDF) cannot be added to the clipboard.");
}

}  // namespace
}  // namespace varnel::test
