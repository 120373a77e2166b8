#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, from two copies of the source in two
# scratch folders, and checks that both are the same to the byte; that
# lintian finds no error or warning in it; that the desktop files, icons and
# manual pages it holds are right; and that the packaged binary starts.
# usage: check_package.sh SOURCE_DIR APP_ID VERSION
set -eu
. "$(dirname "$0")/source_copy.sh"
source=$1
id=$2
version=$3
work=$(mktemp -d)
app=""
trap 'kill $app 2>/dev/null || true; rm -rf "$work"' EXIT
arch=$(dpkg --print-architecture)
deb=tramela_${version}_${arch}.deb

for n in 1 2; do
    copy "$source" "$work/src$n"
    cmake -S "$work/src$n" -B "$work/src$n/build" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$work/src$n/build" --parallel "$(nproc)" >/dev/null
    (cd "$work/src$n/build" && TRAMELA_MAINTAINER="Test Builder <builder@example.org>" \
        SOURCE_DATE_EPOCH="$(../tools/source-date.sh)" cpack -G DEB >/dev/null)
    [ -f "$work/src$n/build/$deb" ] || { echo "no package named $deb"; exit 1; }
    sleep 1 # the second build at another time
done
sums=$(cd "$work" && sha256sum src1/build/"$deb" src2/build/"$deb")
echo "$sums"
[ "$(echo "$sums" | awk '{print $1}' | uniq | wc -l)" -eq 1 ] || { echo "the two builds differ"; exit 1; }
deb="$work/src1/build/$deb"

# Every tag from pedantic up is shown; an error or a warning fails, but
# the one a package without a homepage gets where AppStream wants one
# (check_desktop_files.sh says which notices those are).
lint=$(lintian --display-level '>=pedantic' "$deb" 2>&1 | grep -v 'running with root privileges' || true)
echo "lintian: ${lint:-no tags}"
allowed='^W: tramela: appstream-metadata-validation-failed '
case $(appstreamcli --version | sed -n 's/^AppStream version: *//p') in 0.*) allowed='^$' ;; esac
if echo "$lint" | grep -E '^[EW]:' | grep -qvE "$allowed"; then exit 1; fi

fields=$(dpkg-deb -f "$deb" Package Version Maintainer Depends Recommends)
echo "$fields"
echo "$fields" | grep -q '^Maintainer: Test Builder <builder@example.org>$' || { echo "Maintainer is not the builder"; exit 1; }
echo "$fields" | grep -q '^Depends:.*libqt6widgets6' || { echo "Depends lacks the toolkit"; exit 1; }
for recommended in fonts-comic-neue qt6-translations-l10n qt6-wayland; do
    echo "$fields" | grep -q "^Recommends:.*$recommended" || { echo "$recommended not recommended"; exit 1; }
done
# The long description, as apt shows it: lines of at most 80 columns, and
# no CMake list separators in it.
description=$(dpkg-deb -f "$deb" Description)
echo "$description" | grep -q ';' && { echo "mangled description: $description"; exit 1; }
echo "$description" | awk 'length > 80 { bad = 1 } END { exit bad }' || { echo "a description line is too long"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
sh "$(dirname "$0")/check_desktop_files.sh" "$work/root" "$id"
zcat "$work/root/usr/share/doc/tramela/changelog.gz" | head -n 1 | grep -q "^tramela ($version)" \
    || { echo "no changelog entry for $version"; exit 1; }

# It starts, draws its window (the toolkit's painting log says when) and
# keeps running until told to stop; waited for at most 20 s.
XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' \
    "$work/root/usr/bin/tramela" 2>"$work/started" &
app=$!
i=0
until grep -q 'Painting and flushing dirty top level' "$work/started" || ! kill -0 "$app" 2>/dev/null; do
    i=$((i + 1))
    [ $i -le 400 ] || { echo "the packaged program drew nothing within 20 s"; exit 1; }
    sleep 0.05
done
kill -0 "$app" 2>/dev/null || { wait "$app" || echo "the packaged program ended with status $?"; exit 1; }
echo "the packaged program starts and draws its window"
