#pragma once
// Worked solution of the system of three equations by Cramer's rule
// (chapter-1 problem 12): the rule, D and D1, D2, D3 with their entries and
// values, and x, y, z as D1/D, D2/D, D3/D with their reduced values. The
// window fills the screen; its content frame scrolls with the bar.
#include "chapter1/solutions/form11_steps.h"
#include "chapter1/solutions/ch1solution.h"

namespace ch1 {

class Form11 : public Ch1Solution {
    Q_OBJECT
public:
    Form11();
    void Form_Load() override;
    void VScroll1_Change();
    const Form11Solution& solution() const { return sol_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fitRange();
    Form11Solution sol_;
};

}  // namespace ch1
