// libFuzzer entry: any failed promise is a crash the fuzzer records.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/engine_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = sorbel::RunEngineInput(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "engine promise broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
