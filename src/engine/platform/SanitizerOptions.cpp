// Defaults for the address sanitizer's runtime in every program that links the engine. ASAN_OPTIONS still overrides
// them.

#if defined(__SANITIZE_ADDRESS__)
#define ZARN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARN_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef ZARN_ADDRESS_SANITIZER

// The runtime watches __tls_get_addr to learn where each thread's thread-locals of a library loaded at run time lie, so
// that the leak check can scan them. It cannot ask its heap for the size of such a block: when the block starts 16
// bytes past a page boundary it reads the 16 bytes before it as the start and size that old C libraries kept there,
// but those bytes are its own chunk header, and the leak check at exit then scans from a small made-up address and
// dies ("Tracer caught signal 11"). The GL driver's shader compiler is such a library, and where its block lands
// depends on everything allocated before the first shader: the number of rasteriser threads, the environment, the
// working folder. Unwatched, the blocks are ordinary heap chunks that each thread's table of them keeps reachable, so
// what they point to still counts as reachable and every leak is still found.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
