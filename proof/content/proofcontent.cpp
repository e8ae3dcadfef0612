#include "proofcontent.h"
