#pragma once
// The formula widgets by name, for headers that only pass them around.
namespace fx {
class FormulaView;
class MatrixBox;
enum class BracketKind;
}  // namespace fx
