#include "TShape.h"
