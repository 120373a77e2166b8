#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a scratch folder and checks
# the desktop files it holds, then starts the packaged binary offscreen.
# usage: check_package.sh BUILD_DIR APP_ID VERSION
set -eu
build=$1
id=$2
version=$3
work=$(mktemp -d)
app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb="$work/tramela_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package named $(basename "$deb")"; ls "$work"; exit 1; }

fields=$(dpkg-deb -f "$deb" Package Version Depends Recommends)
echo "$fields"
echo "$fields" | grep -q '^Depends:.*libqt6widgets6' || { echo "Depends lacks the toolkit"; exit 1; }
echo "$fields" | grep -q '^Recommends:.*fonts-comic-neue' || { echo "fonts-comic-neue not recommended"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
sh "$(dirname "$0")/check_desktop_files.sh" "$work/root" "$id"

# It starts and keeps running until told to stop.
XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/tramela" &
app=$!
sleep 1
kill -0 "$app" || { wait "$app" || echo "the packaged program ended with status $?"; exit 1; }
echo "package holds the program, entry, metadata and icon; the program starts"
