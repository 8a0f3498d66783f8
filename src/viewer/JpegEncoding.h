// The JPEG encoding of a picture for the PDF writer: the picture is copied
// into a 24-bit bitmap and encoded as a baseline JPEG by the project's encoder.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

namespace varnel {

struct EncodedPicture {
  std::string Bytes;  // the JPEG file
  int32_t Width = 0;  // the bitmap's pixels
  int32_t Height = 0;
};

// Quality 1 to 100 (another value keeps the encoder's default), luminance
// and the two chroma sampling factors, a comment.
EncodedPicture EncodePictureAsJpeg(const QImage& picture, int quality, int lumaH, int lumaV,
                                   int blueH, int blueV, int redH, int redV,
                                   const std::string& comment);

}  // namespace varnel
