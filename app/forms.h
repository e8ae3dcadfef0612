#pragma once
namespace app {
// Registers every window of the program with the form registry. Windows not
// built yet are registered as empty placeholders under their own names.
void registerAllForms();
// Registers the six test windows alone, for the tools that build their sheets
// without the rest of the program.
void registerTestWindows();
}  // namespace app
