#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop itself, for tools/with-desktop.sh: started on the session bus
# it runs on, in XDG_RUNTIME_DIR and HOME of their own, with an X server
# already there for openbox and mutter-x11; then the command on it, and
# the desktop ended after it, passing on the command's exit status.
# usage: tools/desktop/start.sh KIND COMMAND [ARGS...]
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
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

work=$XDG_RUNTIME_DIR
desktop=""
trap 'kill $desktop 2>/dev/null || true' EXIT
case $kind in
openbox | mutter-x11)
    if [ "$kind" = openbox ]; then openbox >"$work/desktop.log" 2>&1 & else mutter --x11 --replace >"$work/desktop.log" 2>&1 & fi
    desktop=$!
    wait_for window_manager_ready "$kind"
    export XDG_SESSION_TYPE=x11
    [ "$kind" = openbox ] || export XDG_CURRENT_DESKTOP=GNOME
    ;;
mutter-wayland | gnome-shell)
    # Where X servers put their sockets: a session's tmpfiles make it, open
    # to all. On a bare system (a chroot) an X server may have made it 1755
    # under its umask, or nobody has, and mutter will not start Xwayland.
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
    if [ -O /tmp/.X11-unix ]; then chmod 1777 /tmp/.X11-unix; fi
    size=${DESKTOP_SIZE:-1280x1024}
    monitors="--virtual-monitor $size"
    [ "${DESKTOP_SCREENS:-1}" -lt 2 ] || monitors="$monitors $monitors"
    # A scale of GNOME's display settings (gnome-shell): fractions need
    # mutter's framebuffers at the monitors' own scale.
    scale=${DESKTOP_SCALE:-1}
    fraction=$(awk "BEGIN { print ($scale != int($scale)) }")
    # The scale as GNOME's settings give it, and whether mutter centres new
    # windows where asked, read from a key file rather than from a settings
    # daemon, by mutter and the session's programs alike; its log says where
    # it places a window.
    mkdir -p "$HOME/.config/glib-2.0/settings"
    {
        [ "$kind" = gnome-shell ] || printf '[org/gnome/desktop/interface]\nscaling-factor=uint32 %s\n' "$scale"
        echo '[org/gnome/mutter]'
        [ -z "${DESKTOP_MUTTER_CENTRES:-}" ] || echo "center-new-windows=$DESKTOP_MUTTER_CENTRES"
        [ "$fraction" = 0 ] || echo "experimental-features=['scale-monitor-framebuffer']"
    } >"$HOME/.config/glib-2.0/settings/keyfile"
    export GSETTINGS_BACKEND=keyfile
    if [ "$kind" = gnome-shell ] && [ "$scale" != 1 ]; then
        # The scale as GNOME's display settings keep it, read as the session
        # starts: each monitor side by side, the first the main one, at
        # places counted in logical pixels where scales may be fractions.
        awk -v screens="${DESKTOP_SCREENS:-1}" -v scale="$scale" -v w="${size%x*}" -v h="${size#*x}" \
            -v logical="$fraction" 'BEGIN {
            print "<monitors version=\"2\">\n  <configuration>"
            if (logical) print "    <layoutmode>logical</layoutmode>"
            for (i = 0; i < screens; i++) {
                printf "    <logicalmonitor>\n      <x>%d</x>\n      <y>0</y>\n      <scale>%s</scale>\n", \
                    i * (logical ? w / scale : w), scale
                if (i == 0) print "      <primary>yes</primary>"
                printf "      <monitor>\n        <monitorspec>\n          <connector>Meta-%d</connector>\n", i
                print "          <vendor>MetaVendor</vendor>\n          <product>MetaVirtualMonitor</product>"
                printf "          <serial>0x%02x</serial>\n        </monitorspec>\n", i
                printf "        <mode>\n          <width>%d</width>\n          <height>%d</height>\n", w, h
                print "          <rate>60.000</rate>\n        </mode>\n      </monitor>\n    </logicalmonitor>"
            }
            print "  </configuration>\n</monitors>"
        }' >"$HOME/.config/monitors.xml"
    fi
    if [ "$kind" = gnome-shell ]; then
        # The shell asks logind on the system bus for its session: a bus of
        # its own, where nobody answers, in place of the machine's. Its
        # --unsafe-mode lets the tests ask it where it has put windows.
        dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/system-bus" 4>"$work/system-bus.pid"
        DBUS_SYSTEM_BUS_ADDRESS=$(cat "$work/system-bus")
        export DBUS_SYSTEM_BUS_ADDRESS
        trap 'kill $desktop $(cat "$work/system-bus.pid") 2>/dev/null || true' EXIT
        compositor="gnome-shell --wayland --headless --unsafe-mode"
    else
        compositor="mutter --wayland --headless"
    fi
    # shellcheck disable=SC2086
    MUTTER_DEBUG=placement $compositor $monitors >"$work/desktop.log" 2>&1 &
    desktop=$!
    wait_for 'grep -q "Using public X11 display" "$work/desktop.log" && [ -S "$work/wayland-0" ]' "$kind"
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/desktop.log" | head -n 1)
    XAUTHORITY="$work/$(ls -A "$work" | grep -m 1 Xwaylandauth)"
    export DISPLAY XAUTHORITY WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    wait_for window_manager_ready "mutter's Xwayland"
    [ "$kind" != gnome-shell ] || /usr/bin/python3 "$here/tools/desktop/gnome-shell-ready.py" "$scale"
    # As GNOME's settings daemon tells X11 programs a whole scale; a
    # fraction it leaves to mutter, which stretches their windows.
    if [ "$fraction" = 0 ] && [ "$scale" != 1 ]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$((96 * scale))"
    fi
    ;;
kwin-wayland)
    # The installed binary has a file capability that a container may
    # refuse; a copy has none. KWin starts the session's command itself,
    # with DISPLAY and WAYLAND_DISPLAY set.
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    printf '%s\n' "$@" >"$work/command"
    scale=${DESKTOP_SCALE:-1}
    dpi=96
    mkdir -p "$HOME/.config"
    if [ -n "${DESKTOP_X11_SCALE:-}" ]; then
        printf '[Xwayland]\nScale=%s\n' "$scale" >"$HOME/.config/kwinrc"
        dpi=$(awk "BEGIN { print int(96 * $scale) }")
    fi
    echo "$dpi" >"$work/dpi"
    # KWin 6 takes each output's scale from its own settings, or else from
    # the output's size in millimetres, which a virtual one does not have.
    outputs=$(i=0; while [ $i -lt "${DESKTOP_SCREENS:-1}" ]; do
        [ $i = 0 ] || printf ','
        printf '{"connectorName":"Virtual-%s","scale":%s}' $i "$scale"
        i=$((i + 1))
    done)
    printf '[{"name":"outputs","data":[%s]},{"name":"setups","data":[]}]\n' "$outputs" >"$HOME/.config/kwinoutputconfig.json"
    # Each output scale times as wide in device pixels.
    width=$(awk "BEGIN { print int(1280 / $scale) }") height=$(awk "BEGIN { print int(1024 / $scale) }")
    "$work/kwin_wayland" --virtual --xwayland --width "$width" --height "$height" --scale "$scale" \
        --output-count "${DESKTOP_SCREENS:-1}" --socket tramela-kwin \
        --exit-with-session "sh $here/tools/desktop/kwin-session.sh" >"$work/desktop.log" 2>&1 || true
    cat "$work/session.log" 2>/dev/null || true
    [ -f "$work/status" ] || { echo "KWin did not run the session"; tail -n 20 "$work/desktop.log"; exit 1; }
    status=$(cat "$work/status")
    [ "$status" -eq 0 ] || { echo "--- KWin's log"; tail -n 40 "$work/desktop.log"; }
    exit "$status"
    ;;
weston)
    weston --backend=headless-backend.so --socket=tramela-weston --width=1280 --height=1024 --idle-time=0 \
        --scale="${DESKTOP_SCALE:-1}" \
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
