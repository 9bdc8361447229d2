#!/usr/bin/env bash
# Installs what is missing, builds the program with everything an installation holds (its modules,
# the form designer plugin; not the tests), and starts it on the sample catalogue in data/ (copied
# next to the executable by the build). Arguments go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/build.sh" velquin_installable
exec "$here/../build/src/velquin" "$@"
