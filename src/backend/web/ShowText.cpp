#include "TBackend.h"
#include <cstdio>

// The page shows what the program writes to stderr, and the console what it
// writes to stdout.
bool ShowText(const std::string& out, const std::string& err)
{
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return std::fflush(stdout) == 0;
}
