#pragma once
// Worked solution of the degree and the x^4 coefficient of a 4th-order
// determinant with x entries (chapter-1 problem 13): the argument from the
// definition of a determinant, then one line per term that takes an x entry
// from every row, built at load, and the sum of their signed coefficients.
#include "chapter1/solutions/form12_steps.h"
#include "chapter1/solutions/ch1solution.h"

namespace ch1 {

class Form12 : public Ch1Solution {
    Q_OBJECT
public:
    Form12();
    void Form_Load() override;
    const Form12Solution& solution() const { return sol_; }

private:
    // The determinant as the sheet shows it and why only the terms with an x
    // from every row count; returns the lowest bottom (twips).
    double argument(const T13Input& in);
    // The term lines below `bottom`, then the sum of their coefficients.
    void termLines(double bottom);
    // One label of a term line: element `index` of `array`, its baseline on
    // `baseline` (raised or lowered for scripts), left at `left`.
    vb::Label* piece(const QString& array, int& index, const QString& caption, double pointSize, double left,
                     double baseline);
    Form12Solution sol_;
};

}  // namespace ch1
