#include "viewer/JpegEncoding.h"

#include <vector>

#include "core/VbError.h"
#include "graphs/image/clsMVImageDIB.h"
#include "graphs/image/qt/QImageDeviceContext.h"

namespace varnel {

EncodedPicture EncodePictureAsJpeg(const QImage& picture, int quality, int lumaH, int lumaV,
                                   int blueH, int blueV, int redH, int redV,
                                   const std::string& comment) {
  clsMVImageDIB bitmap;
  if (!CopyPictureAs24Bit(bitmap, picture))
    throw VbError(kErrOutOfMemory, "clsMVImageDIB", "The picture could not be copied to a bitmap");
  std::vector<uint8_t> bytes;
  bitmap.SaveImageToJPEGByteArray(bytes, quality, lumaH, lumaV, blueH, blueV, redH, redV, comment);
  EncodedPicture encoded;
  encoded.Bytes.assign(bytes.begin(), bytes.end());
  encoded.Width = bitmap.Width();
  encoded.Height = bitmap.Height();
  return encoded;
}

}  // namespace varnel
