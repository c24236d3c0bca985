# lamplight_library(NAME DIR ...): one library of every source below DIR (sdl/ and other
# sub-folders included). Public include root is src/, so includes read "engine/scene/object.h".
function(lamplight_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# lamplight_tests(NAME DIR LIBS...): one GoogleTest program of every test source below DIR.
function(lamplight_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "LAMPLIGHT_SOURCE=${PROJECT_SOURCE_DIR}")
endfunction()
