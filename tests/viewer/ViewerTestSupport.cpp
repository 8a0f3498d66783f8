#include "ViewerTestSupport.h"

#include <fstream>

namespace varnel::test {

void WriteGif(const std::filesystem::path& path, int width, int height, QRgb color) {
  std::string out = "GIF89a";
  auto word = [&](int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  word(width);
  word(height);
  out += static_cast<char>(0xF6);  // global table of 128 colours
  out += '\0';
  out += '\0';
  for (int i = 0; i < 128; ++i) {
    out += static_cast<char>(i == 1 ? qRed(color) : 0);
    out += static_cast<char>(i == 1 ? qGreen(color) : 0);
    out += static_cast<char>(i == 1 ? qBlue(color) : 0);
  }
  out += ',';
  word(0);
  word(0);
  word(width);
  word(height);
  out += '\0';
  out += static_cast<char>(7);  // minimum code size: codes start 8 bits wide
  std::string data;
  uint32_t bits = 0;
  int bitCount = 0;
  auto code = [&](int c) {
    bits |= static_cast<uint32_t>(c) << bitCount;
    bitCount += 8;
    while (bitCount >= 8) {
      data += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      bitCount -= 8;
    }
  };
  const int pixels = width * height;
  for (int i = 0; i < pixels; ++i) {
    if (i % 100 == 0) code(128);  // clear
    code(1);
  }
  code(129);  // end of information
  for (size_t i = 0; i < data.size(); i += 255) {
    const size_t n = std::min<size_t>(255, data.size() - i);
    out += static_cast<char>(n);
    out += data.substr(i, n);
  }
  out += '\0';
  out += ';';
  std::ofstream(path, std::ios::binary) << out;
}

void WritePicture(const std::filesystem::path& path, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
  ASSERT_TRUE(image.save(QString::fromStdString(path.string())));
}

}  // namespace varnel::test
