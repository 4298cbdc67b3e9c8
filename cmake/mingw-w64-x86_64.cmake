# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64).
# The compilers of the POSIX thread model, whose libstdc++ has std::mutex
# (GoogleTest needs it). The program comes out as one lemke.exe that needs no
# DLL beside it: libgcc, libstdc++ and winpthread are linked statically.
# Where wine is installed, CTest runs the Windows test program through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(lemke_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${lemke_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${lemke_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${lemke_mingw}-windres)

# Libraries and packages come from the MinGW tree only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${lemke_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Boost is used for its headers only (the exact arithmetic, on Boost's own
# rationals here: the lookup of GMP finds none in the MinGW tree), so the
# host's copy serves. It is offered through a folder that holds nothing but
# a link to it: handing the compiler /usr/include itself would put glibc's
# headers ahead of MinGW's.
if(NOT DEFINED Boost_INCLUDE_DIR AND EXISTS /usr/include/boost/version.hpp)
  set(lemke_boost_hote ${CMAKE_BINARY_DIR}/boost-hote)
  if(NOT EXISTS ${lemke_boost_hote}/boost)
    file(MAKE_DIRECTORY ${lemke_boost_hote})
    file(CREATE_LINK /usr/include/boost ${lemke_boost_hote}/boost SYMBOLIC)
  endif()
  set(Boost_INCLUDE_DIR ${lemke_boost_hote} CACHE PATH "Boost's headers (the host's, header-only use)")
endif()

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(LEMKE_WINE NAMES wine64 wine)
if(LEMKE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LEMKE_WINE})
endif()
