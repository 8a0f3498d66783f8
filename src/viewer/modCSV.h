// The CSV writer: the texts of every page as a grid of quoted cells, one
// row more and one column more than the page, written to a file with marker
// rows between pages, or put on the clipboard as TAB-separated text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/PLDocument.h"

namespace varnel {

void ExportCSV(PLDocument& document, const std::string& path, int16_t toClipboard);

// The lines of one page (separator after every cell, CR LF after every
// row); grid[column][row].
std::string BuildCSVPageText(const std::vector<std::vector<std::string>>& grid,
                             const std::string& separator);

}  // namespace varnel
