# SPDX-License-Identifier: MIT

# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the tree it has installed for a
# package, before it packs it. The installer keeps each file's date, which is
# the time of the build that made the file; with SOURCE_DATE_EPOCH set, every
# file and folder takes that date instead, so that two builds of one commit
# give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(
  COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${CPACK_TEMPORARY_DIRECTORY} ${staged}
  COMMAND_ERROR_IS_FATAL ANY)
