#!/usr/bin/env bash
# Fails when the committed pictures or the contact sheet differ from what
# tools/makeArtwork.py draws from the sources now.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
/usr/bin/python3 tools/makeArtwork.py --out "$out/images" --sheet "$out/artwork-sheet.png"
diff -r resources/images "$out/images"
cmp docs/artwork-sheet.png "$out/artwork-sheet.png"
