// What the import fuzz targets share: the input split into its choice bytes
// and the file, written in the process's scratch folder (ScratchFolder.h),
// and the checks every import must pass.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ScratchFolder.h"
#include "SilentServices.h"
#include "core/AtomicFile.h"
#include "core/modMVAllData.h"
#include "files/modFileImport.h"
#include "model/ProjectObjects.h"

namespace varnel::fuzz {

// The file an import target writes each input to, in the process's scratch folder.
inline std::filesystem::path ImportFilePath(std::string_view extension) {
  return ScratchFolder::Path() / ("import" + std::string(extension));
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
