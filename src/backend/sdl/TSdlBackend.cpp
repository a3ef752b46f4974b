#include "TSdlBackend.h"
