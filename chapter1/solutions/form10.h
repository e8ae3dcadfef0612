#pragma once
// Worked solution of the 4th-order determinant (chapter-1 problem 11, and
// bank problem 30 of the comprehensive test): the given determinant, the
// same after clearing a row or column around an entry 1 or -1, the 3rd-order
// determinant left by expanding along it, that one expanded along its first
// row, and the value.
#include "chapter1/solutions/form10_steps.h"
#include "chapter1/solutions/ch1solution.h"

namespace ch1 {

class Form10 : public Ch1Solution {
    Q_OBJECT
public:
    Form10();
    void Form_Load() override;
    const Form10Solution& solution() const { return sol_; }

private:
    Form10Solution sol_;
};

}  // namespace ch1
