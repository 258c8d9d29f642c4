# Makes the zip and the installer from a Windows build, at the target
# windows_packages (cmake -P, with the -D values the target passes):
#   BUILD_DIR   the build folder, whose install rules give the program folder
#   OUT_DIR     where the zip, the installer and their working folder go
#   VERSION, VERSION4, ICON, NSI, ZIP, MAKENSIS
#   PROGRAM_FOLDER  (optional) a program folder to package instead of the
#               build's install: the Windows tests make an older version so,
#               to install the new one over
#   SOURCE_DATE_EPOCH  the commit's time (empty: the time of the build)
# The program folder sorbel-<version> is the one thing in the zip and what the
# installer installs, file by file, and its uninstaller removes, file by file.
set(name sorbel-${VERSION})
set(stage ${OUT_DIR}/stage)
set(zip_file ${OUT_DIR}/${name}-windows-x86_64.zip)
set(setup_file ${OUT_DIR}/${name}-windows-x86_64-setup.exe)

# The same commit gives the same bytes, whoever makes them and whenever: strip
# and makensis stamp the programs with SOURCE_DATE_EPOCH, and every file the
# zip and the installer hold carries the commit's time and a mode the umask
# has no say in (folders and programs 0755, other files 0644).
if(NOT "${SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
endif()
file(REMOVE_RECURSE ${stage})
if(PROGRAM_FOLDER)
  file(COPY ${PROGRAM_FOLDER}/ DESTINATION ${stage}/${name})
else()
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/${name} --strip
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND chmod -R u=rwX,go=rX ${stage} COMMAND_ERROR_IS_FATAL ANY)
if(NOT "${SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(COMMAND find ${stage} -exec touch -h -d @${SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()

# In a fixed order, folders before what they hold; without the extra fields
# of owners and Unix times (-X); the entries' times, which zip writes in local
# time, written as UTC.
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/${name}/*)
list(APPEND entries ${name})
list(SORT entries)
file(REMOVE ${zip_file})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -9 -q ${zip_file} ${entries}
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

# The installer's lists, as macros of installed-files.nsh: SorbelInstallFiles,
# the File lines, folder by folder; SorbelEachFile MACRO and SorbelEachFolder
# MACRO, MACRO inserted for every file, then for every folder, the deepest
# first (to check and remove them).
set(install_lines "")
set(file_lines "")
set(folders "")
set(out_path "")
set(bytes 0)
foreach(entry IN LISTS entries)
  if(entry STREQUAL name)
    set(relative "")
  else()
    string(LENGTH "${name}/" prefix)
    string(SUBSTRING "${entry}" ${prefix} -1 relative)
  endif()
  if(IS_DIRECTORY ${stage}/${entry})
    if(NOT relative STREQUAL "")
      list(APPEND folders "${relative}")
    endif()
    continue()
  endif()
  get_filename_component(folder "${relative}" DIRECTORY)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(REPLACE "/" "\\" windows_file "${relative}")
  if(NOT folder STREQUAL out_path OR install_lines STREQUAL "")
    set(out_path "${folder}")
    if(folder STREQUAL "")
      string(APPEND install_lines "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    endif()
  endif()
  string(APPEND install_lines "  File \"${stage}/${entry}\"\n")
  string(APPEND file_lines "  !insertmacro \${MACRO} \"${windows_file}\"\n")
  file(SIZE ${stage}/${entry} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
set(folder_lines "")
list(REVERSE folders)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND folder_lines "  !insertmacro \${MACRO} \"${windows_folder}\"\n")
endforeach()
set(files_nsh ${OUT_DIR}/installed-files.nsh)
file(WRITE ${files_nsh} "; Made by make_packages.cmake from ${stage}/${name}.\n"
  "!macro SorbelInstallFiles\n${install_lines}  SetOutPath \"$INSTDIR\"\n!macroend\n"
  "!macro SorbelEachFile MACRO\n${file_lines}!macroend\n"
  "!macro SorbelEachFolder MACRO\n${folder_lines}!macroend\n")

math(EXPR kilobytes "(${bytes} + 1023) / 1024")
file(REMOVE ${setup_file})
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
  -DVERSION=${VERSION} -DVERSION4=${VERSION4} -DFILES_NSH=${files_nsh} -DSIZE_KB=${kilobytes}
  -DICON=${ICON} -DOUTFILE=${setup_file} ${NSI}
  COMMAND_ERROR_IS_FATAL ANY)

message(STATUS "Zip: ${zip_file}")
message(STATUS "Installer: ${setup_file}")
