#include "viewer/modPDF.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "platform/qt/WaitCursor.h"
#include "viewer/ExportTarget.h"
#include "viewer/FixedPointText.h"
#include "viewer/JpegEncoding.h"
#include "viewer/PictureHolder.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modFont.h"
#include "viewer/modPage.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";

PdfWriterState& Pdf() { return ViewerState().Pdf; }

std::string Fixed(double value, const char* pattern) {
  return FormatNumberDecimalPoint(value, pattern);
}

// Appends a text and CR LF to the file's bytes, in Windows-1252.
void WriteLine(const std::string& text) {
  Pdf().Output += Utf8ToCp1252ForReading(text, &Pdf().QuestionMarked);
  Pdf().Output += kCrLf;
}

std::string Header(int32_t objectNumber) { return IntText(objectNumber) + " 0 obj"; }

// An object's lines joined by CR LF, written with one write.
void WriteObject(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += kCrLf;
    text += lines[i];
  }
  WriteLine(text);
}

void SavePDFObjectOffset(int32_t objectNumber, bool crossReference) {
  LibraryTrap("saving object position in bytes for the PDF").Run([&] {
    PdfWriterState& pdf = Pdf();
    const int32_t offset = static_cast<int32_t>(pdf.Output.size());
    if (crossReference) {
      pdf.XrefStart = offset;
      return;
    }
    if (static_cast<int32_t>(pdf.ObjectOffsets.size()) <= objectNumber)
      pdf.ObjectOffsets.resize(objectNumber + 1);
    const std::string digits = "0000000000" + IntText(offset);
    pdf.ObjectOffsets[objectNumber] = digits.substr(digits.size() - 10) + " 00000 n";
  });
}

// The next object number, as a 16-bit number (an overflow past 32767).
int16_t TakeObjectNumber() {
  PdfWriterState& pdf = Pdf();
  const int16_t number = pdf.CurrentObject;
  pdf.CurrentObject = CheckedInt16(static_cast<int64_t>(number) + 1);
  return number;
}

void AppendColorLine(std::string& out, int32_t color, const char* op) {
  const int32_t red = color % 256;
  const int32_t green = (color / 256) % 256;
  const int32_t blue = color / 65536;
  AppendFixedPoint(out, red / 255.0, 2, 2);
  out += ' ';
  AppendFixedPoint(out, green / 255.0, 2, 2);
  out += ' ';
  AppendFixedPoint(out, blue / 255.0, 2, 2);
  out += op;
}

std::string ColorLine(int32_t color, const char* op) {
  std::string line;
  AppendColorLine(line, color, op);
  return line;
}

void Append(std::string& stream, const std::string& line) {
  stream += line;
  stream += kCrLf;
}

int32_t PageCountOf() { return Pdf().PageCount; }

// The object numbers of the layout: pages from 4, then images, content
// streams, the resources, the fonts and the information.
int32_t PageObject(int32_t page) { return 4 + page; }
int32_t StreamObject(int32_t page) { return 4 + PageCountOf() + Pdf().ImageCount + page; }
int32_t ResourcesObject() { return 4 + 2 * PageCountOf() + Pdf().ImageCount; }

void WritePDFCatalog() {
  LibraryTrap("writing catalogue for the PDF").Run([] {
    const int16_t n = TakeObjectNumber();
    SavePDFObjectOffset(n, false);
    Pdf().RootObject = 1;
    WriteObject(
        {Header(n), "<< /Type /Catalog", "/Outlines 2 0 R", "/Pages 3 0 R", ">>", "endobj"});
  });
}

void WritePDFOutlines() {
  LibraryTrap("writing outline for the PDF").Run([] {
    const int16_t n = TakeObjectNumber();
    SavePDFObjectOffset(n, false);
    WriteObject({Header(n), "<< /Type /Outlines", "/Count 0", ">>", "endobj"});
  });
}

void WritePDFPages(const PLDocument& document) {
  LibraryTrap("writing pages for the PDF").Run([&] {
    const int16_t n = TakeObjectNumber();
    SavePDFObjectOffset(n, false);
    std::string kids = "/Kids [ ";
    for (int32_t i = 0; i < document.PageCount; ++i) kids += IntText(PageObject(i)) + " 0 R ";
    kids += "] /Count " + IntText(document.PageCount);
    WriteObject({Header(n), "<< /Type /Pages", kids,
                 "/Resources " + IntText(ResourcesObject()) + " 0 R", ">>", "endobj"});
  });
}

void WritePDFPageObjects(const PLDocument& document) {
  LibraryTrap("writing page for the PDF").Run([&] {
    SetPDFPageSize(document.PaperSizeIndex, document.PaperOrientationIndex);
    for (int32_t i = 0; i < document.PageCount; ++i) {
      const int16_t n = TakeObjectNumber();
      SavePDFObjectOffset(n, false);
      WriteObject(
          {Header(n), "<< /Type /Page", "/Parent 3 0 R",
           "/MediaBox [0 0 " + IntText(Pdf().MediaWidth) + " " + IntText(Pdf().MediaHeight) + "]",
           "/Contents " + IntText(StreamObject(i)) + " 0 R", ">>", "endobj"});
    }
  });
}

void WritePDFImageObjects() {
  LibraryTrap("writing an image object for the PDF").Run([] {
    for (const PLPDFImage& image : Pdf().Images) {
      const int16_t n = TakeObjectNumber();
      SavePDFObjectOffset(n, false);
      std::vector<std::string> lines{Header(n),
                                     "<<",
                                     "/Type /XObject",
                                     "/Subtype /Image",
                                     "/Name /" + image.Name,
                                     "/Width " + IntText(image.Width),
                                     "/Height " + IntText(image.Height),
                                     "/BitsPerComponent " + IntText(image.BitsPerComponent),
                                     "/ColorSpace /DeviceRGB",
                                     "/Length " + IntText(image.Length)};
      if (LeadingNumber(image.Encoded) == 1) lines.push_back("/Filter [/DCTDecode ]");
      lines.push_back(">>");
      lines.push_back("stream");
      WriteObject(lines);
      // The picture's bytes go into the file as they are.
      Pdf().Output += image.Data;
      Pdf().Output += kCrLf;
      WriteObject({"endstream", "endobj"});
    }
  });
}

void WritePDFContentStreams(const PLDocument& document) {
  LibraryTrap("writing data stream for the PDF").Run([&] {
    for (int32_t i = 0; i < document.PageCount; ++i) {
      const int16_t n = TakeObjectNumber();
      SavePDFObjectOffset(n, false);
      const std::string& stream = Pdf().ContentStreams.at(i);
      WriteObject(
          {Header(n), "<< /Length " + IntText(GetPDFStreamLength(stream)) + " >>", "stream"});
      Pdf().Output += Utf8ToCp1252ForReading(stream, &Pdf().QuestionMarked);
      WriteObject({"endstream", "endobj"});
    }
  });
}

void WritePDFResources() {
  LibraryTrap("writing resource set for the PDF").Run([] {
    const int16_t n = TakeObjectNumber();
    SavePDFObjectOffset(n, false);
    const int32_t firstFont = n + 1;
    std::vector<std::string> lines{Header(n), "<<"};
    for (int32_t k = 0; k < Pdf().FontCount; ++k) {
      const std::string entry = "/FNT" + IntText(k) + " " + IntText(firstFont + k) + " 0 R";
      lines.push_back(k == 0 ? "/Font <<" + entry : entry);
    }
    lines.push_back(">>");
    if (!Pdf().Images.empty()) {
      lines.push_back(" /ProcSet [ /PDF /TEXT /ImageB /ImageC /ImageI ]");
      lines.push_back("/XObject <<");
      for (const PLPDFImage& image : Pdf().Images)
        lines.push_back("/" + image.Name + " " + image.ObjectNumber + " 0 R");
      lines.push_back(">>");
    } else {
      lines.push_back("/ProcSet [ /PDF /TEXT]");
    }
    lines.push_back(">>");
    lines.push_back("endobj");
    WriteObject(lines);
  });
}

void WritePDFFonts() {
  LibraryTrap("writing all fonts for the PDF").Run([] {
    Pdf().FontCount = 0;
    for (int16_t family = 0; family < 3; ++family) {
      for (int16_t style = 0; style < 4; ++style) {
        const int16_t n = TakeObjectNumber();
        SavePDFObjectOffset(n, false);
        const int32_t k = 4 * family + style;
        const int16_t bold = (style & 1) ? kTrue : kFalse;
        const int16_t italic = (style & 2) ? kTrue : kFalse;
        WriteObject({Header(n), "<< /Type /Font", "/Subtype /Type1",
                     std::string(style == 0 ? "" : " ") + "/Name /FNT" + IntText(k),
                     "/BaseFont /" + GetPDFFontName(kTargetPDF, family, bold, italic),
                     "/Encoding /WinAnsiEncoding", ">>", "endobj"});
        ++Pdf().FontCount;
      }
    }
  });
}

void WritePDFInfo(const PLDocument& document) {
  LibraryTrap("writing general information for the PDF").Run([&] {
    const int16_t n = TakeObjectNumber();
    SavePDFObjectOffset(n, false);
    Pdf().InfoObject = n;
    WriteObject({Header(n), "<<", "/Title(" + EscapePDFInfoText(document.Title) + ")",
                 "/Subject(" + EscapePDFInfoText(document.Subject) + ")",
                 "/Author(" + EscapePDFInfoText(document.Author) + ")",
                 "/Creator(" + EscapePDFInfoText(document.Creator) + ")",
                 "/Producer(" + EscapePDFInfoText(document.Producer) + ")",
                 "/CreationDate(D:" + EscapePDFInfoText(document.CreationDate) + ")", ">>",
                 "endobj"});
  });
}

void WritePDFXref() {
  LibraryTrap("writing crossreference table for PDF").Run([] {
    SavePDFObjectOffset(0, true);
    PdfWriterState& pdf = Pdf();
    const int32_t entries = static_cast<int32_t>(pdf.ObjectOffsets.size());
    std::vector<std::string> lines{"xref", "0 " + IntText(entries), "0000000000 65535 f"};
    for (int32_t i = 1; i < entries; ++i) lines.push_back(pdf.ObjectOffsets[i]);
    WriteObject(lines);
    TakeObjectNumber();
  });
}

void WritePDFTrailer() {
  LibraryTrap("writing trailor for the PDF").Run([] {
    PdfWriterState& pdf = Pdf();
    WriteObject({"trailer",
                 " << /Size " + IntText(pdf.CurrentObject - 1) + " /Root " +
                     IntText(pdf.RootObject) + " 0 R /Info " + IntText(pdf.InfoObject) + " 0 R>>",
                 "startxref", IntText(pdf.XrefStart)});
  });
}

}  // namespace

void SetPDFFileName(const std::string& path) { Pdf().OutputPath = path; }
const std::string& PDFFileName() { return Pdf().OutputPath; }

void SetPDFPageSize(int16_t paperSize, int16_t orientation) {
  int32_t width = 612;
  int32_t height = 792;
  if (paperSize == idPLPapersizeLegal) height = 1008;
  if (paperSize == idPLPapersizeA4) {
    width = static_cast<int32_t>(RoundEven(21.0 * 28.3465));
    height = static_cast<int32_t>(RoundEven(29.7 * 28.3465));
  }
  if (orientation != idPLOrientationPortrait) std::swap(width, height);
  Pdf().MediaWidth = width;
  Pdf().MediaHeight = height;
}

std::string& PdfContentStream(int32_t pageIndex) { return Pdf().ContentStreams.at(pageIndex); }

int32_t GetPDFStreamLength(const std::string& text) {
  int32_t length = 0;
  LibraryTrap("getting PDF stream length in bytes").Run([&] {
    length = static_cast<int32_t>(Utf8ToCp1252ForReading(text).size());
  });
  return length;
}

void ExportPDF(PLDocument& document, PLViewSurfaces& surfaces, const std::string& path) {
  ExportGuard guard;
  if (!guard.Acquired()) {
    ShowMessage("", "A report export is already running. Please wait until it has finished.",
                MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  ErrorTrap trap = LibraryTrap("exporting Adobe Portable Format document");
  PdfWriterState& pdf = Pdf();
  pdf = PdfWriterState{};
  pdf.OutputPath = path;
  pdf.PageCount = document.PageCount;
  pdf.ContentStreams.assign(std::max(0, document.PageCount), std::string());
  // The file errors are known before anything is drawn; the file is then
  // written once, whole, so a failed export leaves an existing file as it was.
  if (ExportTargetRefused(path)) return;
  if (!trap.Run([&] { SetPDFPageSize(document.PaperSizeIndex, document.PaperOrientationIndex); }))
    return;
  const double zoom = document.Zoom;
  document.Zoom = 1.0;
  const bool drawn = trap.Run([&] {
    for (int32_t i = 0; i < document.PageCount; ++i)
      DrawPage(document, surfaces, i, kTargetPDF, kFalse);
  });
  document.Zoom = zoom;
  if (!drawn) return;
  WriteLine("%PDF-1.4");
  pdf.Output += "%\xE2\xE3\xCF\xD3";
  pdf.Output += kCrLf;
  WritePDFCatalog();
  WritePDFOutlines();
  WritePDFPages(document);
  WritePDFPageObjects(document);
  WritePDFImageObjects();
  WritePDFContentStreams(document);
  WritePDFResources();
  WritePDFFonts();
  WritePDFInfo(document);
  WritePDFXref();
  WritePDFTrailer();
  WriteLine("%%EOF\r");
  WriteExportFileAndTell(path, pdf.Output, pdf.QuestionMarked);
  ProcessPendingRepaints();
}

int32_t LoadImageForPDF(PLDocument& document, const std::string& path) {
  int32_t index = 0;
  LibraryTrap("loading an image for the PDF").Run([&] {
    PdfWriterState& pdf = Pdf();
    pdf.ImageCount = CheckedInt16(static_cast<int64_t>(pdf.ImageCount) + 1);
    pdf.Images.resize(pdf.ImageCount);
    index = pdf.ImageCount - 1;
    PLPDFImage& image = pdf.Images[index];
    image.Name = "Image" + IntText(index);
    image.ObjectNumber = IntText(pdf.ImageCount + 3 + document.PageCount);
    int16_t encoded = 0;
    image.Data = EncodeImageForPDF(path, encoded, image.Width, image.Height, image.BitsPerComponent,
                                   image.Length);
    image.Encoded = IntText(encoded);
  });
  return index;
}

std::string EncodeImageForPDF(const std::string& path, int16_t& encoded, int32_t& width,
                              int32_t& height, uint8_t& bitsPerComponent, int32_t& length) {
  std::string data;
  encoded = 0;
  width = height = length = 0;
  bitsPerComponent = 0;
  LibraryTrap("writing encoded image for PDF").Run([&] {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto endsWith = [&](const char* end) {
      const std::string e(end);
      return lower.size() >= e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0;
    };
    if (!(endsWith("bmp") || endsWith("jpg") || endsWith("gif") || endsWith("jpeg"))) {
      ShowMessage("", "Unable to encode and compress image for PDF export.");
      return;
    }
    EncodeImageFileAsJPEG(path, data, width, height, bitsPerComponent);
    encoded = 1;
    length = static_cast<int32_t>(data.size());
  });
  return data;
}

void EncodeImageFileAsJPEG(const std::string& path, std::string& bytes, int32_t& width,
                           int32_t& height, uint8_t& bitsPerComponent) {
  WaitCursor wait;
  PictureHolder picture;
  picture.Load(path);
  ProcessPendingRepaints();
  EncodedPicture encoded = EncodePictureAsJpeg(picture.Image(), 100, 2, 2, 1, 1, 1, 1, "");
  bytes = std::move(encoded.Bytes);
  width = encoded.Width;
  height = encoded.Height;
  bitsPerComponent = 8;
}

void WriteImageToPDFStream(int32_t imageIndex, std::string& stream, float x, float y, float width,
                           float height, int32_t color) {
  LibraryTrap("writing image to PDF data stream").Run([&] {
    const PLPDFImage& image = Pdf().Images.at(imageIndex);
    const double H = Pdf().MediaHeight;
    Append(stream, ColorLine(color, " RG"));
    Append(stream, "q");
    const bool encoded = LeadingNumber(image.Encoded) == 1;
    const double d = encoded ? height : -static_cast<double>(height);
    const double e = static_cast<double>(x) + 2;
    const double f = encoded ? H - y - 2 - height : H - y - 2;
    Append(stream, Fixed(width, "0.000") + " 0 0 " + Fixed(d, "0.000") + " " + Fixed(e, "0.000") +
                       " " + Fixed(f, "0.000") + " cm");
    Append(stream, "/" + image.Name + " Do");
    Append(stream, "Q");
    Append(stream, "0.00 0.00 0.00 RG");
  });
}

// The font resource a text is written with: its own when the writer writes
// one under that name, else the one of its face and style.
std::string WrittenFontResource(const PLFontGroup& font) {
  for (int k = 0; k < 12; ++k)
    if (font.PDFname == "FNT" + IntText(k)) return font.PDFname;
  int16_t face = idPLFontArial;
  if (font.Name == "Times New Roman") face = idPLFontTimesNewRoman;
  if (font.Name == "Courier New") face = idPLFontCourierNew;
  return GetFontReferenceName(face, font.Bold, font.Italic);
}

void WriteTextToPDFStream(PLDocument& document, PLViewSurfaces& surfaces, std::string& stream,
                          const std::string& text, double x, double y, PLFontGroup& font,
                          int32_t color) {
  LibraryTrap("writing text to PDF data stream").Run([&] {
    const double H = Pdf().MediaHeight;
    Append(stream, ColorLine(color, " rg"));
    std::string escaped = text;
    EscapePDFString(escaped);
    Append(stream, "BT");
    Append(stream, "/" + WrittenFontResource(font) + " " + Fixed(font.Size, "0.00") + " Tf");
    Append(stream, Fixed(x, "0.000") + " " + Fixed(H - y - font.Size, "0.000") + " Td");
    Append(stream, "(" + escaped + ") Tj");
    Append(stream, "ET");
    if (font.Underline == kTrue) {
      const double w = GetDisplayTextWidth(document, surfaces, text, font, kTargetPDF, kTrue) /
                       (2540.0 / 1440.0) / 20;
      const auto round3 = [](double v) { return RoundEven(v * 1000) / 1000; };
      const double underlineY = round3(y + 1.15 * font.Size);
      int16_t cap = kFalse;
      WriteLineToPDFStream(stream, round3(x), underlineY, round3(x + w), underlineY,
                           0.025 * font.Size + 0.5, 0, cap);
    }
    Append(stream, "0.00 0.00 0.00 rg");
  });
}

void WriteBoxToPDFStream(std::string& stream, double top, double left, double right, double bottom,
                         double lineWidth, int16_t topSide, int16_t leftSide, int16_t rightSide,
                         int16_t bottomSide, int32_t lineColor, int32_t backColor) {
  LibraryTrap("writing box to PDF data stream").Run([&] {
    if (backColor > 0) WriteBackgroundColorToPDFStream(stream, backColor, top, left, right, bottom);
    Append(stream, ColorLine(lineColor, " RG"));
    int16_t cap = kTrue;
    if (topSide == kTrue && leftSide == kTrue && rightSide == kTrue && bottomSide == kTrue) {
      const std::vector<PLPoint2D> path{{left, top},    {right, top}, {right, bottom},
                                        {left, bottom}, {left, top},  {right, top}};
      WritePolylineToPDFStream(stream, path, 6, lineWidth, lineColor, cap);
    } else if (lineWidth > 0) {
      if (topSide == kTrue)
        WriteLineToPDFStream(stream, left, top, right, top, lineWidth, lineColor, cap);
      if (leftSide == kTrue)
        WriteLineToPDFStream(stream, left, top, left, bottom, lineWidth, lineColor, cap);
      if (bottomSide == kTrue)
        WriteLineToPDFStream(stream, left, bottom, right, bottom, lineWidth, lineColor, cap);
      if (rightSide == kTrue)
        WriteLineToPDFStream(stream, right, top, right, bottom, lineWidth, lineColor, cap);
    }
    Append(stream, "0.00 0.00 0.00 RG");
  });
}

void WriteBackgroundColorToPDFStream(std::string& stream, int32_t color, double top, double left,
                                     double right, double bottom) {
  LibraryTrap("writing background color to PDF data stream").Run([&] {
    const double H = Pdf().MediaHeight;
    Append(stream, Fixed(0, "0.000") + " w");
    Append(stream, ColorLine(color, " rg"));
    Append(stream, Fixed(left, "0.000") + " " + Fixed(H - top, "0.000") + " " +
                       Fixed(right - left, "0.000") + " " + Fixed(-(bottom - top), "0.000") +
                       " re");
    Append(stream, "f");
    Append(stream, "0 0 0 rg");
  });
}

void WritePolylineToPDFStream(std::string& stream, const std::vector<PLPoint2D>& points,
                              int16_t pointCount, double lineWidth, int32_t color,
                              int16_t& projectingCap) {
  LibraryTrap("writing line to PDF data stream").Run([&] {
    const double H = Pdf().MediaHeight;
    AppendColorLine(stream, color, " RG\r\n");
    AppendFixedPoint(stream, lineWidth, 3, 3);
    stream += projectingCap == kTrue ? " w\r\n2 J\r\n" : " w\r\n0 J\r\n";
    for (int16_t i = 0; i < pointCount; ++i) {
      const PLPoint2D& p = points.at(i);
      AppendFixedPoint(stream, p.X, 3, 3);
      stream += ' ';
      AppendFixedPoint(stream, H - p.y, 3, 3);
      stream += i == 0 ? " m\r\n" : " l\r\n";
    }
    stream += "S\r\n0.00 0.00 0.00 RG\r\n";
  });
}

void WriteLineToPDFStream(std::string& stream, double x1, double y1, double x2, double y2,
                          double lineWidth, int32_t color, int16_t& projectingCap) {
  WritePolylineToPDFStream(stream, {{x1, y1}, {x2, y2}}, 2, lineWidth, color, projectingCap);
}

void EscapePDFString(std::string& text) {
  LibraryTrap("preparing data streams for PDF printing").Run([&] {
    std::string out;
    for (char c : text) {
      if (c == '\\')
        out += "\\\\";
      else if (c == '/' || c == '(' || c == ')') {
        out += '\\';
        out += c;
      } else {
        out += c;
      }
    }
    text = std::move(out);
  });
}

std::string EscapePDFInfoText(const std::string& text) {
  // Which parentheses pair up, as a PDF reader would read them.
  std::vector<bool> paired(text.size(), false);
  std::vector<size_t> open;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      open.push_back(i);
    } else if (text[i] == ')' && !open.empty()) {
      paired[i] = paired[open.back()] = true;
      open.pop_back();
    }
  }
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\')
      out += "\\\\";
    else if ((c == '(' || c == ')') && !paired[i]) {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace varnel
