# cmake -DROOT=DIR -P layer_includes.cmake: fails, naming file and line, on every include in
# DIR/src that points against the layers' order (each library includes only itself and the ones it
# is built on), and on SDL or GL headers outside the one folder each belongs to.

cmake_minimum_required(VERSION 3.25)

# What each library may include besides itself: the libraries it links, all the way down.
set(below_platform "")
set(below_engine platform)
set(below_framework platform engine)
set(below_content platform engine framework)
set(below_game platform engine framework content)
set(below_services platform engine framework content)
set(below_locations platform engine framework content game services)
set(below_app platform engine framework content game services locations)
set(layers platform engine framework content game services locations app)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=DIR -P layer_includes.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(faults 0)
# Names FILE's line that holds TEXT, with WHY, and counts the fault.
function(fault file text why)
  file(READ "${file}" content)
  string(FIND "${content}" "${text}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks number)
  math(EXPR number "${number} + 1")
  file(RELATIVE_PATH shown "${ROOT}" "${file}")
  message("${shown}:${number}: ${why}: ${text}")
  math(EXPR count "${faults} + 1")
  set(faults ${count} PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files "${ROOT}/src/${layer}/*.h" "${ROOT}/src/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "include[ \t]*\"([a-z_]+)/")
        set(target "${CMAKE_MATCH_1}")
        if(target IN_LIST layers AND NOT target STREQUAL layer AND NOT target IN_LIST below_${layer})
          fault("${file}" "${line}" "${layer} includes ${target}, which is built on it")
        endif()
      elseif(line MATCHES "include[ \t]*<SDL" AND NOT shown MATCHES "^src/platform/sdl/")
        fault("${file}" "${line}" "SDL outside src/platform/sdl")
      elseif(line MATCHES "include[ \t]*<(GL|GLES[0-9]*|EGL)/"
             AND NOT shown MATCHES "^src/(engine/render|platform/egl)/")
        fault("${file}" "${line}" "GL outside src/engine/render and src/platform/egl")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layers' order")
endif()
message("every include keeps to the layers' order")
