// Programmer-mistake checks. A failed check prints what went wrong and how to fix it,
// then aborts; they are compiled in every build but release. Bad data is never asserted:
// it is logged and the caller gets an invalid result instead.
#pragma once

namespace engine::detail {
[[noreturn]] void assertFailed(const char* expr, const char* message, const char* file, int line);
}

#if defined(CATHOUSE_ASSERTS)
#define ENGINE_ASSERT(expr, message)                                                                         \
    do {                                                                                                     \
        if (!(expr)) ::engine::detail::assertFailed(#expr, message, __FILE__, __LINE__);                     \
    } while (0)
#else
#define ENGINE_ASSERT(expr, message) ((void)0)
#endif
