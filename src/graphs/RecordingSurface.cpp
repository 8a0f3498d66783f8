#include "graphs/RecordingSurface.h"

#include <cstdio>

namespace varnel {

namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string Hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string Points(const std::vector<PointF>& points) {
  std::string text = " n=" + std::to_string(points.size());
  for (const PointF& p : points) text += " " + Number(p.X) + "," + Number(p.Y);
  return text;
}

}  // namespace

RecordingSurface::RecordingSurface(double widthTwips, double heightTwips, double twipsPerPixel,
                                   bool withCanvas)
    : width_(widthTwips), height_(heightTwips), tpp_(twipsPerPixel), withCanvas_(withCanvas) {}

void RecordingSurface::Clear() {
  calls.push_back("Clear");
  CurrentX = CurrentY = 0;
}

void RecordingSurface::KeepPicture() { calls.push_back("KeepPicture"); }

void RecordingSurface::LineTo(double x, double y) {
  calls.push_back("Line " + Number(CurrentX) + "," + Number(CurrentY) + " " + Number(x) + "," +
                  Number(y) + " c=" + Hex(uint32_t(ForeColor), 6) + " s=" +
                  std::to_string(DrawStyle) + " w=" + std::to_string(DrawWidth));
  CurrentX = x;
  CurrentY = y;
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, int32_t color,
                           bool filled) {
  calls.push_back(std::string(filled ? "FilledBox " : "Box ") + Number(x1) + "," + Number(y1) +
                  " " + Number(x2) + "," + Number(y2) + " c=" + Hex(uint32_t(color), 6));
}

void RecordingSurface::Print(const std::string& text, int32_t orientation) {
  calls.push_back("Print '" + text + "' " + Number(CurrentX) + "," + Number(CurrentY) +
                  " o=" + std::to_string(orientation) + " c=" + Hex(uint32_t(ForeColor), 6) +
                  " " + FontName + " " + Number(FontSize) + (FontBold ? " bold" : ""));
  CurrentX = 0;
  CurrentY += TextHeight(text);
}

double RecordingSurface::TextWidth(const std::string& text) { return 90.0 * double(text.size()); }
double RecordingSurface::TextHeight(const std::string&) { return 195; }

std::vector<std::string> RecordingSurface::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  return found;
}

void RecordingSurface::Clear(uint32_t argb) { calls.push_back("AA Clear c=" + Hex(argb, 8)); }

void RecordingSurface::DrawLine(uint32_t argb, float width, PointF from, PointF to) {
  calls.push_back("AA Line c=" + Hex(argb, 8) + " w=" + Number(width) + " " + Number(from.X) +
                  "," + Number(from.Y) + " " + Number(to.X) + "," + Number(to.Y));
}

void RecordingSurface::DrawLines(uint32_t argb, float width, const std::vector<PointF>& points) {
  calls.push_back("AA Lines c=" + Hex(argb, 8) + " w=" + Number(width) + Points(points));
}

void RecordingSurface::FillPolygon(uint32_t argb, const std::vector<PointF>& points,
                                   int32_t fillMode) {
  calls.push_back("AA FillPolygon c=" + Hex(argb, 8) + " mode=" + std::to_string(fillMode) +
                  Points(points));
}

void RecordingSurface::DrawPolygon(uint32_t argb, float width, const std::vector<PointF>& points) {
  calls.push_back("AA Polygon c=" + Hex(argb, 8) + " w=" + Number(width) + Points(points));
}

void RecordingSurface::FillRectangle(uint32_t argb, float x, float y, float w, float h) {
  calls.push_back("AA FillRectangle c=" + Hex(argb, 8) + " " + Number(x) + "," + Number(y) + " " +
                  Number(w) + "x" + Number(h));
}

void RecordingSurface::DrawRectangle(uint32_t argb, float penWidth, float x, float y, float w,
                                     float h) {
  calls.push_back("AA Rectangle c=" + Hex(argb, 8) + " w=" + Number(penWidth) + " " + Number(x) +
                  "," + Number(y) + " " + Number(w) + "x" + Number(h));
}

void RecordingSurface::FillEllipse(uint32_t argb, float x, float y, float w, float h) {
  calls.push_back("AA FillEllipse c=" + Hex(argb, 8) + " " + Number(x) + "," + Number(y) + " " +
                  Number(w) + "x" + Number(h));
}

void RecordingSurface::DrawEllipse(uint32_t argb, float penWidth, float x, float y, float w,
                                   float h) {
  calls.push_back("AA Ellipse c=" + Hex(argb, 8) + " w=" + Number(penWidth) + " " + Number(x) +
                  "," + Number(y) + " " + Number(w) + "x" + Number(h));
}

}  // namespace varnel
