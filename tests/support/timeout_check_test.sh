#!/usr/bin/env bash
# timeout_check.cmake must name every ctest entry that has no time-out, and only those: it runs on build
# trees of its own, whose CTestTestfile.cmake files are written as ctest writes them (add_test, then
# set_tests_properties with the entry's properties, subdirs down the tree), with entries timed and untimed in
# each way a tree can hold them.
# Usage: timeout_check_test.sh <cmake>
set -euo pipefail
cmake=${1:?usage: timeout_check_test.sh <cmake>}
here=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# entry <file> <name> [<properties>]: the entry as ctest writes it, with its properties when it has any.
entry() {
  echo "add_test([=[$2]=] \"/bin/true\" \"--gtest_filter=$2.*\")" >> "$1"
  if [ -n "${3:-}" ]; then
    echo "set_tests_properties([=[$2]=] PROPERTIES  $3 _BACKTRACE_TRIPLES \"/src/CMakeLists.txt;1;add_test;/src/CMakeLists.txt;0;\")" >> "$1"
  fi
}

# A tree: its top holds no entry of its own, only its folders, as a project's top does; the tests' folder
# holds entries and, after them, a folder of its own, read relative to the tests' folder, not to the top.
write_tree() {
  local top=$1
  mkdir -p "$top/tests/deep" "$top/src"
  printf '# CMake generated Testfile for\nsubdirs("src")\nsubdirs("tests")\n' > "$top/CTestTestfile.cmake"
  # A folder named but holding no entries, as one without tests is.
  : > "$top/src/CTestTestfile.cmake"
}
close_tree() { echo 'subdirs("deep")' >> "$1/tests/CTestTestfile.cmake"; }
# How many entries a tree holds, in all its folders.
entries_in() { find "$1" -name CTestTestfile.cmake -exec cat {} + | grep -c '^add_test'; }

# Every way an entry can be left without a time-out, beside entries that have one; the untimed ones' names.
faulty=$tree/faulty
write_tree "$faulty"
entry "$faulty/tests/CTestTestfile.cmake" timed 'COST "10" TIMEOUT "300"'
entry "$faulty/tests/CTestTestfile.cmake" no-properties
entry "$faulty/tests/CTestTestfile.cmake" no-timeout 'COST "1" LABELS "review"'
entry "$faulty/tests/CTestTestfile.cmake" timeout-zero 'COST "1" TIMEOUT "0"'
# The environment is one argument holding a list: read as two, its second value would pair with the
# property name after it and the time-out would be lost.
entry "$faulty/tests/CTestTestfile.cmake" timed-after-environment \
  'COST "10" ENVIRONMENT "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=0" TIMEOUT "1800"'
entry "$faulty/tests/CTestTestfile.cmake" untimed-after-environment \
  'COST "10" ENVIRONMENT "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1" LABELS "costly"'
entry "$faulty/tests/deep/CTestTestfile.cmake" deep-timed 'TIMEOUT "900"'
entry "$faulty/tests/deep/CTestTestfile.cmake" deep-untimed 'COST "2000"'
close_tree "$faulty"
untimed=(no-properties no-timeout timeout-zero untimed-after-environment deep-untimed)

# The same tree with every entry timed.
clean=$tree/clean
write_tree "$clean"
entry "$clean/tests/CTestTestfile.cmake" timed 'COST "10" TIMEOUT "300"'
entry "$clean/tests/CTestTestfile.cmake" timed-after-environment \
  'COST "10" ENVIRONMENT "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=0" TIMEOUT "1800"'
entry "$clean/tests/deep/CTestTestfile.cmake" deep-timed 'TIMEOUT "900"'
close_tree "$clean"

failed=0
count=$(entries_in "$faulty")
status=0
output=$("$cmake" -DBUILD="$faulty" -P "$here/timeout_check.cmake" 2>&1) || status=$?
if [ "$status" -eq 0 ]; then
  echo "timeout_check.cmake passed a tree with ${#untimed[@]} entries that have no time-out:"
  echo "$output"
  failed=1
fi
if ! grep -qF "${#untimed[@]} of $count entries have no time-out" <<< "$output"; then
  echo "the count of entries without a time-out is not ${#untimed[@]} of $count:"
  echo "$output"
  failed=1
fi
# The names it gives, one to a line under its message, against those without a time-out.
named=$(sed -n '/entries have no time-out:/,$p' <<< "$output" | sed -n '2,$ s/^ \+\([A-Za-z0-9_.-]\+\)$/\1/p' | sort)
expected=$(printf '%s\n' "${untimed[@]}" | sort)
if [ "$named" != "$expected" ]; then
  echo "named without a time-out:"
  echo "${named:-(none)}" | sed 's/^/  /'
  echo "where these have none:"
  echo "$expected" | sed 's/^/  /'
  failed=1
fi

count=$(entries_in "$clean")
status=0
output=$("$cmake" -DBUILD="$clean" -P "$here/timeout_check.cmake" 2>&1) || status=$?
if [ "$status" -ne 0 ] || ! grep -qF "$count entries, each with a time-out" <<< "$output"; then
  echo "timeout_check.cmake failed a tree whose $count entries each have a time-out:"
  echo "$output"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "the entries without a time-out are named, and only those (${#untimed[@]} of $(entries_in "$faulty"))"
exit "$failed"
