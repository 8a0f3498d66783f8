// The JPEG encoding of a picture for the PDF writer: baseline JPEG of the
// picture's pixels at a quality and sampling, through the project's encoder.
#pragma once

#include <QImage>

#include <string>

namespace varnel {

// The bytes of the JPEG file of the picture (quality 1 to 100, luminance and
// the two chroma sampling factors, a comment).
std::string EncodePictureAsJpeg(const QImage& picture, int quality, int lumaH, int lumaV,
                                int blueH, int blueV, int redH, int redV,
                                const std::string& comment);

}  // namespace varnel
