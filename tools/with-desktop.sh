#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a desktop of its own, started the way that desktop's
# session starts, with a D-Bus session, and ends the desktop after it,
# passing on the command's exit status.
#   openbox         openbox on Xvfb
#   mutter-x11      GNOME on X11: mutter as the window manager, on Xvfb
#   mutter-wayland  a GNOME Wayland session: mutter, headless, with Xwayland
#   gnome-shell     the same with GNOME Shell itself, its overview left
#   kwin-wayland    a KDE Plasma Wayland session: kwin_wayland, virtual, with Xwayland
#   weston          Wayland only: weston, headless, no X server
# The command finds DISPLAY (where there is an X server), WAYLAND_DISPLAY
# (where there is a compositor), XDG_RUNTIME_DIR and HOME set for it, and
# XDG_SESSION_TYPE and XDG_CURRENT_DESKTOP as the session sets them.
# Screens of 1280x1024 device pixels; in the environment:
#   DESKTOP_SCALE=2    the compositor's scale (kwin-wayland, weston, gnome-shell;
#                      mutter-wayland whole numbers only), and Xft.dpi to match
#                      where whole (mutter-wayland, gnome-shell)
#   DESKTOP_SIZE=1920x1200  each screen's size (mutter-wayland, gnome-shell), one
#                      that 1.25 and 1.5 leave whole
#   DESKTOP_SCREENS=2  two screens side by side (openbox, mutter-wayland,
#                      gnome-shell, kwin-wayland)
#   DESKTOP_X11_SCALE=1  KDE's "X11 apps scale themselves" (kwin-wayland):
#                      Xwayland at the compositor's scale, Xft.dpi to match
#   DESKTOP_MUTTER_CENTRES=true|false  mutter's center-new-windows
#                      (mutter-wayland, gnome-shell; unset: as installed, GNOME 48's true)
# usage: tools/with-desktop.sh KIND COMMAND [ARGS...]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
kind=$1
shift

# A scratch home and runtime folder, an X server where the desktop needs
# one, and a session bus; then the desktop itself (tools/desktop/start.sh).
case $kind in
openbox | mutter-x11)
    exec sh "$here/tools/with-xvfb.sh" dbus-run-session -- sh "$here/tools/desktop/start.sh" "$kind" "$@"
    ;;
mutter-wayland | gnome-shell | kwin-wayland | weston)
    work=$(mktemp -d)
    chmod 700 "$work"
    trap 'rm -rf "$work"' EXIT
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY XDG_RUNTIME_DIR="$work" HOME="$work" \
        dbus-run-session -- sh "$here/tools/desktop/start.sh" "$kind" "$@" || status=$?
    exit $status
    ;;
*) echo "no such desktop: $kind" >&2; exit 2 ;;
esac
