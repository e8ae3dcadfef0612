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
    // The steps of the load, top to bottom; each line returns its lowest
    // bottom (twips), the next one starts `top`.
    void placeFrame();
    double ruleLines();                   // Cramer's rule
    double determinantLine(double top);   // this system's D and its value
    double cramerLine(double top);        // D1, D2, D3
    void solutionLine(double top);        // x, y, z as D1/D, D2/D, D3/D
    void fitRange();
    Form11Solution sol_;
};

}  // namespace ch1
