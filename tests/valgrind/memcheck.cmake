# One run of the program under valgrind's memcheck, as a CTest test:
#   cmake -DVALGRIND=... -DPROGRAMME=... -DDOSSIER=... -P memcheck.cmake
# Runs PROGRAMME in folder DOSSIER with standard input at its end and its
# output thrown away. Fails on any memory error or leak of any kind (valgrind
# then exits with 99, and says why on its standard error, which the program
# never writes), and on a status other than the program's own 0 and 255.
foreach(variable VALGRIND PROGRAMME DOSSIER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "memcheck.cmake: ${variable} is not set")
  endif()
endforeach()

execute_process(
  COMMAND ${VALGRIND} -q --error-exitcode=99 --leak-check=full --show-leak-kinds=all
    --errors-for-leak-kinds=all ${PROGRAMME}
  WORKING_DIRECTORY ${DOSSIER}
  INPUT_FILE /dev/null
  OUTPUT_QUIET
  ERROR_VARIABLE rapport
  RESULT_VARIABLE statut)

if(NOT statut MATCHES "^(0|255)$" OR NOT rapport STREQUAL "")
  message(FATAL_ERROR "memcheck in ${DOSSIER}: status ${statut}\n${rapport}")
endif()
