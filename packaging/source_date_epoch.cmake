# SORBEL_SOURCE_DATE_EPOCH: the time, in seconds since 1970, that every file
# the packages hold and every archive entry carries, so the same commit gives
# the same bytes whoever builds it and whenever:
#   - SOURCE_DATE_EPOCH of the environment, where the caller set it;
#   - else the commit's time, from packaging/source-date-epoch in a source
#     archive (git archive writes it there) or from git in a clone;
#   - else empty: the packages then carry the time they were made.
# Taken anew at every configure, and a new commit configures anew, so a build
# folder kept from an older commit never stamps its packages with that one.
set(SORBEL_SOURCE_DATE_EPOCH "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(SORBEL_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/source-date-epoch archived LIMIT_COUNT 1)
  if(archived MATCHES "^[0-9]+$")
    set(SORBEL_SOURCE_DATE_EPOCH ${archived})
  else()
    find_package(Git QUIET)
    if(GIT_FOUND)
      # Only this tree's own history: a source folder unpacked inside another
      # repository must not take that one's commit.
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE top
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
      if(NOT failed AND top)
        file(REAL_PATH ${top} top)
        file(REAL_PATH ${PROJECT_SOURCE_DIR} source)
      endif()
      if(NOT failed AND top STREQUAL source)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
          WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE SORBEL_SOURCE_DATE_EPOCH
          OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # Every move of HEAD (a commit, a checkout, a reset) is written to
        # its reflog.
        foreach(path HEAD logs/HEAD)
          execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path ${path}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE file
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
          if(file AND EXISTS ${file})
            set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
          endif()
        endforeach()
      endif()
    endif()
  endif()
endif()
if(NOT SORBEL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  if(NOT SORBEL_SOURCE_DATE_EPOCH STREQUAL "")
    message(WARNING "SOURCE_DATE_EPOCH '${SORBEL_SOURCE_DATE_EPOCH}' is not a number of seconds: ignored")
  endif()
  message(STATUS "No commit time found: the packages carry the time they are made")
  set(SORBEL_SOURCE_DATE_EPOCH "")
endif()
