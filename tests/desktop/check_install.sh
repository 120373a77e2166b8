#!/bin/sh
# Installs into a scratch folder and validates what the desktop reads.
# usage: check_install.sh BUILD_DIR APP_ID
set -eu
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
share="$root/usr/share"
for f in "$root/usr/bin/tramela" "$share/applications/$id.desktop" \
         "$share/metainfo/$id.metainfo.xml" "$share/icons/hicolor/32x32/apps/$id.png"; do
    [ -f "$f" ] || { echo "not installed: $f"; exit 1; }
done

desktop-file-validate "$share/applications/$id.desktop"
out=$(appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
# Not even a pedantic remark.
if echo "$out" | grep -qE '^[EWIP]:'; then exit 1; fi

file "$share/icons/hicolor/32x32/apps/$id.png" | grep -q 'PNG image data, 32 x 32' \
    || { echo "the icon is not a 32 x 32 PNG"; exit 1; }
grep -qx "Icon=$id" "$share/applications/$id.desktop"
grep -qx "Exec=tramela" "$share/applications/$id.desktop"
echo "installed files valid"
