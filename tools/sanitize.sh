#!/usr/bin/env bash
# Builds every test program with AddressSanitizer and UndefinedBehaviorSanitizer into a build
# folder of its own (build-sanitize/, or the folder given as the first argument) and runs them
# all through CTest. Any use of freed or out-of-bounds memory, leak, or undefined behaviour
# (signed overflow, a bad shift or cast) ends the test program that hit it with a report, and
# the script fails. Slower than ./test.sh, so it is not part of it; run it before ending work
# that touches memory handling or the engine.
#
#     tools/sanitize.sh                 # build-sanitize/, 3 build and test jobs
#     JOBS=2 tools/sanitize.sh /tmp/san
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-sanitize}
jobs=${JOBS:-3}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$dir" --parallel "$jobs"

export LSAN_OPTIONS="print_suppressions=0:suppressions=$PWD/tools/lsan.supp"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
