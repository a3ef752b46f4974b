// Feeds its input to the parsers of the kept files, as a damaged or hostile
// file would reach them, and checks that whatever they accept is written
// back as text they read again to the same thing.
#include "KeptFileCheck.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string broken = CheckKeptFile(std::string(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "kept file rule broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
