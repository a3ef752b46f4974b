#include "TBackend.h"
#include <cstdio>

// A program on Linux has its streams wherever it was started from.
bool ShowText(const std::string& out, const std::string& err)
{
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return std::fflush(stdout) == 0;
}
