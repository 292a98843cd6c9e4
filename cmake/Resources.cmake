# The resource script res/Tessmar.rc (with its English and Japanese texts) and the icons and
# cursors it names. The pictures are drawn by tools/make_resources.py at build time, once per
# build tree, into TESSMAR_RES_GEN_DIR; every target that carries the resources waits for that
# one custom target.
find_package(Python3 COMPONENTS Interpreter REQUIRED)

set(TESSMAR_RES_SCRIPT ${PROJECT_SOURCE_DIR}/tools/make_resources.py)
set(TESSMAR_RES_GEN_DIR ${CMAKE_BINARY_DIR}/res-gen)
set(TESSMAR_RES_STAMP ${TESSMAR_RES_GEN_DIR}/pictures.stamp)

add_custom_command(
  OUTPUT ${TESSMAR_RES_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${TESSMAR_RES_SCRIPT} ${TESSMAR_RES_GEN_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${TESSMAR_RES_STAMP}
  DEPENDS ${TESSMAR_RES_SCRIPT}
  COMMENT "Drawing icons and cursors"
  VERBATIM)
add_custom_target(tessmar_pictures DEPENDS ${TESSMAR_RES_STAMP})

# Adds the resource script to target. Source properties belong to the calling directory, so
# they are set anew for each call.
function(tessmar_add_resources target)
  set(res ${PROJECT_SOURCE_DIR}/res)
  set(rc ${res}/Tessmar.rc)
  target_sources(${target} PRIVATE ${rc})
  # windres and rc look up ICON and CURSOR files along the include path.
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS
      "${TESSMAR_RES_STAMP};${res}/Tessmar.manifest;${res}/English.rc;${res}/Japanese.rc;${res}/resource.h"
    INCLUDE_DIRECTORIES "${res};${TESSMAR_RES_GEN_DIR}")
  add_dependencies(${target} tessmar_pictures)
  # The manifest comes from the resource script; MSVC's linker would add a second one.
  target_link_options(${target} PRIVATE $<$<CXX_COMPILER_ID:MSVC>:/MANIFEST:NO>)
endfunction()
