# Cross build for 64-bit Windows with Debian's Clang and lld against the MinGW-w64 headers and
# libraries. Clang finds no MinGW GCC of its own here: the C++ library headers and the
# libraries (libstdc++, libgcc) come from the posix MinGW GCC, which also brings winpthread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TESSMAR_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${TESSMAR_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${TESSMAR_TRIPLE})
set(CMAKE_RC_COMPILER ${TESSMAR_TRIPLE}-windres)
set(CMAKE_SYSROOT /usr/${TESSMAR_TRIPLE})
set(CMAKE_FIND_ROOT_PATH /usr/${TESSMAR_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

execute_process(COMMAND ${TESSMAR_TRIPLE}-g++-posix -print-libgcc-file-name
  OUTPUT_VARIABLE TESSMAR_LIBGCC OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(TESSMAR_GCC_DIR ${TESSMAR_LIBGCC} DIRECTORY)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
  ${TESSMAR_GCC_DIR}/include/c++ ${TESSMAR_GCC_DIR}/include/c++/${TESSMAR_TRIPLE})
# lld takes libraries in any order, so winpthread (which the posix libstdc++ needs) may come first.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -L${TESSMAR_GCC_DIR} -lpthread")
endforeach()
