// Any bytes read as a legacy engine file, the first byte choosing the
// critical error handler's answer (go on or leave): no crash, no read past
// the end, and curves of at most ten points.
#include "ImportFuzzSupport.h"
#include "model/clsMVEngine.h"
#include "prediction/modMVEngine.h"

using namespace varnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::InstallServicesFor(data[0]);
  static const std::filesystem::path path = fuzz::ImportFilePath(".eng");
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))) {
    return 0;
  }
  ProjectObjects set = fuzz::NewImportSet();
  clsMVEngine& engine = *set.engine;
  ImportLegacyEngineFile(engine, path);
  if (engine.MaxPowerCount() > clsMVEngine::kMaxPoints) __builtin_trap();
  if (engine.DefinedLoadCount() > clsMVEngine::kMaxPoints) __builtin_trap();
  return 0;
}
