#include "reports/ReportPicture.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/VbError.h"
#include "platform/PrivateTempFolder.h"

namespace varnel {

namespace {
std::atomic<int64_t> nextControlId{1};
constexpr double kTwipsPerPixel = 15;
}  // namespace

IReportControl::IReportControl() : controlId_(nextControlId++) {}

void IReportControl::PL_SaveAs(int32_t /*exportMenu*/, const std::string& /*path*/) { RaiseError(438); }

std::string GetReportPicturePath(IReportControl& control) {
  const std::filesystem::path folder = std::filesystem::path(PrivateTempFolder()) /
                                       ("report" + std::to_string(control.ControlId()));
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return (folder / "~tmpRes0.jpg").string();
}

int32_t JpegPixelHeight(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) RaiseError(53, path);
  const auto byte = [&in, &path]() -> int {
    const int value = in.get();
    if (value == std::char_traits<char>::eof()) RaiseError(481, path);
    return value;
  };
  if (byte() != 0xFF || byte() != 0xD8) RaiseError(481, path);
  for (;;) {
    int marker = byte();
    if (marker != 0xFF) RaiseError(481, path);
    while (marker == 0xFF) marker = byte();
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
    const int length = byte() << 8 | byte();
    if (length < 2) RaiseError(481, path);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      byte();  // sample precision
      return byte() << 8 | byte();
    }
    in.seekg(length - 2, std::ios::cur);
  }
}

double ReportPictureHeightTwips(const std::string& path) {
  return JpegPixelHeight(path) * kTwipsPerPixel;
}

double ReportPictureHeightHimetric(const std::string& path) {
  return JpegPixelHeight(path) * 2540.0 / 96.0;
}

int32_t ReportImageRowHeight(double pictureHeightHimetric) {
  return static_cast<int32_t>(std::nearbyint(pictureHeightHimetric * 1440.0 / 2540.0 + 150));
}

}  // namespace varnel
