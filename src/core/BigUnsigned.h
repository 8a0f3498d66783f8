// A whole number of up to 1408 bits with the few operations exact decimal
// conversion needs: the powers of ten for the digit tables (at compile time)
// and the exact comparison that decides a rounding too close to call with
// 128 bits. The largest number either makes has about 1300 bits; the limbs
// are a fixed array, so nothing is allocated.
#pragma once

#include <array>
#include <cstdint>

namespace varnel {

class BigUnsigned {
 public:
  static constexpr int kLimbs = 44;  // of 32 bits

  constexpr explicit BigUnsigned(uint64_t value = 0) {
    limbs_[0] = static_cast<uint32_t>(value);
    limbs_[1] = static_cast<uint32_t>(value >> 32);
    size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
  }

  constexpr void Multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const uint64_t product = static_cast<uint64_t>(limbs_[i]) * factor + carry;
      limbs_[i] = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<uint32_t>(carry);
    Trim();
  }

  constexpr void MultiplyByPowerOf5(int exponent) {
    constexpr uint32_t k5To13 = 1220703125;  // the largest power of 5 of 32 bits
    for (; exponent >= 13; exponent -= 13) Multiply(k5To13);
    uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    Multiply(rest);
  }

  constexpr void ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const int whole = bits / 32;
    const int part = bits % 32;
    if (part != 0) {
      uint32_t carry = 0;
      for (int i = 0; i < size_; ++i) {
        const uint32_t limb = limbs_[i];
        limbs_[i] = (limb << part) | carry;
        carry = limb >> (32 - part);
      }
      if (carry != 0) limbs_[size_++] = carry;
    }
    if (whole != 0) {
      for (int i = size_ - 1; i >= 0; --i) limbs_[i + whole] = limbs_[i];
      for (int i = 0; i < whole; ++i) limbs_[i] = 0;
      size_ += whole;
    }
  }

  // Divides by `divisor`, rounding down.
  constexpr void Divide(uint32_t divisor) {
    uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const uint64_t dividend = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(dividend / divisor);
      remainder = dividend % divisor;
    }
    Trim();
  }

  constexpr int BitLength() const {
    if (size_ == 0) return 0;
    int bits = 32 * (size_ - 1);
    for (uint32_t top = limbs_[size_ - 1]; top != 0; top >>= 1) ++bits;
    return bits;
  }

  // The 64 bits from bit `from` (not negative) up.
  constexpr uint64_t BitsFrom(int from) const {
    uint64_t bits = 0;
    const int first = from / 32;
    const int shift = from % 32;
    for (int i = 0; i < 3; ++i) {
      const int at = first + i;
      const uint64_t limb = at < size_ ? limbs_[at] : 0;
      const int left = 32 * i - shift;
      if (left < 0) {
        bits |= limb >> -left;
      } else if (left < 64) {
        bits |= limb << left;
      }
    }
    return bits;
  }

  // Negative, zero or positive as a is less than, equal to or greater than b.
  friend constexpr int Compare(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  constexpr void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::array<uint32_t, kLimbs> limbs_{};
  int size_ = 0;
};

}  // namespace varnel
