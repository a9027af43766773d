# quelmoor_subsystem(<name> [DEPS <lib>...] [SOURCES <extra>...])
# Declares the static library quelmoor_<name> from every .cpp file of the
# folder (main.cpp excepted) plus any generated sources.
add_library(quelmoor_all INTERFACE)

function(quelmoor_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # A folder whose code is all in headers so far declares no library yet.
  if(NOT sources AND NOT ARG_SOURCES)
    return()
  endif()
  add_library(quelmoor_${name} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(quelmoor_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep} OR dep MATCHES "::")
      target_link_libraries(quelmoor_${name} PUBLIC ${dep})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUELMOOR_SUBSYSTEMS quelmoor_${name})
endfunction()

# The game's folders (battle to npcs) call each other both ways (a screen of
# one folder runs a screen of another), so the libraries are linked as one
# group the linker rescans. platform, shell and learning need nothing above
# them (tests/support/layering).
function(quelmoor_link_all)
  get_property(libs GLOBAL PROPERTY QUELMOOR_SUBSYSTEMS)
  string(REPLACE ";" "," joined "${libs}")
  target_link_libraries(quelmoor_all INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
endfunction()
