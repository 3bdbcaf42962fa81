# Read at the end of project() by the mingw-w64 toolchain file: static archives before
# import libraries, so that find_library and pkg_check_modules link no DLL.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a .lib .dll.a)
