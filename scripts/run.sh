#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program on the sample catalogue in data/
# (copied next to the executable by the build). Arguments go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/build.sh"
exec "$here/../build/src/velquin" "$@"
