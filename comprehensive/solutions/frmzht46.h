#pragma once
// Frmzht46: the worked solution of bank problem 46, the problem of chapter
// 4's problem 15 on the comprehensive paper. It is chapter 4's window on the
// input the paper hands it (ch4::T15Input), under its own name and its own
// caption: bank problem 46 is always the paper's fifteenth.
namespace zh {

void registerFrmzht46();

}  // namespace zh
