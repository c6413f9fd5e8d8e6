// A fuzz target defines this one function. Built with ZARN_FUZZ it is libFuzzer's to call; without, Replay.cpp calls it
// for each file of a corpus.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
