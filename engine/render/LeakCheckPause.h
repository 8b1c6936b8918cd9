// Pauses the leak checker of sanitizer builds for a scope. The system's OpenGL stack (the driver
// loaded at context creation, libepoxy's dispatch tables) keeps allocations for the life of the
// process and frees none of them, which would fail every sanitizer run that opens a context.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define SOLEMILL_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define SOLEMILL_LSAN 1
#endif
#endif

namespace engine {

class LeakCheckPause {
public:
#ifdef SOLEMILL_LSAN
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#endif
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
#ifndef SOLEMILL_LSAN
    // User-provided, so a scope's pause is not an unused variable in builds without the checker.
    LeakCheckPause() {}
    ~LeakCheckPause() {}
#endif
};

}  // namespace engine
