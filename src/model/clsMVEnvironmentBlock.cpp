// Copy, unit change and the file block "Environment". The block holds the
// stored values as they are, in the units the file's "Units" block records.
#include "dataobjects/DataBlock.h"
#include "model/clsMVEnvironment.h"

namespace varnel {

namespace {

constexpr std::string_view kBlockName = "Environment";

}  // namespace

std::shared_ptr<clsMVEnvironment> clsMVEnvironment::CopyClass() const {
  auto copy = std::make_shared<clsMVEnvironment>();
  copy->SetLinkedClasses(Units(), water_);
  // The stored values, read directly: no read test runs on either object.
  for (const Item& item : BlockItems()) {
    std::visit([&](const auto* descriptor) { copy.get()->*descriptor->field = this->*descriptor->field; }, item);
  }
  return copy;
}

void clsMVEnvironment::ConvertAllData(const clsMVUnits&, const clsMVUnits& unitsFrom) {
  for (const Item& item : BlockItems()) {
    if (const auto* number = std::get_if<const Number*>(&item)) {
      ConvertItem(*this, **number, unitsFrom);  // the speed, lengths and areas only
    }
  }
}

int32_t clsMVEnvironment::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return ReadBlockItems(file, std::move(parent), kBlockName, *this, BlockItems());
}

int32_t clsMVEnvironment::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlockItems(file, std::move(parent), kBlockName, *this, BlockItems());
}

}  // namespace varnel
