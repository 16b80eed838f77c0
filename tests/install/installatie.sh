#!/usr/bin/env bash
# Installs a build into a temporary prefix, checks what lies where, and starts
# the installed program twice (offscreen) as a user who cannot write to the
# prefix: its settings file and its versions must land in the per-user folder
# and the installed data folder must stay as installed.
#
#     bash tests/install/installatie.sh <build folder>
set -euo pipefail

bouw=${1:?build folder}
werk=$(mktemp -d)
chmod 755 "$werk"
opruimen() {
    chmod -R u+w "$werk" 2>/dev/null || true
    rm -rf "$werk"
}
trap opruimen EXIT

fout() {
    echo "FOUT: $*" >&2
    [ -f "$werk/uitvoer.log" ] && sed 's/^/  programma: /' "$werk/uitvoer.log" >&2
    exit 1
}

prefix=$werk/prefix
cmake --install "$bouw" --prefix "$prefix" >"$werk/install.log" || fout "cmake --install mislukt"

# What the install puts in place.
[ -x "$prefix/bin/tolvane" ] || fout "geen programma $prefix/bin/tolvane"
data=$prefix/share/tolvane
gebouwd=$(find "$bouw/share/tolvane/Wavelet" -type f | wc -l)
geinstalleerd=$(find "$data/Wavelet" -type f \( -name 'a.*.*' -o -name 'q.*.*' \) | wc -l)
[ "$gebouwd" -gt 0 ] || fout "de build heeft geen Wavelet-bestanden"
[ "$geinstalleerd" = "$gebouwd" ] || fout "$geinstalleerd van $gebouwd Wavelet-bestanden geïnstalleerd"
[ "$(ls -A "$data")" = "Wavelet" ] || fout "meer dan Wavelet in $data: $(ls -A "$data" | tr '\n' ' ')"

bureau=$prefix/share/applications/tolvane.desktop
[ -f "$bureau" ] || fout "geen $bureau"
for regel in '[Desktop Entry]' 'Type=Application' 'Name=Tolvane' 'Exec=tolvane %f' 'Icon=tolvane'; do
    grep -qxF "$regel" "$bureau" || fout "$bureau mist '$regel'"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$bureau" || fout "desktop-file-validate keurt $bureau af"
fi
icoon=$prefix/share/icons/hicolor/scalable/apps/tolvane.svg
grep -q '<svg' "$icoon" 2>/dev/null || fout "geen SVG-icoon $icoon"
grep -q 'pattern="\*\.tvk"' "$prefix/share/mime/packages/tolvane.xml" 2>/dev/null ||
    fout "geen bestandssoort voor .tvk"
if command -v xmllint >/dev/null; then
    xmllint --noout "$icoon" "$prefix/share/mime/packages/tolvane.xml" || fout "geen geldige XML"
fi

# A user who cannot write to the prefix: nobody when we are the superuser,
# else ourselves with the data folder made read-only.
thuis=$werk/thuis
mkdir -p "$thuis"
als_gebruiker=()
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || fout "setpriv ontbreekt om als gewone gebruiker te starten"
    chown 65534:65534 "$thuis"
    als_gebruiker=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    chmod -R a-w "$data"
fi
eigen=$thuis/.local/share/tolvane

# Starts the program and waits until the file appears; the program must
# still be running then. It is ended afterwards.
start_en_wacht_op() {
    local bestand=$1
    "${als_gebruiker[@]}" env -i PATH=/usr/bin:/bin HOME="$thuis" QT_QPA_PLATFORM=offscreen \
        "$prefix/bin/tolvane" >"$werk/uitvoer.log" 2>&1 &
    local pid=$!
    for _ in $(seq 150); do
        [ -e "$bestand" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    sleep 0.5
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && code=0 || code=$?
        fout "het programma stopte (code $code) voor $bestand er was"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ -e "$bestand" ] || fout "geen $bestand"
}

# The first start makes the settings file (and says so in a message box that
# waits); the second finds it and stores the empty curve as version 1.
start_en_wacht_op "$eigen/tolvane"
start_en_wacht_op "$eigen/undoredo/1.tvk"
[ "$(ls -A "$data")" = "Wavelet" ] || fout "het programma schreef in $data"
echo "installatie in orde: $prefix"
