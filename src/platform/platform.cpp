#include "platform/surface.h"
#include "platform/desktop.h"
