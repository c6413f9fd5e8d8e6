// What nearly every game class needs. The game is written in the engine's vocabulary, so it takes over its names.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

using namespace engine;
