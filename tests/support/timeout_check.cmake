# Every ctest entry of a build tree has a time-out of its own: ctest's default is none, and one hung entry
# would hold the whole run for ever. Fails naming each entry without one (or with 0, which is none).
# The entries are read from the files ctest reads, by the commands they are written in: ctest's own listing
# (--show-only) would write its log over that of the run this check is part of.
# Usage: cmake -DBUILD=<build tree> -P timeout_check.cmake
cmake_minimum_required(VERSION 3.22)

function(add_test name)
  set_property(GLOBAL APPEND PROPERTY checked_entries "${name}")
endfunction()

function(set_tests_properties)
  # Each argument as it was written: a value (an environment, say) may itself be a list.
  set(names)
  set(at 0)
  while(at LESS ARGC AND NOT "${ARGV${at}}" STREQUAL "PROPERTIES")
    list(APPEND names "${ARGV${at}}")
    math(EXPR at "${at} + 1")
  endwhile()
  math(EXPR at "${at} + 1")
  while(at LESS ARGC)
    math(EXPR value "${at} + 1")
    if("${ARGV${at}}" STREQUAL "TIMEOUT")
      foreach(name ${names})
        set_property(GLOBAL PROPERTY "checked_timeout_${name}" "${ARGV${value}}")
      endforeach()
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
endfunction()

function(subdirs)
  foreach(dir ${ARGN})
    get_filename_component(file "${dir}/CTestTestfile.cmake" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_LIST_DIR}")
    if(EXISTS "${file}")
      include("${file}")
    endif()
  endforeach()
endfunction()

if(NOT EXISTS "${BUILD}/CTestTestfile.cmake")
  message(FATAL_ERROR "no ctest entries in ${BUILD}")
endif()
include("${BUILD}/CTestTestfile.cmake")

get_property(entries GLOBAL PROPERTY checked_entries)
list(LENGTH entries count)
# An empty list would pass every entry it does not hold.
if(count EQUAL 0)
  message(FATAL_ERROR "no ctest entries in ${BUILD}")
endif()
set(untimed)
foreach(name ${entries})
  get_property(timeout GLOBAL PROPERTY "checked_timeout_${name}")
  if(NOT timeout GREATER 0)
    list(APPEND untimed "${name}")
  endif()
endforeach()
if(untimed)
  list(LENGTH untimed missing)
  list(JOIN untimed "\n  " names)
  message(FATAL_ERROR "${missing} of ${count} entries have no time-out:\n  ${names}")
endif()
message(STATUS "${count} entries, each with a time-out")
