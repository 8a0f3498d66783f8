#include "prediction/AddedDragsTakenAsZero.h"

#include <algorithm>

#include "model/ResistanceMethodCatalogues.h"
#include "prediction/ComputedMethods.h"
#include "prediction/modMVResistanceMethodNames.h"

namespace varnel {

std::vector<AddedDragTakenAsZero> AddedDragsTakenAsZero(const clsMVResistance& r) {
  std::vector<AddedDragTakenAsZero> taken;
  const auto method = [&](AddedDragComponent drag, int32_t state, const char* what, MethodCatalogue catalogue,
                          const ResistanceCatalogue& labels, int32_t position) {
    if (state == clsMVResistance::kCalc && !MethodComputed(catalogue, position))
      taken.push_back({drag, what, LabelOrIndex(labels.labels, position)});
  };
  method(AddedDragComponent::Wind, r.WindDragEnabled(), "Wind drag", MethodCatalogue::Wind, WindMethodCatalogue(),
         r.WindDragMethod());
  method(AddedDragComponent::Seas, r.SeasDragEnabled(), "Seas drag", MethodCatalogue::Seas, SeasMethodCatalogue(),
         r.SeasDragMethod());
  method(AddedDragComponent::Channel, r.ChannelDragEnabled(), "Channel drag", MethodCatalogue::Channel,
         ChannelMethodCatalogue(), r.ChannelDragMethod());
  if (r.MarginDragEnabled() == clsMVResistance::kCalc)
    taken.push_back({AddedDragComponent::Margin, "Margin drag", ""});
  return taken;
}

bool TakenAsZero(const clsMVResistance& resistance, AddedDragComponent drag) {
  const std::vector<AddedDragTakenAsZero> taken = AddedDragsTakenAsZero(resistance);
  return std::ranges::any_of(taken, [drag](const AddedDragTakenAsZero& t) { return t.drag == drag; });
}

}  // namespace varnel
