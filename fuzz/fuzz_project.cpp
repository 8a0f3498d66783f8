// Any bytes opened as a project document into a new set: no crash, no hang,
// no read past the end, and never the critical error window (a faulty value
// of the document is a reading error line of the format question).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "SilentServices.h"
#include "core/CriticalError.h"
#include "model/ProjectFile.h"

using namespace varnel;

namespace {

// The critical error window must never be reached by a document.
class NoErrorWindow final : public ICriticalErrorHandler {
 public:
  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool>,
                 std::optional<bool>) override {
    fprintf(stderr, "critical error at %s: %s\n", location.c_str(), error.what());
    abort();
  }
};

// The document's path in the process's scratch folder, which holds the
// project tracker log too.
const std::string& DocumentPath() {
  static const std::string path = [] {
    const std::filesystem::path& folder = fuzz::ScratchFolder::Path();
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    return (folder / "input.mvvl").string();
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InstallSilentServices();
  static NoErrorWindow noErrorWindow;
  SetCriticalErrorHandler(&noErrorWindow);

  const std::string& path = DocumentPath();
  if (FILE* file = fopen(path.c_str(), "wb")) {
    if (size > 0) fwrite(data, 1, size, file);
    fclose(file);
  }
  std::unique_ptr<ProjectSet> set = MakeUntitledProjectSet();
  OpenProjectFile(path, *set);
  return 0;
}
