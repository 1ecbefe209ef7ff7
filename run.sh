#!/usr/bin/env bash
# Installs what is missing, builds, makes the delivered database when none exists, and starts
# Kevradesk from its program folder (build/bin).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cd build/bin
exec ./Kevradesk
