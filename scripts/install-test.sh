#!/usr/bin/env bash
# Installs a build into an empty folder (DESTDIR, prefix /usr) and runs the installed program's
# batch report of the example spring there; checks the desktop entry, icon and MIME type.
# Usage: scripts/install-test.sh <build folder>
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?build folder}" && pwd)"
root="$(mktemp -d)"
work="$(mktemp -d)"
trap 'rm -rf "$root" "$work"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }
[ -L "$root/usr/bin/doza13" ] || fail "no command link usr/bin/doza13"
for f in usr/lib/doza13/doza13 usr/lib/doza13/zel9wst.dbf usr/lib/doza13/printout.dbf usr/lib/doza13/zel13.err \
         usr/share/applications/doza13.desktop usr/share/mime/packages/doza13.xml \
         usr/share/icons/hicolor/scalable/apps/doza13.svg; do
  [ -e "$root/$f" ] || fail "missing $f"
done
if [ -e "$build/bin/libdoza13_gui.so" ]; then
  [ -e "$root/usr/lib/doza13/libdoza13_gui.so" ] || fail "missing the window module"
fi
grep -q '^Exec=doza13 %f$' "$root/usr/share/applications/doza13.desktop" || fail "desktop entry does not pass the file"
grep -q '^MimeType=application/x-doza13-project;$' "$root/usr/share/applications/doza13.desktop" || fail "desktop entry without MIME type"

# The MIME type resolves "*.z13" once the database is built.
if command -v update-mime-database >/dev/null; then
  update-mime-database "$root/usr/share/mime" >/dev/null 2>&1
  grep -q 'application/x-doza13-project:\*\.z13' "$root/usr/share/mime/globs2" || fail "*.z13 is not in the MIME database"
fi

# The installed program, started through its link in another folder, finds its data files.
cp "$source_dir/data/examples/ring.z13" "$work/"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/doza13" ring.z13 /I /NOGUI) \
  || fail "the batch report failed"
[ -s "$work/ring.txt" ] || fail "no report ring.txt"
grep -q "Wellfedern" "$work/ring.txt" || fail "the report has no title"
echo "install test: passed"
