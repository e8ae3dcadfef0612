#pragma once
// Reading a typed linear expression in matrix letters, such as an inverse
// written in A and the unit matrix E: "(A+3E)/5", "-(3A-E)/5", "3E + A",
// "1/5A+3/5E", "2(A+3E)/10".
//
// The text is read as school algebra reads it: blanks are ignored; one sign
// may open the whole expression and each parenthesis; terms are joined by
// "+" and "-"; a term is a product of whole numbers, letters and
// parenthesised expressions, written side by side or with "*", and divided
// by "/" (left to right, so "1/5A" is A/5 and "A+3E/5" is A + (3/5)E). A
// letter times a letter, a number added to a letter, a division by a letter
// or by zero, decimals and any other character make it no linear expression.
//
// The coefficients are exact rationals. A text over 1000 characters, nesting
// deeper than 64 parentheses, a number of more than 18 digits or a
// coefficient beyond the 64-bit range is simply not read; nothing throws.
#include <optional>
#include <string_view>
#include <vector>

#include "answers/answer.h"

namespace ans {

// The coefficient of each of `letters` (in that order, each one ASCII
// letter, case-sensitive) in the linear expression `t`; none when `t` is no
// linear expression in those letters.
std::optional<std::vector<Rational>> linearExpression(std::string_view t, std::string_view letters);

}  // namespace ans
