# cmake -DSOURCE_DIR=<repository> -P check_layering.cmake
# The folders build on each other in one direction: platform, shell,
# learning, then the game's folders. The three lowest include nothing from a
# folder above them (or from tools/ and tests/); where they need a higher
# folder's service they declare a hook or an interface that the higher folder
# installs. shell/main.cpp is the program's composition root and may include
# anything.
set(order platform shell learning battle world game story npcs)
set(checked platform shell learning)
set(violations "")
foreach(folder ${checked})
  list(FIND order ${folder} rank)
  list(SUBLIST order 0 ${rank} below)
  list(APPEND below ${folder})
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    if(name STREQUAL "shell/main.cpp")
      continue()
    endif()
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" target "${line}")
      list(FIND below ${target} allowed)
      if(allowed EQUAL -1)
        string(STRIP "${line}" line)
        list(APPEND violations "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes from a higher folder:\n  ${text}")
endif()
message(STATUS "platform, shell and learning include only their own and lower folders")
