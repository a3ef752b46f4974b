#include "ForgetBuiltIn.h"
#include <sys/mman.h>
#include <unistd.h>

void ForgetBuiltIn(std::span<const uint8_t> bytes)
{
    // Only whole pages inside the range: a neighbour's bytes stay as they are.
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (uintptr_t(bytes.data()) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(bytes.data()) + bytes.size()) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}
