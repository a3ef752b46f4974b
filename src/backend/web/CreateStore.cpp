#include "TWebStore.h"

// A page whose storage is refused plays on and keeps nothing, quietly: the
// player chose that.
std::unique_ptr<TStore> CreateStore(std::string&)
{
    if (!TWebStore::Available())
        return nullptr;
    return std::make_unique<TWebStore>();
}
