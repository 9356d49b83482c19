#!/usr/bin/env bash
# Checks a Wortblick .deb without installing it: lintian finds no error and no warning, its
# control data names its dependencies, it carries its documents, its desktop entry and
# metainfo validate, and the program unpacked with dpkg-deb -x into a temporary root starts
# under Xvfb, finds its content in share/wortblick and shows its title screen. A screenshot of
# that screen is left beside the package (title-screen.png).
#   scripts/check-package.sh PACKAGE.deb
# With --install (as root, on a machine where the package is not installed) it also installs
# the package with apt, starts the program as the menu does (the desktop entry's Exec line),
# purges the package and checks that no file of it is left behind.
#   scripts/check-package.sh --install PACKAGE.deb
set -euo pipefail
install=false
if [ "${1:-}" = "--install" ]; then
    install=true
    shift
fi
deb=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
app_id=org.wortblick.Wortblick

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# Every tag is shown; errors and warnings fail (the info tags left are explained in README.md).
lintian --info --display-info --fail-on error,warning "$deb" ||
    fail "lintian reports errors or warnings"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6multimedia6 libqt6widgets6 fonts-comic-neue pulseaudio; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$root"
for f in usr/bin/wortblick usr/share/wortblick/Sounds/Music.opus usr/share/wortblick/Sounds/index.tsv \
    usr/share/wortblick/Pictures/Bathroom/Background.png \
    usr/share/wortblick/wortblick.html usr/share/wortblick/licenses/GPL-3.0.txt \
    usr/share/wortblick/licenses/Apache-2.0.txt usr/share/wortblick/licenses/BSD-3-Clause.txt \
    usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/icons/hicolor/256x256/apps/$app_id.png usr/share/man/man1/wortblick.1.gz \
    usr/share/doc/wortblick/copyright usr/share/doc/wortblick/changelog.gz \
    usr/share/doc/wortblick/LICENSES.md; do
    [ -e "$root/$f" ] || fail "the package lacks /$f"
done
# The package's version is the one the page of the About link and the metainfo give.
version=$(dpkg-deb -f "$deb" Version)
grep -q "Version $version<" "$root/usr/share/wortblick/wortblick.html" ||
    fail "wortblick.html does not give version $version"
grep -q "release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo does not give version $version"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"

# Starts a program under its own X server with a home of its own (so that it reads no
# settings of this machine) and no sound server (a missing output is no fault); waits for its
# title screen and leaves a screenshot of it. D-Bus points nowhere, so that no session bus is
# started on the program's behalf (with dbus-x11 installed, D-Bus would start one and write
# into the home).
#   start_program HOME SCREENSHOT COMMAND...
start_program() {
    local home=$1 shot=$2
    shift 2
    mkdir -p "$home"
    HOME="$home" XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        shot=$1
        shift
        "$@" &
        pid=$!
        # The title shows its button 6.8 s after the start; wait for the window, then for that.
        for _ in $(seq 50); do
            xwininfo -root -tree 2>/dev/null | grep -q "\"Wortblick\"" && break
            sleep 0.2
        done
        sleep 8
        kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; exit 1; }
        xwininfo -root -tree | grep -q "\"Wortblick\"" || { echo "no title window" >&2; exit 1; }
        if command -v import >/dev/null; then import -window root "$shot"; fi
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    ' start "$shot" "$@"
    # What the program itself would keep is named after it (its settings, a cache); a start
    # without a language chosen keeps nothing. Other files (a sound server's cookie, a session
    # bus) come from libraries and depend on what else the machine has.
    local written
    written=$(cd "$home" && find . -mindepth 1 -iname "*wortblick*")
    [ -z "$written" ] || fail "the program wrote into its home: $written"
}

start_program "$root/home" "$(dirname "$deb")/title-screen.png" "$root/usr/bin/wortblick" ||
    fail "the unpacked program did not reach its title screen"
echo "check-package: $deb passes; screenshot $(dirname "$deb")/title-screen.png"
$install || exit 0

# The round trip through apt: the files on the machine before, with the package and after.
[ "$(id -u)" -eq 0 ] || fail "--install needs root"
! dpkg-query -W wortblick >/dev/null 2>&1 || fail "wortblick is installed already"
listing() { find /usr /etc /var/lib/dpkg/info -path /usr/local -prune -o -print | sort; }
packages() { dpkg-query -W -f '${Package}\n' | sort; }
listing >"$root/before"
packages >"$root/packages-before"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
dpkg-query -L wortblick | sort >"$root/files"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$app_id.desktop)
# The menu runs the Exec line through the user's PATH; the installed program must be found.
# shellcheck disable=SC2086 # the Exec line is split into words as a menu splits it
start_program "$root/installed-home" "$(dirname "$deb")/installed-title-screen.png" \
    env PATH=/usr/bin:/bin $exec_line || fail "the installed program did not reach its title screen"
# Wortblick and whatever apt brought in for it go again.
added=$(packages | comm -13 "$root/packages-before" -)
# shellcheck disable=SC2086 # one package name a word
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $added >/dev/null
listing >"$root/after"
left=$(diff "$root/before" "$root/after" || true)
[ -z "$left" ] || fail "purging left the machine changed: $left"
while read -r f; do
    [ "$f" = /. ] || [ -d "$f" ] || [ ! -e "$f" ] || fail "purging left $f"
done <"$root/files"
echo "check-package: installed with apt, started from the menu entry's Exec line, purged;" \
    "$(wc -l <"$root/files") paths, none left behind"
