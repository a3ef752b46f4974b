#include "TBrick.h"
