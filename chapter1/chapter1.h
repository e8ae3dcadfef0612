#pragma once
// The chapter-1 test: its test window, worked-solution windows and report.
namespace shell {
struct ReportConfig;
}

namespace ch1 {
// Every chapter-1 window, with the form registry.
void registerForms();
// The parts, one each.
void registerTestWindow();                 // Form0
void registerSolutionForms();              // Form1 .. Form9, Frm1T10, Frm1T14, Frm1T15
void registerComputationSolutionForms();   // Form10, Form11, Form12
void registerReportForms();                // Form13
// What the report shows: its knowledge points with their maxima, its
// texts and its layout.
const shell::ReportConfig& reportConfig();
}  // namespace ch1
