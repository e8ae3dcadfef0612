#pragma once
// The chapter-3 test: its test window, worked-solution windows and report.
namespace shell {
struct ReportConfig;
}

namespace ch3 {
// Every chapter-3 window, with the form registry.
void registerForms();
// The parts, one each.
void registerTestWindow();        // Form30
void registerSolutions1to8();     // Frm3T1 .. Frm3T8
void registerSolutions9to13();    // Frm3T9 .. Frm3T13
void registerSolutions14to15();   // Frm3T14, Frm3T15
void registerReport();            // ch3report
// What the report shows: its knowledge points with their maxima, its
// texts and its layout.
const shell::ReportConfig& reportConfig();
}  // namespace ch3
