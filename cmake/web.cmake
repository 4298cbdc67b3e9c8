# The WebAssembly build (Emscripten): Boost's headers only, from a folder of
# this build that holds nothing else, so that no other header of the machine
# reaches the compiler for the browser. Included before the sources.
set(LEMKE_GMP OFF CACHE BOOL "Exact rationals on GMP (else Boost's own, slower)" FORCE)
if(NOT EXISTS /usr/include/boost/version.hpp)
  message(FATAL_ERROR "Boost's headers are missing (Debian: libboost-dev)")
endif()
set(lemke_boost_seul ${CMAKE_BINARY_DIR}/boost-seul)
file(MAKE_DIRECTORY ${lemke_boost_seul})
if(NOT EXISTS ${lemke_boost_seul}/boost)
  file(CREATE_LINK /usr/include/boost ${lemke_boost_seul}/boost SYMBOLIC)
endif()
set(Boost_INCLUDE_DIR ${lemke_boost_seul} CACHE PATH "Boost's headers alone" FORCE)
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_NO_SYSTEM_PATHS ON)
# The whole program optimised as one at the link (the output path calls the
# number formatter across files). CMake's interprocedural optimisation would
# ask for thin LTO, whose system libraries Debian's Emscripten does not ship:
# full LTO needs none.
add_compile_options(-flto)
add_link_options(-flto)
