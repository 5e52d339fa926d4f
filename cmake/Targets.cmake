# How every target of the project is compiled and linked.

set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
if(PROJECT_IS_TOP_LEVEL AND NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "The kind of build" FORCE)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -fno-plt -fno-semantic-interposition)
if(VEVIDIRI_WERROR)
  add_compile_options(-Werror)
endif()
if(VEVIDIRI_SANITIZE)
  add_compile_options(-fsanitize=${VEVIDIRI_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VEVIDIRI_SANITIZE})
endif()

# vevidiri_sources(<variable> <directory>...): every source file below the directories.
function(vevidiri_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# vevidiri_library(<name> DIRECTORIES <directory>... [EXCEPT <directory>...]
#                  [LINKS <target>...] [UNLOADABLE])
#
# A shared library whose headers are included relative to the calling directory. Unless it is
# UNLOADABLE it stays in the process once loaded, because the registries point into it.
function(vevidiri_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "UNLOADABLE" "" "DIRECTORIES;EXCEPT;LINKS")
  vevidiri_sources(sources ${arg_DIRECTORIES})
  if(arg_EXCEPT)
    vevidiri_sources(excepted ${arg_EXCEPT})
    list(REMOVE_ITEM sources ${excepted})
  endif()
  add_library(${name} SHARED ${sources})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>)
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
  if(NOT arg_UNLOADABLE)
    target_link_options(${name} PRIVATE LINKER:-z,nodelete)
  endif()
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION}
                                           SOVERSION ${PROJECT_VERSION_MAJOR})
  set_property(GLOBAL APPEND PROPERTY vevidiri_libraries ${name})
endfunction()
