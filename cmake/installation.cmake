# What `cmake --install` puts in place, and the packages CPack makes of it:
#   bin/lemke                  the program (lemke.exe on Windows)
#   share/doc/lemke/           the README, the guide with its pictures (images/)
#                              and the gallery of examples (examples/)
#   include/lemke/, lib/       the numeric library: its headers and archives
#   lib/cmake/lemke/           its CMake package: find_package(lemke), then
#                              link lemke::lemke
# The program and its documents are the component "programme", the library the
# component "bibliotheque"; the Windows zip holds the first only.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS lemke RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programme)
# The README and the documents of docs/ link one another, the pictures
# (images/) and the examples: installed, they all stand in one folder, and
# their copies there link beside them.
file(GLOB lemke_documents CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
set(lemke_documents_installes)
foreach(document IN LISTS lemke_documents ITEMS ${PROJECT_SOURCE_DIR}/README.md)
  get_filename_component(nom ${document} NAME)
  set(installe ${PROJECT_BINARY_DIR}/documents/${nom})
  add_custom_command(OUTPUT ${installe}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${document} -DCIBLE=${installe}
            -P ${CMAKE_CURRENT_LIST_DIR}/document-installe.cmake
    DEPENDS ${document} ${CMAKE_CURRENT_LIST_DIR}/document-installe.cmake
    COMMENT "The installed ${nom}, its links beside it"
    VERBATIM)
  list(APPEND lemke_documents_installes ${installe})
endforeach()
add_custom_target(documents-installes ALL DEPENDS ${lemke_documents_installes})
install(FILES ${lemke_documents_installes} DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT programme)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples ${PROJECT_SOURCE_DIR}/docs/images
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT programme)

# The library under the name lemke::lemke (all of it), each layer as
# lemke::<layer> (see src/CMakeLists.txt) and lemke::flottants (the
# floating-point flags that keep the results bit-exact, passed on to
# whatever links the library).
set_target_properties(lemke_core PROPERTIES EXPORT_NAME lemke)
set_target_properties(lemke_flottants PROPERTIES EXPORT_NAME flottants)
set(lemke_archives lemke_chiffres lemke_formatage)
foreach(couche IN LISTS LEMKE_COUCHES)
  list(APPEND lemke_archives lemke_${couche})
endforeach()
foreach(archive IN LISTS lemke_archives)
  string(REPLACE "lemke_" "" nom ${archive})
  set_target_properties(${archive} PROPERTIES EXPORT_NAME ${nom})
endforeach()
install(TARGETS lemke_core lemke_flottants ${lemke_archives} EXPORT lemkeCibles
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT bibliotheque)
# The headers of the public layers, all under include/lemke/: the numbers,
# the output path, the core, the methods, the analyses, the readers, the
# reading of a problem file and the original program's functions. The
# platform, the driver and the command line stay the program's own.
set(LEMKE_COUCHES_PUBLIQUES nombres sortie noyau methodes analyses lecteurs lecture compatibilite)
set(lemke_entetes)
foreach(couche IN LISTS LEMKE_COUCHES_PUBLIQUES)
  file(GLOB entetes_couche CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${couche}/*.h)
  list(APPEND lemke_entetes ${entetes_couche})
endforeach()
install(FILES ${lemke_entetes} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lemke COMPONENT bibliotheque)

set(lemke_paquet_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/lemke)
install(EXPORT lemkeCibles NAMESPACE lemke:: FILE lemkeTargets.cmake
        DESTINATION ${lemke_paquet_cmake} COMPONENT bibliotheque)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/lemkeConfig.cmake.in
  ${PROJECT_BINARY_DIR}/lemkeConfig.cmake INSTALL_DESTINATION ${lemke_paquet_cmake})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/lemkeConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/lemkeConfig.cmake ${PROJECT_BINARY_DIR}/lemkeConfigVersion.cmake
        DESTINATION ${lemke_paquet_cmake} COMPONENT bibliotheque)

# Packages: `cpack -G DEB` (everything, for Debian and its derivatives) and
# `cpack -G ZIP` (from the Windows build: the program and its documents).
set(CPACK_PACKAGE_NAME lemke)
set(CPACK_PACKAGE_VENDOR "lemke")
set(CPACK_PACKAGE_CONTACT "lemke maintainers <lemke@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Complementary pivoting step by step: Lemke's method and Lemke-Howson, for teaching")
set(CPACK_PACKAGE_DESCRIPTION "A console program for teaching operations research: it solves a linear
complementarity problem by Lemke's method, or a bimatrix game by the
Lemke-Howson method, and writes every pivot. Also its numeric library with a
CMake package (find_package(lemke)), for other programs.")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# What a program built on the library needs besides (its headers and GMP's).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libboost-dev, libgmp-dev")
find_program(LEMKE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(LEMKE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # libc, libstdc++, GMP: as the program links them
endif()
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  # The program's component only: a student needs no library.
  set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};lemke;programme;/")
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
