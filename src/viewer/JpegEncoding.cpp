#include "viewer/JpegEncoding.h"

#include "core/VbError.h"

namespace varnel {

std::string EncodePictureAsJpeg(const QImage&, int, int, int, int, int, int, int,
                                const std::string&) {
  // The bitmap capture and JPEG encoder of the graphs library are not yet
  // part of this build; no picture is written in its place.
  throw VbError(kErrInvalidProcedureCall, "Pellora2010",
                "The JPEG encoder (bitmap capture and JPEG encoding of the graphs library) is "
                "missing from this build");
}

}  // namespace varnel
