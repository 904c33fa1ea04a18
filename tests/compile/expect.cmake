# ctest runs this for each case of the build-time checks: runs COMMAND (its words separated by
# "|") in the C locale, so that compilers quote plainly, and prints what it said. With EXPECT the
# command must fail and say something matching EXPECT; without it, it must succeed.
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${command}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT DEFINED EXPECT)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the command failed")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "the command succeeded, but should have failed")
elseif(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "the command failed, but did not say: ${EXPECT}")
endif()
