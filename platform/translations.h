#pragma once
namespace vb {
// Qt's own windows and texts (the file dialog and its questions, the print
// preview, a text box's context menu) in Simplified Chinese, as every
// caption of the program is, whatever the machine's locale. Our own texts
// are set in Chinese where they are made and stand over Qt's. Without
// Debian's qt6-translations-l10n they stay in English.
void loadQtTranslations();
}  // namespace vb
