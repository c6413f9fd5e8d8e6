// Works out a template's "extends", "parameters" and "with", leaving a plain tree of objects. Not for game code.
#pragma once

#include "engine/core/Json.h"

namespace engine {

// Throws ContentError.
Json ResolveTemplate(const Json& source);

}  // namespace engine
