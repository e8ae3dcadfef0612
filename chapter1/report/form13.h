#pragma once
namespace ch1 {
// The chapter-1 report window Form13 with the form registry.
void registerForm13();
}  // namespace ch1
