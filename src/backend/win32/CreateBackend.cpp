/*
 * Makes the Windows backend, or shows why its window class could not be registered and returns
 * null.
 */
#include "ShowText.h"
#include "TWin32Backend.h"
#include <string>

std::unique_ptr<TBackend> CreateBackend()
{
    auto backend = std::make_unique<TWin32Backend>();
    if (!backend->Ok()) {
        // Read first, before building the message can change it.
        const DWORD error = GetLastError();
        ShowFailureLine("cannot register the window class (error " + std::to_string(error) + ")");
        return nullptr;
    }
    return backend;
}
