#include "TMsg.h"
