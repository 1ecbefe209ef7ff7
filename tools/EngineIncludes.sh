#!/usr/bin/env bash
# The compile launcher of every engine library (kevra_<sub>_engine): runs the compile it is
# given, then reads the dependency file that compile wrote - every header the compiler opened,
# however the include was spelled (through a macro, a comment, a line continuation, a digraph,
# a header of another module) - and refuses the object when any of them is
#   - a header of Qt's widget, GUI, print or OpenGL modules (QtWidgets, QtGui, QtPrintSupport,
#     QtOpenGL, QtOpenGLWidgets and the other ...Widgets modules),
#   - a file of the source tree that no engine library holds: common/ui, common/report, or a
#     header of a subsystem's screens.
# The refusal names the engine file and, from the preprocessor run again with -H, the chain of
# includes that reached each refused header; the object is removed so the next build compiles
# and checks it again. A compile that passes costs one read of its dependency file.
#
# Usage (CMakeLists.txt sets it as the engines' CXX_COMPILER_LAUNCHER):
#   EngineIncludes.sh <rules file> <library> -- <compile command...>
# The rules file has lines "source <dir>", "binary <dir>" and "allow <file>", one for every file
# of the source tree an engine may include (the engine files, common/db, common/text,
# common/session).
set -uo pipefail

rules=$1
library=$2
shift 3
cmd=("$@")

# The object, its source and its dependency file, from the compile's own arguments.
obj="" src="" depfile=""
for ((i = 0; i < ${#cmd[@]}; ++i)); do
  case ${cmd[i]} in
    -o) obj=${cmd[i + 1]} ;;
    -c) src=${cmd[i + 1]} ;;
    -MF) depfile=${cmd[i + 1]} ;;
  esac
done
if [[ -z $depfile && -n $obj ]]; then
  # A generator that reads no dependency file: the compile writes one for this check alone.
  depfile=$obj.engine.d
  cmd+=(-MD -MF "$depfile")
fi

"${cmd[@]}" || exit $?
[[ -n $obj ]] || exit 0

source_dir="" binary_dir=""
declare -A allowed=()
declare -A engine_dirs=()
allow_list=()
while read -r key value; do
  case $key in
    source) source_dir=$(realpath -m -- "$value") ;;
    binary) binary_dir=$(realpath -m -- "$value") ;;
    allow) allow_list+=("$value") ;;
  esac
done <"$rules"
if ((${#allow_list[@]})); then
  while IFS= read -r f; do
    allowed[$f]=1
    rel=${f#"$source_dir"/}
    engine_dirs[${rel%%/*}]=1
  done < <(realpath -m -- "${allow_list[@]}")
fi

if [[ ! -f $depfile ]]; then
  echo "$library: the compile of $src wrote no dependency file ($depfile), so its includes cannot be checked" >&2
  rm -f -- "$obj"
  exit 1
fi

# Answers in `why` why an engine may not include the file `path` (its real path `real`); empty
# when it may.
why=""
judge() {
  local path=$1 real=$2
  why=""
  local gui='/Qt(Gui|PrintSupport|OpenGL|[A-Za-z]*Widgets)/'
  if [[ $path =~ $gui || $real =~ $gui ]]; then
    why="Qt's widget, GUI and print modules belong to the screens"
  elif [[ -n $binary_dir && $real == "$binary_dir"/* ]]; then
    return # made by the build (moc, the precompiled header)
  elif [[ -n $source_dir && $real == "$source_dir"/* && -z ${allowed[$real]:-} ]]; then
    local rel=${real#"$source_dir"/}
    if [[ $rel == common/ui/* || $rel == common/report/* ]]; then
      why="common/ui and common/report are the screens' shared parts"
    elif [[ -n ${engine_dirs[${rel%%/*}]:-} ]]; then
      why="a header of the screens of ${rel%%/*}, not of its engine"
    else
      why="a file no engine library holds"
    fi
  fi
}

# A path as the messages show it: from the source folder when it lies there.
shown() {
  if [[ -n $source_dir && $2 == "$source_dir"/* && ! ( -n $binary_dir && $2 == "$binary_dir"/* ) ]]; then
    printf '%s' "${2#"$source_dir"/}"
  else
    printf '%s' "$1"
  fi
}

# The dependency file: "object: dep dep \<newline> dep ...", spaces in names escaped.
text=$(<"$depfile")
text=${text//\\$'\n'/ }
text=${text%%$'\n'*}
text=${text#*: }
text=${text//\\ /$'\x01'}
read -ra deps <<<"$text"
deps=("${deps[@]//$'\x01'/ }")
((${#deps[@]})) || exit 0
mapfile -t reals < <(realpath -m -- "${deps[@]}")

declare -A refused=()
for ((i = 0; i < ${#deps[@]}; ++i)); do
  judge "${deps[i]}" "${reals[i]}"
  [[ -n $why ]] && refused[${reals[i]}]=$why
done
((${#refused[@]})) || exit 0

# Refused: the chains of includes, from the preprocessor's list of the headers it opened
# (". a.h", ".. b.h" opened by a.h, ...), each down to the first refused header on its way.
pp=()
skip=0
for a in "${cmd[@]}"; do
  if ((skip)); then
    skip=0
    continue
  fi
  case $a in
    -o | -MF | -MT | -MQ) skip=1 ;;
    -c | -MD | -MMD) ;;
    *) pp+=("$a") ;;
  esac
done
mapfile -t tree < <("${pp[@]}" -E -H -o /dev/null 2>&1 >/dev/null | grep -E '^(\.+|!) ')
paths=()
for line in "${tree[@]}"; do
  paths+=("${line#* }")
done
treereals=()
((${#paths[@]})) && mapfile -t treereals < <(realpath -m -- "${paths[@]}")

src_real=$(realpath -m -- "$src")
src_shown=$(shown "$src" "$src_real")
{
  echo "$library: the engine file $src_shown includes what only the screens may include."
  echo "An engine (stores, rules, postings, conversions, queries, inputs) holds no widget or GUI code:"
  declare -A told=() opened=()
  stack=()
  for ((i = 0; i < ${#tree[@]}; ++i)); do
    opened[${treereals[i]}]=1
    marks=${tree[i]%% *}
    depth=${#marks}
    [[ $marks == '!' ]] && depth=1
    stack=("${stack[@]:0:depth-1}")
    judge "${paths[i]}" "${treereals[i]}"
    blocked=0
    for s in "${stack[@]}"; do
      [[ $s == "!"* ]] && blocked=1
    done
    if [[ -n $why ]]; then
      if ((!blocked)) && [[ -z ${told[${treereals[i]}]:-} ]]; then
        told[${treereals[i]}]=1
        echo "  $(shown "${paths[i]}" "${treereals[i]}"): $why"
        echo "    $src_shown"
        for s in "${stack[@]}"; do
          echo "    includes ${s#?}"
        done
        echo "    includes $(shown "${paths[i]}" "${treereals[i]}")"
      fi
      # Qt's own headers below a refused one add nothing; a refused header of the source tree
      # may lead on to a widget, whose chain is shown too.
      if [[ ${treereals[i]} == "$source_dir"/* ]]; then
        stack+=(" $(shown "${paths[i]}" "${treereals[i]}")")
      else
        stack+=("!$(shown "${paths[i]}" "${treereals[i]}")")
      fi
    else
      stack+=(" $(shown "${paths[i]}" "${treereals[i]}")")
    fi
  done
  # What the dependency file names but the preprocessor's list does not show (a precompiled header).
  for r in "${!refused[@]}"; do
    [[ -n ${opened[$r]:-} ]] || echo "  $(shown "$r" "$r"): ${refused[$r]}"
  done
} >&2
rm -f -- "$obj" "$depfile"
exit 1
