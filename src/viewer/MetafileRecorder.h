// A recording context for Windows metafiles (WMF), the picture format of RTF
// documents: it keeps the metafile's object table and writes the standard
// records the report's drawers need, then the header and the end record.
// Coordinates are 16-bit logical units of the mapping mode set first;
// one outside that range raises the overflow error.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace varnel {

inline constexpr int16_t kMapModeText = 1;      // MM_TEXT: device pixels, Y down
inline constexpr int16_t kMapModeHimetric = 3;  // MM_HIMETRIC: 1/100 mm, Y up
inline constexpr int16_t kMapModeAnisotropic = 8;  // MM_ANISOTROPIC: the window maps to the frame
inline constexpr int16_t kBackgroundTransparent = 1;
inline constexpr uint32_t kRasterSourceCopy = 0x00CC0020;

// The logical font of a metafile text.
struct MetafileFont {
  int16_t Height = 0;  // negative: character height
  int16_t Weight = 0;
  uint8_t Italic = 0;
  uint8_t Underline = 0;
  uint8_t StrikeOut = 0;
  uint8_t CharSet = 0;
  uint8_t Quality = 0;
  std::string FaceName;  // UTF-8; written in Windows-1252
};

class MetafileRecorder {
 public:
  void SetMapMode(int16_t mode);
  void SetWindowOrg(double x, double y);
  void SetWindowExt(double x, double y);
  void SetViewportExt(double x, double y);
  // Only what is drawn inside the rectangle (logical units) shows.
  void IntersectClipRect(double left, double top, double right, double bottom);
  void SetBkMode(int16_t mode);
  void SetTextColor(int32_t color);
  // The object's index in the table: the lowest free slot.
  int16_t CreatePenIndirect(int16_t style, double width, int32_t color);
  int16_t CreateFontIndirect(const MetafileFont& font);
  void SelectObject(int16_t index);
  void DeleteObject(int16_t index);
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  // One line of text with its top-left corner at (x, y); UTF-8 in,
  // Windows-1252 recorded.
  void ExtTextOut(double x, double y, const std::string& text);
  // The whole picture as a 24-bit DIB stretched onto the destination.
  void StretchDib(double x, double y, double width, double height, const QImage& picture,
                  uint32_t rasterOperation = kRasterSourceCopy);

  // The metafile's bytes: header, records and the end record. The recorder
  // is empty afterwards.
  std::string Close();
  bool Empty() const { return records_.size() == kHeaderBytes; }

 private:
  void Record(uint16_t function, const std::vector<uint16_t>& parameters,
              const std::string& tail = {});
  int16_t AddObject();

  // The header's place is kept at the front and filled in by Close.
  static constexpr size_t kHeaderBytes = 18;
  std::string records_ = std::string(kHeaderBytes, '\0');
  uint32_t maxRecordWords_ = 0;
  std::vector<bool> objects_;
};

}  // namespace varnel
