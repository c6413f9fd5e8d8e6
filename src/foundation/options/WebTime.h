#pragma once

#include "engine/core/Time.h"
#include "wire/DateTime.h"

namespace Zarn::Time {

// So that code in the Zarn namespace still finds the frame clock under this name.
using namespace engine::Time;

// The local time by the configured web server, or by the device when there is none or it fails. Blocks, but briefly.
DateTime GetGoogleDateTime();

}  // namespace Zarn::Time
