// Unit change and the file block "Appendage". The block holds the stored
// values as they are, in the units the file's "Units" block records; the
// forwarded items are saved by their owners.
#include "dataobjects/DataBlock.h"
#include "model/clsMVAppendage.h"

namespace varnel {

namespace {

constexpr std::string_view kBlockName = "Appendage";

}  // namespace

void clsMVAppendage::ConvertAllData(const clsMVUnits&, const clsMVUnits& unitsFrom) {
  for (const Item& item : BlockItems()) {
    if (const auto* number = std::get_if<const Number*>(&item)) {
      ConvertItem(*this, **number, unitsFrom);  // lengths and areas only
    }
  }
}

int32_t clsMVAppendage::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlockItems(file, std::move(parent), kBlockName, *this, BlockItems());
}

int32_t clsMVAppendage::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlockItems(file, std::move(parent), kBlockName, *this, BlockItems());
}

}  // namespace varnel
