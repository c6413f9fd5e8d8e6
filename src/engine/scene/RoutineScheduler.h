// Keeps the running routines and resumes them, in the order they were started. Not for game code.
#pragma once

#include "engine/scene/Routine.h"

namespace engine {

class Component;

namespace RoutineScheduler {

RoutineHandle Add(Component& owner, Routine routine);
// Runs the routine just added to its first wait.
void RunNewest();
void Resume(detail::ResumePoint point);
void Clear();

}  // namespace RoutineScheduler

}  // namespace engine
