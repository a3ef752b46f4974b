/*
 * Hands over an SDL backend, or null when Ok() is false.
 */
#include "TSdlBackend.h"

std::unique_ptr<TBackend> CreateBackend()
{
    auto backend = std::make_unique<TSdlBackend>();
    if (!backend->Ok())
        return nullptr;
    return backend;
}
