// The outside tools the report tests read their files back with (qpdf,
// poppler's tools, djpeg): run one, require one, decode a JPEG's size.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

namespace varnel::test {

// The tool's output (stdout and stderr) and its exit status.
inline std::pair<std::string, int> RunTool(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {"", -1};
  std::string output;
  char buffer[4096];
  size_t read;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
  return {output, pclose(pipe)};
}

// Whether the tool is installed; the failure names its package. The caller
// stops without it: ASSERT_TRUE(ToolInstalled("qpdf", "qpdf")).
[[nodiscard]] inline testing::AssertionResult ToolInstalled(const char* tool, const char* package) {
  const auto [output, status] = RunTool(std::string("command -v ") + tool);
  if (status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << tool << " is missing: install the package " << package
                                     << " (scripts/install-deps.sh)";
}

// Width and height of a JPEG file as djpeg decodes it.
inline std::pair<int, int> DecodedSize(const std::string& path) {
  const auto [output, status] = RunTool("djpeg -pnm '" + path + "' | head -c 20");
  int width = -1, height = -1;
  if (status != 0 || std::sscanf(output.c_str(), "P6 %d %d", &width, &height) != 2)
    ADD_FAILURE() << "djpeg (package libjpeg-turbo-progs) could not decode " << path << ": "
                  << output.substr(0, 200);
  return {width, height};
}

}  // namespace varnel::test
