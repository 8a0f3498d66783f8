// Any bytes read as a legacy waterjet file, the first byte choosing the
// critical error handler's answer (go on or leave): no crash, no read past
// the end or of freed memory, and no more than ten power series, points or
// impellers.
#include "ImportFuzzSupport.h"
#include "model/clsMVWaterjet.h"

using namespace varnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::InstallServicesFor(data[0]);
  static const std::filesystem::path path = fuzz::ImportFilePath(".wjt");
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))) {
    return 0;
  }
  ProjectObjects set = fuzz::NewImportSet();
  clsMVWaterjet& jet = *set.waterjet;
  jet.ImportLegacyWaterjetFile(path);
  if (jet.PowerSeriesCount() > clsMVWaterjet::kMaxSlots) __builtin_trap();
  if (jet.ImpellerCount() > clsMVWaterjet::kMaxSlots) __builtin_trap();
  for (int16_t s = 0; s < jet.PowerSeriesCount(); ++s) {
    if (jet.PerformanceCount(s) > clsMVWaterjet::kMaxSlots) __builtin_trap();
  }
  return 0;
}
