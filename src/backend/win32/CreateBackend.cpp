#include "TWin32Backend.h"
#include <cstdio>

std::unique_ptr<TBackend> CreateBackend()
{
    auto backend = std::make_unique<TWin32Backend>();
    if (!backend->Ok()) {
        std::fprintf(stderr, "stakora: cannot register the window class (error %lu)\n", GetLastError());
        return nullptr;
    }
    return backend;
}
