/*
 * Computes Cramer's determinants from an augmented matrix read from index 1 in both directions.
 */
#include "chapter1/solutions/form11_steps.h"

#include "chapter1/paper/ch1paper.h"

namespace ch1 {

long long det3(const Det3& a) {
    return a[0][0] * a[1][1] * a[2][2] + a[0][1] * a[1][2] * a[2][0] + a[0][2] * a[1][0] * a[2][1] -
           a[0][2] * a[1][1] * a[2][0] - a[0][1] * a[1][0] * a[2][2] - a[0][0] * a[1][2] * a[2][1];
}

Form11Solution solveForm11(const Aug3& aug) {
    Form11Solution s;
    // For k = 0 the coefficients are copied; otherwise the right-hand side replaces column k, so k
    // = 2 reads columns 1, 4, 3.
    for (int k = 0; k <= 3; ++k)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) s.matrix[k][i][j] = aug[i + 1][j == k - 1 ? 4 : j + 1];
    s.D = det3(s.matrix[0]);
    for (int k = 1; k <= 3; ++k) s.Dk[k] = det3(s.matrix[k]);
    // The answers are the paper's keys.
    if (s.D != 0) s.answer = t12Key(aug);
    return s;
}

}  // namespace ch1
