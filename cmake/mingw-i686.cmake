# Cross toolchain for the product: 32-bit Windows through Debian's mingw-w64. The win32 flavour
# builds thread-safe statics and exceptions on Windows' own primitives, so the product carries no
# POSIX-thread library.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLET i686-w64-mingw32)
set(MINGW_THREAD_MODEL win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
