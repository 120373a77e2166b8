#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-format and clang-tidy over every C++ source; any finding fails.
# usage: tools/lint.sh BUILD_DIR [WINDOWS_BUILD_DIR]   (configured and
# built: clang-tidy reads their compile_commands.json and generated .moc
# files; Windows' own sources only where the Windows build is there)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
windows_build=${2:-}
cd "$here"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    sources=$(git ls-files -co --exclude-standard '*.cpp' '*.h')
else
    sources=$(find app bench exercises tests tools window -name '*.cpp' -o -name '*.h')
fi

# shellcheck disable=SC2086
clang-format --dry-run --Werror $sources
echo "clang-format: $(echo "$sources" | wc -l) files as formatted"

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
echo "$sources" | grep '\.cpp$' | grep -v '/windows/' | xargs -P "$(nproc)" -n 2 clang-tidy -p "$build" --quiet >"$out" 2>&1 || status=$?
windows_sources=$(echo "$sources" | grep '\.cpp$' | grep '/windows/' || true)
if [ -n "$windows_sources" ] && [ -f "$windows_build/compile_commands.json" ]; then
    # clang finds mingw-w64's C++ headers only when told, and GCC's own
    # intrinsics are not clang's.
    set -- --extra-arg=--target=x86_64-w64-mingw32
    for dir in $(x86_64-w64-mingw32-g++-posix -E -x c++ -v - </dev/null 2>&1 |
        sed -n '/^#include <...>/,/^End of search/p' | sed -n 's/^ //p' | grep -v -E '/gcc/x86_64-w64-mingw32/[^/]*/include(-fixed)?$'); do
        set -- "$@" --extra-arg=-isystem --extra-arg="$dir"
    done
    echo "$windows_sources" | xargs -P "$(nproc)" -n 2 clang-tidy -p "$windows_build" --quiet "$@" >>"$out" 2>&1 || status=$?
elif [ -n "$windows_sources" ]; then
    echo "clang-tidy: Windows' own sources left out, with no Windows build (make windows)"
fi
# clang-tidy counts what it was told to leave out; only findings matter,
# and a configuration it cannot read is one.
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Use -system-headers' "$out" || true
if [ "$status" -ne 0 ] || grep -q -E 'warning:|error:' "$out"; then
    echo "clang-tidy: findings above"
    exit 1
fi
echo "clang-tidy: no findings"
