# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package's tests: copy SOURCE DEST makes a fresh copy of the
# source, as a clone where there is git (no local settings come with it).
copy() {
    if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git clone -q "$1" "$2"
    else
        mkdir "$2"
        tar -C "$1" --exclude='./build*' -cf - . | tar -C "$2" -xf -
    fi
}
