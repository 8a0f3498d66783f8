// Any bytes read as the sister program's project file into a new set, the
// first byte choosing the critical error handler's answer (go on or leave):
// no crash, no read past the end, no speed value that is not finite.
#include "ImportFuzzSupport.h"

using namespace varnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::InstallServicesFor(data[0]);
  static const std::filesystem::path path = fuzz::ImportFilePath(".mvf");
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))) {
    return 0;
  }
  ProjectObjects set = fuzz::NewImportSet();
  TaskListData tasks;
  ImportFileIntoNewSet(path, ImportFileKind::Ostrana, set, tasks);
  fuzz::CheckSpeeds(set);
  return 0;
}
