#!/bin/sh
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a make target (test unless given) on a fresh clone of the last
# commit, in a Debian system of its own: debootstrap's minbase with only git
# and make, as a new contributor's machine starts. Made in FOLDER the first
# time, and used again after that; as root.
#   tools/in-debian-chroot.sh trixie /var/tmp/trixie           # Debian 13
#   tools/in-debian-chroot.sh bookworm /var/tmp/bookworm lint  # Debian 12
# usage: tools/in-debian-chroot.sh RELEASE FOLDER [TARGET...]
set -eu
[ $# -ge 2 ] || { echo "usage: $0 RELEASE FOLDER [TARGET...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
release=$1
root=$2
shift 2
[ $# -gt 0 ] || set -- test
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mount)" >&2; exit 1; }

if [ ! -x "$root/usr/bin/make" ]; then
    command -v debootstrap >/dev/null || { echo "$0: needs debootstrap" >&2; exit 1; }
    debootstrap --variant=minbase --include=git,make "$release" "$root" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

mounted=""
unmount() {
    for m in $mounted; do umount -l "$m" 2>/dev/null || true; done
}
trap unmount EXIT
for m in proc sys dev dev/pts dev/shm; do
    mkdir -p "$root/$m"
    case $m in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount -t sysfs sys "$root/sys" ;;
    dev/pts) mount -t devpts devpts "$root/dev/pts" ;;
    dev/shm) mount -t tmpfs shm "$root/dev/shm" ;;
    *) mount --bind "/$m" "$root/$m" ;;
    esac
    mounted="$root/$m $mounted"
done

rm -rf "$root/root/tramela"
git clone --quiet --no-local "$here" "$root/root/tramela"
echo "in $(cat "$root/etc/debian_version"): make $* on $(git -C "$here" rev-parse --short HEAD)"
status=0
chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    sh -c 'cd /root/tramela && exec make "$@"' make "$@" || status=$?
exit $status
