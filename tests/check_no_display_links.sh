#!/bin/sh
# Fails when one of the executables it is given links a display library: Qt Gui, Qt Widgets or X11.
status=0
for program in "$@"; do
  if ! libraries=$(ldd "$program"); then
    echo "cannot list the libraries of $program"
    status=1
    continue
  fi
  display=$(printf '%s\n' "$libraries" | grep -E 'libQt6Gui|libQt6Widgets|libX11' | awk '{ print $1 }')
  if [ -n "$display" ]; then
    echo "$program links:" $display
    status=1
  fi
done
echo "$# executables checked"
exit $status
