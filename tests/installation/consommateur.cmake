# Installs the build CONSTRUCTION (configuration CONFIGURATION) into a
# scratch prefix under BROUILLON, configures and builds the consumer project
# SOURCES against it with the compiler COMPILATEUR and the build's own flags
# DRAPEAUX and LIENS (a libc++ build's consumer needs libc++ too), runs it and
# compares its output with SOURCES/attendu.txt.
file(REMOVE_RECURSE ${BROUILLON})

function(executer quoi)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT statut EQUAL 0)
    message(FATAL_ERROR "${quoi} failed (status ${statut}):\n${sortie}")
  endif()
endfunction()

set(prefixe ${BROUILLON}/installation)
executer("the installation" ${CMAKE_COMMAND} --install ${CONSTRUCTION} --prefix ${prefixe}
         --config ${CONFIGURATION})
executer("configuring the consumer" ${CMAKE_COMMAND} -S ${SOURCES} -B ${BROUILLON}/construction
         -DCMAKE_PREFIX_PATH=${prefixe} -DCMAKE_CXX_COMPILER=${COMPILATEUR} -DCMAKE_BUILD_TYPE=Release
         "-DCMAKE_CXX_FLAGS=${DRAPEAUX}" "-DCMAKE_EXE_LINKER_FLAGS=${LIENS}")
executer("building the consumer" ${CMAKE_COMMAND} --build ${BROUILLON}/construction)

execute_process(COMMAND ${BROUILLON}/construction/consommateur
                RESULT_VARIABLE statut OUTPUT_VARIABLE sortie)
file(READ ${SOURCES}/attendu.txt attendu)
if(NOT statut EQUAL 0 OR NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "the consumer: status ${statut}, output:\n${sortie}\nexpected:\n${attendu}")
endif()
