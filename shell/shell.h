#pragma once
namespace shell {
// Registers the start window, the about and reading-material windows.
void registerForms();
}  // namespace shell
