#include "platform/surface.h"
