#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

// Only the address sanitizer checks for leaks.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

namespace {

// The address sanitizer's leak check scans each thread's thread-locals, also those of a library loaded at run time,
// whose block of them the C library takes from the heap when the thread first uses one. A block that starts 16 bytes
// past a page boundary once made the check read its start and size from the bytes before it, and die.
TEST(LeakCheck, ALoadedLibrarysThreadLocalsAtTheStartOfAPageAreScannedSafelyAndKeepWhatTheyHold) {
    void* library = dlopen(ZARN_THREAD_LOCALS_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto size = reinterpret_cast<std::size_t (*)()>(dlsym(library, "zarn_thread_locals_size"));
    const auto hold = reinterpret_cast<void* (*)(void*)>(dlsym(library, "zarn_hold_in_thread"));
    ASSERT_TRUE(size && hold);

    constexpr std::uintptr_t kPage = 4096, kPastThePage = 16;
    constexpr int kTries = 20, kSteadySteps = 8;
    std::uintptr_t expected = 0, block = 0;
    int leaks = -1;
    // In a new thread, chunks of one size come one after another once those that earlier tests gave back are used up:
    // the thread takes them until they do and the next would lie where the block should, and then lets the library
    // place its block there. Where something else took that chunk, another thread tries again.
    for (int attempt = 0; attempt < kTries && (expected == 0 || block != expected); ++attempt) {
        std::thread([&] {
            std::vector<void*> taken;
            taken.reserve(4 * kPage);
            expected = 0;
            for (int steady = 0; taken.size() < taken.capacity();) {
                taken.push_back(std::malloc(size()));
                if (taken.size() < 3) continue;
                const auto at = [&](std::size_t back) {
                    return reinterpret_cast<std::uintptr_t>(taken[taken.size() - 1 - back]);
                };
                const std::uintptr_t stride = at(0) - at(1);
                steady = stride == at(1) - at(2) ? steady + 1 : 0;
                if (steady >= kSteadySteps && (at(0) + stride) % kPage == kPastThePage) {
                    expected = at(0) + stride;
                    break;
                }
            }
            block = reinterpret_cast<std::uintptr_t>(hold(new int(7)));
            // Stops every thread, this one too, and scans them all.
            if (block == expected) leaks = __lsan_do_recoverable_leak_check();
            for (void* chunk : taken) std::free(chunk);
            delete static_cast<int*>(*reinterpret_cast<void**>(block));
        }).join();
    }

    ASSERT_NE(expected, 0U) << "no chunk came before a page boundary";
    ASSERT_EQ(block, expected) << "the block lies elsewhere, so this does not show what it should";
    EXPECT_EQ(leaks, 0) << "what only the thread-local holds counted as leaked";
}

}  // namespace

#endif
