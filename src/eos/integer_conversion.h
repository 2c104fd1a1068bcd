#pragma once

#include <cmath>
#include <cstdint>

namespace Globals {

// Nearest 64-bit integer, halves away from zero. A value with no 64-bit
// integer (not a number, an infinity, or at or beyond ±2^63) converts to 0:
// no input ever reaches an undefined conversion.
inline std::int64_t DoubleToInt64(double v) {
  constexpr double limit = 9223372036854775808.0;  // 2^63
  const double r = std::round(v);
  if (!(r > -limit && r < limit)) return 0;
  return static_cast<std::int64_t>(r);
}

}  // namespace Globals
