// A report written as PDF and read back by the real tools: qpdf, pdftotext,
// pdftoppm, pdfimages and pdfinfo.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "ViewerTestSupport.h"
#include "viewer/modImage.h"
#include "viewer/modPDF.h"
#include "support/qt/EventWait.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

// Runs a tool with an argument list; fails the test when it is missing.
std::string RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
  if (QStandardPaths::findExecutable(program).isEmpty()) {
    ADD_FAILURE() << program.toStdString()
                  << " is missing: install qpdf and poppler-utils (scripts/install-deps.sh)";
    return {};
  }
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(kHangSafetyNetMs);
  if (exitCode) *exitCode = process.exitCode();
  return (process.readAllStandardOutput() + process.readAllStandardError()).toStdString();
}

class PdfClientsTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    SetDocumentInfo(doc, "Report (open a)b(c back\\slash \xCE\xA9mega", "Subject", "Author",
                    "Test");
    bmp = (dir.path() / "pic.bmp").string();
    jpg = (dir.path() / "pic.jpg").string();
    gif = (dir.path() / "pic.gif").string();
    back = (dir.path() / "back.jpg").string();
    WritePicture(bmp, 64, 40);
    WritePicture(jpg, 50, 30);
    WriteGif(gif, 20, 16, qRgb(0, 128, 255));
    WritePicture(back, 120, 90);
    AddBackgroundImageToDocument(doc, back, 1, 1, 1.0, kFalse, kFalse);

    const char* styles[4][2] = {{"", ""}, {"B", ""}, {"", "I"}, {"B", "I"}};
    for (int p = 0; p < 3; ++p) {
      CreatePage(doc, 3);
      for (int r = 0; r < 8; ++r) AddRowToPage(doc, p);
      for (int16_t face = 0; face < 3; ++face) {
        for (int s = 0; s < 4; ++s) {
          const int16_t bold = s & 1 ? kTrue : kFalse;
          const int16_t italic = s & 2 ? kTrue : kFalse;
          const PLFontGroup font = CreateFontGroup(face, idPLFontSize10, kFalse, bold, italic, 0);
          const std::string text = "P" + std::to_string(p) + "F" + std::to_string(face) + "S" +
                                   std::to_string(s) + styles[s][0] + styles[s][1];
          AddTextToPage(doc, p, s, face, text, font);
          expectedWords.push_back(text);
        }
      }
    }
    AddTextToPage(doc, 0, 4, 0,
                  "A wrapped paragraph that is long enough to need several lines in one cell",
                  Arial(), 1, kTrue, idPLTextJustifyLeft, idPLTextAlignmentTop);
    PLFontGroup underlined = CreateFontGroup(1, idPLFontSize12, kTrue, kFalse, kFalse, 0);
    AddTextToPage(doc, 0, 5, 0, "Underlined", underlined);
    const std::vector<std::string> hostile{"(open", "a)b(c", "back\\slash", "\xCE\xA9mega"};
    AddTextArrayToPage(doc, 1, 4, {hostile[0], hostile[1], hostile[2]}, Arial());
    AddTextToPage(doc, 1, 5, 0, hostile[3], Arial());
    AddTextToPage(doc, 1, 6, 0, "IndexFive",
                  CreateFontGroup(5, idPLFontSize10, kFalse, kFalse, kFalse, 0));
    for (const char* w : {"wrapped", "paragraph", "several", "Underlined", "(open", "a)b(c",
                          "back\\slash", "?mega", "IndexFive"})
      expectedWords.push_back(w);
    AddImageToPage(doc, 2, 5, 0, bmp);
    AddImageToPage(doc, 2, 5, 1, jpg);
    AddImageToPage(doc, 2, 5, 2, gif);
    DrawPage(doc, surfaces, 0, kTargetPDF, kTrue);  // grow the wrapped row
    path = (dir.path() / "report.pdf").string();
    ExportPDF(doc, surfaces, path);
  }

  std::string bmp, jpg, gif, back, path;
  std::vector<std::string> expectedWords;
};

TEST_F(PdfClientsTest, ToolsReadTheReport) {
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(services.errors.errors.empty());
  // "\u03A9mega" has no byte in the code page: the save says so once.
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File Export Warning");
  EXPECT_NE(services.messages.messages[0].text.find(path), std::string::npos);

  int exitCode = -1;
  const std::string check = RunTool("qpdf", {"--check", QString::fromStdString(path)}, &exitCode);
  EXPECT_EQ(exitCode, 0) << check;
  EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;

  const std::string text = RunTool("pdftotext", {"-layout", QString::fromStdString(path), "-"});
  for (const std::string& word : expectedWords)
    EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;

  const std::string prefix = (dir.path() / "page").string();
  RunTool("pdftoppm",
          {"-r", "30", "-png", QString::fromStdString(path), QString::fromStdString(prefix)},
          &exitCode);
  EXPECT_EQ(exitCode, 0);
  for (int p = 1; p <= 3; ++p) {
    QImage page(QString::fromStdString(prefix + "-" + std::to_string(p) + ".png"));
    EXPECT_EQ(page.size(), QSize(255, 330)) << p;
  }

  const std::string images = RunTool("pdfimages", {"-list", QString::fromStdString(path)});
  int jpegs = 0;
  std::istringstream lines(images);
  std::string line;
  std::vector<std::pair<int, int>> sizes;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string page, num, type, width, height, color, comp, bpc, enc;
    if (!(fields >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc))
      continue;
    if (enc != "jpeg") continue;
    ++jpegs;
    sizes.emplace_back(std::stoi(width), std::stoi(height));
  }
  EXPECT_EQ(jpegs, 6) << images;  // the background on three pages and three pictures
  for (const auto& size : {std::make_pair(120, 90), std::make_pair(64, 40), std::make_pair(50, 30),
                           std::make_pair(20, 16)})
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << size.first << images;

  const std::string info = RunTool("pdfinfo", {QString::fromStdString(path)});
  EXPECT_NE(info.find("Report (open a)b(c back\\slash ?mega"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
}

}  // namespace
}  // namespace varnel::test
