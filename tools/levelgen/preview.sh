#!/bin/sh
# Regenerates the campaign and draws a PNG preview of every map into a folder (default
# /tmp/level-previews), for looking at the levels. Run from the repository root with the path of a
# built boomgrid_levelgen:
#
#   tools/levelgen/preview.sh /tmp/build/tools/levelgen/boomgrid_levelgen [folder]
set -eu
generator=$1
folder=${2:-/tmp/level-previews}
"$generator" --assets assets --preview "$folder"
for svg in "$folder"/Tiles/*.svg "$folder"/Editor/*.svg; do
  [ -e "$svg" ] || continue
  # The pictures declare 64 pixels per tile; the preview draws 32.
  rsvg-convert --zoom 0.5 --output "${svg%.svg}.png" "$svg"
done
for svg in "$folder"/*.svg; do
  rsvg-convert --output "${svg%.svg}.png" "$svg"
done
echo "Previews in $folder"
