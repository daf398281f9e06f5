# Include layers, read from src/layers.txt. Each target sees only the include roots its layer may use: the
# roots are staged in the build directory as symbolic links into src/, so the source layout stays as it is.
# System headers named by the matrix's `headers` lines (SDL2, OpenGL) are shadowed by stubs that stop the
# compile with a clear message, for every target that does not link the window backend.

set(STACKUP_LAYERS_FILE ${CMAKE_SOURCE_DIR}/src/layers.txt)
set(STACKUP_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${STACKUP_LAYERS_FILE})

# Sets STACKUP_LAYER_FOLDERS (every folder that has a row, groups expanded), STACKUP_WINDOW_HEADERS (the
# patterns of the `headers` lines), STACKUP_BATTLE_FOLDERS (the `battle` group) and STACKUP_BATTLE_ALLOWS
# (the folders of src/ the battle's row allows, groups expanded, the engine left out) in the caller's scope.
function(stackup_read_layers)
  file(STRINGS ${STACKUP_LAYERS_FILE} lines)
  set(folders "")
  set(patterns "")
  set(battle_allows "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(line MATCHES "^(set|headers) +([^ =]+) *= *(.+)$")
      set(kind ${CMAKE_MATCH_1})
      set(name ${CMAKE_MATCH_2})
      string(REGEX REPLACE " +" ";" members "${CMAKE_MATCH_3}")
      if(kind STREQUAL "set")
        set(group_${name} ${members})
      else()
        list(APPEND patterns ${members})
      endif()
    elseif(line MATCHES "^([^:|]+):([^|]*)\\|")
      string(STRIP "${CMAKE_MATCH_1}" names)
      string(STRIP "${CMAKE_MATCH_2}" allowed)
      if(names STREQUAL "battle")
        string(REGEX REPLACE " +" ";" allowed "${allowed}")
        foreach(name IN LISTS allowed)
          if(DEFINED group_${name})
            list(APPEND battle_allows ${group_${name}})
          elseif(NOT name MATCHES "^engine")
            list(APPEND battle_allows ${name})
          endif()
        endforeach()
      endif()
      string(REGEX REPLACE " +" ";" names "${names}")
      foreach(name IN LISTS names)
        if(DEFINED group_${name})
          list(APPEND folders ${group_${name}})
        else()
          list(APPEND folders ${name})
        endif()
      endforeach()
    else()
      message(FATAL_ERROR "${STACKUP_LAYERS_FILE}: cannot read the line: ${line}")
    endif()
  endforeach()
  set(STACKUP_LAYER_FOLDERS ${folders} PARENT_SCOPE)
  set(STACKUP_WINDOW_HEADERS ${patterns} PARENT_SCOPE)
  set(STACKUP_BATTLE_FOLDERS ${group_battle} PARENT_SCOPE)
  set(STACKUP_BATTLE_ALLOWS ${battle_allows} PARENT_SCOPE)
endfunction()

# Stages the include root ${STACKUP_INCLUDE_ROOTS}/<root> holding the given folders of src/.
function(stackup_stage_include_root root)
  foreach(folder IN LISTS ARGN)
    set(link ${STACKUP_INCLUDE_ROOTS}/${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
  endforeach()
endfunction()

# Stages ${STACKUP_INCLUDE_ROOTS}/forbidden: one stub per installed header matching STACKUP_WINDOW_HEADERS.
# A pattern `dir/*` stubs every header below dir in the compiler's system include directories; a pattern
# without a folder (SDL*.h) also stubs the matching headers of those folders at the top, for code that would
# include them the way the backend does (<SDL.h>, with SDL2's folder on its path).
function(stackup_stage_forbidden_headers)
  set(stub_root ${STACKUP_INCLUDE_ROOTS}/forbidden)
  set(folders "")
  set(top_regexes "")
  foreach(pattern IN LISTS STACKUP_WINDOW_HEADERS)
    if(pattern MATCHES "^(.+)/\\*$")
      list(APPEND folders ${CMAKE_MATCH_1})
    else()
      string(REPLACE "." "\\." regex "${pattern}")
      string(REPLACE "*" ".*" regex "${regex}")
      list(APPEND top_regexes "^${regex}$")
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${stub_root})
  foreach(system_dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    foreach(folder IN LISTS folders)
      if(NOT IS_DIRECTORY ${system_dir}/${folder})
        continue()
      endif()
      file(GLOB_RECURSE headers RELATIVE ${system_dir}/${folder} ${system_dir}/${folder}/*)
      foreach(header IN LISTS headers)
        set(stubs ${folder}/${header})
        foreach(regex IN LISTS top_regexes)
          if(header MATCHES "${regex}")
            list(APPEND stubs ${header})
          endif()
        endforeach()
        foreach(stub IN LISTS stubs)
          file(WRITE ${stub_root}/${stub}
               "#error \"<${stub}>: only src/engine/sdl and targets linking engine_sdl may include SDL2 or OpenGL "
               "headers (see src/layers.txt)\"\n")
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# Reads the matrix and stages the roots: `engine` (every engine folder without a row of its own),
# `engine_sdl` (engine/sdl), `game` (every other src/ folder with a row), `battle` (the folders the battle's
# row allows: no presentation, no menus) and `forbidden`. Sets STACKUP_GAME_DIRS, STACKUP_BATTLE_DIRS (the
# battle's folders), STACKUP_BATTLE_SERVICE_DIRS (the other folders its row allows) and
# STACKUP_ENGINE_BACKEND_DIRS.
function(stackup_stage_layers)
  stackup_read_layers()
  file(REMOVE_RECURSE ${STACKUP_INCLUDE_ROOTS})
  set(game_dirs "")
  set(backend_dirs "")
  foreach(folder IN LISTS STACKUP_LAYER_FOLDERS)
    if(folder MATCHES "^engine/")
      list(APPEND backend_dirs ${folder})
    elseif(NOT folder STREQUAL "engine" AND IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${folder})
      list(APPEND game_dirs ${folder})
    endif()
  endforeach()
  # A folder with a row of its own inside another game folder (menus/legacy in menus) is staged, and its
  # sources globbed, with the folder holding it.
  set(nested_dirs "")
  foreach(folder IN LISTS game_dirs)
    foreach(outer IN LISTS game_dirs)
      if(folder MATCHES "^${outer}/")
        list(APPEND nested_dirs ${folder})
      endif()
    endforeach()
  endforeach()
  if(nested_dirs)
    list(REMOVE_ITEM game_dirs ${nested_dirs})
  endif()
  file(GLOB engine_entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/engine/*)
  set(engine_dirs "")
  foreach(entry IN LISTS engine_entries)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry} AND NOT entry IN_LIST backend_dirs)
      list(APPEND engine_dirs ${entry})
    endif()
  endforeach()
  stackup_stage_include_root(engine ${engine_dirs})
  stackup_stage_include_root(engine_sdl engine/sdl)
  stackup_stage_include_root(engine_jni engine/jni)
  stackup_stage_include_root(game ${game_dirs})
  stackup_stage_include_root(battle ${STACKUP_BATTLE_ALLOWS})
  stackup_stage_forbidden_headers()
  set(service_dirs ${STACKUP_BATTLE_ALLOWS})
  list(REMOVE_ITEM service_dirs ${STACKUP_BATTLE_FOLDERS})
  set(STACKUP_GAME_DIRS ${game_dirs} PARENT_SCOPE)
  set(STACKUP_BATTLE_DIRS ${STACKUP_BATTLE_FOLDERS} PARENT_SCOPE)
  set(STACKUP_BATTLE_SERVICE_DIRS ${service_dirs} PARENT_SCOPE)
  set(STACKUP_ENGINE_BACKEND_DIRS ${backend_dirs} PARENT_SCOPE)
endfunction()

# Include directories for targets that may not use the window: the forbidden stubs, unless the consuming
# target sets STACKUP_USES_WINDOW, which linking engine_sdl does (see stackup_mark_window_target).
set(stackup_uses_window "$<BOOL:$<TARGET_PROPERTY:STACKUP_USES_WINDOW>>")
set(STACKUP_NO_WINDOW_INCLUDES "$<$<NOT:${stackup_uses_window}>:${STACKUP_INCLUDE_ROOTS}/forbidden>")

# Marks a target that may include SDL2 and OpenGL, and passes that on to every target linking it.
function(stackup_mark_window_target target)
  set_target_properties(${target} PROPERTIES STACKUP_USES_WINDOW ON INTERFACE_STACKUP_USES_WINDOW ON)
  set_property(TARGET ${target} APPEND PROPERTY COMPATIBLE_INTERFACE_BOOL STACKUP_USES_WINDOW)
endfunction()

# A ctest that compiles one planted include as a user of `library` would, and passes only when the compile
# fails with `expected`: the include roots themselves stay tested, beside the include check of layers_tests.
# The planted sources are written here, in the build tree, and build only on demand.
function(stackup_add_refused_include_test name library include expected)
  set(source ${STACKUP_INCLUDE_ROOTS}/planted/${name}.cpp)
  file(WRITE ${source} "#include ${include}\n")
  add_library(planted_${name} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(planted_${name} PRIVATE ${library})
  add_test(NAME Layers.${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target planted_${name})
  # The tests run the build tool in the build tree, so never two at once.
  set_tests_properties(Layers.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}" ENVIRONMENT LC_ALL=C
                                                 RESOURCE_LOCK stackup_build_tree)
endfunction()

# A program holding every object of `library`, linked with only the libraries it declares: a call from the
# engine into the game, or from the game into the window backend, then fails the build at link time even
# where no include gives it away (a hand-written declaration). Without --whole-archive only the objects some
# caller needs would be pulled in, and such calls would go unnoticed.
function(stackup_add_link_check name library)
  set(source ${STACKUP_INCLUDE_ROOTS}/planted/${name}.cpp)
  file(WRITE ${source} "int main() { return 0; }\n")
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${library} -Wl,--no-whole-archive)
  target_link_options(${name} PRIVATE -s)
endfunction()
