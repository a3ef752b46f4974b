#include "ByteInput.h"
#include "GameHarness.h"
#include "TFormMain.h"
#include <cstdio>
#include <cstdlib>
#include <memory>

// Every input is one run of the program on a board put back as new (see
// ByteInput); a broken rule of the board aborts with the byte that broke it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ByteInput input;
    static const auto harness =
        std::make_unique<GameHarness>([] { return input.NextKind(); }, 16, TFormMain::MinimumScreen);
    input.Reset(data, size);
    const std::string broken = input.Play(*harness);
    if (!broken.empty()) {
        std::fputs(broken.c_str(), stderr);
        std::abort();
    }
    return 0;
}
