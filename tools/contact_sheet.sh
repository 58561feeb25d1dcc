#!/bin/bash
# Pictures of the media set to look at: a contact sheet of every picture, and one image per
# room as the game composes it (background, the hero where the room puts him, the room's
# sprites and floor objects, the bar) with its hotspots (yellow) and exits (cyan) outlined,
# the hero's walking range on his foot line (magenta) and the rows the window never shows
# greyed out.
#
# usage: tools/contact_sheet.sh [game folder] [output folder]
#        defaults: build/game and build/contact_sheet
# The rooms, the panel's icons and the sprites' masks come from the world through the
# room_layouts tool built beside the game folder (build/tools/room_layouts; ROOM_LAYOUTS=path
# names another).
set -euo pipefail
game=${1:-build/game}
out=${2:-build/contact_sheet}
mkdir -p "$out"
command -v montage >/dev/null || { echo "ImageMagick is needed (imagemagick)" >&2; exit 1; }
[ -d "$game/background" ] || { echo "no media in $game" >&2; exit 1; }

# ---- the contact sheet -------------------------------------------------------------------
args=()
while IFS= read -r -d '' file; do
    args+=(-label "${file#"$game"/}" "$file")
done < <(find "$game" -name '*.bmp' -print0 | sort -z)
montage "${args[@]}" -geometry 180x135+4+4 -tile 8x -background '#303030' -fill white \
    -font DejaVu-Sans -pointsize 11 "$out/contact_sheet.png"
echo "wrote $out/contact_sheet.png (${#args[@]} entries / 3 = pictures)"

# ---- one image per room ------------------------------------------------------------------
# The rooms come from the world's layout headers through the room_layouts tool, one line a
# room picture: name | picture | hero x,y,min x,max x,picture@mask ("-" = none) | figures
# (picture@x,y@mask ...) | hotspots (label=l,t,r,b ...) | exits (label=l,t,r,b ...)
layouts=${ROOM_LAYOUTS:-$(dirname "$game")/tools/room_layouts/room_layouts}
[ -x "$layouts" ] || { echo "no $layouts: build the room_layouts target (or set ROOM_LAYOUTS)" >&2; exit 1; }
mapfile -t rooms < <("$layouts")
bar=$("$layouts" bar)

# The game finds its files whatever their case; so does this script.
game_file() { find "$game/${1%/*}" -maxdepth 1 -iname "${1##*/}" -print -quit 2>/dev/null; }

# Draws a transparent sprite the way the game does: AND the mask, then XOR the picture
# (for a black-and-white mask, multiply and add give the same result).
sprite_args() {
    local picture=$1 mask=$2 x=$3 y=$4
    [ -f "$game/$picture" ] && [ -f "$game/$mask" ] || return 0
    printf '%s\0' "$game/$mask" -geometry "+$x+$y" -compose Multiply -composite \
        "$game/$picture" -geometry "+$x+$y" -compose Plus -composite
}

rect_args() {
    local colour=$1; shift
    local item label l t r b
    for item in "$@"; do
        [ "$item" = "-" ] && continue
        label=${item%%=*}
        IFS=, read -r l t r b <<<"${item#*=}"
        printf '%s\0' -fill none -stroke "$colour" -strokewidth 2 -draw "rectangle $l,$t $r,$b" \
            -stroke none -fill "$colour" -font DejaVu-Sans -pointsize 13 -draw "text $((l + 3)),$((t + 13)) '$label'"
    done
}

for entry in "${rooms[@]}"; do
    IFS='|' read -r name background hero sprites hotspots exits <<<"$entry"
    picture_file=$(game_file "$background")
    [ -n "$picture_file" ] || { echo "skipping $name: no $background"; continue; }
    cmd=("$picture_file")
    for s in $sprites; do
        IFS=@ read -r picture position mask <<<"$s"
        IFS=, read -r x y <<<"$position"
        while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args "$picture" "$mask" "$x" "$y")
    done
    if [ "$hero" != "-" ]; then
        IFS=, read -r hx hy minx maxx frame <<<"$hero"
        IFS=@ read -r picture mask <<<"$frame"
        while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args "$picture" "$mask" "$hx" "$hy")
        [ -f "$game/$bar" ] && cmd+=("$game/$bar" -geometry +0+500 -compose Over -composite)
        cmd+=(-font FreeMono -pointsize 16)
        for label in "OTA@216,536" "KATSO@278,536" "KÄYTÄ@364,536" "PUHU@444,534" "TAVARAT@508,534" "Apua@728,546"; do
            IFS=@ read -r caption position <<<"$label"
            IFS=, read -r x y <<<"$position"
            cmd+=(-fill black -draw "text $((x + 2)),$((y + 14)) '$caption'" -fill white -draw "text $x,$((y + 12)) '$caption'")
        done
        cmd+=(-pointsize 13 -fill black -draw "text 22,519 'Oikealla napilla liikutaan ja vasemmalla valitan toiminto ja kohde.'"
              -fill white -draw "text 22,517 'Oikealla napilla liikutaan ja vasemmalla valitan toiminto ja kohde.'")
        feet=$((hy + 270))
        cmd+=(-stroke magenta -strokewidth 3 -draw "line $((minx + 80)),$feet $((maxx + 80)),$feet")
    fi
    while IFS= read -r -d '' a; do cmd+=("$a"); done < <(rect_args yellow $hotspots)
    while IFS= read -r -d '' a; do cmd+=("$a"); done < <(rect_args cyan $exits)
    cmd+=(-stroke none -fill 'rgba(0,0,0,0.55)' -draw "rectangle 794,0 799,599" -draw "rectangle 0,572 793,599")
    convert "${cmd[@]}" "$out/room_$name.png"
    echo "wrote $out/room_$name.png"
done

# ---- the panel and the balloon over a room, with the labels the game puts on them ---------
# Over grandpa's house, the room the game starts in.
for entry in "${rooms[@]}"; do [ "${entry%%|*}" = papan_talo ] && IFS='|' read -r _ background _ <<<"$entry"; done
room=$(game_file "$background")
mapfile -t panel < <("$layouts" panel)
IFS=@ read -r panel_picture panel_mask <<<"${panel[0]}"
if [ -f "$room" ] && [ -f "$game/$panel_picture" ]; then
    cmd=("$room")
    while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args "$panel_picture" "$panel_mask" 200 100)
    for icon in "${panel[@]:1}"; do
        IFS=@ read -r picture position mask <<<"$icon"
        IFS=, read -r x y <<<"$position"
        while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args "$picture" "$mask" "$x" "$y")
    done
    cmd+=(-font FreeMono -pointsize 13 -fill black -draw "text 368,436 'SELVÄ'" -fill white -draw "text 368,434 'SELVÄ'")
    convert "${cmd[@]}" "$out/ui_inventory.png"
    echo "wrote $out/ui_inventory.png"
fi
IFS=@ read -r balloon_picture balloon_mask < <("$layouts" balloon)
if [ -f "$room" ] && [ -f "$game/$balloon_picture" ]; then
    cmd=("$room")
    for x in 0 400; do
        while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args "$balloon_picture" "$balloon_mask" "$x" 0)
    done
    y=20
    for line in "Terve pappa." "Mitäs kuuluu." "Miks sun puheest ei saa mittää selvää?!" "Se on moro!"; do
        x=16; [ "$line" = "Se on moro!" ] && x=14
        w=$(( ${#line} * 8 ))
        cmd+=(-fill 'rgb(91,85,72)' -draw "rectangle $((x + 2)),$((y + 2)) $((x + 2 + w)),$((y + 17))"
              -font FreeMono -pointsize 13 -fill white -draw "text $x,$((y + 12)) '$line'")
        y=$((y + 26))
    done
    convert "${cmd[@]}" "$out/ui_talk.png"
    echo "wrote $out/ui_talk.png"
fi
