# The layers of cmake/layers.txt as library targets, one per layer, each linking only the layers
# it uses (scripts/check_layers.py reads the same table and checks every include).
#
# A layer's headers are reachable only through its own include root: a folder under the build
# folder that holds, for each folder of the layer, a folder of links to that folder's own headers
# (a subfolder that is another layer gets its links in that layer's root). A target sees its own
# root and the roots of the layers it links (PUBLIC), so a file that includes a header of a layer
# above its own does not compile. Includes stay written from the repository's root
# ("document/galvwin_doc.h"). The globs are CONFIGURE_DEPENDS: a new header or source joins its
# layer at the next build.

set(GALV_LAYER_TABLE "${CMAKE_SOURCE_DIR}/cmake/layers.txt")
set(GALV_INCLUDE_ROOTS "${CMAKE_BINARY_DIR}/include-roots")
set(GALV_TEST_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/test-include-root")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${GALV_LAYER_TABLE}")

# Reads the table into GALV_LAYERS (bottom to top) and, per layer, GALV_LAYER_<name>_USES,
# _FOLDERS, _WINDOWS and _HEADERS.
function(galv_read_layer_table)
  file(STRINGS "${GALV_LAYER_TABLE}" lines)
  set(layers "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    separate_arguments(words UNIX_COMMAND "${line}")
    list(POP_FRONT words kind)
    if(kind STREQUAL "layer")
      list(POP_FRONT words name)
      list(APPEND layers ${name})
      set(windows OFF)
      set(headers OFF)
      set(uses "")
      set(inUses OFF)
      foreach(word IN LISTS words)
        if(inUses)
          list(APPEND uses ${word})
        elseif(word STREQUAL "uses")
          set(inUses ON)
        elseif(word STREQUAL "windows")
          set(windows ON)
        elseif(word STREQUAL "headers")
          set(headers ON)
        endif()
      endforeach()
      set(GALV_LAYER_${name}_USES "${uses}" PARENT_SCOPE)
      set(GALV_LAYER_${name}_WINDOWS ${windows} PARENT_SCOPE)
      set(GALV_LAYER_${name}_HEADERS ${headers} PARENT_SCOPE)
      set(GALV_LAYER_${name}_FOLDERS "" PARENT_SCOPE)
      set(folders_${name} "")
    elseif(kind STREQUAL "folder")
      list(GET words 0 folder)
      list(GET words 1 layer)
      list(APPEND folders_${layer} ${folder})
      set(GALV_LAYER_${layer}_FOLDERS "${folders_${layer}}" PARENT_SCOPE)
    endif()
  endforeach()
  set(GALV_LAYERS "${layers}" PARENT_SCOPE)
endfunction()

# The layer and every layer below it that it may use.
function(galv_layer_closure layer out)
  set(result "")
  set(todo ${layer})
  while(todo)
    list(POP_FRONT todo current)
    if(NOT current IN_LIST result)
      list(APPEND result ${current})
      list(APPEND todo ${GALV_LAYER_${current}_USES})
    endif()
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(galv_layer_root layer out)
  set(${out} "${GALV_INCLUDE_ROOTS}/${layer}" PARENT_SCOPE)
endfunction()

# Makes the include root of every layer: links to each folder's own headers, and nothing else
# (links left from an earlier table or from removed headers go).
function(galv_make_include_roots)
  set(wanted "")
  foreach(layer IN LISTS GALV_LAYERS)
    galv_layer_root(${layer} root)
    foreach(folder IN LISTS GALV_LAYER_${layer}_FOLDERS)
      file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.h")
      file(MAKE_DIRECTORY "${root}/${folder}")
      foreach(header IN LISTS headers)
        get_filename_component(name "${header}" NAME)
        set(link "${root}/${folder}/${name}")
        list(APPEND wanted "${link}")
        if(NOT IS_SYMLINK "${link}")
          file(CREATE_LINK "${header}" "${link}" SYMBOLIC)
        endif()
      endforeach()
    endforeach()
  endforeach()
  file(GLOB_RECURSE existing LIST_DIRECTORIES false "${GALV_INCLUDE_ROOTS}/*")
  foreach(path IN LISTS existing)
    if(NOT path IN_LIST wanted)
      file(REMOVE "${path}")
    endif()
  endforeach()
  # The tests and benchmarks include their own support files from tests/ and bench/.
  foreach(folder IN ITEMS tests bench)
    if(NOT IS_SYMLINK "${GALV_TEST_INCLUDE_ROOT}/${folder}")
      file(MAKE_DIRECTORY "${GALV_TEST_INCLUDE_ROOT}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${GALV_TEST_INCLUDE_ROOT}/${folder}"
           SYMBOLIC)
    endif()
  endforeach()
endfunction()

# The sources of a layer: the .cpp files directly in its folders.
function(galv_layer_sources layer out)
  set(result "")
  foreach(folder IN LISTS GALV_LAYER_${layer}_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The target galv_<layer>: a static library of the layer's sources (an interface library while
# the layer has none), seeing its own include root and linking the layers it uses. The window
# layers also link wx (galv_wx); sources listed in EXCLUDE stay out (a program's entry point).
function(galv_add_layer layer)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LIBS" ${ARGN})
  galv_layer_sources(${layer} sources)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/${excluded}")
  endforeach()
  set(links "")
  foreach(used IN LISTS GALV_LAYER_${layer}_USES)
    list(APPEND links galv_${used})
  endforeach()
  if(GALV_LAYER_${layer}_WINDOWS)
    list(APPEND links galv_wx)
  endif()
  list(APPEND links ${ARG_LIBS})
  galv_layer_root(${layer} root)
  if(sources)
    add_library(galv_${layer} STATIC ${sources})
    # Eight sources to one compiler run: most of a file's compile time is the headers it shares
    # with its neighbours. Names a source keeps to itself must not clash with a neighbour's.
    set_target_properties(galv_${layer} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_include_directories(galv_${layer} PUBLIC "${root}")
    target_link_libraries(galv_${layer} PUBLIC ${links})
  else()
    add_library(galv_${layer} INTERFACE)
    target_include_directories(galv_${layer} INTERFACE "${root}")
    target_link_libraries(galv_${layer} INTERFACE ${links})
  endif()
endfunction()

# Include roots only (no linking) of the layer and every layer it may use: for a target that
# compiles against their headers alone, such as the resource module and its ids.
function(galv_use_layer_headers target layer)
  galv_layer_closure(${layer} layers)
  foreach(used IN LISTS layers)
    galv_layer_root(${used} root)
    target_include_directories(${target} PRIVATE "${root}")
  endforeach()
endfunction()
