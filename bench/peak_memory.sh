#!/bin/bash
# What the memory of a program is made of at its largest: runs PROGRAM, reads
# /proc/<pid>/status every 0.1 s, and writes to OUT the sample with the largest resident set,
# split into the process's own pages (RssAnon: heap, stacks, libraries' written pages), pages
# read from files (RssFile: the program and its libraries) and shared memory (RssShmem: on X11,
# the window's image that the X server reads). The exact peak is /usr/bin/time's to tell.
#
#   bench/peak_memory.sh OUT PROGRAM [ARGS...]
set -u
out=$1
shift
"$@" &
pid=$!
best=0
while kill -0 "$pid" 2>/dev/null; do
  sample=$(awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/ { printf "%s %s ", $1, $2 }' "/proc/$pid/status" 2>/dev/null)
  rss=$(echo "$sample" | awk '{ print $2 }')
  if [ -n "$rss" ] && [ "$rss" -gt "$best" ]; then
    best=$rss
    echo "$sample" >"$out"
  fi
  sleep 0.1
done
wait "$pid"
