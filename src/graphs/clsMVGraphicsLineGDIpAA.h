// The anti-aliased drawing layer of a graph: pens and brushes as handles
// registered in `Resources`, graphics handles over a surface's canvas, lines,
// polylines, polygons, rectangles and ellipses, and the colour conversions
// between RGB (0x00BBGGRR) and ARGB (0xAARRGGBB). Handles are non-zero ids;
// 0 means none. Nothing raises: failures return 0 or false.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphs/GraphSurface.h"

namespace varnel {

class clsMVGraphicsLineGDIpAA {
 public:
  clsMVGraphicsLineGDIpAA();
  ~clsMVGraphicsLineGDIpAA();
  clsMVGraphicsLineGDIpAA(const clsMVGraphicsLineGDIpAA&) = delete;
  clsMVGraphicsLineGDIpAA& operator=(const clsMVGraphicsLineGDIpAA&) = delete;

  // Non-zero while the layer can draw; 0 when started with the layer
  // switched off (SetDrawingLayerAvailable), so every mode-1 request falls
  // back to plain drawing.
  int32_t Token() const { return token_; }
  void AddUser(clsMVGraphicsLineGDIpAA* user);
  void RemoveUser(clsMVGraphicsLineGDIpAA* user);
  void AttachTokenClass();

  static int32_t RGBtoARGB(int32_t rgb, uint8_t alpha);
  static int32_t ARGBtoRGB(int32_t argb, uint8_t& alpha);
  // The RGB of a system colour index, from the table the Qt side fills from
  // its palette (defaults of a light theme until then).
  static int32_t SystemColorToRGB(uint8_t index);
  int32_t SystemColorToARGB(uint8_t index, uint8_t alpha) const;

  // Releases every pen and brush still registered.
  void Clear();

  int32_t CreatePen(int32_t argb, float width, int32_t dashStyle = 0, int32_t dashCap = 0);
  bool DestroyPen(int32_t pen);
  bool SetPenColor(int32_t pen, int32_t argb);
  bool SetPenWidth(int32_t pen, float width);
  // which 1 = end cap, any other value the start cap.
  bool SetPenEndCaps(int32_t pen, int32_t which, int32_t cap);
  bool GetPenProps(int32_t pen, int32_t& argb, float& width, int32_t& dashStyle,
                   int32_t& dashCap, int32_t& endCap, int32_t& startCap) const;
  int32_t CreateSolidBrush(int32_t argb);
  bool DestroyBrush(int32_t brush);
  // 0 solid, 0 when the query fails.
  int32_t GetBrushType(int32_t brush) const;
  int32_t GetSolidBrushColorARGB(int32_t brush) const;

  // A graphics handle over the surface's canvas (0 without a token or canvas).
  int32_t CreateHGraphicsFromHDC(GraphSurface* surface);
  bool DestroyHGraphics(int32_t graphics);
  bool EraseHGraphics(int32_t graphics, int32_t argb);
  bool SetHGraphicsQuality(int32_t graphics, int32_t interpolationMode, int32_t smoothingMode,
                           int32_t compositingQuality, int32_t pixelOffsetMode);

  bool DrawLine(int32_t graphics, int32_t pen, float x1, float y1, float x2, float y2);
  bool DrawLines(int32_t graphics, int32_t pen, const std::vector<PointF>& points);
  // Filled with the brush, else with a temporary brush of a non-zero fill
  // colour; then outlined with the pen when there is one.
  bool DrawPolygon(int32_t graphics, const std::vector<PointF>& points, int32_t fillMode,
                   int32_t pen, int32_t fillColor, int32_t brush);
  bool DrawRectangle(int32_t graphics, float x, float y, float width, float height, int32_t pen,
                     int32_t fillColor, int32_t brush = 0);
  bool DrawEllipse(int32_t graphics, float x, float y, float width, float height, int32_t pen,
                   int32_t fillColor, int32_t brush = 0);

  // The registered pens and brushes: handle → "p" or "b" and the handle.
  const std::vector<std::pair<int32_t, std::string>>& Resources() const { return resources_; }

 private:
  struct Pen {
    uint32_t argb = 0;
    float width = 1;
    int32_t dashStyle = 0, dashCap = 0, startCap = 0, endCap = 0;
  };
  AntiAliasCanvas* CanvasOf(int32_t graphics) const;
  void Register(int32_t handle, char kind);
  void Unregister(int32_t handle);
  template <class Fill, class Outline>
  bool FillAndOutline(int32_t graphics, int32_t pen, int32_t fillColor, int32_t brush, Fill fill,
                      Outline outline);

  int32_t token_ = 0;
  std::vector<clsMVGraphicsLineGDIpAA*> users_;
  std::vector<std::pair<int32_t, std::string>> resources_;
  std::map<int32_t, Pen> pens_;
  std::map<int32_t, uint32_t> brushes_;
  std::map<int32_t, AntiAliasCanvas*> graphics_;
};

// Test switch: layers made while it is false have token 0.
void SetDrawingLayerAvailable(bool available);
// The system colour table (index → RGB) the Qt side fills from its palette.
void SetSystemColorTable(const std::vector<int32_t>& rgbByIndex);

}  // namespace varnel
