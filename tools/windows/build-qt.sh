#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the least of Qt the program needs on Windows (Core, Gui, Widgets,
# the windows platform and its native style), shared, from Debian's source,
# with the host's own Qt tools, into PREFIX; kept there, and built again
# only for another source.
# usage: tools/windows/build-qt.sh SOURCE PREFIX
set -eu
src=$(cd "$1" && pwd)
prefix=$2
here=$(cd "$(dirname "$0")" && pwd)
stamp="$prefix/.built-from"
[ -f "$stamp" ] && [ "$(cat "$stamp")" = "${src##*/}" ] && exit 0

build="$prefix.build"
rm -rf "$prefix" "$build"
# Dated by Debian's own source: the same DLLs, byte for byte, every time.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
# The Windows platform still builds its desktop OpenGL with the feature
# off (QOpenGLStaticContext undeclared): the input is what turns it off.
# Debian's source has no wintab, hence no tablets, and the DirectWrite
# fonts come only with Direct2D.
cmake -G Ninja -S "$src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$src=qtbase" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src=qtbase" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_fontconfig=OFF -DFEATURE_freetype=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
    >"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" >>"$build.log" 2>&1 || { grep -A 20 FAILED "$build.log" | head -n 60 >&2; exit 1; }
cmake --install "$build" >>"$build.log" 2>&1
rm -rf "$build"
echo "${src##*/}" > "$stamp"
