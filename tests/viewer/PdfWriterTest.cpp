// The PDF file: its objects, offsets and operators, and what happens at a
// target that cannot be written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

#include "ViewerTestSupport.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "viewer/modImage.h"
#include "viewer/modPDF.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

class PdfWriterTest : public ViewerTest {
 protected:
  std::string Export(const std::string& name = "out.pdf") {
    const std::string path = (dir.path() / name).string();
    ExportPDF(doc, surfaces, path);
    std::string bytes;
    ReadWholeFile(path, bytes, SIZE_MAX);
    return bytes;
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(PdfWriterTest, OnePageWithoutPictures) {
  CreatePage(doc, 1);
  AddRowToPage(doc, 0);
  AddTextToPage(doc, 0, 0, 0, "Hello", Arial());
  const std::string pdf = Export();
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(pdf.substr(0, 17), "%PDF-1.4\r\n%\xE2\xE3\xCF\xD3\r\n");
  EXPECT_EQ(pdf.substr(17, 8), "1 0 obj\r");
  EXPECT_EQ(pdf.substr(pdf.size() - 8), "%%EOF\r\r\n");
  for (int n = 1; n <= 19; ++n)
    EXPECT_EQ(Count(pdf, "\r\n" + std::to_string(n) + " 0 obj\r\n"), 1) << n;
  EXPECT_EQ(Count(pdf, "20 0 obj"), 0);
  EXPECT_NE(pdf.find(" << /Size 20 /Root 1 0 R /Info 19 0 R>>"), std::string::npos);
  EXPECT_NE(pdf.find("/ProcSet [ /PDF /TEXT]"), std::string::npos);
  EXPECT_EQ(pdf.find("/XObject"), std::string::npos);
  EXPECT_NE(pdf.find("/Contents 5 0 R"), std::string::npos);

  // The cross-reference table: 20 entries of 20 bytes, each the offset of its object.
  const size_t xref = pdf.find("xref\r\n0 20\r\n");
  ASSERT_NE(xref, std::string::npos);
  const size_t entries = xref + 12;
  EXPECT_EQ(pdf.substr(entries, 20), "0000000000 65535 f\r\n");
  for (int n = 1; n < 20; ++n) {
    const std::string entry = pdf.substr(entries + 20 * n, 20);
    ASSERT_EQ(entry.substr(10), " 00000 n\r\n") << n;
    const size_t offset = std::stoul(entry.substr(0, 10));
    EXPECT_EQ(pdf.substr(offset, std::to_string(n).size() + 6), std::to_string(n) + " 0 obj") << n;
  }
  EXPECT_EQ(pdf.substr(entries + 20, 10), "0000000017");
  EXPECT_NE(pdf.find("startxref\r\n" + std::to_string(xref) + "\r\n"), std::string::npos);
}

TEST_F(PdfWriterTest, AnEmptyPageHasAnEmptyStream) {
  CreatePage(doc, 1);
  CreatePage(doc, 1);
  const std::string pdf = Export();
  EXPECT_NE(pdf.find("/Kids [ 4 0 R 5 0 R ] /Count 2"), std::string::npos);
  EXPECT_EQ(Count(pdf, "<< /Length 0 >>\r\nstream\r\nendstream\r\n"), 2);
}

TEST_F(PdfWriterTest, PageSizes) {
  struct Case {
    int16_t paper, orientation;
    std::string box;
  };
  for (const Case& c : {Case{1, 1, "612 792"}, Case{5, 1, "612 1008"}, Case{9, 1, "595 842"},
                        Case{9, 2, "842 595"}, Case{8, 1, "612 792"}, Case{1, 0, "792 612"}}) {
    CreateNewDocument(doc, c.orientation, c.paper, 5, 1, 1, 1, 1);
    CreatePage(doc, 1);
    EXPECT_NE(Export().find("/MediaBox [0 0 " + c.box + "]"), std::string::npos) << c.paper;
  }
}

TEST_F(PdfWriterTest, ABackgroundOnThreePagesIsStoredThreeTimes) {
  const std::string picture = (dir.path() / "back.jpg").string();
  WritePicture(picture, 30, 20);
  AddBackgroundImageToDocument(doc, picture);
  for (int i = 0; i < 3; ++i) CreatePage(doc, 1);
  const std::string pdf = Export();
  for (int k = 0; k < 3; ++k) {
    const std::string name = "Image" + std::to_string(k);
    EXPECT_NE(pdf.find("/Name /" + name + "\r\n"), std::string::npos);
    EXPECT_NE(pdf.find("/" + name + " " + std::to_string(7 + k) + " 0 R"), std::string::npos);
  }
  EXPECT_EQ(Count(pdf, "/Filter [/DCTDecode ]"), 3);
  EXPECT_EQ(Count(pdf, "/Width 30\r\n/Height 20"), 3);
  EXPECT_NE(pdf.find(" /ProcSet [ /PDF /TEXT /ImageB /ImageC /ImageI ]"), std::string::npos);
  EXPECT_NE(pdf.find("Size 27 "), std::string::npos);  // 18 + 2 x 3 + 3
}

TEST_F(PdfWriterTest, TextOperator) {
  SetPDFPageSize(1, 1);
  std::string stream;
  PLFontGroup font = CreateFontGroup(1, 5, kFalse, kFalse, kFalse, 0);
  font.Size = 11.5;
  WriteTextToPDFStream(doc, surfaces, stream, "a(b)c\\d/e", 72, 100, font, 255);
  EXPECT_EQ(stream,
            "1.00 0.00 0.00 rg\r\nBT\r\n/FNT4 11.50 Tf\r\n72.000 680.500 Td\r\n"
            "(a\\(b\\)c\\\\d\\/e) Tj\r\nET\r\n0.00 0.00 0.00 rg\r\n");
  std::string escaped = "a(b)c\\d/e";
  EscapePDFString(escaped);
  EXPECT_EQ(escaped.size(), 13u);

  // An underline: a line 1.15 sizes below the top, as wide as the text.
  stream.clear();
  font.Underline = kTrue;
  WriteTextToPDFStream(doc, surfaces, stream, "Under", 72, 100, font, 0);
  EXPECT_NE(stream.find("0.788 w\r\n0 J\r\n72.000 678.775 m\r\n"), std::string::npos) << stream;

  // A group naming no written resource uses its face's.
  stream.clear();
  PLFontGroup odd = CreateFontGroup(5, 5, kFalse, kTrue, kFalse, 0);
  EXPECT_EQ(odd.PDFname, "FNT21");
  WriteTextToPDFStream(doc, surfaces, stream, "x", 0, 0, odd, 0);
  EXPECT_NE(stream.find("/FNT5 10.00 Tf"), std::string::npos);
}

TEST_F(PdfWriterTest, APageTextLandsWhereItsCellSays) {
  CreatePage(doc, 1);
  AddRowToPage(doc, 0);
  AddTextToPage(doc, 0, 0, 0, "Left", Arial(), 1, kFalse, idPLTextJustifyLeft,
                idPLTextAlignmentTop);
  const std::string pdf = Export();
  // (2590 - 25) / (2540/1440) / 20 + 1 points from the left; the top at 72 points.
  EXPECT_NE(pdf.find("73.709 710.000 Td"), std::string::npos);
}

TEST_F(PdfWriterTest, ColoursBoxesAndLines) {
  SetPDFPageSize(1, 1);
  std::string stream;
  int16_t cap = kTrue;
  WriteLineToPDFStream(stream, 0, 0, 10, 0, 1, 65280, cap);
  EXPECT_EQ(stream,
            "0.00 1.00 0.00 RG\r\n1.000 w\r\n2 J\r\n0.000 792.000 m\r\n10.000 792.000 "
            "l\r\nS\r\n0.00 0.00 0.00 RG\r\n");
  stream.clear();
  cap = 1;
  WritePolylineToPDFStream(stream, {{1, 2}}, 1, 0.5, 0xFF0000, cap);
  EXPECT_EQ(stream,
            "0.00 0.00 1.00 RG\r\n0.500 w\r\n0 J\r\n1.000 790.000 m\r\nS\r\n0.00 0.00 0.00 RG\r\n");
  stream.clear();
  WriteBoxToPDFStream(stream, 10, 10, 20, 20, 0, kTrue, kFalse, kFalse, kFalse, 0, 0);
  EXPECT_EQ(stream, "0.00 0.00 0.00 RG\r\n0.00 0.00 0.00 RG\r\n");
  stream.clear();
  WriteBoxToPDFStream(stream, 10, 10, 20, 20, 1, kTrue, kTrue, kTrue, kTrue, 0, 0x00FFFF);
  EXPECT_EQ(Count(stream, " re\r\n"), 1);
  EXPECT_EQ(Count(stream, " l\r\n"), 5);
  EXPECT_NE(stream.find("10.000 782.000 10.000 -10.000 re"), std::string::npos);
}

TEST_F(PdfWriterTest, InformationTexts) {
  EXPECT_EQ(EscapePDFInfoText("Report (draft) 1"), "Report (draft) 1");
  EXPECT_EQ(EscapePDFInfoText("(open"), "\\(open");
  EXPECT_EQ(EscapePDFInfoText("a)b(c"), "a\\)b\\(c");
  EXPECT_EQ(EscapePDFInfoText("back\\slash"), "back\\\\slash");
  SetDocumentInfo(doc, "T(1)", "a)b(c", "", "");
  CreatePage(doc, 1);
  const std::string pdf = Export();
  EXPECT_NE(pdf.find("/Title(T(1))\r\n/Subject(a\\)b\\(c)\r\n/Author()"), std::string::npos);
  EXPECT_NE(pdf.find("/CreationDate(D:20261214093005)"), std::string::npos);
}

TEST_F(PdfWriterTest, AnUnsupportedPictureBecomesAnEmptyImage) {
  CreatePage(doc, 1);
  ExportPDF(doc, surfaces, (dir.path() / "x.pdf").string());
  EXPECT_EQ(LoadImageForPDF(doc, (dir.path() / "p.png").string()), 0);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Unable to encode and compress image for PDF export."});
  const PLPDFImage& image = ViewerState().Pdf.Images[0];
  EXPECT_EQ(image.Length, 0);
  EXPECT_EQ(image.Width, 0);
  EXPECT_EQ(image.Encoded, "0");
}

TEST_F(PdfWriterTest, TargetsThatCannotBeWritten) {
  CreatePage(doc, 1);
  const std::filesystem::path plainFile = dir.path() / "plain";
  std::ofstream(plainFile) << "x";
  for (const std::filesystem::path& target :
       {dir.path() / "missing" / "out.pdf", plainFile / "out.pdf"}) {
    services.messages.messages.clear();
    ExportPDF(doc, surfaces, target.string());
    ASSERT_EQ(services.messages.messages.size(), 1u) << target;
    EXPECT_EQ(services.messages.messages[0].text,
              "The report could not be written to:\r\n" + target.string() +
                  "\r\n\r\nThe folder does not exist. Nothing was written.");
    EXPECT_EQ(services.messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(target));
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(plainFile));
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(PdfWriterTest, AReadOnlyFileIsLeftWhole) {
  CreatePage(doc, 1);
  const std::filesystem::path target = dir.path() / "kept.pdf";
  std::ofstream(target) << "earlier";
  ::chmod(target.c_str(), 0444);
  ExportPDF(doc, surfaces, target.string());
  std::string bytes;
  ReadWholeFile(target, bytes, SIZE_MAX);
  EXPECT_EQ(bytes, "earlier");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The report could not be written to:\r\n" +
                                                     target.string() +
                                                     "\r\n\r\nThe file is read-only. Nothing was written."});
}

TEST_F(PdfWriterTest, AFailedWriteLeavesTheFileWhole) {
  CreatePage(doc, 1);
  const std::filesystem::path target = dir.path() / "kept.pdf";
  std::ofstream(target) << "earlier";
  // A full disk, even for root: no file may grow past 100 bytes while the
  // pages are drawn and the file is written.
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  DrawingHooks().DrawBoxes = [&](PLDocument&, PLViewSurfaces&, int32_t, int16_t) {
    rlimit small = before;
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
  };
  ExportPDF(doc, surfaces, target.string());
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  std::string bytes;
  ReadWholeFile(target, bytes, SIZE_MAX);
  EXPECT_EQ(bytes, "earlier");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The report could not be written to:\r\n" +
                                                     target.string() +
                                                     "\r\n\r\nThe disk is full. Nothing was written."});
}

TEST_F(PdfWriterTest, ASecondExportWhileOneRunsIsRefused) {
  CreatePage(doc, 1);
  const std::string inner = (dir.path() / "inner.pdf").string();
  DrawingHooks().DrawBoxes = [&](PLDocument& d, PLViewSurfaces& s, int32_t, int16_t) {
    ExportPDF(d, s, inner);
  };
  Export("outer.pdf");
  EXPECT_FALSE(std::filesystem::exists(inner));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "outer.pdf"));
  EXPECT_EQ(services.messages.messages.size(), 1u);
}

}  // namespace
}  // namespace varnel::test
