#pragma once
// Everything of the algebra library in one include.
#include "algebra/fraction.h"
#include "algebra/matrix.h"
#include "algebra/polynomial.h"
#include "algebra/terms.h"
