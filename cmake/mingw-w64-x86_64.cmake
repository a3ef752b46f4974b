# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The posix thread
# model compilers, because the win32 model lacks std::mutex and its kin.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# Headers and libraries come only from the MinGW sysroot and the prefixes the
# build names (-DCMAKE_FIND_ROOT_PATH=<prefix>), never from the build machine;
# Wine's own Windows libraries (its zlib among them) stay out as well.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and build-time tools run through Wine.
find_program(STAKORA_WINE NAMES wine64 wine)
if(STAKORA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STAKORA_WINE})
endif()
