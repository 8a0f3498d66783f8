#include "viewer/MetafileRecorder.h"

#include "core/Cp1252.h"
#include "core/VbError.h"

namespace varnel {
namespace {

enum : uint16_t {
  kEof = 0x0000,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetViewportExt = 0x020E,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kExtTextOut = 0x0A32,
  kIntersectClipRect = 0x0416,
  kStretchDib = 0x0F43,
};

uint16_t Coordinate(double value) { return static_cast<uint16_t>(CheckedInt16(value)); }

void PutWord(std::string& out, uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void PutDword(std::string& out, uint32_t value) {
  PutWord(out, static_cast<uint16_t>(value & 0xFFFF));
  PutWord(out, static_cast<uint16_t>(value >> 16));
}

// Low and high word of a 32-bit value, in record order.
std::vector<uint16_t> Words(uint32_t value) {
  return {static_cast<uint16_t>(value & 0xFFFF), static_cast<uint16_t>(value >> 16)};
}

// Appends a 24-bit bottom-up DIB: BITMAPINFOHEADER and rows of BGR padded
// to 4 bytes.
void AppendDib24(std::string& dib, const QImage& image) {
  const int width = image.width();
  const int height = image.height();
  const int stride = (width * 3 + 3) & ~3;
  PutDword(dib, 40);
  PutDword(dib, static_cast<uint32_t>(width));
  PutDword(dib, static_cast<uint32_t>(height));
  PutWord(dib, 1);
  PutWord(dib, 24);
  PutDword(dib, 0);
  PutDword(dib, static_cast<uint32_t>(stride * height));
  PutDword(dib, 0);
  PutDword(dib, 0);
  PutDword(dib, 0);
  PutDword(dib, 0);
  const size_t header = dib.size();
  dib.resize(header + static_cast<size_t>(stride) * height, '\0');
  char* out = dib.data() + header;
  for (int y = height - 1; y >= 0; --y, out += stride) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < width; ++x) {
      out[3 * x] = static_cast<char>(line[3 * x + 2]);
      out[3 * x + 1] = static_cast<char>(line[3 * x + 1]);
      out[3 * x + 2] = static_cast<char>(line[3 * x]);
    }
  }
}

size_t Dib24Size(const QImage& image) {
  return 40 + static_cast<size_t>((image.width() * 3 + 3) & ~3) * image.height();
}

}  // namespace

void MetafileRecorder::Record(uint16_t function, const std::vector<uint16_t>& parameters,
                              const std::string& tail) {
  const size_t bodyBytes = parameters.size() * 2 + tail.size() + tail.size() % 2;
  const uint32_t words = static_cast<uint32_t>(3 + bodyBytes / 2);
  PutDword(records_, words);
  PutWord(records_, function);
  for (uint16_t p : parameters) PutWord(records_, p);
  records_ += tail;
  if (tail.size() % 2) records_ += '\0';
  if (words > maxRecordWords_) maxRecordWords_ = words;
}

int16_t MetafileRecorder::AddObject() {
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]) {
      objects_[i] = true;
      return static_cast<int16_t>(i);
    }
  }
  objects_.push_back(true);
  return CheckedInt16(static_cast<int64_t>(objects_.size() - 1));
}

void MetafileRecorder::SetMapMode(int16_t mode) {
  Record(kSetMapMode, {static_cast<uint16_t>(mode)});
}
void MetafileRecorder::SetWindowOrg(double x, double y) {
  Record(kSetWindowOrg, {Coordinate(y), Coordinate(x)});
}
void MetafileRecorder::SetWindowExt(double x, double y) {
  Record(kSetWindowExt, {Coordinate(y), Coordinate(x)});
}
void MetafileRecorder::SetViewportExt(double x, double y) {
  Record(kSetViewportExt, {Coordinate(y), Coordinate(x)});
}
void MetafileRecorder::IntersectClipRect(double left, double top, double right, double bottom) {
  Record(kIntersectClipRect, {Coordinate(bottom), Coordinate(right), Coordinate(top), Coordinate(left)});
}
void MetafileRecorder::SetBkMode(int16_t mode) {
  Record(kSetBkMode, {static_cast<uint16_t>(mode), 0});
}
void MetafileRecorder::SetTextColor(int32_t color) {
  Record(kSetTextColor, Words(static_cast<uint32_t>(color)));
}

int16_t MetafileRecorder::CreatePenIndirect(int16_t style, double width, int32_t color) {
  std::vector<uint16_t> p{static_cast<uint16_t>(style), Coordinate(width), 0};
  for (uint16_t w : Words(static_cast<uint32_t>(color))) p.push_back(w);
  Record(kCreatePenIndirect, p);
  return AddObject();
}

int16_t MetafileRecorder::CreateFontIndirect(const MetafileFont& font) {
  std::string face = Utf8ToCp1252(font.FaceName).substr(0, 31);
  face.resize(32, '\0');
  std::string tail;
  tail += static_cast<char>(font.Italic);
  tail += static_cast<char>(font.Underline);
  tail += static_cast<char>(font.StrikeOut);
  tail += static_cast<char>(font.CharSet);
  tail += '\0';  // output precision
  tail += '\0';  // clip precision
  tail += static_cast<char>(font.Quality);
  tail += '\0';  // pitch and family
  tail += face;
  Record(kCreateFontIndirect,
         {static_cast<uint16_t>(font.Height), 0, 0, 0, static_cast<uint16_t>(font.Weight)}, tail);
  return AddObject();
}

void MetafileRecorder::SelectObject(int16_t index) {
  Record(kSelectObject, {static_cast<uint16_t>(index)});
}

void MetafileRecorder::DeleteObject(int16_t index) {
  Record(kDeleteObject, {static_cast<uint16_t>(index)});
  if (index >= 0 && static_cast<size_t>(index) < objects_.size()) objects_[index] = false;
}

void MetafileRecorder::MoveTo(double x, double y) {
  Record(kMoveTo, {Coordinate(y), Coordinate(x)});
}
void MetafileRecorder::LineTo(double x, double y) {
  Record(kLineTo, {Coordinate(y), Coordinate(x)});
}

void MetafileRecorder::ExtTextOut(double x, double y, const std::string& text) {
  // A text for people to read, encoded as the report's own texts are.
  const std::string bytes = Utf8ToCp1252ForReading(text);
  Record(kExtTextOut,
         {Coordinate(y), Coordinate(x),
          static_cast<uint16_t>(CheckedInt16(static_cast<int64_t>(bytes.size()))), 0},
         bytes);
}

void MetafileRecorder::StretchDib(double x, double y, double width, double height,
                                  const QImage& picture, uint32_t rasterOperation) {
  std::vector<uint16_t> p = Words(rasterOperation);
  p.push_back(0);  // DIB_RGB_COLORS
  p.push_back(Coordinate(picture.height()));
  p.push_back(Coordinate(picture.width()));
  p.push_back(0);
  p.push_back(0);
  p.push_back(Coordinate(height));
  p.push_back(Coordinate(width));
  p.push_back(Coordinate(y));
  p.push_back(Coordinate(x));
  const QImage image = picture.convertToFormat(QImage::Format_RGB888);
  // The bitmap goes straight into the records: it is most of the metafile.
  const size_t dibBytes = Dib24Size(image);
  const uint32_t words = static_cast<uint32_t>(3 + p.size() + dibBytes / 2);
  records_.reserve(records_.size() + words * 2 + 6);
  PutDword(records_, words);
  PutWord(records_, kStretchDib);
  for (uint16_t w : p) PutWord(records_, w);
  AppendDib24(records_, image);
  if (words > maxRecordWords_) maxRecordWords_ = words;
}

std::string MetafileRecorder::Close() {
  Record(kEof, {});
  std::string header;
  PutWord(header, 1);       // in memory
  PutWord(header, 9);       // header words
  PutWord(header, 0x0300);  // version
  PutDword(header, static_cast<uint32_t>(9 + (records_.size() - kHeaderBytes) / 2));
  PutWord(header, static_cast<uint16_t>(objects_.size()));
  PutDword(header, maxRecordWords_);
  PutWord(header, 0);
  records_.replace(0, kHeaderBytes, header);
  std::string out = std::move(records_);
  records_.assign(kHeaderBytes, '\0');
  objects_.clear();
  maxRecordWords_ = 0;
  return out;
}

}  // namespace varnel
