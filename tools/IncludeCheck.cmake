# Run by the build (target include_check, which every library of the program waits for, so a
# build of one test program checks too) over every source of the repository. It refuses what
# the compiler would let through:
#   - an include whose path climbs anywhere ("../sales/SaleTotals.h", "payments/../common/ui/x.h")
#     or starts at the file system's root: through the include root's link to a folder it reaches
#     a folder the library does not link and hides the dependency from the build;
#   - in an engine file, an include of Qt's widget, GUI or printing modules by any path
#     (<QtWidgets/QWidget>, <qt6/QtWidgets/QWidget>, <QtWidgets>), which the system's include
#     folders would still find.
# The second is said here, before anything compiles, for the plain spelling; every other route
# to such a header (a macro, a comment, a header that includes it) is refused when the engine
# file compiles, from what the compiler opened (tools/EngineIncludes.sh).
# Usage: cmake -DSOURCE_DIR=<repo> -DALL_LIST=<file> -DENGINE_LIST=<file> -DSTAMP=<file> -P IncludeCheck.cmake
file(STRINGS ${ALL_LIST} _all)
file(STRINGS ${ENGINE_LIST} _engine)
set(_directive "^[ \t]*#[ \t]*(include|include_next|import)[ \t]*[\"<]")
set(_faults "")
foreach(f ${_all})
  file(STRINGS ${f} _hits REGEX "${_directive}([^\">]*\\.\\.|/)")
  foreach(h ${_hits})
    file(RELATIVE_PATH _rel ${SOURCE_DIR} ${f})
    string(STRIP "${h}" h)
    string(APPEND _faults "  ${_rel}: ${h}\n    name the file from its include root (\"sales/SaleTotals.h\"), never by a path that climbs (..) or starts at the root\n")
  endforeach()
endforeach()
foreach(f ${_engine})
  file(STRINGS ${f} _hits REGEX "${_directive}([^\">]*/)?(QtWidgets|QtGui|QtPrintSupport)[/\">]")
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
