#!/bin/sh
# Regenerates the README's benchmark table: builds the generator and the benchmark, makes the two
# books where they are missing (the 10-year book and the busy 300,000-posting year), and times the
# reports on both, pinned to one processor (taskset). It prints the table with how it was run:
# the date, the processor, the runs and the load average before and after. With --readme it
# also writes the table into README.md, between its benchmark markers.
#
#     tools/benchmark.sh [--readme]      # BUILD=build CORE=<last processor> RUNS=9 BOOKS=/tmp
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
CORE=${CORE:-$(($(nproc) - 1))}
RUNS=${RUNS:-9}
BOOKS=${BOOKS:-/tmp}
big=$BOOKS/kevra-bench
busy=$BOOKS/kevra-bench-300k

cmake --build "$BUILD" -j4 --target kevra-genbook kevra-bench >&2
[ -f "$big/Uninstall/Uninstall.MDB" ] ||
    "$BUILD/tools/kevra-genbook" --program-folder "$big" --settings-template database/Kevra.ini >&2
[ -f "$busy/Uninstall/Uninstall.MDB" ] ||
    "$BUILD/tools/kevra-genbook" --program-folder "$busy" --settings-template database/Kevra.ini \
        --years 1 --postings 300000 >&2

table=$(mktemp)
trap 'rm -f "$table"' EXIT
{
    echo "run $(date -u '+%Y-%m-%d %H:%M') UTC: taskset -c $CORE (one of $(nproc) processors), --runs $RUNS," \
        "load average $(cut -d' ' -f1-3 /proc/loadavg) before"
    taskset -c "$CORE" "$BUILD/tools/kevra-bench" --program-folder "$big" --runs "$RUNS" --saves 100 2>/dev/null
    echo "the busy year:"
    taskset -c "$CORE" "$BUILD/tools/kevra-bench" --program-folder "$busy" --runs "$RUNS" --only "day book" 2>/dev/null
    echo "load average $(cut -d' ' -f1-3 /proc/loadavg) after"
} | tee "$table"

if [ "${1:-}" = "--readme" ]; then
    # The table stands indented as a code block between the two marker lines.
    awk -v table="$table" '
        /^<!-- benchmark table begins -->$/ {
            print; print ""
            while ((getline line < table) > 0) print "    " line
            print ""; skipping = 1; next
        }
        /^<!-- benchmark table ends -->$/ { skipping = 0 }
        !skipping' README.md > README.md.new && mv README.md.new README.md
fi
