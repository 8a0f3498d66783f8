#include "core/KeyIndex.h"

namespace varnel {

void KeyIndex::Place(std::vector<Slot>& slots, Slot slot) {
  const size_t mask = slots.size() - 1;
  for (size_t i = slot.hash & mask;; i = (i + 1) & mask) {
    ++probes_;
    if (slots[i].position == 0) {
      slots[i] = slot;
      return;
    }
  }
}

void KeyIndex::Grow(size_t capacity) {
  std::vector<Slot> grown(capacity, Slot{0, 0});
  for (const Slot& slot : slots_) {
    if (slot.position != 0) Place(grown, slot);
  }
  slots_ = std::move(grown);
}

void KeyIndex::Reserve(size_t count) {
  size_t capacity = slots_.empty() ? 8 : slots_.size();
  while (capacity < 2 * count) capacity *= 2;
  if (capacity != slots_.size()) Grow(capacity);
}

void KeyIndex::Insert(uint32_t hash, size_t position) {
  Reserve(used_ + 1);
  Place(slots_, Slot{static_cast<uint32_t>(position + 1), hash});
  ++used_;
}

void KeyIndex::RemovePosition(size_t position) {
  const auto removed = static_cast<uint32_t>(position + 1);
  std::vector<Slot> kept(slots_.size(), Slot{0, 0});
  for (Slot slot : slots_) {
    if (slot.position == removed) --used_;
    if (slot.position == 0 || slot.position == removed) continue;
    if (slot.position > removed) --slot.position;
    Place(kept, slot);
  }
  slots_ = std::move(kept);
}

void KeyIndex::Clear() {
  slots_.clear();
  slots_.shrink_to_fit();
  used_ = 0;
}

}  // namespace varnel
