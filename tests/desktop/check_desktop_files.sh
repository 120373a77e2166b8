#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the files a desktop reads under an installed tree ROOT: all there,
# the entry and the metadata valid (not even a pedantic remark), the icons
# PNGs of 32, 64 and 128 pixels, the manual pages rendering without a
# warning.
# usage: check_desktop_files.sh ROOT APP_ID
set -eu
root=$1
id=$2
share="$root/usr/share"
for f in "$root/usr/bin/tramela" "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml" \
         "$share/doc/tramela/copyright" "$share/man/man1/tramela.1.gz" "$share/man/it/man1/tramela.1.gz"; do
    [ -f "$f" ] || { echo "missing: $f"; exit 1; }
done

desktop-file-validate "$share/applications/$id.desktop"
# The validator's notices, down to the pedantic, are exactly those this
# metadata must get: it names its developer both ways, as AppStream 1.0
# (Debian 13) reads it and as 0.16 (Debian 12) does, and each version notes
# the way it does not know; 1.0 also wants a homepage, which is only there
# when the build is given one. Any other notice fails.
metainfo="$share/metainfo/$id.metainfo.xml"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || true
echo "$out"
case $(appstreamcli --version | sed -n 's/^AppStream version: *//p') in
0.*) expected="unknown-tag" ;;
*)
    expected="developer-name-tag-deprecated"
    grep -q '<url type="homepage">' "$metainfo" || expected="$expected url-homepage-missing"
    ;;
esac
got=$(echo "$out" | sed -n -E 's/^[EWIP]: [^ ]+ ([a-z0-9-]+).*/\1/p' | sort | tr '\n' ' ')
want=$(echo "$expected" | tr ' ' '\n' | sort | tr '\n' ' ')
[ "$got" = "$want" ] || { echo "the validator's notices: $got; expected: $want"; exit 1; }

for size in 32 64 128; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || { echo "not a $size x $size PNG: $icon"; exit 1; }
done
for page in "$share/man/man1/tramela.1.gz" "$share/man/it/man1/tramela.1.gz"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
    LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null | grep -q 'tramela' || { echo "$page renders empty"; exit 1; }
done
grep -qx "Icon=$id" "$share/applications/$id.desktop"
grep -qx "Exec=tramela" "$share/applications/$id.desktop"
echo "desktop files valid"
