// The hidden picture into which an image file is loaded to be measured and
// drawn. BMP, JPEG and GIF files are read with QImageReader; a picture
// measures its pixel size x 15 twips (96 DPI), whatever resolution the file
// declares, which is the picture file rule the reports are laid out by.
#pragma once

#include <QImage>
#include <string>

namespace varnel {

inline constexpr double kTwipsPerPicturePixel = 15;

class PictureHolder {
 public:
  // Loads the file; raises 53 for a missing file and 481 for one that is no
  // picture. The holder is empty after a failure.
  void Load(const std::string& path);
  void Clear() { image_ = QImage(); }

  double WidthTwips() const { return image_.width() * kTwipsPerPicturePixel; }
  double HeightTwips() const { return image_.height() * kTwipsPerPicturePixel; }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

}  // namespace varnel
