#pragma once
// Reading a paper's captions as numbers and writing numbers back in the
// forms the proof documents use; shared by the chapters' variant code.
#include <string>
#include <string_view>

#include "proof/model/descriptor.h"

namespace proof {

// A caption's leading number, rounded; 0 without one. Kept small enough that
// products of three stay exact.
long long captionNumber(const ans::Captions& t, std::string_view label);
// "+3" for 3, "-3" for -3, "0" for 0.
std::string signedText(long long n);

}  // namespace proof
