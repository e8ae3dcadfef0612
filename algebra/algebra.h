#pragma once
// Everything of the algebra library in one include.
#include "fraction.h"
#include "matrix.h"
#include "polynomial.h"
#include "test_state.h"
