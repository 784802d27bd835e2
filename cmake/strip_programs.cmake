# Run by CPack once the packages' files are in place, before it packs them: strips the programs as
# Debian's own package builds do, symbols and the compilers' version notes alike.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER files INCLUDE REGEX "/usr/bin/[^/]+$")
if(NOT files)
  message(FATAL_ERROR "No program to strip in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS files)
  execute_process(
    COMMAND ${CPACK_TARVEX_STRIP} --remove-section=.comment --remove-section=.note ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
