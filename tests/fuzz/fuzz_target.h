#pragma once

// One libFuzzer entry point per target: a failed property is reported and the run stops with the input saved.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define QUILLET_FUZZ_TARGET(check)                                                                                     \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                                            \
    {                                                                                                                  \
        const std::string failure = check(std::string_view(reinterpret_cast<const char*>(data), size));                \
        if (!failure.empty()) {                                                                                        \
            std::fprintf(stderr, "%s", failure.c_str());                                                               \
            std::abort();                                                                                              \
        }                                                                                                              \
        return 0;                                                                                                      \
    }
