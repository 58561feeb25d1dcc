#!/bin/sh
# Runs the media generator twice into fresh folders and fails unless every byte agrees.
# usage: determinism.sh <mediagen> <scratch folder>
set -eu
mediagen=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/a" "$scratch/b"
"$mediagen" "$scratch/a/game" "$scratch/a/title.bmp" >/dev/null
"$mediagen" "$scratch/b/game" "$scratch/b/title.bmp" >/dev/null
count=$(find "$scratch/a" -type f | wc -l)
if [ "$count" -eq 0 ]; then
    echo "the generator wrote no files" >&2
    exit 1
fi
if ! diff -r "$scratch/a" "$scratch/b"; then
    echo "two runs of the generator differ" >&2
    exit 1
fi
echo "$count files identical in two runs"
rm -rf "$scratch"
