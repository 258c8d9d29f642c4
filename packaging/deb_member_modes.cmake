# Run by cpack on the package it made (CPACK_POST_BUILD_SCRIPTS). A .deb is an
# ar archive of three members, and CPack gives each the mode its file had,
# which the umask decided. Each becomes 0644, as dpkg-deb writes them: the
# member headers' mode fields are rewritten in place.
#   ar: "!<arch>\n", then per member a 60-byte header (name 16, time 12, owner 6,
#   group 6, mode 8, size 10, "`\n") and its data, padded to an even length.
set(mode_text "100644  ")
set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/member-mode.txt")
file(WRITE "${mode_file}" "${mode_text}")
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${deb}" deb_size)
  set(header 8)
  while(header LESS deb_size)
    math(EXPR end_at "${header} + 58")
    file(READ "${deb}" end_mark OFFSET ${end_at} LIMIT 2 HEX)
    if(NOT end_mark STREQUAL "600a")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${header}")
    endif()
    math(EXPR mode_at "${header} + 40")
    math(EXPR size_at "${header} + 48")
    file(READ "${deb}" mode OFFSET ${mode_at} LIMIT 8)
    file(READ "${deb}" size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${size}" size)
    if(NOT mode STREQUAL mode_text)
      execute_process(COMMAND dd "of=${deb}" bs=1 seek=${mode_at} conv=notrunc status=none
        INPUT_FILE "${mode_file}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
file(REMOVE "${mode_file}")
