// libFuzzer entry for the colour file reader: any failed promise is a crash.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/color_file_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = sorbel::RunColorFileInput(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "colour file promise broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
