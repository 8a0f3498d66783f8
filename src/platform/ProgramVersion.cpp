#include "platform/ProgramVersion.h"

#include "core/VbFormat.h"

namespace varnel {
namespace {

ProgramVersionNumbers gVersion;

}  // namespace

void SetProgramVersion(const ProgramVersionNumbers& version) { gVersion = version; }

const ProgramVersionNumbers& ProgramVersion() { return gVersion; }

std::string FormatProgramVersion(const ProgramVersionNumbers& version) {
  const NumberLocale plain = NumberLocale::Invariant();
  return FormatNumber(version.major, "0", plain) + "." + FormatNumber(version.minor, "00", plain) +
         "." + FormatNumber(version.revision, "0000", plain);
}

}  // namespace varnel
