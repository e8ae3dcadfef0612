#pragma once
namespace app {
// Registers every window of the program with the form registry. Windows not
// built yet are registered as empty placeholders under their own names.
void registerAllForms();
}  // namespace app
