/*
 * Builds a matrix from nested lists, taking the column count from the first row.
 */
#include "stability/matrices/stability_matrix.h"

namespace Globals {

StabilityMatrix::StabilityMatrix(std::initializer_list<std::initializer_list<double>> rows)
    : rows_(static_cast<int>(rows.size())),
      columns_(rows.size() ? static_cast<int>(rows.begin()->size()) : 0) {
  values_.reserve(static_cast<std::size_t>(rows_ * columns_));
  for (const auto& row : rows) {
    int j = 0;
    for (double value : row) {
      // Longer rows are cut to that count and shorter ones padded with 0.0: {{1, 2}, {3}} gives a
      // second row of (3, 0).
      if (j++ < columns_) values_.push_back(value);
    }
    for (; j < columns_; ++j)
      values_.push_back(0.0);
  }
}

}  // namespace Globals
