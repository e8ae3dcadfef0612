#pragma once
// The chapter-5 test: its test window, worked-solution windows and report.
namespace shell {
struct ReportConfig;
}

namespace ch5 {
// Every chapter-5 window, with the form registry.
void registerForms();
// The parts, one each.
void registerTestWindow();        // Form50
void registerSolutions1to5();     // Frm5T1 .. Frm5T5
void registerSolutions6to10();    // Frm5T6 .. Frm5T10
void registerSolutions11to13();   // Frm5T11 .. Frm5T13
void registerSolutions14to15();   // Frm5T14, Frm5T15
void registerReport();            // ch5report
// What the report shows: its knowledge points with their maxima, its
// texts and its layout.
const shell::ReportConfig& reportConfig();
}  // namespace ch5
