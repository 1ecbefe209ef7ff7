#!/usr/bin/env bash
# Runs EngineIncludes.sh over the small files of EngineIncludesTest/ (a stand-in Qt with a widget,
# GUI and OpenGL module, an engine "pay" with a header of its screens, common/db and common/ui),
# each compiled for real: every way of spelling an include that a scan of the text misses must
# fail the object, naming the file and the chain of includes, and leave no object behind; the
# clean file must build. Run by CTest (test engine_includes); takes a second or two.
#   EngineIncludesTest.sh <c++ compiler> <scratch folder>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fixture=$here/EngineIncludesTest
cxx=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

{
  echo "source $fixture/src"
  echo "binary $work"
  for f in "$fixture"/src/common/db/Money.h "$fixture"/src/pay/Pay{Store,Query}.h "$fixture"/src/pay/*.cpp; do
    echo "allow $f"
  done
} >rules

qt=$fixture/qt
widget="  $qt/QtWidgets/QWidget: Qt's widget, GUI and print modules belong to the screens"
# Case: the engine file, then the lines its refusal must hold, as printed (none: it builds).
cases=(
  "Clean.cpp"
  "MacroInclude.cpp|$widget|    includes $qt/QtWidgets/QWidget"
  "CommentBetween.cpp|$widget"
  "CommentBefore.cpp|$widget"
  "Continuation.cpp|$widget"
  "Digraph.cpp|$widget"
  "OpenGLWidgets.cpp|  $qt/QtOpenGLWidgets/QOpenGLWidget: Qt's widget, GUI and print modules belong to the screens"
  "ScreensHeader.cpp|  pay/RowSource.h: a header of the screens of pay, not of its engine|    pay/ScreensHeader.cpp|"\
"    includes pay/PayQuery.h|    includes pay/RowSource.h|$widget"
  "CommonUi.cpp|  common/ui/Grid.h: common/ui and common/report are the screens' shared parts|"\
"    includes common/ui/Grid.h"
)

failures=0
for c in "${cases[@]}"; do
  IFS='|' read -ra expected <<<"$c"
  file=${expected[0]}
  expected=("${expected[@]:1}")
  obj=${file%.cpp}.o
  out=$("$here/EngineIncludes.sh" rules kevra_pay_engine -- "$cxx" -std=c++20 -I "$fixture/src" -isystem "$qt" \
        -MD -MT "$obj" -MF "$obj.d" -o "$obj" -c "$fixture/src/pay/$file" 2>&1)
  rc=$?
  if ((${#expected[@]} == 0)); then
    if ((rc != 0)) || [[ ! -f $obj ]]; then
      echo "FAIL $file: refused a clean file (exit $rc):"$'\n'"$out"
      ((++failures))
    fi
    continue
  fi
  problems=()
  ((rc != 0)) || problems+=("it built")
  [[ ! -e $obj ]] || problems+=("its object was left for the next build to take as made")
  grep -qxF "kevra_pay_engine: the engine file pay/$file includes what only the screens may include." <<<"$out" ||
    problems+=("the refusal does not name the file")
  for line in "${expected[@]}"; do
    grep -qxF -- "$line" <<<"$out" || problems+=("no line \"$line\"")
  done
  if ((${#problems[@]})); then
    echo "FAIL $file: $(IFS=';'; echo "${problems[*]}")"$'\n'"$out"
    ((++failures))
  fi
done
((failures == 0)) && echo "All ${#cases[@]} cases passed."
exit $((failures > 0))
