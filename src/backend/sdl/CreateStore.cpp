/*
 * Makes the file store, or returns null with DataFolder's reason in error.
 */
#include "TPosixStore.h"

std::unique_ptr<TStore> CreateStore(std::string& error)
{
    std::string folder = TPosixStore::DataFolder(error);
    if (folder.empty())
        return nullptr;
    return std::make_unique<TPosixStore>(std::move(folder));
}
