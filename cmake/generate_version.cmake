# Writes the generated version unit. Runs at every build, so the commit id follows the
# source repository; configure_file leaves the output untouched when nothing changed, so
# an unchanged commit recompiles nothing.
#
# Expects: SOURCE_DIR, TEMPLATE, OUTPUT, VERSION, VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH.

set(COMMIT_ID "unknown")
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE)
  # Only the repository whose top level is the source tree counts: a source tree unpacked
  # inside some other repository has no commit of its own.
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
    OUTPUT_VARIABLE toplevel RESULT_VARIABLE toplevel_result
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short HEAD
    OUTPUT_VARIABLE short_hash RESULT_VARIABLE hash_result
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(toplevel_result EQUAL 0 AND hash_result EQUAL 0 AND short_hash)
    file(REAL_PATH "${toplevel}" toplevel)
    file(REAL_PATH "${SOURCE_DIR}" source_dir)
    if(toplevel STREQUAL source_dir)
      set(COMMIT_ID "g${short_hash}")
    endif()
  endif()
endif()

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
