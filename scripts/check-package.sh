#!/usr/bin/env bash
# Checks a Wortblick .deb without installing it: its control data names its dependencies, its
# desktop entry and metainfo validate, and the program unpacked with dpkg-deb -x into a
# temporary root starts under Xvfb, finds its content in share/wortblick and shows its title
# screen. A screenshot of that screen is left beside the package (title-screen.png).
#   scripts/check-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6multimedia6 libqt6widgets6 fonts-comic-neue pulseaudio; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$root"
app_id=org.wortblick.Wortblick
for f in usr/bin/wortblick usr/share/wortblick/Sounds/Music.opus usr/share/wortblick/Sounds/index.tsv \
    usr/share/wortblick/Pictures/Bathroom/Background.png \
    usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/icons/hicolor/256x256/apps/$app_id.png usr/share/doc/wortblick/LICENSES.md; do
    [ -e "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"

# The unpacked program under its own X server, with a home of its own (so that it reads no
# settings of this machine) and no sound server (a missing output is no fault).
home="$root/home"
mkdir -p "$home"
shot="$(dirname "$deb")/title-screen.png"
HOME="$home" XDG_CONFIG_HOME= xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$1/usr/bin/wortblick" &
    pid=$!
    # The title shows its button 6.8 s after the start; wait for the window, then for that.
    for _ in $(seq 50); do
        xwininfo -root -tree 2>/dev/null | grep -q "\"Wortblick\"" && break
        sleep 0.2
    done
    sleep 8
    kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; exit 1; }
    xwininfo -root -tree | grep -q "\"Wortblick\"" || { echo "no title window" >&2; exit 1; }
    if command -v import >/dev/null; then import -window root "$2"; fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
' check "$root" "$shot" || fail "the unpacked program did not reach its title screen"
# Only the sound server's client library keeps something there (.config/pulse).
written=$(cd "$home" && find . -mindepth 1 ! -path ./.config ! -path "./.config/pulse*")
[ -z "$written" ] || fail "the program wrote into its home: $written"
echo "check-package: $deb passes; screenshot $shot"
