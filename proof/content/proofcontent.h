#pragma once
// The content of the proof windows as data.
namespace proof {
}  // namespace proof
