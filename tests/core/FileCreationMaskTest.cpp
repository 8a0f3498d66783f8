// The umask read from the process's status, without changing it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/FileCreationMask.h"
#include "support/ScopedUmask.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

TEST(FileCreationMask, TheMaskOfTheStatusFileAndTheFallbackWithoutIt) {
  test::TempDir dir;
  struct Case {
    const char* status;  // nullptr: no status file at all
    mode_t mask;
  };
  for (const Case& c : {Case{"Name:\tprogram\nUmask:\t0027\nState:\tR (running)\n", 027},
                        Case{"Umask:\t0000\n", 0}, Case{"Umask: 0002", 02},
                        // An old kernel without the line, a line not read as a mask, no file.
                        Case{"Name:\tprogram\nState:\tR (running)\n", kUnknownUmask},
                        Case{"Umask:\t00x2\n", kUnknownUmask}, Case{"Umask:\n", kUnknownUmask},
                        Case{nullptr, kUnknownUmask}}) {
    const auto status = dir.path() / "status";
    std::filesystem::remove(status);
    if (c.status != nullptr) std::ofstream(status) << c.status;
    EXPECT_EQ(UmaskInStatusFile(status), c.mask) << (c.status ? c.status : "no file");
  }
  EXPECT_EQ(kUnknownUmask, 077u);
}

TEST(FileCreationMask, TheProcessMaskIsReadAndLeftAsItIs) {
  for (const mode_t mask : {mode_t{077}, mode_t{022}, mode_t{027}, mode_t{0}}) {
    test::ScopedUmask scoped(mask);
    EXPECT_EQ(ProcessUmask(), mask);
    EXPECT_EQ(NewFileMode(), 0666 & ~mask);
    // Still the same mask afterwards.
    EXPECT_EQ(::umask(mask), mask);
  }
}

}  // namespace
}  // namespace varnel
