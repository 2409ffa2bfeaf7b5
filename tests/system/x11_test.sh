#!/usr/bin/env bash
# The editor under a real X server: its window appears, the preset stripes are drawn in
# the grid at their twips places, a click toggles a cell, a drag paints a row and is undone
# and redone with Ctrl+Z and Ctrl+Y, a picture dropped by ">" comes back with Ctrl+Z, a font
# imported through "Schrift importieren..." lands on the grid and goes with one Ctrl+Z, a
# line drawn with the mouse on the drawing surface shows on the grid, the advance dragged on
# the surface moves and comes back with Ctrl+Z, and "Datei" -> "END"
# with that unsaved work asks, "Abbrechen" keeps window and work, and after "Verwerfen" the
# process ends by itself. Started again with a project file, it shows
# that file's code 65 and is titled with its name; "Exportieren als" gives each format its
# own file and asks before one is replaced; loading another project over unsaved work asks.
#
#   [X11_BILD=FILE.png] [X11_FRAGE_BILD=FILE.png] x11_test.sh PATH_TO_ZEICHENSATZ
#
# Every wait is for a condition with a deadline. The X server and the editor are ended
# on every way out; on failure the screenshots stay in the work folder, which is named.
set -uo pipefail

editor=${1:?Aufruf: x11_test.sh PFAD_ZUM_EDITOR}

for werkzeug in Xvfb xdotool import convert od awk; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "übersprungen: $werkzeug fehlt (scripts/install-deps installiert es)"
    exit 77
  fi
done
if [ ! -x "$editor" ]; then
  echo "FEHLER: kein ausführbarer Editor: $editor"
  exit 1
fi

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/zeichensatz-x11-XXXXXX")
xvfb_pid=
editor_pid=
bestanden=0

aufraeumen() {
  if [ -n "$editor_pid" ] && kill -0 "$editor_pid" 2>/dev/null; then
    kill -KILL "$editor_pid" 2>/dev/null
    wait "$editor_pid" 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill -TERM "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  if [ "$bestanden" = 1 ]; then
    rm -rf "$arbeit"
  else
    echo "Bildschirmfotos und Protokolle: $arbeit"
  fi
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM HUP

fehler() {
  echo "FEHLER: $*"
  local bild
  for bild in "$arbeit"/*.ppm; do
    [ -e "$bild" ] && convert "$bild" "${bild%.ppm}.png" && rm -f "$bild"
  done
  if [ -s "$arbeit/editor.log" ]; then
    echo "--- Ausgabe des Editors ---"
    tail -n 30 "$arbeit/editor.log"
  fi
  exit 1
}

# Deadlines in seconds since the start of this script.
jetzt() { echo "$SECONDS"; }

# ---------------------------------------------------------------------------
# X server on a free display; it writes the number to fd 3 once it accepts clients.
: >"$arbeit/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1200x24 -dpi 96 -noreset \
  3>"$arbeit/display" >"$arbeit/xvfb.log" 2>&1 &
xvfb_pid=$!
frist=$(($(jetzt) + 15))
until grep -q '^[0-9][0-9]*$' "$arbeit/display" 2>/dev/null; do
  kill -0 "$xvfb_pid" 2>/dev/null || fehler "Xvfb ist beendet: $(tail -n 5 "$arbeit/xvfb.log")"
  [ "$(jetzt)" -lt "$frist" ] || fehler "Xvfb meldet in 15 s keine Anzeige"
  sleep 0.05
done
anzeige=$(head -n 1 "$arbeit/display")
export DISPLAY=":$anzeige"
echo "Xvfb auf $DISPLAY"

# ---------------------------------------------------------------------------
# The editor on that display, through the X platform plugin, with its own home so that
# nothing of the user's desktop settings takes part. Its arguments are the editor's; sets
# editor_pid and fenster once its window is shown.
mkdir -p "$arbeit/home" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
editor_starten() {
  (
    cd "$arbeit" || exit 1
    exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
      -u QT_ENABLE_HIGHDPI_SCALING -u QT_STYLE_OVERRIDE -u DBUS_SESSION_BUS_ADDRESS \
      HOME="$arbeit/home" XDG_RUNTIME_DIR="$arbeit/laufzeit" XDG_CONFIG_HOME="$arbeit/home/.config" \
      QT_QPA_PLATFORM=xcb "$editor" "$@"
  ) >"$arbeit/editor.log" 2>&1 &
  editor_pid=$!

  local frist=$(($(jetzt) + 20))
  fenster=
  while [ -z "$fenster" ]; do
    kill -0 "$editor_pid" 2>/dev/null || fehler "der Editor ist vor seinem Fenster beendet"
    [ "$(jetzt)" -lt "$frist" ] || fehler "kein Fenster des Editors nach 20 s"
    fenster=$(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | head -n 1)
    [ -n "$fenster" ] || sleep 0.05
  done
}
editor_starten

# Position and size of the window on the screen (there is no window manager, so no frame).
fenster_geometrie() {
  eval "$(xdotool getwindowgeometry --shell "$fenster")"
  FX=$X FY=$Y FB=$WIDTH FH=$HEIGHT
}
fenster_geometrie
echo "Fenster $fenster bei ${FX},${FY}, ${FB}x${FH} px"

# ---------------------------------------------------------------------------
# Screenshots and the grid check.
#
# Cell (r, c) of the 16 x 24 grid: left edge 13000 - 225 c, top 1600 + 225 r twips inside
# the inner area, 200 x 200 twips; 15 twips make a pixel. Whatever way the twips are
# rounded to pixels, these stay true relative to the inner area's top left corner:
#   interior  x 868-15c .. 878-15c,  y 108+15r .. 118+15r   (all of it the cell's colour)
#   gap       x 865-15c between columns c and c+1, y 120+15r between rows r and r+1
#   outside   x 880 right of the grid, x 640 left of it, y 105 above it, y 466 below it
# The menu bar's height is not known in advance: it is where all of this holds, which
# with the one pixel of play in rounding can be two neighbouring offsets, never more.
ausschnitt_x=630   # first column of the cut-out, relative to the window
ausschnitt_b=260   # covers x 630 .. 889

# Uncompressed, so that polling stays quick; turned into PNG when a failure keeps them.
bildschirmfoto() { # name
  import -window root "$arbeit/$1.ppm" 2>>"$arbeit/import.log"
}

# Prints "OK m1 m2" (the range of menu bar heights that fit) or "NEIN reason" for the
# screenshot $1; $2 lists the cells expected inverted ("r,c r,c").
raster_pruefen() {
  local bild=$1 umgekehrt=${2:-}
  local hoehe=$FH
  convert "$bild" -crop "${ausschnitt_b}x${hoehe}+$((FX + ausschnitt_x))+${FY}" +repage \
    -depth 8 rgb:- 2>>"$arbeit/import.log" |
    od -An -v -tu1 -w$((ausschnitt_b * 3)) |
    awk -v b="$ausschnitt_b" -v x0="$ausschnitt_x" -v umgekehrt="$umgekehrt" '
      {
        # one line per pixel row; a pixel is black 0, white 1, else 2
        for (i = 0; i < b; i++) {
          r = $(3 * i + 1); g = $(3 * i + 2); bl = $(3 * i + 3)
          if (r == 0 && g == 0 && bl == 0) f = 0
          else if (r == 255 && g == 255 && bl == 255) f = 1
          else f = 2
          px[NR - 1, i] = f
        }
        zeilen = NR
      }
      function farbe(x, y) { x -= x0; if (y < 0 || y >= zeilen || x < 0 || x >= b) return 3; return px[y, x] }
      function soll(r, c) { return ((r "," c) in inv) ? 1 - (c % 2) : c % 2 }
      # why the grid is not at offset m, or "" when it is; counts the wrong cells in falsch.
      # schritt 1 looks at every pixel inside a cell, 5 at its corners and centre only.
      function pruefe(m, schritt,    r, c, x, y, s, grund, zelle) {
        falsch = 0; grund = ""
        for (r = 0; r < 24; r++)
          for (c = 0; c < 16; c++) {
            s = soll(r, c); zelle = ""
            for (y = m + 108 + 15 * r; y <= m + 118 + 15 * r && zelle == ""; y += schritt)
              for (x = 868 - 15 * c; x <= 878 - 15 * c && zelle == ""; x += schritt)
                if (farbe(x, y) != s)
                  zelle = sprintf("Zeile %d Spalte %d (Pixel %d,%d %s statt %s)", r, c, x, y, name[farbe(x, y)], name[s])
            if (zelle != "") {
              falsch++
              if (falsch <= 3) grund = grund (falsch > 1 ? ", " : "") zelle
            }
          }
        if (falsch > 0) return falsch " von 384 Zellen falsch, etwa " grund
        for (r = 0; r < 24; r++)
          for (c = 0; c < 15; c++)
            for (y = m + 108 + 15 * r; y <= m + 118 + 15 * r; y++)
              if (farbe(865 - 15 * c, y) == 0) return sprintf("Lücke rechts von Spalte %d, Zeile %d schwarz", c + 1, r)
        for (r = 0; r < 23; r++)
          for (x = 868; x <= 878; x++)
            if (farbe(x, m + 120 + 15 * r) == 0) return sprintf("Lücke unter Zeile %d schwarz", r)
        for (y = m + 108; y <= m + 463; y++) {
          if (farbe(880, y) == 0) return "schwarz rechts neben dem Raster (x 880)"
          if (farbe(640, y) == 0) return "schwarz links neben dem Raster (x 640)"
        }
        for (x = 868; x <= 878; x++) {
          if (farbe(x, m + 105) == 0) return "schwarz über dem Raster"
          if (farbe(x, m + 466) == 0) return "schwarz unter dem Raster"
        }
        return ""
      }
      END {
        name[0] = "schwarz"; name[1] = "weiß"; name[2] = "andersfarbig"; name[3] = "außerhalb"
        n = split(umgekehrt, liste, " ")
        for (i = 1; i <= n; i++) inv[liste[i]] = 1
        # First by the centre of each cell only, which is quick; the whole check then runs
        # for the offsets where every centre fits.
        treffer = ""; anzahl = 0; beste = 0; wenigste = 385
        for (m = 0; m <= 120; m++) {
          daneben = 0
          for (r = 0; r < 24; r++)
            for (c = 0; c < 16; c++)
              if (farbe(873 - 15 * c, m + 113 + 15 * r) != soll(r, c)) daneben++
          if (daneben == 0 && pruefe(m, 5) == "" && pruefe(m, 1) == "") { treffer = treffer " " m; anzahl++ }
          else if (daneben < 20 && pruefe(m, 5) != "" && falsch < wenigste) { wenigste = falsch; beste = m }
        }
        if (anzahl == 0) {
          # the offset at which the fewest cells are wrong says most about what is wrong
          print "NEIN bei Menüleiste " beste " px: " pruefe(beste, 1)
        } else {
          # Rounding twips to pixels leaves one pixel of play: two neighbouring offsets
          # may both fit, and the menu bar height is one of them.
          split(substr(treffer, 2), t, " ")
          if (anzahl > 2 || (anzahl == 2 && t[2] != t[1] + 1)) print "NEIN mehrdeutig, passt bei" treffer
          else print "OK " t[1] " " t[anzahl]
        }
      }
    '
}

# Waits until the grid (with the cells in $1 inverted) is on screen; sets MENUE and
# MENUE_BIS to the range of menu bar heights at which it fits.
warte_auf_raster() { # inverted cells, name, deadline
  local umgekehrt=$1 name=$2 frist=$(($(jetzt) + $3)) ergebnis=""
  while :; do
    kill -0 "$editor_pid" 2>/dev/null || fehler "der Editor ist beendet ($name)"
    bildschirmfoto "$name" || fehler "kein Bildschirmfoto möglich: $(tail -n 3 "$arbeit/import.log")"
    ergebnis=$(raster_pruefen "$arbeit/$name.ppm" "$umgekehrt")
    case $ergebnis in
      OK\ *)
        read -r _ MENUE MENUE_BIS <<<"$ergebnis"
        return 0
        ;;
    esac
    [ "$(jetzt)" -lt "$frist" ] || fehler "$name: Raster nicht wie erwartet nach $3 s: ${ergebnis#NEIN }"
    sleep 0.1
  done
}

warte_auf_raster "" start 20
echo "Streifen an ihren Plätzen; Menüleiste $MENUE..$MENUE_BIS px hoch"
# The inner area is 16968 twips wide.
if [ "$FB" -lt 1130 ] || [ "$FB" -gt 1132 ]; then
  fehler "Fenster $FB px breit statt 1131 (16968 twips)"
fi
if [ "$MENUE" -lt 10 ] || [ "$MENUE" -gt 60 ]; then
  fehler "Menüleiste $MENUE px hoch: das Raster liegt nicht an seinem Platz"
fi
# Shown centred on the 1600 x 1200 screen.
if [ $((2 * FX + FB - 1600)) -lt -2 ] || [ $((2 * FX + FB - 1600)) -gt 2 ] ||
  [ $((2 * FY + FH - 1200)) -lt -2 ] || [ $((2 * FY + FH - 1200)) -gt 2 ]; then
  fehler "Fenster nicht in der Mitte des Bildschirms: ${FX},${FY}, ${FB}x${FH} px"
fi
# The inner area below the menu bar is 8784 twips high (585.6 px).
innen_hoehe=$((FH - MENUE))
if [ "$innen_hoehe" -lt 585 ] || [ "$innen_hoehe" -gt 588 ]; then
  fehler "Innenfläche unter der Menüleiste $innen_hoehe px hoch statt 586 (8784 twips)"
fi

# Moves the pointer, waits until it is there, and clicks the left button. (xdotool's own
# --sync waits for a motion, which never comes when the pointer is already in place.)
klicken() { # x y
  local frist=$(($(jetzt) + 5))
  xdotool mousemove "$1" "$2"
  until [ "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" = "X=$1 Y=$2 " ]; do
    [ "$(jetzt)" -lt "$frist" ] || fehler "der Mauszeiger erreicht $1,$2 nicht"
    sleep 0.02
  done
  xdotool click 1
}

# ---------------------------------------------------------------------------
# A click on a white cell turns it black, a second click white again.
klick_zeile=3 klick_spalte=5
klick_x=$((FX + 873 - 15 * klick_spalte))
klick_y=$((FY + MENUE + 113 + 15 * klick_zeile))
klicken "$klick_x" "$klick_y"
warte_auf_raster "$klick_zeile,$klick_spalte" klick1 10
echo "Zelle Zeile $klick_zeile Spalte $klick_spalte nach dem Klick schwarz"
klicken "$klick_x" "$klick_y"
warte_auf_raster "" klick2 10
echo "nach dem zweiten Klick wieder weiß"

# ---------------------------------------------------------------------------
# A drag across row 5 paints the colour its first cell turned to (white) into every cell
# it passes, also those a fast move jumps over; one Ctrl+Z takes the whole stroke back,
# Ctrl+Y brings it again.
zeiger() { # x y: moves the pointer and waits until it is there
  local frist=$(($(jetzt) + 5))
  xdotool mousemove "$1" "$2"
  until [ "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" = "X=$1 Y=$2 " ]; do
    [ "$(jetzt)" -lt "$frist" ] || fehler "der Mauszeiger erreicht $1,$2 nicht"
    sleep 0.02
  done
}
strich_zeile=5
strich_y=$((FY + MENUE + 113 + 15 * strich_zeile))
zeiger $((FX + 873)) "$strich_y"
xdotool mousedown 1
zeiger $((FX + 873 - 15 * 7)) "$strich_y"
zeiger $((FX + 873 - 15 * 15)) "$strich_y"
xdotool mouseup 1
gestrichen=""
for c in 0 2 4 6 8 10 12 14; do gestrichen="$gestrichen $strich_zeile,$c"; done
warte_auf_raster "$gestrichen" strich 10
echo "Strich über Zeile $strich_zeile: die ganze Zeile weiß"
# The pointer stays over the window, which so has the keyboard (no window manager).
zeiger $((FX + 100)) $((FY + MENUE + 500))
xdotool key ctrl+z
warte_auf_raster "" rueckgaengig 10
echo "Ctrl+Z nimmt den ganzen Strich zurück"
xdotool key ctrl+y
warte_auf_raster "$gestrichen" wiederholen 10
echo "Ctrl+Y bringt ihn wieder"

# ">" shows code 66 (the same stripes) and keeps the unstored stroke as code 65's draft,
# which the title names; "<" shows code 65 with the stroke again; Ctrl+Z takes that step
# back and Ctrl+Y brings it again.
titel_ist() { # pattern, what: waits up to 10 s for the main window's title
  local frist=$(($(jetzt) + 10))
  until xdotool getwindowname "$fenster" 2>/dev/null | grep -q -- "$1"; do
    [ "$(jetzt)" -lt "$frist" ] || fehler "$2: Titel \"$(xdotool getwindowname "$fenster")\""
    sleep 0.05
  done
}
klicken $((FX + 566)) $((FY + MENUE + 344))
warte_auf_raster "" weiter 10
titel_ist 'Entwurf: 65' "nach \">\""
echo "\">\" zeigt den nächsten Code, der Strich bleibt Entwurf von 65: $(xdotool getwindowname "$fenster")"
klicken $((FX + 490)) $((FY + MENUE + 344))
warte_auf_raster "$gestrichen" zurueckgeholt 10
echo "\"<\" zeigt 65 mit seinem Entwurf"
zeiger $((FX + 100)) $((FY + MENUE + 500))
xdotool key ctrl+z
warte_auf_raster "" entwurf_zurueck 10
xdotool key ctrl+y
warte_auf_raster "$gestrichen" entwurf_wieder 10
echo "Ctrl+Z und Ctrl+Y nehmen den Codewechsel zurück und bringen ihn wieder"

# ---------------------------------------------------------------------------
# "Schrift" -> "Exportieren als..." (Ctrl+Shift+E) opens its dialog as a window of its own,
# with the grid's glyph drawn in it (black cells); Escape closes it again.
zeiger $((FX + 100)) $((FY + MENUE + 500))
xdotool key ctrl+shift+e
frist=$(($(jetzt) + 10))
dialog=
while [ -z "$dialog" ]; do
  [ "$(jetzt)" -lt "$frist" ] || fehler "\"Exportieren als...\" öffnet in 10 s kein Fenster"
  dialog=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name '^Exportieren als$' 2>/dev/null | head -n 1)
  [ -n "$dialog" ] || sleep 0.05
done
eval "$(xdotool getwindowgeometry --shell "$dialog")"
DX=$X DY=$Y DB=$WIDTH DH=$HEIGHT
# Set cells of the glyph pictures in the dialog: each a black square of at least 4 x 4
# pixels, which no line of text has. Waits up to 10 s for more than 10 of them.
dialog_zeichnet() { # name of the screenshot, what is checked
  local frist=$(($(jetzt) + 10)) zellen
  while :; do
    bildschirmfoto "$1" || fehler "kein Bildschirmfoto möglich: $(tail -n 3 "$arbeit/import.log")"
    zellen=$(convert "$arbeit/$1.ppm" -crop "${DB}x${DH}+${DX}+${DY}" +repage -depth 8 rgb:- \
      2>>"$arbeit/import.log" | od -An -v -tu1 -w$((DB * 3)) | awk -v b="$DB" '
        {
          lauf = 0
          for (i = 0; i < b; i++) {
            schwarz = $(3 * i + 1) == 0 && $(3 * i + 2) == 0 && $(3 * i + 3) == 0
            lauf = schwarz ? lauf + 1 : 0
            # hoch[i]: rows in a row in which the 4 pixels ending at i are black
            hoch[i] = lauf >= 4 ? hoch[i] + 1 : 0
            if (hoch[i] == 4) n++
          }
        }
        END { print n + 0 }')
    [ "$zellen" -gt 10 ] && return 0
    [ "$(jetzt)" -lt "$frist" ] || fehler "im Dialog \"Exportieren als\"${2:+ $2} kein gezeichnetes Zeichen ($zellen Zellen)"
    sleep 0.1
  done
}
dialog_zeichnet exportieren_als ""
echo "\"Exportieren als\" offen, ${DB}x${DH} px, das Zeichen gezeichnet"
# The format box has the focus: five formats further down (C, bin, BDF, PSF2, PSF1) is the
# PNG sheet, whose glyph is drawn back out of the picture, in a window of the same size.
zeiger $((DX + DB / 2)) $((DY + 10))
xdotool key Down Down Down Down Down
# Another format shows when the dialog looks otherwise (no layout's list of bytes).
ausschnitt() { # screenshot name: the dialog's pixels beside it, as raw RGB
  convert "$arbeit/$1.ppm" -crop "${DB}x${DH}+${DX}+${DY}" +repage -depth 8 "rgb:$arbeit/$1.rgb" \
    2>>"$arbeit/import.log"
}
ausschnitt exportieren_als
frist=$(($(jetzt) + 10))
while :; do
  bildschirmfoto exportieren_als_png || fehler "kein Bildschirmfoto möglich: $(tail -n 3 "$arbeit/import.log")"
  ausschnitt exportieren_als_png
  cmp -s "$arbeit/exportieren_als.rgb" "$arbeit/exportieren_als_png.rgb" || break
  [ "$(jetzt)" -lt "$frist" ] || fehler "\"Exportieren als\": nach fünf Mal Pfeil nach unten noch dasselbe Bild"
  sleep 0.1
done
dialog_zeichnet exportieren_als_png "als PNG-Bogen"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
[ "${WIDTH}x${HEIGHT}" = "${DB}x${DH}" ] || fehler "\"Exportieren als\" ändert mit dem Format seine Größe: ${DB}x${DH} -> ${WIDTH}x${HEIGHT}"
echo "als PNG-Bogen gleich groß, das Zeichen aus der Datei gezeichnet"
xdotool key Escape
frist=$(($(jetzt) + 10))
while xdotool search --all --onlyvisible --pid "$editor_pid" --name '^Exportieren als$' >/dev/null 2>&1; do
  [ "$(jetzt)" -lt "$frist" ] || fehler "Escape schließt \"Exportieren als\" nicht"
  sleep 0.05
done
echo "Escape schließt ihn"

# The cells (row,column as the grid check counts them) in which the glyph that $1 tells
# pixel by pixel differs from the preset stripes (even columns black).
anders_als_streifen() {
  local r c streifen soll liste=""
  for r in $(seq 0 23); do
    for c in $(seq 0 15); do
      streifen=$((c % 2 == 0))
      if "$1" "$r" $((15 - c)); then soll=1; else soll=0; fi
      [ "$soll" -eq "$streifen" ] || liste="$liste $r,$c"
    done
  done
  printf '%s' "$liste"
}

# ---------------------------------------------------------------------------
# "Schrift importieren..." (Ctrl+Shift+I): a path typed into the file dialog, Return on the
# import dialog (its OK), Return on the report; the grid shows the font's "A" on code 65,
# and one Ctrl+Z takes the whole import back. The font: one glyph of 16 x 24 pixels, ascent
# 24, that tells left from right and top from bottom: the left column, the top row's left
# half and a diagonal from row 4 down to the right are black.
a_schwarz() { # r k: row from the top, pixel from the left
  [ "$2" -eq 0 ] || { [ "$1" -eq 0 ] && [ "$2" -lt 8 ]; } || [ "$1" -eq $(($2 + 4)) ]
}
{
  printf 'STARTFONT 2.1\nFONT -test-a-medium-r-normal--24-240-75-75-c-160-iso10646-1\nSIZE 24 75 75\n'
  printf 'FONTBOUNDINGBOX 16 24 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT 24\nFONT_DESCENT 0\n'
  printf 'CHARSET_REGISTRY "ISO10646"\nCHARSET_ENCODING "1"\nENDPROPERTIES\nCHARS 1\n'
  printf 'STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 16 0\nBBX 16 24 0 0\nBITMAP\n'
  for r in $(seq 0 23); do
    zeile=0
    for k in $(seq 0 15); do
      if a_schwarz "$r" "$k"; then zeile=$((zeile | (0x8000 >> k))); fi
    done
    printf '%04X\n' "$zeile"
  done
  printf 'ENDCHAR\nENDFONT\n'
} >"$arbeit/a.bdf"
importiert=$(anders_als_streifen a_schwarz)
# Waits for a window of the editor that $1 (a sorted list) did not hold, titled $3 (a
# pattern) when given, and moves the pointer onto it: without a window manager the keyboard
# goes where the pointer is. The title keeps tooltips, which are windows too, out.
neues_fenster() { # before, name [title]
  local frist=$(($(jetzt) + 10)) neu=
  while [ -z "$neu" ]; do
    kill -0 "$editor_pid" 2>/dev/null || fehler "der Editor ist beendet ($2)"
    [ "$(jetzt)" -lt "$frist" ] || { bildschirmfoto "$2"; fehler "$2 öffnet sich nicht"; }
    neu=$(xdotool search --all --onlyvisible --pid "$editor_pid" ${3:+--name "$3"} 2>/dev/null | sort | comm -13 <(echo "$1") - | head -n 1)
    [ -n "$neu" ] || sleep 0.05
  done
  eval "$(xdotool getwindowgeometry --shell "$neu")"
  zeiger $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  zuletzt=$neu
}
fenster_jetzt() { xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | sort; }
# Waits until the window neues_fenster found last is closed, and with it any popup it had.
# With a key, the key is pressed again every 2 s while the window stays: a Return typed
# while the file name's completion list is open only takes the completion, and a key that
# comes before a new window has taken the keyboard is lost.
fenster_zu() { # name [key]
  local frist=$(($(jetzt) + 10)) nochmal=$(($(jetzt) + 2))
  while fenster_jetzt | grep -qx "$zuletzt"; do
    kill -0 "$editor_pid" 2>/dev/null || fehler "der Editor ist beendet ($1)"
    [ "$(jetzt)" -lt "$frist" ] || { bildschirmfoto "$1"; fehler "$1: das Fenster schließt sich nicht"; }
    if [ -n "${2:-}" ] && [ "$(jetzt)" -ge "$nochmal" ]; then
      xdotool key "$2"
      nochmal=$(($(jetzt) + 2))
    fi
    sleep 0.05
  done
}
hauptfenster=$(fenster_jetzt)
# A dialog closed before took the keyboard; a click on an empty place gives it back.
klicken $((FX + 100)) $((FY + MENUE + 500))
xdotool key ctrl+shift+i
neues_fenster "$hauptfenster" dateidialog "^Schrift importieren$"
xdotool type --delay 5 "$arbeit/a.bdf"
xdotool key Return
# Only when the file dialog is gone is the next new window the import dialog: while the
# path is typed, the completion list is a window of its own.
fenster_zu dateidialog_zu Return
neues_fenster "$hauptfenster" importdialog "^Schrift importieren$"
bildschirmfoto importdialog
xdotool key Return
fenster_zu importdialog_zu Return
neues_fenster "$hauptfenster" bericht "^Zeichensatz-Editor$"
xdotool key Return
fenster_zu bericht_zu Return
warte_auf_raster "$importiert" importiert 10
echo "Schrift importiert: das A der Schrift auf Code 65"
# The dialogs took the keyboard again.
klicken $((FX + 100)) $((FY + MENUE + 500))
xdotool key ctrl+z
warte_auf_raster "$gestrichen" import_zurueck 10
echo "Ctrl+Z nimmt den ganzen Import zurück"

# ---------------------------------------------------------------------------
# "Bearbeiten" -> "Zeichenfläche" (Ctrl+Shift+F) opens the drawing surface as a window of its
# own, placed above the main window. A line drawn on it with the mouse (tool "Linie", key L)
# appears on the main window's grid; one Ctrl+Z on the surface takes it back.
vorher=$(fenster_jetzt)
klicken $((FX + 100)) $((FY + MENUE + 500))
xdotool key ctrl+shift+f
frist=$(($(jetzt) + 10))
flaeche=
while [ -z "$flaeche" ]; do
  kill -0 "$editor_pid" 2>/dev/null || fehler "der Editor ist beendet (Zeichenfläche)"
  [ "$(jetzt)" -lt "$frist" ] || { bildschirmfoto zeichenflaeche; fehler "die Zeichenfläche öffnet sich nicht"; }
  flaeche=$(fenster_jetzt | comm -13 <(echo "$vorher") - | head -n 1)
  [ -n "$flaeche" ] || sleep 0.05
done
# Without a window manager nothing places it: above the main window, clear of its grid.
xdotool windowsize "$flaeche" 1000 $((FY - 10)) windowmove "$flaeche" 0 0
# The picture on the surface: the stripes with row 5 white, at some zoom Z. Its leftmost
# column is white and its rightmost black, its top row has black cells: the black pixels
# between the menu bar and the status line span columns 1..15 and rows 0..23, less the
# pixel or two that the grid lines and the cell border paint over.
frist=$(($(jetzt) + 10))
while :; do
  eval "$(xdotool getwindowgeometry --shell "$flaeche")"
  ZX=$X ZY=$Y ZB=$WIDTH ZH=$HEIGHT
  bildschirmfoto flaeche
  read -r schwarz_links schwarz_rechts schwarz_oben schwarz_unten < <(convert "$arbeit/flaeche.ppm" \
    -crop "${ZB}x${ZH}+${ZX}+${ZY}" +repage -depth 8 rgb:- 2>>"$arbeit/import.log" |
    od -An -v -tu1 -w$((ZB * 3)) | awk -v b="$ZB" -v h="$ZH" '
      NR > 30 && NR < h - 30 {
        for (i = 0; i < b; i++)
          if ($(3 * i + 1) == 0 && $(3 * i + 2) == 0 && $(3 * i + 3) == 0) {
            if (l == "" || i < l) l = i
            if (i > r) r = i
            if (o == "") o = NR - 1
            u = NR - 1
          }
      }
      END { print (l == "" ? -1 : l), r + 0, (o == "" ? -1 : o), u + 0 }')
  Z=$(((schwarz_unten + 3 - schwarz_oben) / 24))
  breit=$((schwarz_rechts + 1 - schwarz_links - 15 * Z))
  hoch=$((schwarz_unten + 1 - schwarz_oben - 24 * Z))
  if [ "$ZY" -eq 0 ] && [ "$schwarz_links" -ge 0 ] && [ "$Z" -ge 4 ] &&
    [ "$breit" -ge -3 ] && [ "$breit" -le 0 ] && [ "$hoch" -ge -2 ] && [ "$hoch" -le 0 ]; then
    break
  fi
  [ "$(jetzt)" -lt "$frist" ] || fehler "Zeichenfläche ${ZB}x${ZH}: kein Bild der Streifen (schwarz ${schwarz_links}..${schwarz_rechts} x ${schwarz_oben}..${schwarz_unten})"
  sleep 0.1
done
bild_links=$((ZX + schwarz_links - Z)) bild_oben=$((ZY + schwarz_oben))
echo "Zeichenfläche ${ZB}x${ZH} px, Zoom $Z, das Bild bei ${bild_links},${bild_oben}"
zelle_x() { echo $((bild_links + $1 * Z + Z / 2)); } # column from the left
zelle_y() { echo $((bild_oben + $1 * Z + Z / 2)); }
# A steep line from row 8, column 0 down to row 14, column 6: its cells in even columns were
# white (grid columns 15, 13, 11, 9 from the right).
zeiger "$(zelle_x 3)" "$(zelle_y 3)"
xdotool key l
zeiger "$(zelle_x 0)" "$(zelle_y 8)"
xdotool mousedown 1
zeiger "$(zelle_x 10)" "$(zelle_y 20)"
zeiger "$(zelle_x 6)" "$(zelle_y 14)"
xdotool mouseup 1
linie="$gestrichen"
for i in 0 2 4 6; do linie="$linie $((8 + i)),$((15 - i))"; done
warte_auf_raster "$linie" linie 10
echo "Linie auf der Zeichenfläche: im Raster des Hauptfensters"
xdotool key ctrl+z
warte_auf_raster "$gestrichen" linie_zurueck 10
echo "Ctrl+Z auf der Zeichenfläche nimmt sie zurück"

# The advance (a dashed orange line, after column 15 while the metrics are the defaults) is
# dragged in the margin above the picture to column 12: the release makes it one step, and
# Ctrl+Z puts it back after column 15.
vorschub_bei() { # column border, name, deadline: waits until the advance's orange stands there
  local x=$((bild_links + $1 * Z)) name=$2 frist=$(($(jetzt) + $3))
  while :; do
    bildschirmfoto "$name"
    if convert "$arbeit/$name.ppm" -crop "3x10+$((x - 1))+$((bild_oben - 11))" +repage -depth 8 rgb:- \
      2>>"$arbeit/import.log" | od -An -v -tu1 -w3 | grep -q '^ *235 *140 *0$'; then
      return 0
    fi
    [ "$(jetzt)" -lt "$frist" ] || fehler "der Vorschub steht nicht nach Spalte $(($1 - 1)) ($name)"
    sleep 0.1
  done
}
vorschub_bei 16 vorschub_vorher 10
zeiger $((bild_links + 16 * Z)) $((bild_oben - 6))
xdotool mousedown 1
zeiger $((bild_links + 14 * Z)) $((bild_oben - 6))
zeiger $((bild_links + 12 * Z + 1)) $((bild_oben - 6))
xdotool mouseup 1
vorschub_bei 12 vorschub_gezogen 10
echo "Vorschub auf der Zeichenfläche nach Spalte 11 gezogen"
xdotool key ctrl+z
vorschub_bei 16 vorschub_zurueck 10
echo "Ctrl+Z stellt den Vorschub zurück"

# ---------------------------------------------------------------------------
# A window of the editor that was not there before, into $neu: $1 lists the ones before,
# $2 names the screenshot taken when none comes within 10 s, $3 says what was awaited.
neues_fenster() {
  local vorher=$1 name=$2 was=$3 frist=$(($(jetzt) + 10))
  neu=
  while [ -z "$neu" ]; do
    kill -0 "$editor_pid" 2>/dev/null || fehler "der Editor ist beendet ($was)"
    [ "$(jetzt)" -lt "$frist" ] || { bildschirmfoto "$name"; fehler "$was erscheint nicht"; }
    neu=$(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | sort | comm -13 <(echo "$vorher") - | head -n 1)
    [ -n "$neu" ] || sleep 0.05
  done
}

# "Datei" -> "END": the menu title is the first in the menu bar; its popup is a window of
# its own, and "END" its only entry.
datei_end() { # screenshot name
  local vorher
  vorher=$(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | sort)
  klicken $((FX + 20)) $((FY + MENUE / 2))
  neues_fenster "$vorher" "$1" "das Menü \"Datei\""
  bildschirmfoto "$1"
  eval "$(xdotool getwindowgeometry --shell "$neu")"
  echo "Menü \"Datei\" offen bei ${X},${Y}, ${WIDTH}x${HEIGHT} px"
  klicken $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}

# The picture Ctrl+Z brought back is not stored: END asks once (Speichern, Verwerfen,
# Abbrechen), and "Abbrechen" (Escape) keeps the window and the work.
fenster_vorher=$(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | sort)
datei_end menue
neues_fenster "$fenster_vorher" frage "die Frage nach ungespeicherter Arbeit"
frage=$neu
sleep 0.3
bildschirmfoto frage
[ -z "${X11_FRAGE_BILD:-}" ] || convert "$arbeit/frage.ppm" "$X11_FRAGE_BILD"
[ "$(xdotool getwindowname "$frage")" = "Zeichensatz-Editor" ] ||
  fehler "die Frage heißt \"$(xdotool getwindowname "$frage")\""
eval "$(xdotool getwindowgeometry --shell "$frage")"
echo "END fragt: ${WIDTH}x${HEIGHT} px bei ${X},${Y}"
xdotool windowactivate --sync "$frage" 2>/dev/null || true
xdotool key Escape
frist=$(($(jetzt) + 10))
while xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | grep -qx "$frage"; do
  [ "$(jetzt)" -lt "$frist" ] || { bildschirmfoto frage_offen; fehler "die Frage schließt sich nach Escape nicht"; }
  sleep 0.05
done
kill -0 "$editor_pid" 2>/dev/null || fehler "der Editor endete trotz \"Abbrechen\""
warte_auf_raster "$gestrichen" abgebrochen 10
echo "\"Abbrechen\": Fenster und ungespeichertes Bild bleiben"

# END again, and "Verwerfen" (Alt+V): the program ends by itself.
fenster_vorher=$(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | sort)
datei_end menue2
neues_fenster "$fenster_vorher" frage2 "die zweite Frage"
frage=$neu
xdotool windowactivate --sync "$frage" 2>/dev/null || true
sleep 0.2
xdotool key alt+v

frist=$(($(jetzt) + 10))
while kill -0 "$editor_pid" 2>/dev/null; do
  if [ "$(jetzt)" -ge "$frist" ]; then
    bildschirmfoto ende
    fehler "der Editor läuft 10 s nach \"END\" und \"Verwerfen\" noch"
  fi
  sleep 0.05
done
wait "$editor_pid"
status=$?
editor_pid=
[ "$status" -eq 0 ] || fehler "der Editor endete mit Status $status"
echo "nach \"Datei\" -> \"END\" und \"Verwerfen\" von selbst beendet (Status 0)"

# ---------------------------------------------------------------------------
# `zeichensatz PROJEKT.sft`, as the desktop entry starts it: once the start timer has run,
# code 65 of that file is on the grid and the window is titled with the file's name.
# The glyph tells left from right and top from bottom: the left column, the top row's left
# half and a diagonal from row 4 down to the right are black. A bit text holds the rows
# from the bottom one up, each from its left pixel on; grid column c counts from the right.
glyph_schwarz() { # r k: row from the top, pixel from the left
  [ "$2" -eq 0 ] || { [ "$1" -eq 0 ] && [ "$2" -lt 8 ]; } || [ "$1" -eq $(($2 + 4)) ]
}
bit_text=""
for r in $(seq 23 -1 0); do
  for k in $(seq 0 15); do
    if glyph_schwarz "$r" "$k"; then bit_text+=1; else bit_text+=0; fi
  done
done
weiss=$(printf '%0384d' 0)
projekt="$arbeit/mein Projekt.sft"
{
  printf '16x24\r\n'
  for code in $(seq 0 255); do
    if [ "$code" -eq 65 ]; then
      printf '%s;A\r\n' "$bit_text"
    else
      printf '%s;Code %d\r\n' "$weiss" "$code"
    fi
  done
} >"$projekt"
# The grid check counts from the preset stripes (even columns black): the glyph differs
# from them in these cells.
anders=$(anders_als_streifen glyph_schwarz)

# A copy of the editor in a folder of its own, which is then its program folder: the export
# below writes there, not beside the build.
mkdir -p "$arbeit/programm"
cp "$editor" "$arbeit/programm/zeichensatz"
editor="$arbeit/programm/zeichensatz"
editor_starten "$projekt"
fenster_geometrie
warte_auf_raster "$anders" projekt 20
echo "zeichensatz \"$projekt\": Code 65 der Datei im Raster"
frist=$(($(jetzt) + 10))
until [ "$(xdotool getwindowname "$fenster" 2>/dev/null)" = "mein Projekt.sft" ]; do
  [ "$(jetzt)" -lt "$frist" ] || fehler "Fenstertitel \"$(xdotool getwindowname "$fenster")\" statt \"mein Projekt.sft\""
  sleep 0.05
done
echo "Fenstertitel \"mein Projekt.sft\""
# X11_BILD=FILE.png keeps this screenshot, to look at.
if [ -n "${X11_BILD:-}" ]; then
  convert "$arbeit/projekt.ppm" "$X11_BILD"
fi

# ---------------------------------------------------------------------------
# "Exportieren als": Return writes the C header; the GFX font (six formats further down)
# gets a name of its own beside it; the C header again asks before the file there (changed
# meanwhile) is replaced, and "Abbrechen" leaves it as it is.
hauptfenster=$(fenster_jetzt)
klicken $((FX + 100)) $((FY + MENUE + 500))
xdotool key ctrl+shift+e
neues_fenster "$hauptfenster" export_dialog '^Exportieren als$'
export_dialog=$zuletzt
export_schreiben() { # name of the step: Return on the dialog, Return on the report
  local vorher
  vorher=$(fenster_jetzt)
  xdotool key Return
  neues_fenster "$vorher" "$1" '^Zeichensatz-Editor$'
  bildschirmfoto "$1"
  xdotool key Return
  fenster_zu "${1}_zu" Return
  eval "$(xdotool getwindowgeometry --shell "$export_dialog")"
  zeiger $((X + WIDTH / 2)) $((Y + 10))
}
export_schreiben export_c
[ -s "$arbeit/programm/zeichensatz.h" ] || fehler "\"Exportieren als\" schrieb keine zeichensatz.h"
xdotool key Down Down Down Down Down Down
sleep 0.3
export_schreiben export_gfx
[ -s "$arbeit/programm/zeichensatz_gfx.h" ] || fehler "GFX schrieb keine zeichensatz_gfx.h: $(ls "$arbeit/programm")"
grep -q 'GFXfont' "$arbeit/programm/zeichensatz_gfx.h" || fehler "zeichensatz_gfx.h ist keine GFX-Schrift"
grep -q 'GFXfont' "$arbeit/programm/zeichensatz.h" && fehler "GFX hat zeichensatz.h ersetzt"
echo "C-Header und GFX-Schrift nebeneinander: $(cd "$arbeit/programm" && ls zeichensatz*.h | tr '\n' ' ')"
printf 'von Hand geändert\n' >"$arbeit/programm/zeichensatz.h"
xdotool key Up Up Up Up Up Up
sleep 0.3
vorher=$(fenster_jetzt)
xdotool key Return
neues_fenster "$vorher" ersetzen_frage '^Zeichensatz-Editor$'
sleep 0.3
bildschirmfoto ersetzen_frage
xdotool key Escape
fenster_zu ersetzen_frage_zu Escape
[ "$(cat "$arbeit/programm/zeichensatz.h")" = "von Hand geändert" ] ||
  fehler "zeichensatz.h wurde trotz \"Abbrechen\" ersetzt"
echo "vor dem Ersetzen von zeichensatz.h gefragt, \"Abbrechen\" lässt sie"
xdotool key Escape
fenster_zu export_dialog_zu Escape

# ---------------------------------------------------------------------------
# A cell drawn and not stored, then "PROJEKT-Datei laden / anlegen" with another project:
# before anything is replaced the editor asks; "Abbrechen" keeps project and drawing,
# "Verwerfen" (Alt+V) loads the other one.
andere="$arbeit/andere.sft"
{
  printf '16x24\r\n'
  for code in $(seq 0 255); do printf '%s;Code %d\r\n' "$weiss" "$code"; done
} >"$andere"
klicken $((FX + 873)) $((FY + MENUE + 113))
titel_ist 'mein Projekt.sft\*' "nach dem Klick ins Raster"
laden_fragt() { # name: the file dialog, the path, then the question
  local vorher
  vorher=$(fenster_jetzt)
  klicken $((FX + 794)) $((FY + MENUE + 28))
  neues_fenster "$vorher" "${1}_dialog" '^Datei-Laden$'
  xdotool type --delay 5 "$andere"
  xdotool key Return
  fenster_zu "${1}_dialog_zu" Return
  neues_fenster "$vorher" "$1" '^Zeichensatz-Editor$'
  sleep 0.3
  bildschirmfoto "$1"
}
laden_fragt laden_frage
xdotool key Escape
fenster_zu laden_frage_zu Escape
titel_ist 'mein Projekt.sft\*' "nach \"Abbrechen\""
echo "Laden über ungespeicherter Arbeit fragt; \"Abbrechen\" behält Projekt und Zeichnung"
laden_fragt laden_frage2
xdotool key alt+v
fenster_zu laden_frage2_zu
titel_ist '^andere.sft$' "nach \"Verwerfen\""
echo "\"Verwerfen\" lädt andere.sft"
kill -TERM "$editor_pid"
wait "$editor_pid" 2>/dev/null
editor_pid=

# ---------------------------------------------------------------------------
# A 48 x 64 project, more than the grid's 512 pixels: the editor opens it, the main window
# says so where the grid stands, and the drawing surface opens with it. Code 65 is a black
# frame, so the picture's place and zoom are found; a pen stroke along row 30 turns its
# cells black, and Ctrl+Z takes the stroke back.
gross="$arbeit/gross.sft"
rahmen_text=""
for r in $(seq 63 -1 0); do
  for k in $(seq 0 47); do
    if [ "$r" -eq 0 ] || [ "$r" -eq 63 ] || [ "$k" -eq 0 ] || [ "$k" -eq 47 ]; then rahmen_text+=1; else rahmen_text+=0; fi
  done
done
weiss_gross=$(printf '%03072d' 0)
{
  printf '48x64\r\n'
  for code in $(seq 0 255); do
    if [ "$code" -eq 65 ]; then printf '%s;Rahmen\r\n' "$rahmen_text"; else printf '%s;\r\n' "$weiss_gross"; fi
  done
} >"$gross"
editor_starten "$gross"
# Both windows come up at the start: told apart by their titles.
frist=$(($(jetzt) + 20))
flaeche=
fenster=
while [ -z "$flaeche" ] || [ -z "$fenster" ]; do
  kill -0 "$editor_pid" 2>/dev/null || fehler "der Editor ist beendet (48x64)"
  [ "$(jetzt)" -lt "$frist" ] || { bildschirmfoto gross; fehler "48x64: keine Zeichenfläche neben dem Hauptfenster"; }
  for w in $(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null); do
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      Zeichenfl*) flaeche=$w ;;
      gross.sft*) fenster=$w ;;
    esac
  done
  [ -n "$flaeche" ] && [ -n "$fenster" ] || sleep 0.05
done
fenster_geometrie
xdotool windowsize "$flaeche" 1000 900 windowmove "$flaeche" 0 0
# The black frame's box: the picture spans it, 48 x 64 cells of Z pixels.
frist=$(($(jetzt) + 10))
while :; do
  eval "$(xdotool getwindowgeometry --shell "$flaeche")"
  ZX=$X ZY=$Y ZB=$WIDTH ZH=$HEIGHT
  bildschirmfoto gross
  read -r schwarz_links schwarz_rechts schwarz_oben schwarz_unten < <(convert "$arbeit/gross.ppm" \
    -crop "${ZB}x${ZH}+${ZX}+${ZY}" +repage -depth 8 rgb:- 2>>"$arbeit/import.log" |
    od -An -v -tu1 -w$((ZB * 3)) | awk -v b="$ZB" -v h="$ZH" '
      NR > 30 && NR < h - 30 {
        # Only the frame'"'"'s top and bottom rows are long runs of black; text is not.
        n = 0; a = -1; e = -1
        for (i = 0; i < b; i++)
          if ($(3 * i + 1) == 0 && $(3 * i + 2) == 0 && $(3 * i + 3) == 0) {
            n++; if (a < 0) a = i; e = i
          }
        if (n >= 150) {
          if (l == "" || a < l) l = a
          if (e > r) r = e
          if (o == "") o = NR - 1
          u = NR - 1
        }
      }
      END { print (l == "" ? -1 : l), r + 0, (o == "" ? -1 : o), u + 0 }')
  Z=$(((schwarz_unten + 3 - schwarz_oben) / 64))
  if [ "$ZY" -eq 0 ] && [ "$schwarz_links" -ge 0 ] && [ "$Z" -ge 4 ] &&
    [ $(((schwarz_rechts + 3 - schwarz_links) / 48)) -eq "$Z" ]; then
    break
  fi
  [ "$(jetzt)" -lt "$frist" ] || fehler "48x64: kein Rahmen auf der Zeichenfläche (${schwarz_links}..${schwarz_rechts} x ${schwarz_oben}..${schwarz_unten})"
  sleep 0.1
done
bild_links=$((ZX + schwarz_links)) bild_oben=$((ZY + schwarz_oben))
echo "48x64: Zeichenfläche öffnet sich mit dem Projekt, Zoom $Z, das Bild bei ${bild_links},${bild_oben}"
[ -z "${X11_GROSS_BILD:-}" ] || convert "$arbeit/gross.ppm" "$X11_GROSS_BILD"
zelle_x() { echo $((bild_links + $1 * Z + Z / 2)); }
zelle_y() { echo $((bild_oben + $1 * Z + Z / 2)); }
strich_schwarz() { # expected "0 0 0" or not: the centres of row 30, columns 10..20
  local name=$1 soll=$2 frist=$(($(jetzt) + 10)) k farbe ok
  while :; do
    bildschirmfoto "$name"
    ok=1
    for k in 10 15 20; do
      farbe=$(convert "$arbeit/$name.ppm" -crop "1x1+$(zelle_x "$k")+$(zelle_y 30)" +repage -depth 8 rgb:- \
        2>>"$arbeit/import.log" | od -An -tu1 | tr -s ' ' | sed 's/^ //;s/ $//')
      if [ "$soll" = schwarz ]; then [ "$farbe" = "0 0 0" ] || ok=0; else [ "$farbe" != "0 0 0" ] || ok=0; fi
    done
    [ "$ok" -eq 0 ] || return 0
    [ "$(jetzt)" -lt "$frist" ] || fehler "48x64: Zeile 30 ist nicht $soll ($name)"
    sleep 0.1
  done
}
strich_schwarz gross_vorher weiss
zeiger "$(zelle_x 10)" "$(zelle_y 30)"
xdotool key p
xdotool mousedown 1
zeiger "$(zelle_x 15)" "$(zelle_y 30)"
zeiger "$(zelle_x 20)" "$(zelle_y 30)"
xdotool mouseup 1
strich_schwarz gross_strich schwarz
titel_ist 'gross.sft\*' "48x64 nach dem Strich"
echo "48x64: ein Strich mit dem Stift in Zeile 30"
xdotool key ctrl+z
strich_schwarz gross_zurueck weiss
echo "48x64: Ctrl+Z nimmt ihn zurück"
# "Schrift" -> "Zeichen hinzufügen..." (Ctrl+Shift+N): the Cyrillic block from DejaVu Sans
# Mono, one step; the surface then shows its first letter, and Ctrl+Z takes the block back.
dejavu=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
if [ -f "$dejavu" ]; then
  titel_ist '^gross.sft$' "48x64 vor dem Hinzufügen"
  # The surface aside, so that a click gives the main window the keys.
  xdotool windowmove "$flaeche" 700 0
  sleep 0.3
  fenster_geometrie
  klicken $((FX + 100)) $((FY + MENUE + 500))
  vorher=$(fenster_jetzt)
  xdotool key ctrl+shift+n
  neues_fenster "$vorher" hinzufuegen '^Zeichen hinzufügen$'
  sleep 0.3
  # Into its first field (the top row's right part), as no window manager gives it the keys.
  eval "$(xdotool getwindowgeometry --shell "$neu")"
  klicken $((X + WIDTH * 3 / 4)) $((Y + 14))
  xdotool type --delay 5 "U+0400-U+04FF"
  xdotool key Tab Tab Tab
  xdotool type --delay 5 "$dejavu"
  sleep 0.2
  bildschirmfoto hinzufuegen_dialog
  [ -z "${X11_HINZUFUEGEN_BILD:-}" ] || convert "$arbeit/hinzufuegen_dialog.ppm" "$X11_HINZUFUEGEN_BILD"
  vorher=$(fenster_jetzt)
  xdotool key Return
  # The font lacks some of the block's characters and their descenders leave the cell: said.
  neues_fenster "$vorher" hinzufuegen_meldung '^Zeichensatz-Editor$'
  sleep 0.2
  xdotool key Return
  fenster_zu hinzufuegen_meldung_zu Return
  frist=$(($(jetzt) + 10))
  until [ "$(xdotool getwindowname "$flaeche" 2>/dev/null)" = "Zeichenfläche – Code U+0400" ]; do
    [ "$(jetzt)" -lt "$frist" ] || { bildschirmfoto hinzugefuegt; fehler "48x64: nach dem Hinzufügen \"$(xdotool getwindowname "$flaeche")\""; }
    sleep 0.1
  done
  titel_ist 'gross.sft\*' "48x64 nach dem Hinzufügen"
  echo "48x64: der kyrillische Block aus DejaVu Sans Mono hinzugefügt, die Fläche zeigt U+0400"
  klicken $((FX + 100)) $((FY + MENUE + 500))
  xdotool key ctrl+z
  titel_ist '^gross.sft$' "48x64 nach Ctrl+Z"
  echo "48x64: Ctrl+Z nimmt den Block zurück"
fi
kill -TERM "$editor_pid"
wait "$editor_pid" 2>/dev/null
editor_pid=

bestanden=1
echo "bestanden in $SECONDS s"
