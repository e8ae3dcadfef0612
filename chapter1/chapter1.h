#pragma once
// The chapter-1 test: its test window, worked-solution windows and report.
namespace shell {
struct ReportConfig;
}

namespace ch1 {
// Every chapter-1 window, with the form registry.
void registerForms();
// The parts, one each.
void registerTestWindow();        // Form0
void registerSolutions1to5();     // Form1 .. Form5
void registerSolutions6to10();    // Form6 .. Form9, Frm1T10
void registerSolutions11to15();   // Form10 .. Form12, Frm1T14, Frm1T15
void registerReport();            // Form13
// What the report shows: its knowledge points with their maxima, its
// texts and its layout.
const shell::ReportConfig& reportConfig();
}  // namespace ch1
