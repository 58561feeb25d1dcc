# Shell helpers that find the questions, notices and help the program draws inside its own
# window; source this file. They read the window's picture: a box is framed by a black
# outline and a white frame, under which its caption bar (the bottom bar's dark red) runs
# across the middle of the window; its body is dark blue.

# WORK (a scratch folder) must be set.

# strip_colours PNG X Y W H: "position colour" lines of a one-pixel strip of a picture, the
# position counted along the strip, the colour as RRGGBB.
strip_colours() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[,:]' 'NR > 1 { match($0, /#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]/); print $1 + $2, toupper(substr($0, RSTART + 1, 6)) }'
}

# box_in WID: prints "LEFT TOP RIGHT BOTTOM" (window pixels, inclusive) of the box or help shown
# in the window now; fails when there is none.
box_in() {
  local width height middle top left right bottom
  import -window "$1" "$WORK/overlay.png" 2>/dev/null || return 1
  read -r width height < <(identify -format '%w %h' "$WORK/overlay.png")
  middle=$((width / 2))
  top=$(strip_colours "$WORK/overlay.png" "$middle" 0 1 "$height" | awk '
    { c[$1] = $2 }
    END {
      for (y = 0; y + 12 < NR; y++) {
        if (c[y] != "000000" || c[y + 1] != "FFFFFF") continue
        bar = 1
        for (i = 2; i < 12; i++) if (c[y + i] != "800000") bar = 0
        if (bar) { print y; exit }
      }
      exit 1
    }') || return 1
  read -r left right < <(strip_colours "$WORK/overlay.png" 0 $((top + 2)) "$width" 1 | awk -v m="$middle" '
    { c[$1] = $2 }
    END {
      for (l = m; l > 0 && c[l] == "800000"; l--) ;
      for (r = m; r < NR && c[r] == "800000"; r++) ;
      print l - 1, r + 1
    }')
  bottom=$(strip_colours "$WORK/overlay.png" $((left + 2)) 0 1 "$height" | awk -v t="$top" '
    { c[$1] = $2 }
    END {
      for (y = t + 2; y < NR && c[y] != "000080"; y++) ;
      for (; y < NR && c[y] == "000080"; y++) ;
      if (c[y] != "FFFFFF") exit 1
      print y + 1
    }') || return 1
  echo "$left $top $right $bottom"
}

# box_look WID FRAME: a hash of the window's pixels inside FRAME.
box_look() {
  local l t r b
  read -r l t r b <<<"$2"
  import -window "$1" -crop "$((r - l + 1))x$((b - t + 1))+$l+$t" +repage -depth 8 rgb:- 2>/dev/null | md5sum
}

# wait_box WID: waits up to 20 s for a box in the window; BOX is its frame, BOX_LOOK its look.
wait_box() {
  for _ in $(seq 100); do
    if BOX=$(box_in "$1"); then
      BOX_LOOK=$(box_look "$1" "$BOX")
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# box_left WID: the box found by wait_box is no longer shown (none is, or another one).
box_left() {
  local now
  now=$(box_in "$1") || return 0
  [ "$now" != "$BOX" ] || [ "$(box_look "$1" "$BOX")" != "$BOX_LOOK" ]
}

# wait_box_left WID: waits up to 20 s for that.
wait_box_left() {
  for _ in $(seq 100); do
    box_left "$1" && return 0
    sleep 0.2
  done
  return 1
}

# click_ei WID FRAME: a click on the "Ei" button of the question FRAME: the first button right
# of the window's middle, just above the lower edge of the buttons' row (the box keeps a
# 2-pixel frame and a 12-pixel margin below its buttons).
click_ei() {
  local l t r b x y width
  read -r l t r b <<<"$2"
  y=$((b - 2 - 12 - 4))
  import -window "$1" "$WORK/overlay.png" 2>/dev/null
  width=$(identify -format '%w' "$WORK/overlay.png")
  x=$(strip_colours "$WORK/overlay.png" 0 "$y" "$width" 1 | awk -v m=$((width / 2)) '
    { c[$1] = $2 }
    END { for (x = m; x < NR && c[x] != "FFFFFF"; x++) ; print x + 10 }')
  xdotool mousemove --window "$1" "$x" "$y" click 1
}
