/*
 * Supplies the browser backend, owned by the caller, as the TBackend.
 */
#include "TWebBackend.h"

std::unique_ptr<TBackend> CreateBackend() { return std::make_unique<TWebBackend>(); }
