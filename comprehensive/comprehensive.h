#pragma once
// The comprehensive test: its test window, the solution window of bank
// problem 46 and the report (its other solution buttons open the chapters'
// windows).
namespace shell {
struct ReportConfig;
}

namespace zh {
// Every window of the comprehensive test, with the form registry.
void registerForms();
void registerTestWindow();  // Frmzonghe and Frmzht46
void registerReport();      // zhtreport
// What the report shows: the six knowledge areas with the paper's maxima.
const shell::ReportConfig& reportConfig();
}  // namespace zh
