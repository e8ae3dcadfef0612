#pragma once
// Texts a student might type into an answer box that no box rule of the
// chapters from 2 on reads as a number. Each test adds what its own boxes
// must also refuse.
#include <string>
#include <vector>

namespace hostile {

// Nothing or only blanks, letters, a zero divisor, overflow, a malformed
// fraction and another notation.
inline const std::vector<std::string>& notNumbers() {
  static const std::vector<std::string> texts = {
      "",    "   ",   "\t",  "\t\n",  "\xE3\x80\x80" /* ideographic blank */,
      "abc", "1abc",  "5/0", "0/0",   "1e400",
      std::string(10000, '9'), "-" + std::string(400, '9'), "1/2/3", "0x10"};
  return texts;
}

// Whole numbers in the forms a strict box refuses: a plus sign, a leading
// zero, a decimal point, a negative zero.
inline const std::vector<std::string>& looseIntegers() {
  static const std::vector<std::string> texts = {"+1", "01", "1.0", "-0"};
  return texts;
}

// The lists one after another.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> out;
  for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

}  // namespace hostile
