#pragma once
// One fuzz target: a body that takes any bytes. Built with SCHOOL_LIBFUZZER it is the
// libFuzzer entry point of its own program; otherwise it is registered by name, so the
// fixture test can replay what earlier runs found in every build.
//
//   FUZZ_TARGET(saved_records) { ... use `input` (a std::string_view) ... }
//
// A body must not crash, leak or hit undefined behaviour on any input; a check that
// finds the code wrong calls FuzzFail, which aborts with the reason.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using Body = void (*)(std::string_view input);

inline std::map<std::string, Body>& Targets() {
    static std::map<std::string, Body> targets;
    return targets;
}

inline bool Register(const char* name, Body body) {
    Targets()[name] = body;
    return true;
}

[[noreturn]] inline void FuzzFail(const std::string& why) {
    std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
    std::abort();
}

}  // namespace fuzz

#ifdef SCHOOL_LIBFUZZER
#define SCHOOL_FUZZ_ENTRY(name, body)                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        body(std::string_view(reinterpret_cast<const char*>(data), size));          \
        return 0;                                                                   \
    }
#else
#define SCHOOL_FUZZ_ENTRY(name, body) \
    [[maybe_unused]] static const bool registered_##name = fuzz::Register(#name, &body);
#endif

#define FUZZ_TARGET(name)                             \
    static void FuzzBody_##name(std::string_view input); \
    SCHOOL_FUZZ_ENTRY(name, FuzzBody_##name)          \
    static void FuzzBody_##name(std::string_view input)
