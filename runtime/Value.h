#pragma once
// Script values: Numbers are IEEE doubles (NaN included); an untyped field may also be undefined.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace rt {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The standard Number-to-String conversion: 12450 -> "12450", 0 and -0 -> "0", NaN -> "NaN",
// 0.5 -> "0.5", 1e21 -> "1e+21".
std::string numberToString(double v);

// The standard conversion to an unsigned 32-bit whole number (NaN and infinities give 0, wraps modulo 2^32).
uint32_t toUint32(double v);

// An untyped value that is either undefined or a Number (what an untyped field holds in this game).
class Value {
  public:
    Value() = default;  // undefined
    Value(double n) : number_(n) {}
    bool isUndefined() const { return !number_; }
    double toNumber() const { return number_ ? *number_ : NaN; }
    uint32_t toUint32() const { return number_ ? rt::toUint32(*number_) : 0; }
    bool operator==(const Value&) const = default;

  private:
    std::optional<double> number_;
};

}  // namespace rt
