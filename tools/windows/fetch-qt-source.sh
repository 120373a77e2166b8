#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches Debian's qt6-base source of the same version as the host's Qt
# tools into DIR/qtbase-VERSION, with apt lists and sources of its own, so
# that the machine's apt configuration and state are left as they are.
# usage: tools/windows/fetch-qt-source.sh DIR
set -eu
mkdir -p "$1"
dir=$(cd "$1" && pwd)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
upstream=${version%%+*}
upstream=${upstream#*:}
target="$dir/qtbase-$version"
[ -f "$target/.fetched" ] && { echo "$target"; exit 0; }

apt="$dir/apt"
rm -rf "$apt" "$target"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$target.part"

# The machine's own Debian archives, as source entries.
: > "$apt/sources.list"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$apt/sources.list"
fi
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" > "$apt/sources.list.d/$(basename "$f")"
done

set -- -o Dir::Etc::SourceList="$apt/sources.list" \
    -o Dir::Etc::SourceParts="$apt/sources.list.d" \
    -o Dir::State::Lists="$apt/lists" \
    -o Dir::Cache="$apt/cache" \
    -o Debug::NoLocking=1 \
    -o APT::Sandbox::User="$(id -un)"
apt-get "$@" -qq update
(cd "$target.part" && apt-get "$@" -qq source "qt6-base=$version" >/dev/null)
src=$(find "$target.part" -mindepth 1 -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n 1)
[ -n "$src" ] || { echo "qt6-base $version: no source unpacked" >&2; exit 1; }
mv "$src" "$target"
rm -rf "$target.part" "$apt"
touch "$target/.fetched"
echo "$target"
