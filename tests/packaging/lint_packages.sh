#!/bin/bash
# Debian's own checkers over the two packages as built: lintian (no error, no warning),
# hardening-check on every installed binary, appstreamcli and desktop-file-validate on the
# installed metainfo and launcher entry.
# Usage: lint_packages.sh PACKAGES_DIR   (where cpack wrote servo-course_*.deb and servo-course-tools_*.deb)
set -u
dir=${1:?usage: lint_packages.sh PACKAGES_DIR}
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

course=$(ls "$dir"/servo-course_*.deb 2>/dev/null | head -n1)
tools=$(ls "$dir"/servo-course-tools_*.deb 2>/dev/null | head -n1)
[ -f "$course" ] && [ -f "$tools" ] || { echo "FAIL: packages missing in $dir" >&2; exit 1; }

for deb in "$course" "$tools"; do
    # Every tag of severity warning or error fails (E:, W:); info and pedantic tags do not.
    report=$(lintian --fail-on none --display-level '>=warning' "$deb" 2>&1)
    if grep -qE '^[EW]: ' <<<"$report"; then
        fail "lintian on $(basename "$deb"):"
        grep -E '^[EW]: ' <<<"$report" >&2
    fi
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "$course" "$tools"; do dpkg-deb -x "$deb" "$root"; done

# Each package holds what it should, and the learner's package has no authoring tool.
dpkg-deb -c "$course" | grep -q '/usr/bin/servo-course-tool$' && fail "the authoring tool is in servo-course"
for f in usr/bin/servo-course usr/bin/servo-course-tool usr/share/man/man1/servo-course.1.gz \
         usr/share/man/man1/servo-course-tool.1.gz usr/share/icons/hicolor/scalable/apps/servo-course.svg \
         usr/share/icons/hicolor/48x48/apps/servo-course.png usr/share/applications/servo-course.desktop \
         usr/share/doc/servo-course/copyright usr/share/doc/servo-course-tools/copyright; do
    [ -s "$root/$f" ] || fail "$f is not in the packages"
done

# Control-flow protection (CET) is left out: Debian 12's start files and Qt are built without it,
# so the linker cannot mark any program with it (dpkg-buildflags there does not ask for it either).
for binary in "$root"/usr/bin/*; do
    report=$(hardening-check --nocfprotection "$binary" 2>&1) || { fail "hardening-check $(basename "$binary"):"; echo "$report" >&2; }
done

for metainfo in "$root"/usr/share/metainfo/*.xml; do
    report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) ||
        { fail "appstreamcli validate $(basename "$metainfo"):"; echo "$report" >&2; }
    grep -qE '^[EW]:|warning' <<<"$report" && { fail "appstreamcli warns on $(basename "$metainfo"):"; echo "$report" >&2; }
done
report=$(desktop-file-validate "$root"/usr/share/applications/servo-course.desktop 2>&1)
[ -z "$report" ] || fail "desktop-file-validate: $report"

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
