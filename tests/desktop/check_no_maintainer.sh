#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With nobody to sign it (no DEBFULLNAME, DEBEMAIL or git identity),
# `make package` stops in one line that says what to set, and builds
# nothing.
# usage: check_no_maintainer.sh SOURCE_DIR
set -eu
. "$(dirname "$0")/source_copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy "$1" "$work/src"
out=$(cd "$work/src" && env -u DEBFULLNAME -u DEBEMAIL -u MAKEFLAGS -u MFLAGS -u MAKELEVEL HOME="$work" \
    GIT_CONFIG_NOSYSTEM=1 make package 2>&1) && { echo "make package went on with no maintainer"; exit 1; }
echo "with no maintainer: $out"
[ "$(echo "$out" | wc -l)" -eq 1 ] && echo "$out" | grep -q DEBFULLNAME || exit 1
[ ! -e "$work/src/build" ] || { echo "make package built something first"; exit 1; }
