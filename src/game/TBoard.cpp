#include "TBoard.h"
