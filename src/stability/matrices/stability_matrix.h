#pragma once

#include <initializer_list>
#include <vector>

namespace Globals {

// A two-dimensional array of doubles, rows × columns, stored row by row.
// The stability matrices are square, of order m (the number of present
// components): index 0 stands for the molar volume, index p ≥ 1 for the
// amount of the p-th present component. The determinant and cofactor
// routines also accept a rectangular array and use its leading square block.
class StabilityMatrix {
 public:
  StabilityMatrix() = default;
  StabilityMatrix(int rows, int columns)
      : rows_(rows), columns_(columns), values_(static_cast<std::size_t>(rows * columns), 0.0) {}
  // Square matrix of order n, every element 0.0.
  explicit StabilityMatrix(int n) : StabilityMatrix(n, n) {}
  // Row by row; every row has the length of the first.
  StabilityMatrix(std::initializer_list<std::initializer_list<double>> rows);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  double& operator()(int i, int j) { return values_[Offset(i, j)]; }
  double operator()(int i, int j) const { return values_[Offset(i, j)]; }

  const std::vector<double>& Values() const { return values_; }

  // Multiplies every element of the row by the factor.
  void ScaleRow(int row, double factor) {
    for (int j = 0; j < columns_; ++j)
      (*this)(row, j) *= factor;
  }

 private:
  std::size_t Offset(int i, int j) const { return static_cast<std::size_t>(i * columns_ + j); }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> values_;
};

}  // namespace Globals
