// Any bytes opened as a project document into a new set: no crash, no hang,
// no read past the end, and never the critical error window (a faulty value
// of the document is a reading error line of the format question).
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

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

// A private folder for the document and the project tracker log.
const std::string& WorkFolder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/fuzz_project.XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) abort();
    setenv("XDG_DATA_HOME", made, 1);
    return std::string(made) + "/";
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InstallSilentServices();
  static NoErrorWindow noErrorWindow;
  SetCriticalErrorHandler(&noErrorWindow);

  const std::string path = WorkFolder() + "input.mvvl";
  if (FILE* file = fopen(path.c_str(), "wb")) {
    if (size > 0) fwrite(data, 1, size, file);
    fclose(file);
  }
  std::unique_ptr<ProjectSet> set = MakeUntitledProjectSet();
  OpenProjectFile(path, *set);
  return 0;
}
