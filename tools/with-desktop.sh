#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a desktop of its own, started the way that desktop's
# session starts, with a D-Bus session, and ends the desktop after it,
# passing on the command's exit status.
#   openbox         openbox on Xvfb
#   mutter-x11      GNOME on X11: mutter as the window manager, on Xvfb
#   mutter-wayland  a GNOME Wayland session: mutter, headless, with Xwayland
#   kwin-wayland    a KDE Plasma Wayland session: kwin_wayland, virtual, with Xwayland
#   weston          Wayland only: weston, headless, no X server
# The command finds DISPLAY (where there is an X server), WAYLAND_DISPLAY
# (where there is a compositor), XDG_RUNTIME_DIR and HOME set for it.
# usage: tools/with-desktop.sh KIND COMMAND [ARGS...]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
kind=$1
shift

wait_for() { # CONDITION WHAT: up to 10 s
    i=0
    until eval "$1"; do
        i=$((i + 1))
        [ $i -le 200 ] || { echo "$2 did not start"; cat "$work/desktop.log" 2>/dev/null; exit 1; }
        sleep 0.05
    done
}
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

case ${TRAMELA_DESKTOP:-} in
"")
    # A scratch home and runtime folder, and an X server where one is needed.
    case $kind in
    openbox | mutter-x11) TRAMELA_DESKTOP=bus exec sh "$here/tools/with-xvfb.sh" sh "$0" "$kind" "$@" ;;
    mutter-wayland | kwin-wayland | weston)
        work=$(mktemp -d)
        chmod 700 "$work"
        trap 'rm -rf "$work"' EXIT
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY XDG_RUNTIME_DIR="$work" HOME="$work" \
            TRAMELA_DESKTOP=bus sh "$0" "$kind" "$@" || status=$?
        exit $status
        ;;
    *) echo "no such desktop: $kind" >&2; exit 2 ;;
    esac
    ;;
bus)
    TRAMELA_DESKTOP=desktop exec dbus-run-session -- sh "$0" "$kind" "$@"
    ;;
esac

# On the session bus, in XDG_RUNTIME_DIR: the desktop itself.
work=$XDG_RUNTIME_DIR
desktop=""
trap 'kill $desktop 2>/dev/null || true' EXIT
case $kind in
openbox | mutter-x11)
    if [ "$kind" = openbox ]; then openbox >"$work/desktop.log" 2>&1 & else mutter --x11 --replace >"$work/desktop.log" 2>&1 & fi
    desktop=$!
    wait_for window_manager_ready "$kind"
    export XDG_SESSION_TYPE=x11
    ;;
mutter-wayland)
    # Where X servers put their sockets: a session's tmpfiles make it, open
    # to all. On a bare system (a chroot) an X server may have made it 1755
    # under its umask, or nobody has, and mutter will not start Xwayland.
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
    if [ -O /tmp/.X11-unix ]; then chmod 1777 /tmp/.X11-unix; fi
    mutter --wayland --headless --virtual-monitor 1280x1024 >"$work/desktop.log" 2>&1 &
    desktop=$!
    wait_for 'grep -q "Using public X11 display" "$work/desktop.log" && [ -S "$work/wayland-0" ]' mutter
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/desktop.log" | head -n 1)
    XAUTHORITY="$work/$(ls -A "$work" | grep -m 1 Xwaylandauth)"
    export DISPLAY XAUTHORITY WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
    wait_for window_manager_ready "mutter's Xwayland"
    ;;
kwin-wayland)
    # The installed binary has a file capability that a container may
    # refuse; a copy has none. KWin starts the session's command itself,
    # with DISPLAY and WAYLAND_DISPLAY set.
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    printf '%s\n' "$@" >"$work/command"
    cat >"$work/session.sh" <<'SESSION'
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1)); [ $i -le 200 ] || { echo "KWin's Xwayland did not start"; echo 1 >"$XDG_RUNTIME_DIR/status"; exit; }
    sleep 0.05
done
set --
while IFS= read -r arg; do set -- "$@" "$arg"; done <"$XDG_RUNTIME_DIR/command"
status=0
XDG_SESSION_TYPE=wayland "$@" >"$XDG_RUNTIME_DIR/session.log" 2>&1 || status=$?
echo $status >"$XDG_RUNTIME_DIR/status"
SESSION
    "$work/kwin_wayland" --virtual --xwayland --width 1280 --height 1024 --socket tramela-kwin \
        --exit-with-session "sh $work/session.sh" >"$work/desktop.log" 2>&1 || true
    cat "$work/session.log" 2>/dev/null || true
    [ -f "$work/status" ] || { echo "KWin did not run the session"; tail -n 20 "$work/desktop.log"; exit 1; }
    status=$(cat "$work/status")
    [ "$status" -eq 0 ] || { echo "--- KWin's log"; tail -n 40 "$work/desktop.log"; }
    exit "$status"
    ;;
weston)
    weston --backend=headless-backend.so --socket=tramela-weston --width=1280 --height=1024 --idle-time=0 \
        >"$work/desktop.log" 2>&1 &
    desktop=$!
    wait_for '[ -S "$work/tramela-weston" ]' weston
    export WAYLAND_DISPLAY=tramela-weston XDG_SESSION_TYPE=wayland
    ;;
esac
status=0
"$@" || status=$?
[ $status -eq 0 ] || { echo "--- $kind's log"; tail -n 40 "$work/desktop.log" 2>/dev/null; }
exit $status
