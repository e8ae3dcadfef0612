#pragma once
namespace vb {
// What every process showing the program's windows sets up once its
// QApplication exists: the fonts (fonts.h), Qt's texts in Chinese
// (translations.h) and painting on the calling thread.
void initApplication();
}  // namespace vb
