#pragma once
// The chapter-2 test: its test window, worked-solution windows and report.
namespace shell {
struct ReportConfig;
}

namespace ch2 {
// Every chapter-2 window, with the form registry.
void registerForms();
// The parts, one each.
void registerTestWindow();        // Form20
void registerSolutions1to8();     // Frm2T1 .. Frm2T4, Frm2t5, Frm2T6 .. Frm2T8
void registerSolutions9to11();    // Frm2T9 .. Frm2T11
void registerSolutions12to15();   // Frm2T12 .. Frm2T15
void registerReport();            // ch2report
// What the report shows: its knowledge points with their maxima, its
// texts and its layout.
const shell::ReportConfig& reportConfig();
}  // namespace ch2
