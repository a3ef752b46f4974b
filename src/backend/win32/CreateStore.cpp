/*
 * Makes the store over its data folder, or returns null with the reason in error.
 */
#include "TWin32Store.h"

std::unique_ptr<TStore> CreateStore(std::string& error)
{
    std::string folder = TWin32Store::DataFolder(error);
    if (folder.empty())
        return nullptr;
    return std::make_unique<TWin32Store>(std::move(folder));
}
