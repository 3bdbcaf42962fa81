# Reads the text of the PDF that check_cairo wrote, as a reader of the exhibit would.
execute_process(COMMAND "${PDFTOTEXT}" "${PDF}" - OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT text MATCHES "int main\\(void\\) { return 0; }")
  message(FATAL_ERROR "pdftotext ${PDF}: status ${status}, text '${text}'")
endif()
message(STATUS "the PDF reads: ${text}")
