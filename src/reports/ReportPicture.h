// The picture file of the report graph pages and its measure on the page.
#pragma once

#include <cstdint>
#include <string>

#include "reports/IReportControl.h"

namespace varnel {

// "~tmpRes0.jpg" in a sub-folder of the program's private temporary folder
// of its own for each report control (made when missing): the control reads
// its pictures again whenever it lays out, draws or exports, so a graph of
// another control's report must never overwrite them. Graph pages of one
// control share the file.
std::string GetReportPicturePath(IReportControl& control);

// The pixel height of a JPEG file from its frame header; raises error 53
// when the file is missing and 481 when it is no JPEG picture.
int32_t JpegPixelHeight(const std::string& path);

// The picture's height on the page: 15 twips a pixel (96 DPI), whatever
// density the file states.
double ReportPictureHeightTwips(const std::string& path);

// The same in hundredths of a millimetre (a pixel is 2540 / 96 of them).
double ReportPictureHeightHimetric(const std::string& path);

// The row a graph picture goes into: its height in hundredths of a
// millimetre as twips (1440 / 2540) and 150 twips more, rounded.
int32_t ReportImageRowHeight(double pictureHeightHimetric);

}  // namespace varnel
