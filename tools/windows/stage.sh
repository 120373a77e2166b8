#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the program's folder together as Windows will hold it: the program,
# every DLL it loads (walked through the imports, there being no
# windeployqt for a cross build), the toolkit's plugins and Italian words,
# and the licences of all of it; then the installer's lists of those files.
# usage: tools/windows/stage.sh PROGRAM.exe QT_PREFIX QT_SOURCE STAGE
set -eu
program=$1
qt=$2
qtsrc=$3
stage=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
triple=x86_64-w64-mingw32

rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/licenze"
cp "$program" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
# The native style: qwindowsvistastyle up to Qt 6.6, qmodernwindowsstyle after.
cp "$qt/plugins/styles/"*.dll "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_it.qm "$stage/translations/"
# Where QLibraryInfo looks, beside the program; plugins are found there
# already.
printf '[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n' > "$stage/qt.conf"

# The DLLs: Qt's own, then the compiler's runtime; any other is Windows'.
runtime=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$($triple-g++-posix -print-file-name=libwinpthread-1.dll)")
imports() { $triple-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
queue=$(find "$stage" -name '*.dll' -o -name '*.exe')
while [ -n "$queue" ]; do
    next=""
    for file in $queue; do
        for dll in $(imports "$file"); do
            [ -f "$stage/$dll" ] && continue
            for dir in "$qt/bin" "$runtime" "$threads"; do
                if [ -f "$dir/$dll" ]; then
                    cp "$dir/$dll" "$stage/"
                    next="$next $stage/$dll"
                    break
                fi
            done
        done
    done
    queue=$next
done

# Debugging symbols are of no use to a classroom and triple the size.
find "$stage" \( -name '*.dll' -o -name '*.exe' \) -exec $triple-strip --strip-unneeded {} +

# The licences: the program's; Qt's, with where its source is; the
# compiler's runtime's; the Italian translations'.
cp "$root/LICENSES/GPL-3.0-or-later.txt" "$stage/licenze/tramela-GPL-3.0-or-later.txt"
cp "$qtsrc/LICENSES/LGPL-3.0-only.txt" "$stage/licenze/Qt-LGPL-3.0-only.txt"
cp "$qtsrc/LICENSES/GPL-3.0-only.txt" "$stage/licenze/Qt-GPL-3.0-only.txt"
cp "$qtsrc/debian/copyright" "$stage/licenze/Qt-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenze/gcc-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenze/mingw-w64-copyright.txt"
cp /usr/share/doc/qt6-translations-l10n/copyright "$stage/licenze/Qt-traduzioni-copyright.txt"
version=$(dpkg-parsechangelog -l "$qtsrc/debian/changelog" -SVersion)
cat > "$stage/licenze/LEGGIMI.txt" <<TEXT
tramela e' software libero: GPL-3.0 o successiva (tramela-GPL-3.0-or-later.txt).

Le librerie Qt (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms, styles)
sono sotto LGPL-3.0 (Qt-LGPL-3.0-only.txt; dettagli in Qt-copyright.txt).
Sono costruite senza modifiche dal pacchetto sorgente di Debian
qt6-base $version, che si ottiene con
    apt-get source qt6-base=$version
o da https://snapshot.debian.org/package/qt6-base/$version/ .
Si possono sostituire con altre Qt 6 compatibili.

Le traduzioni italiane di Qt (translations/qtbase_it.qm) vengono dal
pacchetto Debian qt6-translations-l10n (Qt-traduzioni-copyright.txt).

libstdc++-6.dll, libgcc_s_seh-1.dll e libssp-0.dll vengono da GCC (GPL-3.0
con la GCC Runtime Library Exception: gcc-runtime-copyright.txt);
libwinpthread-1.dll da mingw-w64 (mingw-w64-copyright.txt).
TEXT
# Windows' own line ends, for Notepad.
for text in "$stage/licenze/"*.txt "$stage/qt.conf"; do
    sed -i 's/\r*$/\r/' "$text"
done

# What the installer puts in and the uninstaller takes out: these files
# and folders alone, not whatever else the folder may hold.
lists=$(dirname "$stage")
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) > "$lists/files.txt"
{
    sed 's|/|\\|g; s|.*|Delete "$INSTDIR\\&"|' "$lists/files.txt"
    (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) | sed 's|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
} > "$lists/uninstall.nsh"
