#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the files a desktop reads under an installed tree ROOT: all there,
# the entry and the metadata valid (not even a pedantic remark), the icon a
# 32 x 32 PNG.
# usage: check_desktop_files.sh ROOT APP_ID
set -eu
root=$1
id=$2
share="$root/usr/share"
for f in "$root/usr/bin/tramela" "$share/applications/$id.desktop" \
         "$share/metainfo/$id.metainfo.xml" "$share/icons/hicolor/32x32/apps/$id.png"; do
    [ -f "$f" ] || { echo "missing: $f"; exit 1; }
done

desktop-file-validate "$share/applications/$id.desktop"
out=$(appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
if echo "$out" | grep -qE '^[EWIP]:'; then exit 1; fi

file "$share/icons/hicolor/32x32/apps/$id.png" | grep -q 'PNG image data, 32 x 32' \
    || { echo "the icon is not a 32 x 32 PNG"; exit 1; }
grep -qx "Icon=$id" "$share/applications/$id.desktop"
grep -qx "Exec=tramela" "$share/applications/$id.desktop"
echo "desktop files valid"
