#include "ShapeTable.h"
