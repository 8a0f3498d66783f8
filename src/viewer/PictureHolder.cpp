#include "viewer/PictureHolder.h"

#include <QImageReader>
#include <filesystem>

#include "core/VbError.h"

namespace varnel {

inline constexpr int32_t kErrInvalidPicture = 481;

void PictureHolder::Load(const std::string& path) {
  image_ = QImage();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) RaiseError(kErrFileNotFound, path);
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(false);
  QImage image = reader.read();
  if (image.isNull()) throw VbError(kErrInvalidPicture, path, "Invalid picture");
  image_ = std::move(image);
}

}  // namespace varnel
