#pragma once
// The chapter-4 test: its test window, worked-solution windows and report.
namespace shell {
struct ReportConfig;
}

namespace ch4 {
// Every chapter-4 window, with the form registry.
void registerForms();
// The parts, one each.
void registerTestWindow();        // Form40
void registerSolutions1to7();     // Frm4T1 .. Frm4T7
void registerSolutions8to11();    // Frm4T8 .. Frm4T11
void registerSolutions12to14();   // Frm4T12 .. Frm4T14
void registerSolutions15();       // Frm4T15
void registerReport();            // ch4report
// What the report shows: its knowledge points with their maxima, its
// texts and its layout.
const shell::ReportConfig& reportConfig();
}  // namespace ch4
