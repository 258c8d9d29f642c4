# Run by cpack once the package's files are staged, before it packs them
# (CPACK_PRE_BUILD_SCRIPTS). The install rules give every file its mode, but
# the folders they make take the umask's: every folder of a package is 0755.
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
if(folders)
  file(CHMOD ${folders} DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
