// What the import fuzz targets share: the input split into its choice bytes
// and the file, written once per process to memory where the system offers
// it, and the checks every import must pass.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "SilentServices.h"
#include "core/AtomicFile.h"
#include "core/modMVAllData.h"
#include "files/modFileImport.h"
#include "model/ProjectObjects.h"

namespace varnel::fuzz {

inline std::filesystem::path ImportFilePath(std::string_view extension) {
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  const std::filesystem::path folder =
      std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  return folder / ("varnel-fuzz-import-" + std::to_string(getpid()) + std::string(extension));
}

// Installs silent boxes and a handler answering go on (odd byte) or leave.
inline void InstallServicesFor(uint8_t answerByte) {
  static SilentMessages messages;
  static ChosenAnswerHandler handler;
  SetGlobalConstants();
  handler.answer = (answerByte & 1) ? kHandlerContinue : 0;
  SetUserMessages(&messages);
  SetCriticalErrorHandler(&handler);
}

// A new set as the shell makes one for an import.
inline ProjectObjects NewImportSet() {
  ProjectObjects set = MakeProjectObjects();
  set.speedPerformance->LetCount(1);
  return set;
}

// No imported speed table holds a value that is not finite.
inline void CheckSpeeds(const ProjectObjects& set) {
  const clsMVSpeedPerformance& s = *set.speedPerformance;
  for (int16_t i = 0; i < s.count(); ++i) {
    for (const double v : {s.Speed(i), s.CoefFroudeLength(i), s.CoefFroudeVolume(i),
                           s.CoefDragBareHull(i), s.DragBareHull(i)}) {
      if (!std::isfinite(v)) __builtin_trap();
    }
  }
}

}  // namespace varnel::fuzz
