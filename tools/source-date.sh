#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the source's date as SOURCE_DATE_EPOCH wants it: the last commit's,
# or where there is no git, the newest source file's.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
if date=$(git -C "$here" log -1 --format=%ct 2>/dev/null) && [ -n "$date" ]; then
    echo "$date"
    exit 0
fi
find "$here" \( -name '.git' -o -name 'build*' \) -prune -o -type f -printf '%T@\n' |
    sort -n | tail -n 1 | cut -d. -f1
