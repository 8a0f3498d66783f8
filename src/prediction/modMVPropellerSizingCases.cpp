// The linear solutions of one solver step. Each case routine solves for its
// own variables on the rows its selector arguments pick (the solver passes
// the row selector triple), so that the same routines serve the sizing with
// and without the area ratio.
#include <cmath>

#include "prediction/modMVPropellerSizingEquations.h"

namespace varnel {

namespace {

// One variable i on row r.
bool SolveOne(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int i, int r) {
  if (M[r][i] == 0) return false;
  const double x = Y[r] / M[r][i];
  if (!std::isfinite(x)) return false;
  X[i] = x;
  return true;
}

// Two variables i < j on rows r and s, by Cramer's rule.
bool SolveTwo(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int i, int j, int r,
              int s) {
  const double det = M[r][i] * M[s][j] - M[r][j] * M[s][i];
  if (det == 0) return false;
  const double xi = (Y[r] * M[s][j] - Y[s] * M[r][j]) / det;
  const double xj = (Y[s] * M[r][i] - Y[r] * M[s][i]) / det;
  if (!std::isfinite(xi) || !std::isfinite(xj)) return false;
  X[i] = xi;
  X[j] = xj;
  return true;
}

double Determinant3(const SizingMatrix& M) {
  return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
         M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
         M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
}

// The row of a one-variable case other than case 1; -1 when none applies.
int SingleCaseRow(int a, int b, int c) {
  if (a == 0) return 1;
  if (c == 0) return 2;
  if (b == 0) return a == 1 ? 1 : 2;
  return -1;
}

// The rows of a two-variable case.
std::array<int, 2> PairCaseRows(int a, int b, int c) {
  const auto isPair = [](int x, int y) { return (x == 0 && y == 1) || (x == 1 && y == 0); };
  if (isPair(a, b)) return {0, 1};
  if (isPair(a, c)) return {1, 2};
  return {0, 2};
}

// A one-variable case: with no row to use, the variable's step stays.
bool SolveSingleCase(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int variable,
                     int a, int b, int c) {
  const int row = SingleCaseRow(a, b, c);
  for (int k = 0; k < 3; ++k) {
    if (k != variable) X[k] = 0;
  }
  return row < 0 || SolveOne(X, Y, M, variable, row);
}

bool SolvePairCase(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int i, int j,
                   int a, int b, int c) {
  const std::array<int, 2> rows = PairCaseRows(a, b, c);
  X[3 - i - j] = 0;
  return SolveTwo(X, Y, M, i, j, rows[0], rows[1]);
}

}  // namespace

bool SolveSizingCase1(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b) {
  const int row = a == 0 ? 1 : (b == 0 ? 0 : 2);
  X[0] = 0;
  X[2] = 0;
  return SolveOne(X, Y, M, 1, row);
}

bool SolveSizingCase2(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c) {
  return SolveSingleCase(X, Y, M, 2, a, b, c);
}

bool SolveSizingCase3(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c) {
  return SolveSingleCase(X, Y, M, 0, a, b, c);
}

bool SolveSizingCase4(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c) {
  return SolvePairCase(X, Y, M, 0, 1, a, b, c);
}

bool SolveSizingCase5(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c) {
  return SolvePairCase(X, Y, M, 0, 2, a, b, c);
}

bool SolveSizingCase6(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, int a, int b,
                      int c) {
  return SolvePairCase(X, Y, M, 1, 2, a, b, c);
}

bool SolveSizingCase7(SizingVector& X, const SizingVector& Y, const SizingMatrix& M) {
  const double det = Determinant3(M);
  if (det == 0) return false;
  SizingVector step{};
  for (int column = 0; column < 3; ++column) {
    SizingMatrix replaced = M;
    for (int row = 0; row < 3; ++row) replaced[row][column] = Y[row];
    step[column] = Determinant3(replaced) / det;
    if (!std::isfinite(step[column])) return false;
  }
  X = step;
  return true;
}

std::array<int, 3> SizingRowSelector(bool areaRatioFree) {
  if (areaRatioFree) return {1, 2, 0};
  return {0, 1, 2};
}

bool SolveSizingStep(SizingVector& X, const SizingVector& Y, const SizingMatrix& M, bool jFree,
                     bool pitchFree, bool areaRatioFree) {
  const auto [a, b, c] = SizingRowSelector(areaRatioFree);
  if (jFree && pitchFree && areaRatioFree) return SolveSizingCase7(X, Y, M);
  if (jFree && pitchFree) return SolveSizingCase4(X, Y, M, a, b, c);
  if (jFree && areaRatioFree) return SolveSizingCase5(X, Y, M, a, b, c);
  if (jFree) return SolveSizingCase3(X, Y, M, a, b, c);
  if (pitchFree && areaRatioFree) return SolveSizingCase6(X, Y, M, a, b, c);
  if (pitchFree) return SolveSizingCase1(X, Y, M, a, b);
  if (areaRatioFree) return SolveSizingCase2(X, Y, M, a, b, c);
  X = {0, 0, 0};
  return true;
}

}  // namespace varnel
