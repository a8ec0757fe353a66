#!/usr/bin/env bash
# The worksheet tool's PDF is at its name whole or not at all:
# - on a disk that fills up (a file size limit, which fails the writes as a full disk
#   does), it ends with a status and a message, and a PDF already at the name stays byte
#   for byte;
# - six tools printing to one name at once, round after round, all go through and leave
#   one whole PDF there;
# - a name of 255 bytes, and a folder whose name is not UTF-8, take the PDF.
# Nothing is ever left beside the PDF.
#   worksheet_pdf_test.sh TOOL FILE.col
set -u
tool=$(realpath "$1")
col=$2

[ -x "$tool" ] || { echo "FAIL: no tool at $1"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$col" "$work/ws.col"
cd "$work" || exit 1
export QT_QPA_PLATFORM=offscreen

fallos=0
falla() {
  echo "FAIL: $*"
  fallos=$((fallos + 1))
}

pdf() { # OUT [prlimit options...]: the tool printing ws.col to OUT
  local out=$1
  shift
  # SIGXFSZ ignored: a write past the limit fails instead of ending the tool.
  (trap '' XFSZ; prlimit "$@" "$tool" --pictures "$work/pictures" pages ws.col --pdf "$out")
}

entero() { # PDF: two pages, and qpdf finds nothing wrong
  pdfinfo "$1" 2>/dev/null | grep -qE '^Pages: +2$' &&
    qpdf --check "$1" 2>/dev/null | grep -q 'No syntax or stream encoding errors'
}

solo() { # FOLDER NAME: the folder holds that name and nothing else (but the test's own)
  local resto
  resto=$(ls -A "$1" | grep -avxE 'ws.col|out.txt|err.txt|pictures|whole.pdf' | grep -avxF "$2" | tr '\n' ' ')
  [ -z "$resto" ] || falla "$2: left beside it: $resto"
  [ -e "$1/$2" ] || falla "$2 is not there"
}

pdf whole.pdf >out.txt 2>err.txt || { echo "FAIL: the tool does not print"; cat err.txt; exit 1; }
entero whole.pdf || { echo "FAIL: the tool's PDF is not whole"; exit 1; }
bytes=$(stat -c %s whole.pdf)

# A full disk: no byte to spare, 8 KB, all but the last byte; with and without the
# user's PDF at the name.
for limite in 0 8192 $((bytes - 1)); do
  for antes in none pdf; do
    caso="limit $limite, $antes there"
    rm -f out.pdf
    [ "$antes" = pdf ] && cp whole.pdf out.pdf
    # Through a pipe: the limit holds for the tool's every file.
    salida=$(pdf out.pdf --fsize="$limite" 2>&1)
    rc=$?
    if [ "$rc" -eq 0 ] || [ "$rc" -ge 128 ]; then
      falla "$caso: status $rc"
    fi
    grep -q "cannot write out.pdf: File too large" <<<"$salida" || falla "$caso: no message ($salida)"
    grep -q '^pdf:' <<<"$salida" && falla "$caso: reported as written: $salida"
    if [ "$antes" = pdf ]; then
      cmp -s whole.pdf out.pdf || falla "$caso: the PDF at the name changed"
      solo . out.pdf
    else
      [ -e out.pdf ] && falla "$caso: a file appeared at the name"
      solo . whole.pdf
    fi
  done
done
rm -f out.pdf

# Six at once to one name, eight rounds.
for ronda in 1 2 3 4 5 6 7 8; do
  pids=()
  for k in 1 2 3 4 5 6; do
    pdf same.pdf >"out$k.txt" 2>"err$k.txt" &
    pids+=($!)
  done
  for k in 1 2 3 4 5 6; do
    wait "${pids[$((k - 1))]}" || falla "round $ronda: tool $k failed: $(cat "err$k.txt")"
  done
  entero same.pdf || falla "round $ronda: same.pdf is not one whole PDF"
  rm -f out?.txt err?.txt
  solo . same.pdf
done
rm -f same.pdf

# The longest name, and a folder whose name is not UTF-8.
largo=$(printf 'a%.0s' $(seq 251)).pdf
cafe=$(printf 'caf\xe9')
for destino in "$largo" "$cafe/w.pdf"; do
  mkdir -p "$(dirname "$destino")"
  pdf "$destino" >out.txt 2>err.txt || falla "$destino: status $? ($(cat err.txt))"
  entero "$destino" || falla "$destino: not a whole PDF"
  solo "$(dirname "$destino")" "$(basename "$destino")"
  rm -f "$destino"
done

[ "$fallos" -eq 0 ] || exit 1
echo "the PDF is at its name whole or not at all"
