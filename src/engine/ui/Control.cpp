/*
 * Registers both types under their bases; their behaviour is in the header.
 */
#include "engine/ui/Control.h"

#include "engine/content/Description.h"

namespace engine {

REGISTER_TYPE(Control, Component);
REGISTER_TYPE(Blocker, Control);

}  // namespace engine
