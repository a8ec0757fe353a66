#!/usr/bin/env bash
# The worksheet tool printing a worksheet to PDF under address space limits from too
# little to start at all to enough: it ends with a status and a message, never by a
# signal; a PDF file of the name stays as it was unless a whole PDF replaces it, and
# nothing is left beside it.
#   worksheet_pdf_memory.sh TOOL FILE.col [FIRST_MB LAST_MB STEP_MB]
set -u
tool=$(realpath "$1")
col=$2
first=${3:-64}
last=${4:-176}
step=${5:-4}

[ -x "$tool" ] || { echo "FAIL: no tool at $1"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$col" "$work/ws.col"
cd "$work" || exit 1
export QT_QPA_PLATFORM=offscreen

falla() {
  echo "FAIL at $mb MB: $*"
  sed 's/^/  | /' err.txt | tail -n 8
  exit 1
}

viejo="the user's own out.pdf"
fallidas=0
hechas=0
for mb in $(seq "$first" "$step" "$last"); do
  printf '%s' "$viejo" >out.pdf
  prlimit --as=$((mb * 1024 * 1024)) "$tool" --pictures "$work/pictures" pages ws.col --pdf out.pdf >out.txt 2>err.txt
  rc=$?
  [ "$rc" -lt 128 ] || falla "ended by signal $((rc - 128))"
  resto=$(ls -A | grep -vxE 'ws.col|out.pdf|out.txt|err.txt|pictures' | tr '\n' ' ')
  [ -z "$resto" ] || falla "left beside it: $resto"
  if [ "$rc" -eq 0 ]; then
    pdfinfo out.pdf 2>/dev/null | grep -qE '^Pages: +2$' || falla "status 0 without the whole PDF"
    qpdf --check out.pdf 2>/dev/null | grep -q 'No syntax or stream encoding errors' || falla "a damaged PDF"
    hechas=$((hechas + 1))
  else
    [ "$(cat out.pdf)" = "$viejo" ] || falla "status $rc and the file it was to replace changed"
    [ -s err.txt ] || falla "status $rc without a message"
    fallidas=$((fallidas + 1))
  fi
done
echo "$fallidas limits failed with a message, $hechas printed the PDF"
[ "$fallidas" -gt 0 ] && [ "$hechas" -gt 0 ] || { echo "FAIL: the limits do not span both"; exit 1; }
