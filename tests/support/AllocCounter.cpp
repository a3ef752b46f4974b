/*
 * Replaces the global new and delete operators so that allocations pass through one counter on
 * their way to malloc. Plain blocks go straight back to free. Over-aligned ones must return
 * through FreeAligned, because the address handed out is not the one malloc gave. Frees leave the
 * count alone.
 */
#include "AllocCounter.h"
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Initialised at compile time, so it is ready for allocations made by other static initialisers.
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size)
{
    // Relaxed order is enough for a bare count. Failed attempts are counted too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

// Over-aligned blocks are cut out of a larger plain one, whose address is
// kept just before the block: the C runtimes of the two platforms share no
// aligned allocator.
void* AllocateAligned(std::size_t size, std::size_t align)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // Keeps the slot before the block aligned for a pointer.
    if (align < alignof(void*))
        align = alignof(void*);
    void* raw = std::malloc(size + align + sizeof(void*));
    if (!raw)
        return nullptr;
    // Rounds up past the slot; align must be a power of two. With 8-byte pointers, raw 1008 and
    // align 64 give block 1024 and the slot at 1016.
    const std::uintptr_t block = (std::uintptr_t(raw) + sizeof(void*) + align - 1) & ~std::uintptr_t(align - 1);
    reinterpret_cast<void**>(block)[-1] = raw;
    return reinterpret_cast<void*>(block);
}

void FreeAligned(void* p)
{
    // Deleting null is allowed, and null has no slot to read.
    if (p)
        std::free(static_cast<void**>(p)[-1]);
}

}  // namespace

uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size)
{
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}

// Forwards to the single form, which counts the allocation once.
void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, std::align_val_t align)
{
    if (void* p = AllocateAligned(size, std::size_t(align)))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { FreeAligned(p); }
void operator delete[](void* p, std::align_val_t) noexcept { FreeAligned(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { FreeAligned(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { FreeAligned(p); }
