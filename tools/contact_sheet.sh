#!/bin/bash
# Pictures of the media set to look at: a contact sheet of every picture, and one image per
# room as the game composes it (background, the hero where the room puts him, the room's
# sprites and floor objects, the bar) with its hotspots (yellow) and exits (cyan) outlined,
# the hero's walking range on his foot line (magenta) and the rows the window never shows
# greyed out.
#
# usage: tools/contact_sheet.sh [game folder] [output folder]
#        defaults: build/game and build/contact_sheet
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
# name | background | hero x,y,min x,max x,frame ("-" = none) | sprites and floor objects
# (picture@x,y[@mask] ...) | hotspots (label=l,t,r,b ...) | exits (label=l,t,r,b ...)
rooms=(
"house|papantalo.bmp|70,230,0,556,0|animation/vaari0.bmp@520,260 animation/kello.bmp@697,144|grandpa=520,260,690,470 grandma=448,203,518,396|way_out=10,164,140,405"
"map_day|kartta.bmp|-||-|house=430,307,507,366 dentist=285,210,368,285 yard=300,408,593,572 airport=25,129,245,247"
"map_night|yökartta.bmp|-||-|house=430,307,507,366 dentist=285,210,368,285 yard=300,408,593,572 airport=25,129,245,247"
"yard|piha.bmp|700,205,248,710,0||dark_spot=200,259,282,356|bottom=0,450,800,500 door=323,86,515,334"
"dentist|hammas.bmp|663,209,290,736,0||sandra=249,180,323,297|door=738,213,788,473"
"stage_door|enterbs.bmp|20,230,0,710,0||poke=313,81,527,376 machine=30,172,160,422 poster=536,196,597,289|to_yard=0,460,800,500"
"band_room|nauhahuone.bmp|45,220,0,490,00||poster=217,97,349,258 amplifier=197,280,367,394 guitar=397,240,445,396 tape=560,279,640,425|exit=0,0,30,500"
"airport|airport.bmp|10,220,0,488,0||-|stairs=188,138,408,406 bottom=0,470,800,500"
"stairs|portaat.bmp|684,222,114,710,0|animation/talk1.bmp@371,101@animation/mtalk.bmp|men=374,123,545,348|wc=576,95,714,323 step1=0,0,93,121 step2=93,52,177,186 step3=177,114,264,259 step4=264,182,349,380 down=167,470,800,500 booth=0,176,99,498"
"waiting_hall|portit.bmp|558,212,168,666,0||belt=507,212,800,293 crowd=0,30,363,132 guards=469,71,537,180|down=689,300,800,500 gate=636,58,764,180"
"cave|luola.bmp|696,197,435,710,00|animation/kamera1.bmp@30,80 objects/kivi.bmp@490,420|stone=490,420,520,450 camera=30,80,130,130|back=435,470,800,500 passage=157,48,280,290"
"archive|arkisto.bmp|622,187,450,710,0|animation/nerd1.bmp@229,235|nerd=195,165,315,450 cup=385,330,421,377 screen=352,76,391,126|door=425,62,600,330 back=760,0,800,500"
)

mask_of() { local dir=${1%/*} name=${1##*/}; echo "$dir/m$name"; }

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
    [ -f "$game/background/$background" ] || { echo "skipping $name: no $background"; continue; }
    cmd=("$game/background/$background")
    for s in $sprites; do
        IFS=@ read -r picture position mask <<<"$s"
        IFS=, read -r x y <<<"$position"
        while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args "$picture" "${mask:-$(mask_of "$picture")}" "$x" "$y")
    done
    if [ "$hero" != "-" ]; then
        IFS=, read -r hx hy minx maxx frame <<<"$hero"
        while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args "anim/$frame.bmp" "anim/m$frame.bmp" "$hx" "$hy")
        [ -f "$game/background/palkki.bmp" ] && cmd+=("$game/background/palkki.bmp" -geometry +0+500 -compose Over -composite)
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
room="$game/background/papantalo.bmp"
if [ -f "$room" ] && [ -f "$game/background/inventory.bmp" ]; then
    cmd=("$room")
    while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args background/inventory.bmp background/minventory.bmp 200 100)
    for icon in anim/vempu.bmp@250,150 objects/kolikko.bmp@350,150 objects/purkka1.bmp@410,150 \
                objects/hampaat.bmp@250,250 objects/vempupassi.bmp@300,250 objects/valokuva.bmp@350,250 \
                objects/cd.bmp@400,250 objects/kivi.bmp@450,250 objects/kahvi.bmp@250,320; do
        IFS=@ read -r picture position <<<"$icon"
        IFS=, read -r x y <<<"$position"
        while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args "$picture" "$(mask_of "$picture")" "$x" "$y")
    done
    cmd+=(-font FreeMono -pointsize 13 -fill black -draw "text 368,436 'SELVÄ'" -fill white -draw "text 368,434 'SELVÄ'")
    convert "${cmd[@]}" "$out/ui_inventory.png"
    echo "wrote $out/ui_inventory.png"
fi
if [ -f "$room" ] && [ -f "$game/background/talk.bmp" ]; then
    cmd=("$room")
    for x in 0 400; do
        while IFS= read -r -d '' a; do cmd+=("$a"); done < <(sprite_args background/talk.bmp background/mtalk.bmp "$x" 0)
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
