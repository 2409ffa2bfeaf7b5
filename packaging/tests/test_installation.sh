#!/usr/bin/env bash
# Installs the build into a temporary prefix, or packs it as a .deb, and checks what a
# user gets: the installed sft2asm and "sft export" export a project alike, the desktop
# entry validates, the file type is known, each man page documents every option of --help,
# the package carries its copyright and changelog and lintian finds nothing to warn about.
#   test_installation.sh installation|deb BUILD_DIR WITH_UI(0|1)
set -euo pipefail

modus=$1
build=$2
mit_ui=$3

tmp=$(mktemp -d)
editor=""
aufraeumen() {
    if [ -n "$editor" ]; then
        kill "$editor" 2>/dev/null || true
        wait "$editor" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap aufraeumen EXIT

fehler=0
fail() {
    echo "FEHLER: $*" >&2
    fehler=1
}

# A 16x24 project whose glyphs are all white except code 65, whose top row (the text's
# last 16 characters) starts with four black pixels: the table must hold exactly one byte
# that is not 0x00, the high byte of row 0 of code 65 (11110000 nibble-swapped is 0x0F),
# at entry 65 of block 0. A bit text runs from the bottom row up.
projekt_schreiben() {
    local datei=$1 laenge=${2:-384}
    local weiss
    weiss=$(printf '%0*d' "$laenge" 0)
    {
        printf '16x24\r\n'
        for code in $(seq 0 255); do
            if [ "$code" -eq 65 ]; then
                printf '%s1111%s;A\r\n' "${weiss:16}" "${weiss:0:12}"
            else
                printf '%s;Code %d\r\n' "$weiss" "$code"
            fi
        done
    } >"$datei"
}

installation_pruefen() {
    local prefix=$tmp/prefix
    cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
        cat "$tmp/install.log" >&2
        fail "cmake --install schlug fehl"
        return
    }

    local erwartet=(bin/sft2asm share/man/man1/sft2asm.1.gz bin/sft share/man/man1/sft.1.gz
        share/bash-completion/completions/sft
        share/doc/zeichensatz-editor/copyright share/doc/zeichensatz-editor/changelog.gz)
    if [ "$mit_ui" = 1 ]; then
        erwartet+=(bin/zeichensatz share/man/man1/zeichensatz.1.gz share/applications/zeichensatz.desktop
            share/icons/hicolor/scalable/apps/zeichensatz.svg share/mime/packages/zeichensatz.xml)
    fi
    for f in "${erwartet[@]}"; do
        [ -e "$prefix/$f" ] || fail "nicht installiert: $f"
    done
    for f in bin/sft2asm bin/sft bin/zeichensatz; do
        if [ -e "$prefix/$f" ] && [ ! -x "$prefix/$f" ]; then
            fail "nicht ausführbar: $f"
        fi
    done

    # The installed bash completion completes the formats of the table.
    local vervollstaendigung=$prefix/share/bash-completion/completions/sft
    if [ -e "$vervollstaendigung" ]; then
        local formate
        formate=$(bash -c 'source "$1"; COMP_WORDS=(sft export --format ""); COMP_CWORD=3; _sft; echo "${COMPREPLY[*]}"' \
            _ "$vervollstaendigung")
        [[ " $formate " == *" asm "* && " $formate " == *" bin "* ]] || fail "Vervollständigung der Formate: $formate"
    fi

    # The installed sft2asm on a project, run from a folder of its own so the default name lands there.
    mkdir "$tmp/arbeit"
    projekt_schreiben "$tmp/arbeit/mein projekt.sft"
    (cd "$tmp/arbeit" && "$prefix/bin/sft2asm" --date 24.12.2026 "mein projekt.sft") || fail "sft2asm endete mit $?"
    local asm=$tmp/arbeit/OUT_16x24.asm
    if [ -f "$asm" ]; then
        local zeilen
        zeilen=$(wc -l <"$asm")
        [ "$zeilen" -eq 225 ] || fail "OUT_16x24.asm hat $zeilen Zeilen statt 225"
        [ "$(head -n 1 "$asm" | tr -d '\r')" = "FONT:    ;    16x24         24.12.2026" ] ||
            fail "Zeile 1 ist: $(head -n 1 "$asm")"
        local bytes
        bytes=$(grep -c "^\.db " "$asm" || true)
        [ "$bytes" -eq 192 ] || fail "$bytes .db-Zeilen statt 192"
        bytes=$(grep '^\.db ' "$asm" | sed 's/^\.db //' | tr -d '\r' | tr ',' '\n')
        [ "$(wc -l <<<"$bytes")" -eq 6144 ] || fail "Tabelle hat nicht 6144 Bytes"
        [ "$(grep -vc "^0x00$" <<<"$bytes" || true)" -eq 1 ] || fail "mehr oder weniger als ein gesetztes Byte"
        [ "$(sed -n 66p <<<"$bytes")" = "0x0F" ] || fail "Byte 65 ist $(sed -n 66p <<<"$bytes") statt 0x0F"
    else
        fail "sft2asm schrieb kein OUT_16x24.asm"
    fi

    # A glyph of the wrong length is refused: status 1, a message, no file.
    mkdir "$tmp/kurz"
    projekt_schreiben "$tmp/kurz/kurz.sft" 383
    local status=0
    (cd "$tmp/kurz" && "$prefix/bin/sft2asm" --date 24.12.2026 kurz.sft 2>"$tmp/kurz.err") || status=$?
    [ "$status" -eq 1 ] || fail "zu kurzes Zeichen: Status $status statt 1"
    grep -q 'Export abgelehnt' "$tmp/kurz.err" || fail "zu kurzes Zeichen: Meldung fehlt: $(cat "$tmp/kurz.err")"
    [ ! -e "$tmp/kurz/OUT_16x24.asm" ] || fail "zu kurzes Zeichen: trotzdem eine Datei geschrieben"

    # The installed sft writes the same table.
    mkdir "$tmp/sft"
    (cd "$tmp/sft" && "$prefix/bin/sft" export --date 24.12.2026 "$tmp/arbeit/mein projekt.sft") ||
        fail "sft export endete mit $?"
    cmp -s "$tmp/sft/OUT_16x24.asm" "$asm" || fail "sft export schrieb eine andere Tabelle als sft2asm"

    man_pruefen sft2asm "$("$prefix/bin/sft2asm" --help)"
    man_pruefen sft "$("$prefix/bin/sft" --help)
$(for befehl in $("$prefix/bin/sft" --help | sed -n '/^Befehle:/,/^$/p' | awk 'NR > 1 && NF {print $1}'); do
        "$prefix/bin/sft" "$befehl" --help
    done)"

    if [ "$mit_ui" = 1 ]; then
        # Without any display: the help must not need one.
        man_pruefen zeichensatz "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/zeichensatz" --help)"
        desktop-file-validate "$prefix/share/applications/zeichensatz.desktop" || fail "desktop-file-validate"
        grep -qx 'Exec=zeichensatz %f' "$prefix/share/applications/zeichensatz.desktop" || fail "Exec-Zeile"
        # The installed file type makes *.sft a project file.
        update-mime-database "$prefix/share/mime" >"$tmp/mime.log" 2>&1 || fail "update-mime-database: $(cat "$tmp/mime.log")"
        grep -q '^[0-9]*:application/x-zeichensatz-projekt:\*\.sft$' "$prefix/share/mime/globs2" ||
            fail "*.sft ist nicht application/x-zeichensatz-projekt"
        grep -q 'MimeType=application/x-zeichensatz-projekt;' "$prefix/share/applications/zeichensatz.desktop" ||
            fail "Desktop-Eintrag nennt den Dateityp nicht"
        ohne_schreibrecht_pruefen "$prefix"
    fi
}

# Every option that a help text names is in the program's man page, which groff reads
# without a warning.
man_pruefen() {
    local programm=$1 hilfe=$2
    local seite=$prefix/share/man/man1/$programm.1.gz
    local optionen
    optionen=$(grep -oE '(^|[ ,])--?[a-z]+' <<<"$hilfe" | tr -d ' ,' | sort -u)
    [ -n "$optionen" ] || fail "$programm --help nennt keine Optionen"
    local man
    man=$(gzip -dc "$seite" | sed 's/\\-/-/g')
    for o in $optionen; do
        grep -qe "$o" <<<"$man" || fail "Handbuchseite von $programm nennt $o nicht"
    done
    if command -v groff >/dev/null; then
        local warnungen
        warnungen=$(gzip -dc "$seite" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
        [ -z "$warnungen" ] || fail "groff warnt zu $programm: $warnungen"
    fi
}

# An installed editor whose bin/ the user cannot write keeps its files in the documents
# folder. Needs another user than the owner of the prefix, so it runs where we are root.
ohne_schreibrecht_pruefen() {
    local prefix=$1
    if [ "$(id -u)" -ne 0 ] || ! id nobody >/dev/null 2>&1 || ! command -v setpriv >/dev/null; then
        echo "Hinweis: ohne root kein Start als anderer Benutzer; Dokumente-Ordner nicht geprüft"
        return
    fi
    chmod 755 "$tmp"
    local heim=$tmp/heim
    mkdir -m 700 "$heim"
    chown nobody "$heim"
    setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups \
        env -i HOME="$heim" XDG_RUNTIME_DIR="$heim" QT_QPA_PLATFORM=offscreen PATH=/usr/bin:/bin \
        "$prefix/bin/zeichensatz" >"$tmp/editor.log" 2>&1 &
    editor=$!
    local ordner=$heim/Documents/Zeichensatz
    for _ in $(seq 200); do
        [ -d "$ordner" ] && break
        kill -0 "$editor" 2>/dev/null || break
        sleep 0.05
    done
    [ -d "$ordner" ] || fail "das installierte Programm legte $ordner nicht an: $(cat "$tmp/editor.log")"
    kill -0 "$editor" 2>/dev/null || fail "das installierte Programm endete beim Start: $(cat "$tmp/editor.log")"
    kill "$editor"
    wait "$editor" 2>/dev/null || true
    editor=""
    local fremd
    fremd=$(ls -A "$prefix/bin" | grep -vx -e sft2asm -e sft -e zeichensatz || true)
    [ -z "$fremd" ] || fail "im bin-Ordner angelegt: $fremd"
}

deb_pruefen() {
    (cd "$build" && cpack -G DEB -B "$tmp/paket" >"$tmp/cpack.log" 2>&1) || {
        cat "$tmp/cpack.log" >&2
        fail "cpack schlug fehl"
        return
    }
    local deb
    deb=$(find "$tmp/paket" -maxdepth 1 -name 'zeichensatz-editor_*.deb' | head -n 1)
    [ -n "$deb" ] || {
        fail "kein zeichensatz-editor_*.deb gebaut"
        return
    }
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    # sft opens FreeType, Brotli, libpng and zlib on first use, which dpkg-shlibdeps cannot see.
    local noetig=(libc6 fonts-liberation fonts-symbola libfreetype6 libbrotli1 libpng16-16 zlib1g)
    # sft and sft2asm carry their C++ runtime; only the editor loads the shared one.
    if [ "$mit_ui" = 1 ]; then
        noetig+=(libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins)
    fi
    # One entry per line, the name before any version or alternative. (Not piped into
    # grep -q: under pipefail its early exit can fail the writer with SIGPIPE.)
    local namen
    namen=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
    for p in "${noetig[@]}"; do
        grep -qxF -- "$p" <<<"$namen" || fail "Depends nennt $p nicht: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = zeichensatz-editor ] || fail "Paketname"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "kein Maintainer"
    [ -n "$(dpkg-deb -f "$deb" Section)" ] || fail "keine Section"
    local inhalt
    inhalt=$(dpkg-deb -c "$deb" | awk '{print $NF}')
    local doku=./usr/share/doc/zeichensatz-editor
    local dateien=(./usr/bin/sft2asm ./usr/share/man/man1/sft2asm.1.gz ./usr/bin/sft ./usr/share/man/man1/sft.1.gz
        ./usr/share/bash-completion/completions/sft "$doku/copyright" "$doku/changelog.gz")
    if [ "$mit_ui" = 1 ]; then
        dateien+=(./usr/bin/zeichensatz ./usr/share/man/man1/zeichensatz.1.gz ./usr/share/applications/zeichensatz.desktop
            ./usr/share/icons/hicolor/scalable/apps/zeichensatz.svg ./usr/share/mime/packages/zeichensatz.xml)
    fi
    for f in "${dateien[@]}"; do
        grep -qx -- "$f" <<<"$inhalt" || fail "nicht im Paket: $f"
    done
    # Nothing of the build or the tests slips into the package.
    local fremd
    fremd=$(grep -vE '^\./(usr/?|usr/(bin|share)(/.*)?)$' <<<"$inhalt" || true)
    [ -z "$fremd" ] || fail "unerwartet im Paket: $fremd"

    # The changelog's newest entry is this package's version.
    mkdir "$tmp/entpackt"
    dpkg-deb -x "$deb" "$tmp/entpackt"
    gzip -dc "$tmp/entpackt/$doku/changelog.gz" >"$tmp/changelog"
    local version
    version=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version 2>&1) || fail "Changelog unlesbar: $version"
    [ "$version" = "$(dpkg-deb -f "$deb" Version)" ] ||
        fail "Changelog nennt Version $version, das Paket $(dpkg-deb -f "$deb" Version)"

    lintian_pruefen "$deb"
}

# lintian may report notes (I:, P:), but no error and no warning.
lintian_pruefen() {
    local deb=$1
    if ! command -v lintian >/dev/null; then
        echo "Hinweis: lintian fehlt (scripts/install-deps installiert es); Paket nicht mit lintian geprüft"
        return
    fi
    local bericht status=0
    bericht=$(lintian --no-cfg --fail-on none "$deb" 2>"$tmp/lintian.err") || status=$?
    [ "$status" -eq 0 ] || fail "lintian endete mit $status: $(cat "$tmp/lintian.err")"
    local befunde
    befunde=$(grep -E '^[EW]: ' <<<"$bericht" || true)
    [ -z "$befunde" ] || fail "lintian meldet:
$befunde"
}

case $modus in
installation) installation_pruefen ;;
deb) deb_pruefen ;;
*)
    echo "Aufruf: $0 installation|deb BUILD_DIR WITH_UI" >&2
    exit 2
    ;;
esac

if [ "$fehler" -ne 0 ]; then
    exit 1
fi
echo "ok: $modus"
