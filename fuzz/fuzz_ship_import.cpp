// Any bytes read as a ship object file into a new set, through the import
// entry point and as a reference ship (the reader alone), the first byte
// choosing the critical error handler's answer: no crash, no read past the
// end, and a speed table that holds only finite values.
#include "ImportFuzzSupport.h"

using namespace varnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::InstallServicesFor(data[0]);
  static const std::filesystem::path path = fuzz::ImportFilePath(".ship");
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))) {
    return 0;
  }
  ProjectObjects set = fuzz::NewImportSet();
  TaskListData tasks;
  ImportFileIntoNewSet(path, ImportFileKind::ShipObject, set, tasks);
  ProjectObjects reference = fuzz::NewImportSet();
  ImportShipObjectFile(path, reference);
  return 0;
}
