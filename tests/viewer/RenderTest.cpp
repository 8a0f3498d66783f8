// Rendering a document: the no-pages message, the save dialogs, the printer's
// page range, the entity-creation error report.
#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>

#include "ViewerTestSupport.h"
#include "platform/qt/FileDialogService.h"
#include "viewer/modDXF.h"
#include "viewer/modRender.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

class FakeSaveDialog final : public IFileDialogService {
 public:
  FakeSaveDialog() { SetFileDialogService(this); }
  ~FakeSaveDialog() override { SetFileDialogService(nullptr); }
  FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::string ShowFolderDialog(QWidget*, const std::string&) override { return {}; }
  std::vector<FileDialogRequest> requests;
  FileDialogAnswer answer;
};

class RenderTest : public ViewerTest {
 protected:
  void Render(int32_t target, std::string& path, int16_t toClipboard = kFalse) {
    RenderDocument(doc, surfaces, target, path, toClipboard, first, last, kFalse);
  }
  FakeSaveDialog dialogs;
  int32_t first = -1;
  int32_t last = -1;
};

TEST_F(RenderTest, NoPagesShowsOnlyTheMessage) {
  for (int32_t target :
       {kTargetPreview, kTargetPrinter, kTargetPDF, kTargetCSV, kTargetRTF, kTargetDXF}) {
    std::string path;
    Render(target, path);
    EXPECT_TRUE(path.empty());
  }
  EXPECT_TRUE(dialogs.requests.empty());
  ASSERT_EQ(MessageTexts().size(), 6u);
  EXPECT_EQ(MessageTexts()[0],
            "The current document contains no pages. Please define at least one page and "
            "refresh the document.");
}

TEST_F(RenderTest, SaveDialogsAndPlaceholders) {
  CreatePage(doc, 1);
  std::string path;
  Render(kTargetPDF, path);  // cancelled
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].title, "Save PDF...");
  EXPECT_EQ(dialogs.requests[0].defaultExtension, "pdf");
  ASSERT_EQ(dialogs.requests[0].filters.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].filters[0].description, "Adobe Portable Document (*.pdf)");
  EXPECT_TRUE(path.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  // A placeholder path copies to the clipboard without a dialog.
  std::string placeholder = "clipboard";
  Render(kTargetCSV, placeholder, kTrue);
  EXPECT_EQ(dialogs.requests.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists("clipboard"));
  // A chosen path is written back and used.
  dialogs.answer = {true, (dir.path() / "report.dxf").string(), 0};
  DxfState().DefaultDXFUnit = idPLUnitsMillimeter;
  Render(kTargetDXF, path);
  EXPECT_EQ(dialogs.requests.back().title, "Save DXF...");
  EXPECT_EQ(path, (dir.path() / "report.dxf").string());
  EXPECT_TRUE(std::filesystem::exists(path));
  DxfState().DefaultDXFUnit = -1;
}

TEST_F(RenderTest, PrinterPageRanges) {
  for (int p = 0; p < 3; ++p) CreatePage(doc, 1);
  QPrinter& printer = CurrentPrinter();
  // The thread's printer is put back as it was for the tests that follow.
  struct RestorePrinter {
    QPrinter& printer;
    QPrinter::OutputFormat format = printer.outputFormat();
    QString file = printer.outputFileName();
    ~RestorePrinter() {
      printer.setOutputFormat(format);
      printer.setOutputFileName(file);
    }
  } restore{printer};
  printer.setOutputFormat(QPrinter::PdfFormat);
  std::vector<int32_t> printed;
  DrawingHooks().DrawBoxes = [&](PLDocument&, PLViewSurfaces&, int32_t page, int16_t target) {
    if (target == kTargetPrinter) printed.push_back(page);
  };
  struct Case {
    int32_t first, last;
    std::vector<int32_t> pages;
    int32_t firstAfter, lastAfter;
  };
  for (const Case& c :
       {Case{0, 0, {0, 1, 2}, 1, 3}, Case{2, 3, {1, 2}, 2, 3}, Case{3, 2, {}, 3, 2}}) {
    const std::string file = (dir.path() / ("print" + std::to_string(c.first) + ".pdf")).string();
    printer.setOutputFileName(QString::fromStdString(file));
    printed.clear();
    first = c.first;
    last = c.last;
    std::string path;
    doc.Zoom = 2;
    Render(kTargetPrinter, path);
    EXPECT_EQ(printed, c.pages) << c.first << "-" << c.last;
    EXPECT_EQ(first, c.firstAfter);
    EXPECT_EQ(last, c.lastAfter);
    EXPECT_EQ(doc.Zoom, 2);
    EXPECT_EQ(std::filesystem::exists(file), !c.pages.empty());
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(RenderTest, RejectedTextsAreReportedAtEveryRender) {
  CreatePage(doc, 1);
  AddRowToPage(doc, 0);
  PLFontGroup noFont;
  AddTextToPage(doc, 0, 0, 0, "one", noFont);
  AddTextToPage(doc, 0, 0, 0, "two", noFont);
  for (int i = 0; i < 2; ++i) {
    std::string path = "placeholder";
    RenderDocument(doc, surfaces, kTargetCSV, path, kTrue, first, last, kTrue);
  }
  const auto& shown = services.messages.messages;
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& m : shown) {
    EXPECT_EQ(m.title, "Document Errors");
    EXPECT_NE(m.text.find("Text Error 1"), std::string::npos);
    EXPECT_NE(m.text.find("Text Error 2"), std::string::npos);
  }
  CreateNewDocument(doc, idPLOrientationPortrait, idPLPapersizeLetter, idPLUnitsInch, 1, 1, 1, 1);
  CreatePage(doc, 1);
  std::string path = "placeholder";
  RenderDocument(doc, surfaces, kTargetCSV, path, kTrue, first, last, kTrue);
  EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace varnel::test
