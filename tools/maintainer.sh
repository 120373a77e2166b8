#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints who builds the package, "Name <address>", as Debian's tools find
# it: DEBFULLNAME and DEBEMAIL (which may hold "Name <address>" itself),
# then git's user.name and user.email.
set -eu
name=${DEBFULLNAME:-}
email=${DEBEMAIL:-}
case $email in
*"<"*">"*)
    [ -n "$name" ] || name=$(echo "${email%%<*}" | sed 's/[[:space:]]*$//')
    email=${email#*<}
    email=${email%%>*}
    ;;
esac
[ -n "$name" ] || name=$(git config user.name 2>/dev/null || true)
[ -n "$email" ] || email=$(git config user.email 2>/dev/null || true)
if [ -z "$name" ] || [ -z "$email" ]; then
    echo "Who builds the package? Set DEBFULLNAME and DEBEMAIL, or git's user.name and user.email" >&2
    exit 1
fi
echo "$name <$email>"
