// The lookup index of a key table: member positions in an open-addressed
// array, placed by a 32-bit hash of the key (linear probing, at most half
// full). The table keeps the keys; the index asks it whether the member at
// a position has the key sought.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnel {

class KeyIndex {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // The position stored under the hash whose member `same(position)` says
  // has the key, or kNone.
  template <class Same>
  size_t Find(uint32_t hash, Same&& same) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      ++probes_;
      const Slot& slot = slots_[i];
      if (slot.position == 0) return kNone;
      if (slot.hash == hash && same(size_t{slot.position} - 1)) return slot.position - 1;
    }
  }

  // Records a position (a key not yet in the index).
  void Insert(uint32_t hash, size_t position);
  // The member at `position` left the table; the positions above it move down one.
  void RemovePosition(size_t position);
  void Clear();
  // Room for this many positions without growing.
  void Reserve(size_t count);

  // Slots visited by finds and inserts since the index was made.
  uint64_t Probes() const { return probes_; }
  size_t Bytes() const { return slots_.capacity() * sizeof(Slot); }

 private:
  struct Slot {
    uint32_t position;  // the position + 1; 0: a free slot
    uint32_t hash;
  };
  void Place(std::vector<Slot>& slots, Slot slot);
  void Grow(size_t capacity);

  std::vector<Slot> slots_;  // a power of two in size, or empty
  size_t used_ = 0;
  mutable uint64_t probes_ = 0;
};

}  // namespace varnel
