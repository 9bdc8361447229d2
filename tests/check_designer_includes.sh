#!/bin/sh
# Fails when a source outside designer/ and startup/ includes a header of designer/ that is not one
# of the headers it is given: the designer's window-free part, its window's door designerwindow.h
# and the row editor. Other windows reach the designer's windows through designerwindow.h alone.
# Usage: check_designer_includes.sh SOURCE_DIR ALLOWED_HEADER...
src=$1
shift
# The sources outside designer/ and startup/; each path is handed to grep whole, blanks and all.
sources() {
  find "$src" \( -path "$src/designer" -o -path "$src/startup" \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) "$@"
}
count=$(sources -print | wc -l)
if [ "$count" -eq 0 ]; then
  echo "no sources under $src"
  exit 1
fi
allowed=$(for header in "$@"; do printf 'designer/%s"\ndesigner/%s>\n' "$header" "$header"; done)
included=$(sources -exec grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?designer/[^">/]+[">]' /dev/null {} +)
status=0
if [ -n "$included" ]; then
  forbidden=$(printf '%s\n' "$included" | grep -vF "$allowed")
  if [ -n "$forbidden" ]; then
    echo "included outside the designer, past designer/designerwindow.h:"
    printf '%s\n' "$forbidden"
    status=1
  fi
fi
echo "$count sources checked"
exit $status
