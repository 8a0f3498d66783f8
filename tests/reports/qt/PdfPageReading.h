// Reading a PDF back as a reader shows it: its words with their boxes
// (poppler's pdftotext -bbox), its pages drawn (pdftoppm), and a copy of it
// whose page contents are drawn without their clipping paths (qpdf).
#pragma once

#include <QImage>
#include <QString>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "reports/ReportTools.h"

namespace varnel::test {

struct PdfWord {
  int page = 0;  // from 0
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left corner
  std::string text;
};

inline std::string UnescapedXml(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), plain);
  return text;
}

// Every word of the PDF with its box, page by page.
inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
  const auto [xml, status] = RunTool("pdftotext -bbox '" + pdf + "' -");
  EXPECT_EQ(status, 0) << xml.substr(0, 500);
  std::vector<PdfWord> words;
  std::istringstream lines(xml);
  int page = -1;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<page ") != std::string::npos) ++page;
    const size_t open = line.find("<word ");
    if (open == std::string::npos) continue;
    PdfWord word;
    word.page = page;
    if (std::sscanf(line.c_str() + open, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                    &word.xMin, &word.yMin, &word.xMax, &word.yMax) != 4)
      continue;
    const size_t start = line.find('>', open) + 1;
    word.text = UnescapedXml(line.substr(start, line.rfind("</word>") - start));
    words.push_back(std::move(word));
  }
  return words;
}

inline std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// How often the words given stand in their order on one line of a page, each
// a blank's distance after the one before it.
inline int CountOnOneLine(const std::vector<PdfWord>& words, const std::vector<std::string>& text) {
  int count = 0;
  for (const PdfWord& first : words) {
    if (text.empty() || first.text != text[0]) continue;
    const PdfWord* last = &first;
    for (size_t k = 1; k < text.size() && last != nullptr; ++k) {
      const PdfWord* before = last;
      const double height = before->yMax - before->yMin;
      last = nullptr;
      for (const PdfWord& next : words)
        if (next.page == before->page && next.text == text[k] &&
            std::abs(next.yMin - before->yMin) < height / 2 && next.xMin > before->xMax - 0.5 &&
            next.xMin - before->xMax < height) {
          last = &next;
          break;
        }
    }
    if (last != nullptr) ++count;
  }
  return count;
}

// The pages drawn in grey at `dpi`, in their order (pages drawn earlier
// with the prefix are removed first, so none stands in for a page not drawn).
inline std::vector<QImage> DrawnPages(const std::string& pdf, const std::filesystem::path& prefix,
                                      int dpi) {
  const std::string stem = prefix.filename().string() + "-";
  for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path()))
    if (entry.path().filename().string().rfind(stem, 0) == 0 && entry.path().extension() == ".png")
      std::filesystem::remove(entry.path());
  const auto [log, status] = RunTool("pdftoppm -gray -r " + std::to_string(dpi) + " -png '" + pdf +
                                     "' '" + prefix.string() + "'");
  EXPECT_EQ(status, 0) << log;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path())) {
    const std::string name = entry.path().filename().string();
    const std::string stem = prefix.filename().string() + "-";
    if (name.rfind(stem, 0) == 0 && entry.path().extension() == ".png")
      files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());  // pdftoppm pads the page numbers to one width
  std::vector<QImage> pages;
  for (const std::string& file : files) pages.emplace_back(QString::fromStdString(file));
  return pages;
}

// The pixels of the drawn pages outside the margins (beyond a frame line's
// half width) that are not white: a picture wider or taller than the page's
// printed area, whose texts pdftotext does not see.
inline std::vector<std::string> InkOutsideTheMargins(const std::vector<QImage>& pages, double left, double right,
                                                     double top, double bottom, int dpi) {
  std::vector<std::string> found;
  const double perPoint = dpi / 72.0;
  for (size_t p = 0; p < pages.size(); ++p) {
    const QImage& page = pages[p];
    for (int y = 0; y < page.height(); ++y) {
      const double down = (y + 0.5) / perPoint;
      const bool rowInside = down > top - 2 && down < bottom + 2;
      for (int x = 0; x < page.width(); ++x) {
        const double across = (x + 0.5) / perPoint;
        if (rowInside && across > left - 2 && across < right + 2) continue;
        if (qGray(page.pixel(x, y)) < 128) {
          found.push_back("ink at " + std::to_string(across) + " pt across, " + std::to_string(down) +
                          " pt down on page " + std::to_string(p + 1));
          break;
        }
      }
    }
  }
  return found;
}

// A copy of the PDF whose page contents set no clipping path: each clipping
// operator (W, W*) of a page's content stream becomes blanks of its length,
// so the streams keep their lengths. Strings in the streams stay as they are.
inline std::string WithoutClipping(const std::string& pdf, const std::string& copy) {
  const std::string expanded = copy + ".qdf";
  const auto [log, status] =
      RunTool("qpdf --qdf --object-streams=disable '" + pdf + "' '" + expanded + "'");
  EXPECT_TRUE(status == 0 || WEXITSTATUS(status) == 3) << log;  // 3: warnings only
  std::ifstream in(expanded, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  for (size_t marker = bytes.find("%% Contents for page"); marker != std::string::npos;
       marker = bytes.find("%% Contents for page", marker + 1)) {
    const size_t start = bytes.find("stream", bytes.find("obj", marker));
    const size_t end = bytes.find("endstream", start);
    if (start == std::string::npos || end == std::string::npos) break;
    int depth = 0;  // inside a string (...)
    for (size_t i = start + 6; i < end; ++i) {
      const char c = bytes[i];
      if (depth > 0) {
        if (c == '\\') ++i;
        else if (c == '(') ++depth;
        else if (c == ')') --depth;
        continue;
      }
      if (c == '(') {
        depth = 1;
        continue;
      }
      if (c != 'W' || !blank(bytes[i - 1])) continue;
      const size_t length = bytes[i + 1] == '*' ? 2 : 1;
      if (i + length < end && blank(bytes[i + length])) bytes.replace(i, length, length, ' ');
    }
  }
  std::ofstream(copy, std::ios::binary) << bytes;
  return copy;
}

}  // namespace varnel::test
