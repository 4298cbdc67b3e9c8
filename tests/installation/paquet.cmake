# Makes the Debian package of the build CONSTRUCTION, unpacks it into a
# scratch root under BROUILLON and runs the installed program on every
# installed example with --no-pause: the output and the status must be those
# of the build's program PROGRAMME on the same example of EXEMPLES. Every
# picture of the guide in IMAGES must be installed beside it, byte for byte.
file(REMOVE_RECURSE ${BROUILLON})
file(MAKE_DIRECTORY ${BROUILLON}/racine)

execute_process(COMMAND ${CPACK} -G DEB -B ${BROUILLON} --config ${CONSTRUCTION}/CPackConfig.cmake
                RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
file(GLOB paquets ${BROUILLON}/*.deb)
list(LENGTH paquets nombre)
if(NOT statut EQUAL 0 OR NOT nombre EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB failed (status ${statut}, ${nombre} package):\n${sortie}")
endif()
execute_process(COMMAND ${DPKG_DEB} -x ${paquets} ${BROUILLON}/racine RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x ${paquets} failed")
endif()

set(racine ${BROUILLON}/racine/usr)
foreach(attendu bin/lemke share/doc/lemke/guide.md share/doc/lemke/README.md
        include/lemke/lcp.h lib/cmake/lemke/lemkeConfig.cmake)
  if(NOT EXISTS ${racine}/${attendu})
    message(FATAL_ERROR "the package lacks /usr/${attendu}")
  endif()
endforeach()

file(GLOB images ${IMAGES}/*.svg)
if(NOT images)
  message(FATAL_ERROR "no picture of the guide in ${IMAGES}")
endif()
foreach(image IN LISTS images)
  get_filename_component(nom ${image} NAME)
  set(installee ${racine}/share/doc/lemke/images/${nom})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${image} ${installee}
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "the package lacks the guide's picture /usr/share/doc/lemke/images/${nom}")
  endif()
endforeach()

file(GLOB exemples LIST_DIRECTORIES true ${EXEMPLES}/*)
set(essais 0)
foreach(source IN LISTS exemples)
  get_filename_component(nom ${source} NAME)
  set(installe ${racine}/share/doc/lemke/examples/${nom}/inputs.dat)
  if(NOT EXISTS ${source}/inputs.dat)
    continue()
  endif()
  if(NOT EXISTS ${installe})
    message(FATAL_ERROR "the package lacks the example ${nom}")
  endif()
  execute_process(COMMAND ${racine}/bin/lemke --no-pause ${installe}
                  RESULT_VARIABLE statut OUTPUT_VARIABLE sortie)
  execute_process(COMMAND ${PROGRAMME} --no-pause ${source}/inputs.dat
                  RESULT_VARIABLE statutAttendu OUTPUT_VARIABLE sortieAttendue)
  if(NOT statut STREQUAL statutAttendu OR NOT sortie STREQUAL sortieAttendue)
    message(FATAL_ERROR "the installed program on ${nom}: status ${statut} "
      "(expected ${statutAttendu}), output:\n${sortie}\nexpected:\n${sortieAttendue}")
  endif()
  math(EXPR essais "${essais} + 1")
endforeach()
if(essais EQUAL 0)
  message(FATAL_ERROR "no example was run")
endif()
message(STATUS "the installed program ran ${essais} installed examples")
