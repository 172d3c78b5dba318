# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Fails when clang-format would change any of the project's C++ sources.
#   cmake -DCLANG_FORMAT=<program> -DSOURCE_DIR=<project> -P clang_format_check.cmake
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "clang-format not found (scripts/setup --with-test-tools installs it)")
endif()

file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
# Hidden folders and build trees are not ours to format.
file(GLOB_RECURSE caches LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*/CMakeCache.txt")
list(FILTER sources EXCLUDE REGEX "(^|/)\\.")
foreach(cache IN LISTS caches)
  get_filename_component(tree "${cache}" DIRECTORY)
  list(FILTER sources EXCLUDE REGEX "^${tree}/")
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no C++ sources found below ${SOURCE_DIR}")
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-format would change the files above: run clang-format -i on them")
endif()
message(STATUS "${count} C++ sources as clang-format writes them")
