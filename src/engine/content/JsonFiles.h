// JSON files of the content, each parsed once per run. Both calls throw ContentError.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine::JsonFiles {

const Json& At(std::string_view address);
const Json& InFile(const std::string& path);
void Clear();

}  // namespace engine::JsonFiles
