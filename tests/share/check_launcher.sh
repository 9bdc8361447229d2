#!/bin/sh
# Installs the build into a fresh prefix and checks the launcher it puts in the desktop menus:
# a valid desktop entry that starts the installed program, and its icon, and the data beside it.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/velquin.desktop"
desktop-file-validate "$entry"
grep -qx "Exec=\"$prefix/bin/velquin\" %f" "$entry"
grep -qx "Icon=velquin" "$entry"
test -x "$prefix/bin/velquin"
test -s "$prefix/share/icons/hicolor/scalable/apps/velquin.svg"
test -s "$prefix/share/velquin/corp.nte"
echo "launcher installed and valid"
