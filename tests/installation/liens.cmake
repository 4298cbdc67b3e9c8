# Installs the component "programme" of the build CONSTRUCTION (configuration
# CONFIGURATION), which is what the Windows zip holds, into a scratch prefix
# under BROUILLON, and follows every relative link of the installed README,
# guide and other documents (DOCUMENTS, the documents' folder under the
# prefix): each must name a file or a folder installed there. A link is the
# target of "](...)", as in [text](target) and ![picture](target); its
# "#..." part is dropped, and links with a scheme (https:) or to an anchor
# alone are not files.
file(REMOVE_RECURSE ${BROUILLON})
set(prefixe ${BROUILLON}/installation)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCTION} --prefix ${prefixe}
                  --config ${CONFIGURATION} --component programme
                RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "the installation failed (status ${statut}):\n${sortie}")
endif()

set(documents ${prefixe}/${DOCUMENTS})
foreach(attendu README.md guide.md)
  if(NOT EXISTS ${documents}/${attendu})
    message(FATAL_ERROR "no ${attendu} installed in ${DOCUMENTS}")
  endif()
endforeach()
file(GLOB installes ${documents}/*.md)
set(suivis 0)
set(images 0)
set(manquants "")
foreach(document IN LISTS installes)
  get_filename_component(nom ${document} NAME)
  file(READ ${document} texte)
  # Square brackets would upset CMake's lists: "](" becomes "<lien>(" first.
  string(REPLACE "](" "<lien>(" texte "${texte}")
  string(REGEX MATCHALL "<lien>\\([^)]*\\)" liens "${texte}")
  foreach(lien IN LISTS liens)
    string(REGEX REPLACE "^<lien>\\(([^ )#]*).*\\)$" "\\1" cible "${lien}")
    if(cible STREQUAL "" OR cible MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:" OR IS_ABSOLUTE "${cible}")
      continue()
    endif()
    math(EXPR suivis "${suivis} + 1")
    if(cible MATCHES "^images/")
      math(EXPR images "${images} + 1")
    endif()
    if(NOT EXISTS ${documents}/${cible})
      string(APPEND manquants "\n  ${nom}: ${cible}")
    endif()
  endforeach()
endforeach()
if(NOT manquants STREQUAL "")
  message(FATAL_ERROR "the installed documents link what is not installed beside them:${manquants}")
endif()
if(images EQUAL 0)
  message(FATAL_ERROR "no link to a picture was found in the installed documents")
endif()
list(LENGTH installes nombre)
message(STATUS "the ${nombre} installed documents' ${suivis} relative links (${images} pictures) resolve")
