# Warning and sanitizer flags, switched on by the presets (see CMakePresets.json) and applied
# to every target this project compiles.
option(VELLORAN_WARNINGS "Compile with -Wall -Wextra -Wpedantic" OFF)
set(VELLORAN_SANITIZERS "" CACHE STRING
  "Sanitizers to build with, as -fsanitize takes them (address,undefined)")
set(VELLORAN_SANITIZE_COVERAGE "" CACHE STRING
  "Extra -fsanitize values for compiling only, such as fuzzer-no-link")

if(VELLORAN_WARNINGS)
  add_compile_options(-Wall -Wextra -Wpedantic)
endif()

if(VELLORAN_SANITIZERS)
  set(compile_sanitizers "${VELLORAN_SANITIZERS}")
  if(VELLORAN_SANITIZE_COVERAGE)
    string(PREPEND compile_sanitizers "${VELLORAN_SANITIZE_COVERAGE},")
  endif()
  add_compile_options(-fsanitize=${compile_sanitizers} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELLORAN_SANITIZERS})
endif()
