// A library that the engine's tests load at run time, with thread-locals of its own, as the GL driver has.
#include <cstddef>

namespace {

thread_local void* held[3];

}  // namespace

extern "C" {

std::size_t zarn_thread_locals_size() {
    return sizeof(held);
}

// Keeps the object in this thread's copy; returns where that copy lies.
void* zarn_hold_in_thread(void* object) {
    held[0] = object;
    return held;
}
}
