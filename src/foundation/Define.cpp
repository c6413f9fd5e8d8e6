#include "foundation/Common.h"
