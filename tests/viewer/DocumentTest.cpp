#include <gtest/gtest.h>

#include "support/TestServices.h"
#include "viewer/modDocument.h"

namespace varnel {
namespace {

TEST(Document, Placeholder) { EXPECT_TRUE(true); }

}  // namespace
}  // namespace varnel
