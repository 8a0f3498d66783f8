#include "prediction/ComputedMethods.h"

#include "prediction/modMVResistanceAppendage.h"
#include "prediction/modMVResistanceCtBased.h"

namespace varnel {

bool MethodComputed(MethodCatalogue catalogue, int32_t position) {
  switch (catalogue) {
    case MethodCatalogue::BareHull:
      return position == kBareHullHoltrop;
    case MethodCatalogue::Appendage:
      return position == kAppendagePercentage || position == kAppendageHoltropComponent;
    case MethodCatalogue::Interaction:
      return position == kInteractionHoltrop;
    case MethodCatalogue::Wind:
    case MethodCatalogue::Seas:
    case MethodCatalogue::Channel:
      return false;
  }
  return false;
}

}  // namespace varnel
