# Run by the build (target include_check) over every source of the repository. It refuses what
# the compiler would let through:
#   - an include that climbs out of the include roots ("../sales/SaleTotals.h"): it reaches a
#     folder the library does not link and hides the dependency from the build;
#   - in an engine file, an include of Qt's widget, GUI or printing modules by their folder
#     (<QtWidgets/QWidget>), which Qt Core's include path would still find.
# Usage: cmake -DSOURCE_DIR=<repo> -DALL_LIST=<file> -DENGINE_LIST=<file> -DSTAMP=<file> -P IncludeCheck.cmake
file(STRINGS ${ALL_LIST} _all)
file(STRINGS ${ENGINE_LIST} _engine)
set(_faults "")
foreach(f ${_all})
  file(STRINGS ${f} _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]\\.\\.")
  foreach(h ${_hits})
    file(RELATIVE_PATH _rel ${SOURCE_DIR} ${f})
    string(STRIP "${h}" h)
    string(APPEND _faults "  ${_rel}: ${h}\n    name the file from its include root (\"sales/SaleTotals.h\"), never relative to this folder\n")
  endforeach()
endforeach()
foreach(f ${_engine})
  file(STRINGS ${f} _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](QtWidgets|QtGui|QtPrintSupport)/")
  foreach(h ${_hits})
    file(RELATIVE_PATH _rel ${SOURCE_DIR} ${f})
    string(STRIP "${h}" h)
    string(APPEND _faults "  ${_rel}: ${h}\n    an engine file (store, rules, posting, conversion, query, input) holds no widget or GUI code\n")
  endforeach()
endforeach()
if(_faults)
  message(FATAL_ERROR "Includes refused:\n${_faults}")
endif()
file(TOUCH ${STAMP})
