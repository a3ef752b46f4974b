#include "TWin32Backend.h"

std::unique_ptr<TBackend> CreateBackend()
{
    auto backend = std::make_unique<TWin32Backend>();
    if (!backend->Ok())
        return nullptr;
    return backend;
}
