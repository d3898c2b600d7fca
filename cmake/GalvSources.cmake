# Source discovery. Each subsystem folder holds its headless code at the top and its windows in
# a ui/ subfolder (the table views, dialogs and the shell are UI throughout). Globbing
# with CONFIGURE_DEPENDS lets a new file join its target without editing the build.

# Headless sources of the given folders, leaving out every ui/ subfolder.
function(galv_headless_sources out)
  set(result "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(FILTER found EXCLUDE REGEX "/ui/")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Every UI source: the ui/ subfolders of the headless subsystems and the UI subsystems, except
# the program's entry point and the headless models of the table views and the dialogs
# (tableviews/model and dialogs/model, part of the core).
function(galv_ui_sources out)
  set(result "")
  foreach(dir IN ITEMS fancurves/ui fire/ui importers/ui schematic/ui tableviews dialogs app)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  list(FILTER result EXCLUDE REGEX "/app/main\\.cpp$")
  list(FILTER result EXCLUDE REGEX "/tableviews/model/")
  list(FILTER result EXCLUDE REGEX "/dialogs/model/")
  set(${out} ${result} PARENT_SCOPE)
endfunction()
