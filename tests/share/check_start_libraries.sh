#!/bin/sh
# Installs the build into a fresh prefix and checks that the program starts without the libraries
# its modules hold (the browser with printing, the blog's transfer and password store): they are
# loaded on first use, from the installed library folder.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -s "$prefix/lib/velquin/velquin_webengine.so"
test -s "$prefix/lib/velquin/velquin_blogservices.so"
if ldd "$prefix/bin/velquin" | grep -E 'libQt6(Network|PrintSupport|WebEngine)|keychain|gssapi|krb5|cups'; then
  echo "the program loads at start what belongs to its modules" >&2
  exit 1
fi
ldd "$prefix/lib/velquin/velquin_blogservices.so" | grep -q libQt6Network
echo "modules installed; the program starts without them"
