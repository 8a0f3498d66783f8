#include "graphs/clsMVGraphicsLineGDIpAA.h"

#include <algorithm>
#include <atomic>

namespace varnel {

namespace {

bool& LayerAvailable() {
  static bool available = true;
  return available;
}

// Handles are unique across all layers, as the platform's pointers are.
int32_t NextHandle() {
  static std::atomic<int32_t> next{1000};
  return next++;
}

// System colours of a light theme, by index (0x00BBGGRR), until the Qt side
// installs the palette's.
std::vector<int32_t>& SystemColors() {
  static std::vector<int32_t> table = {
      0xC8D0D4, 0x6D5A3A, 0x6A240A, 0x808080, 0xF0F0F0, 0xFFFFFF, 0x000000, 0x000000,
      0x000000, 0xFFFFFF, 0xD4D0C8, 0xD4D0C8, 0x808080, 0x6A240A, 0xFFFFFF, 0xF0F0F0,
      0xA0A0A0, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xD4D0C8, 0x000000,
      0xE1FFFF, 0xB5B5B5, 0xCC6600, 0xF0CAA6, 0xF2E4D4, 0xFF9933, 0xF0F0F0};
  return table;
}

}  // namespace

void SetDrawingLayerAvailable(bool available) { LayerAvailable() = available; }
void SetSystemColorTable(const std::vector<int32_t>& rgbByIndex) { SystemColors() = rgbByIndex; }

clsMVGraphicsLineGDIpAA::clsMVGraphicsLineGDIpAA() {
  if (LayerAvailable()) token_ = NextHandle();
}

clsMVGraphicsLineGDIpAA::~clsMVGraphicsLineGDIpAA() {
  if (token_ == 0) return;
  for (auto it = users_.rbegin(); it != users_.rend(); ++it) (*it)->Clear();
  users_.clear();
  token_ = 0;
}

void clsMVGraphicsLineGDIpAA::AddUser(clsMVGraphicsLineGDIpAA* user) {
  if (user && std::find(users_.begin(), users_.end(), user) == users_.end()) users_.push_back(user);
}

void clsMVGraphicsLineGDIpAA::RemoveUser(clsMVGraphicsLineGDIpAA* user) {
  users_.erase(std::remove(users_.begin(), users_.end(), user), users_.end());
}

void clsMVGraphicsLineGDIpAA::AttachTokenClass() { AddUser(this); }

int32_t clsMVGraphicsLineGDIpAA::RGBtoARGB(int32_t rgb, uint8_t alpha) {
  const uint32_t r = uint32_t(rgb) & 0xFF, g = (uint32_t(rgb) >> 8) & 0xFF,
                 b = (uint32_t(rgb) >> 16) & 0xFF;
  return static_cast<int32_t>(uint32_t{alpha} << 24 | r << 16 | g << 8 | b);
}

int32_t clsMVGraphicsLineGDIpAA::ARGBtoRGB(int32_t argb, uint8_t& alpha) {
  const auto value = static_cast<uint32_t>(argb);
  alpha = static_cast<uint8_t>(value >> 24);
  const uint32_t r = (value >> 16) & 0xFF, g = (value >> 8) & 0xFF, b = value & 0xFF;
  return static_cast<int32_t>(r | g << 8 | b << 16);
}

int32_t clsMVGraphicsLineGDIpAA::SystemColorToRGB(uint8_t index) {
  const std::vector<int32_t>& table = SystemColors();
  return index < table.size() ? table[index] : 0;
}

int32_t clsMVGraphicsLineGDIpAA::SystemColorToARGB(uint8_t index, uint8_t alpha) const {
  return RGBtoARGB(SystemColorToRGB(index), alpha);
}

void clsMVGraphicsLineGDIpAA::Register(int32_t handle, char kind) {
  resources_.emplace_back(handle, std::string(1, kind) + std::to_string(handle));
}

void clsMVGraphicsLineGDIpAA::Unregister(int32_t handle) {
  resources_.erase(std::remove_if(resources_.begin(), resources_.end(),
                                  [&](const auto& entry) { return entry.first == handle; }),
                   resources_.end());
}

void clsMVGraphicsLineGDIpAA::Clear() {
  while (!resources_.empty()) {
    const auto [handle, kind] = resources_.back();
    if (kind[0] == 'b') brushes_.erase(handle);
    if (kind[0] == 'p') pens_.erase(handle);
    resources_.pop_back();
  }
}

int32_t clsMVGraphicsLineGDIpAA::CreatePen(int32_t argb, float width, int32_t dashStyle,
                                           int32_t dashCap) {
  if (token_ == 0 || !(width > 0)) return 0;
  const int32_t handle = NextHandle();
  pens_[handle] = Pen{static_cast<uint32_t>(argb), width, dashStyle, dashCap, 0, 0};
  Register(handle, 'p');
  return handle;
}

bool clsMVGraphicsLineGDIpAA::DestroyPen(int32_t pen) {
  if (token_ == 0 || pen == 0) return false;
  Unregister(pen);
  return pens_.erase(pen) > 0;
}

bool clsMVGraphicsLineGDIpAA::SetPenColor(int32_t pen, int32_t argb) {
  auto it = pens_.find(pen);
  if (token_ == 0 || it == pens_.end()) return false;
  it->second.argb = static_cast<uint32_t>(argb);
  return true;
}

bool clsMVGraphicsLineGDIpAA::SetPenWidth(int32_t pen, float width) {
  auto it = pens_.find(pen);
  if (token_ == 0 || it == pens_.end()) return false;
  it->second.width = width;
  return true;
}

bool clsMVGraphicsLineGDIpAA::SetPenEndCaps(int32_t pen, int32_t which, int32_t cap) {
  auto it = pens_.find(pen);
  if (token_ == 0 || it == pens_.end()) return false;
  (which == 1 ? it->second.endCap : it->second.startCap) = cap;
  return true;
}

bool clsMVGraphicsLineGDIpAA::GetPenProps(int32_t pen, int32_t& argb, float& width,
                                          int32_t& dashStyle, int32_t& dashCap, int32_t& endCap,
                                          int32_t& startCap) const {
  auto it = pens_.find(pen);
  if (token_ == 0 || it == pens_.end()) return false;
  argb = static_cast<int32_t>(it->second.argb);
  width = it->second.width;
  dashStyle = it->second.dashStyle;
  dashCap = it->second.dashCap;
  endCap = it->second.endCap;
  startCap = it->second.startCap;
  return true;
}

int32_t clsMVGraphicsLineGDIpAA::CreateSolidBrush(int32_t argb) {
  if (token_ == 0) return 0;
  const int32_t handle = NextHandle();
  brushes_[handle] = static_cast<uint32_t>(argb);
  Register(handle, 'b');
  return handle;
}

bool clsMVGraphicsLineGDIpAA::DestroyBrush(int32_t brush) {
  if (token_ == 0 || brush == 0) return false;
  Unregister(brush);
  return brushes_.erase(brush) > 0;
}

int32_t clsMVGraphicsLineGDIpAA::GetBrushType(int32_t) const { return 0; }

int32_t clsMVGraphicsLineGDIpAA::GetSolidBrushColorARGB(int32_t brush) const {
  auto it = brushes_.find(brush);
  return token_ == 0 || it == brushes_.end() ? 0 : static_cast<int32_t>(it->second);
}

int32_t clsMVGraphicsLineGDIpAA::CreateHGraphicsFromHDC(GraphSurface* surface) {
  if (token_ == 0 || !surface || !surface->Canvas()) return 0;
  const int32_t handle = NextHandle();
  graphics_[handle] = surface->Canvas();
  return handle;
}

bool clsMVGraphicsLineGDIpAA::DestroyHGraphics(int32_t graphics) {
  return token_ != 0 && graphics_.erase(graphics) > 0;
}

AntiAliasCanvas* clsMVGraphicsLineGDIpAA::CanvasOf(int32_t graphics) const {
  auto it = graphics_.find(graphics);
  return it == graphics_.end() ? nullptr : it->second;
}

bool clsMVGraphicsLineGDIpAA::EraseHGraphics(int32_t graphics, int32_t argb) {
  AntiAliasCanvas* canvas = CanvasOf(graphics);
  if (token_ == 0 || !canvas) return false;
  canvas->Clear(static_cast<uint32_t>(argb));
  return true;
}

bool clsMVGraphicsLineGDIpAA::SetHGraphicsQuality(int32_t graphics, int32_t, int32_t, int32_t,
                                                  int32_t) {
  // The canvas always draws anti-aliased; the settings are accepted.
  return token_ != 0 && CanvasOf(graphics) != nullptr;
}

bool clsMVGraphicsLineGDIpAA::DrawLine(int32_t graphics, int32_t pen, float x1, float y1,
                                       float x2, float y2) {
  AntiAliasCanvas* canvas = CanvasOf(graphics);
  auto it = pens_.find(pen);
  if (!canvas || it == pens_.end()) return false;
  canvas->DrawLine(it->second.argb, it->second.width, {x1, y1}, {x2, y2});
  return true;
}

bool clsMVGraphicsLineGDIpAA::DrawLines(int32_t graphics, int32_t pen,
                                        const std::vector<PointF>& points) {
  AntiAliasCanvas* canvas = CanvasOf(graphics);
  auto it = pens_.find(pen);
  if (!canvas || it == pens_.end() || points.empty()) return false;
  canvas->DrawLines(it->second.argb, it->second.width, points);
  return true;
}

template <class Fill, class Outline>
bool clsMVGraphicsLineGDIpAA::FillAndOutline(int32_t graphics, int32_t pen, int32_t fillColor,
                                             int32_t brush, Fill fill, Outline outline) {
  AntiAliasCanvas* canvas = CanvasOf(graphics);
  if (token_ == 0 || !canvas) return false;
  bool drawn = false;
  if (auto it = brushes_.find(brush); brush != 0 && it != brushes_.end()) {
    fill(*canvas, it->second);
    drawn = true;
  } else if (fillColor != 0) {
    fill(*canvas, static_cast<uint32_t>(fillColor));  // a temporary brush of that colour
    drawn = true;
  }
  if (auto it = pens_.find(pen); pen != 0 && it != pens_.end()) {
    outline(*canvas, it->second);
    drawn = true;
  }
  return drawn;
}

bool clsMVGraphicsLineGDIpAA::DrawPolygon(int32_t graphics, const std::vector<PointF>& points,
                                          int32_t fillMode, int32_t pen, int32_t fillColor,
                                          int32_t brush) {
  if (points.empty()) return false;
  return FillAndOutline(
      graphics, pen, fillColor, brush,
      [&](AntiAliasCanvas& c, uint32_t argb) { c.FillPolygon(argb, points, fillMode); },
      [&](AntiAliasCanvas& c, const Pen& p) { c.DrawPolygon(p.argb, p.width, points); });
}

bool clsMVGraphicsLineGDIpAA::DrawRectangle(int32_t graphics, float x, float y, float width,
                                            float height, int32_t pen, int32_t fillColor,
                                            int32_t brush) {
  return FillAndOutline(
      graphics, pen, fillColor, brush,
      [&](AntiAliasCanvas& c, uint32_t argb) { c.FillRectangle(argb, x, y, width, height); },
      [&](AntiAliasCanvas& c, const Pen& p) { c.DrawRectangle(p.argb, p.width, x, y, width, height); });
}

bool clsMVGraphicsLineGDIpAA::DrawEllipse(int32_t graphics, float x, float y, float width,
                                          float height, int32_t pen, int32_t fillColor,
                                          int32_t brush) {
  return FillAndOutline(
      graphics, pen, fillColor, brush,
      [&](AntiAliasCanvas& c, uint32_t argb) { c.FillEllipse(argb, x, y, width, height); },
      [&](AntiAliasCanvas& c, const Pen& p) { c.DrawEllipse(p.argb, p.width, x, y, width, height); });
}

}  // namespace varnel
