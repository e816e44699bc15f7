# Runs the game with no display to be had: it must print one line and exit 1, never run
# unseen. Called by CTest with -DGAME=... -DCONTENT=... -DDATA=...
foreach(name DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR)
  unset(ENV{${name}})
endforeach()
execute_process(COMMAND ${GAME} --content ${CONTENT} --data ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
string(STRIP "${out}${err}" printed)
string(REGEX MATCHALL "\n" breaks "${printed}")
list(LENGTH breaks extra)
if(NOT rc STREQUAL "1")
  message(FATAL_ERROR "exit ${rc} (expected 1; a time-out means a display was found anyway): ${printed}")
endif()
if(NOT extra EQUAL 0 OR NOT printed MATCHES "没有可用的显示")
  message(FATAL_ERROR "expected one line saying there is no display, got:\n${printed}")
endif()
