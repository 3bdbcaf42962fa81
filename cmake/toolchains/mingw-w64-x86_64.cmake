# Cross-builds for 64-bit Windows with Debian 12's mingw-w64 (GCC 12, posix threads, so that
# std::thread and std::mutex work), against the static libraries that
# scripts/build-windows-deps installs. The dependency prefix is VELLORAN_WINDOWS_PREFIX,
# build/windows/deps/prefix of the source tree unless the cache or the environment says
# otherwise.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT VELLORAN_WINDOWS_PREFIX)
  if(DEFINED ENV{VELLORAN_WINDOWS_PREFIX})
    set(VELLORAN_WINDOWS_PREFIX "$ENV{VELLORAN_WINDOWS_PREFIX}")
  else()
    get_filename_component(VELLORAN_WINDOWS_PREFIX
      "${CMAKE_CURRENT_LIST_DIR}/../../build/windows/deps/prefix" ABSOLUTE)
  endif()
endif()
# try_compile projects read the toolchain file again: hand them the prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELLORAN_WINDOWS_PREFIX)

# Libraries, headers and packages come from the prefix and the mingw sysroot only; programs
# (the build's tools) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH "${VELLORAN_WINDOWS_PREFIX}" /usr/${_mingw})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Every dependency is a static library, and the sysroot has zlib both ways: find_library
# must take libz.a before libz.dll.a. The Windows platform files put .dll.a first after this
# file is read, so the order is set again at the end of each project() call.
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-static-libraries.cmake")

# The prefix's headers are found as the host's /usr/include are: <uchardet/uchardet.h>, say,
# whose .pc names only the folder below.
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES "${VELLORAN_WINDOWS_PREFIX}/include")
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${VELLORAN_WINDOWS_PREFIX}/include")

# pkg-config (FindPkgConfig) reads only the prefix's and the sysroot's .pc files (zlib's is
# there), never the host's; --static adds what each static library links in turn.
set(ENV{PKG_CONFIG_LIBDIR}
  "${VELLORAN_WINDOWS_PREFIX}/lib/pkgconfig:${VELLORAN_WINDOWS_PREFIX}/share/pkgconfig:/usr/${_mingw}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_EXECUTABLE pkg-config CACHE FILEPATH "")
set(PKG_CONFIG_ARGN --static CACHE STRING "")

# The programs carry their own C and C++ runtime and winpthread: nothing to ship beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# Tests and other built programs run under Wine (Debian's wine64 is not on the PATH).
find_program(VELLORAN_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VELLORAN_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${VELLORAN_WINE64}")
endif()
