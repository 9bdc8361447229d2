#!/bin/sh
# Runs a test command with a Secret Service of its own: a private D-Bus session holding a
# gnome-keyring-daemon whose login keyring is created and unlocked with a throw-away password,
# under a temporary home that is removed afterwards. With --no-keyring first, the daemon starts
# with no keyring at all, as on a desktop that never made one, and without a display, so the
# keyring's request to create one cannot be shown (it fails). Exits 77 (skipped) when a tool is
# missing.
set -u
unlock=--unlock
if [ "${1-}" = --no-keyring ]; then
    unlock=
    unset DISPLAY WAYLAND_DISPLAY
    shift
fi
for tool in dbus-run-session dbus-send gnome-keyring-daemon timeout; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
home=$(mktemp -d "${TMPDIR:-/tmp}/velquin-keyring.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime"
timeout 120 dbus-run-session -- sh -c '
    unlock=$1
    shift
    printf "velquin-test-keyring" | gnome-keyring-daemon --foreground $unlock --components=secrets >/dev/null 2>&1 &
    daemon=$!
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "gnome-keyring-daemon did not start"
            kill "$daemon" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
    "$@"
    status=$?
    kill "$daemon"
    wait "$daemon"
    exit "$status"
' sh "$unlock" "$@"
