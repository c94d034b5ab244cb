#!/bin/bash
# Installs both packages as a user would (apt-get install ./…deb), checks what the desktop and
# man see, starts the installed programs, then purges them: nothing of theirs may remain.
# Changes the machine's packages, so it needs root; skipped (status 77) otherwise.
# Usage: install_packages.sh PACKAGES_DIR
set -u
dir=${1:?usage: install_packages.sh PACKAGES_DIR}
[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing packages needs root"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

course=$(ls "$dir"/servo-course_*.deb | head -n1)
tools=$(ls "$dir"/servo-course-tools_*.deb | head -n1)
apt=(apt-get -y -q -o DPkg::Lock::Timeout=300 --no-install-recommends)
export DEBIAN_FRONTEND=noninteractive

purge() { "${apt[@]}" purge servo-course servo-course-tools >/dev/null 2>&1; }
dpkg-query -W servo-course servo-course-tools >/dev/null 2>&1 && purge
trap purge EXIT

"${apt[@]}" install "$(realpath "$course")" "$(realpath "$tools")" >/dev/null || fail "apt-get install failed"
files=$(dpkg -L servo-course servo-course-tools | sort -u)

# In the desktop menu: the launcher entry in its place, with the icon it names.
entry=/usr/share/applications/servo-course.desktop
[ -f "$entry" ] || fail "no launcher entry $entry"
grep -qx 'Exec=servo-course' "$entry" || fail "the launcher entry does not start servo-course"
[ -f /usr/share/icons/hicolor/scalable/apps/servo-course.svg ] || fail "no scalable icon"
command -v appstreamcli >/dev/null && ! appstreamcli validate --no-net /usr/share/metainfo/*servo_course*.xml >/dev/null &&
    fail "the installed metainfo does not validate"

# man finds both pages, made from the programs' own --help.
man -P cat servo-course 2>/dev/null | grep -q -- '--version' || fail "man servo-course shows no page"
man -P cat servo-course-tool 2>/dev/null | grep -q 'render' || fail "man servo-course-tool shows no page"

# The installed programs answer.
[ "$(/usr/bin/servo-course --version)" = "servo-course 1.0" ] || fail "the installed course does not answer --version"
/usr/bin/servo-course-tool list | grep -q '^frmPR02' || fail "the installed tool does not list the windows"

purge || fail "apt-get purge failed"
trap - EXIT
left=$(while read -r f; do [ -e "$f" ] && [ ! -d "$f" ] && echo "$f"; done <<<"$files")
[ -z "$left" ] || fail "left behind after purge: $left"
dpkg-query -W servo-course servo-course-tools >/dev/null 2>&1 && fail "a package is still known to dpkg"
echo PASS
