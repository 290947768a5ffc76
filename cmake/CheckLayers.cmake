# The layer check: every quoted #include of a module's sources must name a
# header of that module or of a module it declares (directly or through its
# dependencies). Run by the build (target layer_check) with
#   cmake -DMANIFEST=<build>/layers.cmake -DSOURCE_DIR=<tree> -DSTAMP=<file> -P CheckLayers.cmake
# The manifest lists QS_LAYER_MODULES and, per module, QS_LAYER_<m>_DIR and
# QS_LAYER_<m>_ALLOWED; QS_LAYER_PRIVATE lists headers only their own module
# may include (the engine's internals).
cmake_minimum_required(VERSION 3.25)
include(${MANIFEST})

# The module that owns a path: the one with the longest folder that holds it.
function(qs_owner path out)
  set(best "")
  set(bestLen 0)
  foreach(m ${QS_LAYER_MODULES})
    set(d "${QS_LAYER_${m}_DIR}/")
    string(LENGTH "${d}" len)
    string(FIND "${path}" "${d}" at)
    if(at EQUAL 0 AND len GREATER bestLen)
      set(best ${m})
      set(bestLen ${len})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(problems "")
foreach(m ${QS_LAYER_MODULES})
  set(dir "${QS_LAYER_${m}_DIR}")
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(f ${files})
    qs_owner("${f}" fileOwner)
    if(NOT fileOwner STREQUAL m)
      continue()  # a nested module's file
    endif()
    file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
      qs_owner("${inc}" incOwner)
      if(incOwner STREQUAL "" OR incOwner STREQUAL m)
        continue()
      endif()
      if(inc IN_LIST QS_LAYER_PRIVATE)
        string(APPEND problems "  ${f}: includes \"${inc}\", which is internal to ${incOwner}\n")
        continue()
      endif()
      list(FIND QS_LAYER_${m}_ALLOWED ${incOwner} found)
      if(found EQUAL -1)
        string(APPEND problems "  ${f}: includes \"${inc}\" of ${incOwner}, which ${m} does not depend on\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layer check failed: a module may include only the modules it declares "
                      "(qs_module DEPS in CMakeLists.txt; docs/architecture.md)\n${problems}")
endif()
file(WRITE ${STAMP} "ok\n")
