#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, from Debian's packages alone: Qt from Debian's
# source, built once and kept; the program cross-built against it; its
# folder staged; the installer made. The same commit gives the same
# installer, byte for byte.
# usage: tools/windows/build.sh OUT ICON_TOOL [CMAKE_OPTION...]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
icon_tool=$2
shift 2

qtsrc=$("$root/tools/windows/fetch-qt-source.sh" "$out")
qt="$out/qt-${qtsrc##*/qtbase-}"
echo "Qt per Windows: $qt"
"$root/tools/windows/build-qt.sh" "$qtsrc" "$qt"

SOURCE_DATE_EPOCH=$("$root/tools/source-date.sh")
export SOURCE_DATE_EPOCH
build="$out/tramela"
cmake -G Ninja -S "$root" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root=tramela" \
    -DTRAMELA_ICON_TOOL="$icon_tool" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
stage="$out/stage/tramela"
"$root/tools/windows/stage.sh" "$build/tramela.exe" "$qt" "$qtsrc" "$stage"
# The installer keeps each file's time.
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

installer="$out/tramela-$version-setup.exe"
makensis -V2 -NOCD \
    -DVERSION="$version" -DPUBLISHER="$(cache TRAMELA_DEVELOPER)" \
    -DSTAGE="$stage" -DLISTS="$out/stage" -DICON="$build/app/tramela.ico" \
    -DOUTFILE="$installer" "$root/app/windows/installer.nsi"
echo "$installer"
