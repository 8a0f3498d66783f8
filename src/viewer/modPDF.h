// The PDF writer: a report document as a PDF 1.4 file, one uncompressed
// content stream per page, the twelve standard Type 1 fonts with
// WinAnsiEncoding and every placed picture as a JPEG image object; and the
// content operators the drawers append to a page's stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

// Writes the document at the path. A second export asked for on the thread
// while one runs is refused.
void ExportPDF(PLDocument& document, PLViewSurfaces& surfaces, const std::string& path);
void SetPDFFileName(const std::string& path);
const std::string& PDFFileName();
void SetPDFPageSize(int16_t paperSize, int16_t orientation);

// The content stream of a page of the running export.
std::string& PdfContentStream(int32_t pageIndex);

int32_t LoadImageForPDF(PLDocument& document, const std::string& path);
std::string EncodeImageForPDF(const std::string& path, int16_t& encoded, int32_t& width,
                              int32_t& height, uint8_t& bitsPerComponent, int32_t& length);
void EncodeImageFileAsJPEG(const std::string& path, std::string& bytes, int32_t& width,
                           int32_t& height, uint8_t& bitsPerComponent);
int32_t GetPDFStreamLength(const std::string& text);

// Content operators (positions in points from the page's top-left corner).
void WriteImageToPDFStream(int32_t imageIndex, std::string& stream, float x, float y, float width,
                           float height, int32_t color);
void WriteTextToPDFStream(PLDocument& document, PLViewSurfaces& surfaces, std::string& stream,
                          const std::string& text, double x, double y, PLFontGroup& font,
                          int32_t color);
void WriteBoxToPDFStream(std::string& stream, double top, double left, double right, double bottom,
                         double lineWidth, int16_t topSide, int16_t leftSide, int16_t rightSide,
                         int16_t bottomSide, int32_t lineColor, int32_t backColor);
void WriteBackgroundColorToPDFStream(std::string& stream, int32_t color, double top, double left,
                                     double right, double bottom);
void WritePolylineToPDFStream(std::string& stream, const std::vector<PLPoint2D>& points,
                              int16_t pointCount, double lineWidth, int32_t color,
                              int16_t& projectingCap);
void WriteLineToPDFStream(std::string& stream, double x1, double y1, double x2, double y2,
                          double lineWidth, int32_t color, int16_t& projectingCap);
void EscapePDFString(std::string& text);

// An information text as it stands between its parentheses: unchanged when
// its parentheses pair up and it holds no backslash; else backslashes
// doubled and unpaired parentheses escaped, so no text ends the string early.
std::string EscapePDFInfoText(const std::string& text);

}  // namespace varnel
