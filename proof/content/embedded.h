#pragma once
// The window texts compiled in from resources/proof/ (the build generates
// the definitions, see embed.cmake).
#include <cstddef>

namespace proof::detail {

struct EmbeddedText {
    const char* window;  // the file's name without ".txt"
    const unsigned char* text;
    std::size_t size;
};
extern const EmbeddedText kEmbedded[];
extern const std::size_t kEmbeddedCount;

}  // namespace proof::detail
