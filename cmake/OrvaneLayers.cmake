# The build's layers. Each library is one or more source folders whose headers
# are included by their folder name ("engine/Scene.h", "core/GameManager.h").
# A library's include root holds only its own folders (links to them in the
# build tree), so a file can include a header only from its own library or
# from one its library links: target_link_libraries is where the allowed
# directions are written, and the include check reads them from there.

option(ORVANE_WARNINGS_AS_ERRORS "Stop the build at the first warning" OFF)

# The warnings every target of ours compiles with.
function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra
    $<$<BOOL:${ORVANE_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# orvane_library(<target> ROOT <dir> FOLDERS <folder>...)
# A static library of every .cpp under the folders (paths below ROOT, which is
# relative to the calling CMakeLists.txt). Each folder path is also the prefix
# its headers are included by.
function(orvane_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "FOLDERS")
  cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR "${arg_ROOT}" OUTPUT_VARIABLE root)
  cmake_path(NORMAL_PATH root)
  set(staged "${CMAKE_BINARY_DIR}/include/${target}")
  set(sources "")
  set(folders "")
  foreach(folder IN LISTS arg_FOLDERS)
    cmake_path(APPEND root "${folder}" OUTPUT_VARIABLE path)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${path}/*.cpp")
    list(APPEND sources ${found})
    list(APPEND folders "${path}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${staged}/${parent}")
    file(CREATE_LINK "${path}" "${staged}/${folder}" SYMBOLIC)
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${staged}")
  orvane_warnings(${target})
  set_target_properties(${target} PROPERTIES
    ORVANE_FOLDERS "${folders}"
    ORVANE_PREFIXES "${arg_FOLDERS}")
  set_property(GLOBAL APPEND PROPERTY ORVANE_CHECKED_TARGETS ${target})
endfunction()

# Adds an executable of ours to the include check (its own sources only).
function(orvane_check_includes_of target)
  set_property(GLOBAL APPEND PROPERTY ORVANE_CHECKED_TARGETS ${target})
endfunction()

# orvane_external_headers(<imported target> <regex>...)
# Headers of an outside library, as regular expressions over what follows
# "#include <": only targets that link it may include them.
function(orvane_external_headers target)
  string(MAKE_C_IDENTIFIER "${target}" id)
  set_property(GLOBAL APPEND PROPERTY ORVANE_EXTERNALS ${target})
  set_property(GLOBAL PROPERTY ORVANE_EXTERNAL_${id} ${ARGN})
endfunction()

# Every target whose include directories `target` sees: itself, what it links,
# and what those pass on to their users.
function(_orvane_visible_targets target out)
  set(seen ${target})
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  while(queue)
    list(POP_FRONT queue dep)
    # Private links of a static library ($<LINK_ONLY:...>) give no headers.
    if(dep MATCHES "^\\$<" OR dep MATCHES "^::@" OR NOT TARGET ${dep})
      continue()
    endif()
    get_target_property(aliased ${dep} ALIASED_TARGET)
    if(aliased)
      set(dep ${aliased})
    endif()
    if(dep IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${dep})
    get_target_property(passed ${dep} INTERFACE_LINK_LIBRARIES)
    if(passed)
      list(APPEND queue ${passed})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Writes what the include check needs to know about the checked targets and
# adds the check as a test. Call once, after every target exists.
function(orvane_add_include_check)
  get_property(targets GLOBAL PROPERTY ORVANE_CHECKED_TARGETS)
  get_property(externals GLOBAL PROPERTY ORVANE_EXTERNALS)
  set(map "# Written by cmake/OrvaneLayers.cmake for cmake/CheckIncludes.cmake.\n")
  string(APPEND map "set(SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")\n")
  set(ids "")
  foreach(external IN LISTS externals)
    string(MAKE_C_IDENTIFIER "${external}" id)
    get_property(patterns GLOBAL PROPERTY ORVANE_EXTERNAL_${id})
    string(REPLACE "\\" "\\\\" patterns "${patterns}")
    string(APPEND map "set(NAME_${id} \"${external}\")\n")
    string(APPEND map "set(HEADERS_${id} \"${patterns}\")\n")
    list(APPEND ids ${id})
  endforeach()
  string(APPEND map "set(EXTERNALS \"${ids}\")\n")
  set(ids "")
  foreach(target IN LISTS targets)
    string(MAKE_C_IDENTIFIER "${target}" id)
    list(APPEND ids ${id})
    get_target_property(folders ${target} ORVANE_FOLDERS)
    get_target_property(prefixes ${target} ORVANE_PREFIXES)
    # A library is checked by its folders, so files added since configuring
    # count too; an executable by its own sources.
    set(files "")
    if(NOT folders)
      set(folders "")
      set(prefixes "")
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
        list(APPEND files "${source}")
      endforeach()
    endif()
    _orvane_visible_targets(${target} visible)
    set(allowed "")
    foreach(other IN LISTS visible)
      if(other IN_LIST targets OR other IN_LIST externals)
        string(MAKE_C_IDENTIFIER "${other}" other_id)
        list(APPEND allowed ${other_id})
      endif()
    endforeach()
    string(APPEND map "set(NAME_${id} \"${target}\")\n")
    string(APPEND map "set(FOLDERS_${id} \"${folders}\")\n")
    string(APPEND map "set(PREFIXES_${id} \"${prefixes}\")\n")
    string(APPEND map "set(FILES_${id} \"${files}\")\n")
    string(APPEND map "set(ALLOWED_${id} \"${allowed}\")\n")
  endforeach()
  string(APPEND map "set(TARGETS \"${ids}\")\n")
  file(WRITE "${CMAKE_BINARY_DIR}/include_layers.cmake" "${map}")
  add_test(NAME include_directions
    COMMAND ${CMAKE_COMMAND} -DLAYERS=${CMAKE_BINARY_DIR}/include_layers.cmake
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
endfunction()
