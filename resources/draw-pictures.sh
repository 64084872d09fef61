#!/bin/sh
# Draws the program's pictures with ImageMagick 6 (convert).
# Icons are drawn four times larger on a 64-unit grid and scaled down,
# which gives smooth edges. Run from anywhere: ./resources/draw-pictures.sh
set -eu
cd "$(dirname "$0")"

BLUE='#3a6ea5'
DEEP='#2b5382'
SKY='#dce8f5'
ACCENT='#e8a33d'
AMBER='#c98527'
GREY='#333333'
RED='#c8453a'
DARKRED='#9e2f27'
FONT='DejaVu-Sans-Bold'
FONT_BOOK='DejaVu-Sans'

# icon NAME MVG: draws MVG (64-unit grid) into NAME.png, 64x64, transparent.
icon() {
    convert -size 256x256 xc:none \
        -draw "affine 4,0,0,4,0,0 $2" \
        -resize 64x64 -strip "PNG32:$1.png"
}

# shackle CX CY R W LEFT_END RIGHT_END: a padlock shackle of radius R and
# thickness W around (CX,CY) as a closed outline; its legs end at the given y.
shackle() {
    awk -v cx="$1" -v cy="$2" -v r="$3" -v w="$4" -v l="$5" -v e="$6" -v q="'" 'BEGIN {
        k = 0.5523; o = r + w / 2; i = r - w / 2
        printf "path %sM %g,%g L %g,%g ", q, cx - o, l, cx - o, cy
        printf "C %g,%g %g,%g %g,%g ", cx - o, cy - k * o, cx - k * o, cy - o, cx, cy - o
        printf "C %g,%g %g,%g %g,%g ", cx + k * o, cy - o, cx + o, cy - k * o, cx + o, cy
        printf "L %g,%g L %g,%g L %g,%g ", cx + o, e, cx + i, e, cx + i, cy
        printf "C %g,%g %g,%g %g,%g ", cx + i, cy - k * i, cx + k * i, cy - i, cx, cy - i
        printf "C %g,%g %g,%g %g,%g ", cx - k * i, cy - i, cx - i, cy - k * i, cx - i, cy
        printf "L %g,%g Z%s", cx - i, l, q
    }'
}

# Window icon: a stock crate with a check badge.
icon app "
  stroke-linejoin round
  stroke $AMBER stroke-width 1.5
  fill #f4c477 polygon 30,6 56,16 30,27 4,16
  fill $ACCENT polygon 4,16 30,27 30,58 4,47
  fill #d8902c polygon 30,27 56,16 56,47 30,58
  stroke none
  fill #fbe3b8 polygon 17,11 43,21 43,25 17,15
  fill #f4c477 polygon 11,30 23,35 23,39 11,34
  stroke white stroke-width 3 fill $BLUE circle 47,47 47,33
  stroke white stroke-width 4.5 fill none stroke-linecap round
  polyline 40,47 45,52 54,42
"

# Heading band mark: a pale key with a dark rim, so it reads on blue.
KEY='circle 21,32 21,19 polygon 30,28 56,28 60,32 60,36 56,40 53,40 53,46 47,46 47,40 44,40 44,44 39,44 39,36 30,36'
convert -size 256x256 xc:none \
    -draw "affine 4,0,0,4,0,0 stroke #1f3f63 stroke-width 3 fill #1f3f63 $KEY" \
    -draw "affine 4,0,0,4,0,0 stroke none fill white $KEY fill $ACCENT rectangle 33,31 54,33" \
    \( -size 256x256 xc:none -fill white -draw "circle 84,128 84,110" \) \
    -compose DstOut -composite \
    -resize 64x64 -strip PNG32:heading.png

# Sign in: an arrow entering an open door.
icon login "
  stroke-linejoin round
  stroke $GREY stroke-width 2 fill $SKY rectangle 30,6 58,58
  stroke none fill '#b8cde3' rectangle 32,8 56,56
  stroke $DEEP stroke-width 2 fill $BLUE polygon 30,6 46,12 46,62 30,58
  stroke none fill $ACCENT circle 41,36 41,34.2
  stroke white stroke-width 2.5 fill $ACCENT
  polygon 4,27 20,27 20,18 36,32 20,46 20,37 4,37
"

# Close: a white cross on a red disc.
icon close "
  stroke $DARKRED stroke-width 2.5 fill $RED circle 32,32 32,5
  stroke white stroke-width 7 stroke-linecap round
  line 22,22 42,42 line 42,22 22,42
"

# Save: a floppy disk.
icon save "
  stroke-linejoin round
  stroke $DEEP stroke-width 2 fill $BLUE
  path 'M 10,6 L 48,6 L 58,16 L 58,54 Q 58,58 54,58 L 10,58 Q 6,58 6,54 L 6,10 Q 6,6 10,6 Z'
  stroke none fill $SKY rectangle 17,7 45,24
  fill $BLUE rectangle 36,10 42,21
  fill white roundrectangle 13,33 51,58 3,3
  fill $ACCENT rectangle 13,33 51,37
  fill '#9fb6cf' rectangle 18,43 46,45 rectangle 18,50 40,52
"

# Back: a left arrow.
icon back "
  stroke $DEEP stroke-width 2.5 stroke-linejoin round fill $BLUE
  polygon 5,32 29,9 29,22 57,22 57,42 29,42 29,55
  stroke none fill '#6f9fd1' polygon 12,32 26,18 26,25 54,25 54,29 26,29
"

# Cancel: a red ring with a slash.
icon cancel "
  stroke $RED stroke-width 7 fill white circle 32,32 32,8
  stroke-linecap butt line 15.5,15.5 48.5,48.5
"

# Edit: a pencil.
icon edit "
  translate 32,32 rotate -45
  stroke $GREY stroke-width 1.5 stroke-linejoin round
  fill $ACCENT rectangle -20,-7 12,7
  fill '#f3d9a8' polygon 12,-7 26,0 12,7
  fill $GREY polygon 21.5,-2.3 26,0 21.5,2.3
  fill '#b0b8c2' rectangle -25,-7 -20,7
  fill '#e27b7b' path 'M -25,-7 L -29,-7 Q -32,-7 -32,-4 L -32,4 Q -32,7 -29,7 L -25,7 Z'
  stroke none fill '#f6c980' rectangle -19,-5.5 11,-2.5
  fill $AMBER rectangle -19,2.5 11,5.5
"

# Delete: a rubbish bin.
icon delete "
  stroke-linejoin round
  stroke $DEEP stroke-width 2 fill none roundrectangle 25,5 39,13 2,2
  fill $BLUE polygon 14,18 50,18 46,59 18,59
  fill $DEEP roundrectangle 9,12 55,19 2,2
  stroke white stroke-width 3 stroke-linecap round
  line 24,25 25,52 line 32,25 32,52 line 40,25 39,52
"

# Add: a white plus on a blue disc.
icon add "
  stroke $DEEP stroke-width 2.5 fill $BLUE circle 32,32 32,5
  stroke white stroke-width 7 stroke-linecap round
  line 32,18 32,46 line 18,32 46,32
"

# View: a magnifier over a list.
icon view "
  stroke-linejoin round
  stroke '#7d93ab' stroke-width 2 fill white roundrectangle 6,4 44,56 3,3
  stroke none fill $BLUE
  rectangle 11,11 16,16 rectangle 11,21 16,26 rectangle 11,31 16,36 rectangle 11,41 16,46
  fill '#9fb6cf'
  rectangle 20,12 38,15 rectangle 20,22 36,25 rectangle 20,32 30,35 rectangle 20,42 28,45
  stroke $GREY stroke-width 8 stroke-linecap round line 50,49 58,57
  stroke $GREY stroke-width 4.5 fill '#cfe0f2d0' circle 40,39 40,26
  stroke none fill '#ffffffb0' path 'M 33,36 A 8,8 0 0 1 40,31 L 40,34 A 5,5 0 0 0 36,37 Z'
"

# Retrieve: an account card with an arrow bringing its details in.
icon retrieve "
  stroke-linejoin round
  stroke '#7d93ab' stroke-width 2 fill white roundrectangle 4,14 52,54 4,4
  stroke none fill $BLUE circle 17,29 17,23
  path 'M 8,46 Q 8,36 17,36 Q 26,36 26,46 Z'
  fill '#9fb6cf' rectangle 31,24 46,27 rectangle 31,32 44,35 rectangle 31,40 40,43
  stroke white stroke-width 2 fill $ACCENT
  polygon 44,4 56,4 56,14 62,14 50,27 38,14 44,14
"

# Hide: an eye struck through.
icon hide "
  stroke $BLUE stroke-width 3.5 stroke-linejoin round fill white
  path 'M 4,32 Q 32,2 60,32 Q 32,62 4,32 Z'
  stroke none fill $BLUE circle 32,32 32,20
  fill $GREY circle 32,32 32,27
  fill white circle 36,28 36,25.5
  stroke white stroke-width 10 stroke-linecap round line 12,52 52,12
  stroke $RED stroke-width 5 line 12,52 52,12
"

# Print: a printer with a sheet coming out.
icon print "
  stroke-linejoin round
  stroke '#7d93ab' stroke-width 2 fill white rectangle 16,6 48,26
  stroke $DEEP stroke-width 2 fill $BLUE roundrectangle 5,22 59,48 5,5
  stroke none fill $GREY rectangle 13,38 51,42
  fill $ACCENT circle 51,29 51,27
  fill '#6f9fd1' rectangle 10,26 40,28
  stroke '#7d93ab' stroke-width 2 fill white rectangle 16,40 48,59
  stroke none fill '#9fb6cf' rectangle 21,46 43,48 rectangle 21,52 37,54
"

# Unlock: an open padlock.
icon unlock "
  stroke '#66727f' stroke-width 1.2 fill '#8d99a6' $(shackle 32 19 12 7 32 23)
  stroke none fill '#b9c3cd' $(shackle 32 19 12.6 1.6 31 23)
  stroke $AMBER stroke-width 2 stroke-linejoin round fill $ACCENT
  roundrectangle 10,30 54,59 5,5
  stroke none fill '#f4c477' rectangle 13,33 51,36
  fill $GREY circle 32,42 32,37.5
  polygon 29.5,43 34.5,43 36,53 28,53
"

# Main window background: a soft gradient with a faint shelf of boxes.
shelves() {
    # One storeroom shelf unit, drawn at the given left edge.
    x=$1
    printf 'rectangle %d,330 %d,780 ' "$x" $((x + 14))
    printf 'rectangle %d,330 %d,780 ' $((x + 346)) $((x + 360))
    for y in 420 560 700; do
        printf 'rectangle %d,%d %d,%d ' "$x" "$y" $((x + 360)) $((y + 12))
    done
}
boxes() {
    x=$1
    printf 'rectangle %d,330 %d,420 ' $((x + 30)) $((x + 140))
    printf 'rectangle %d,360 %d,420 ' $((x + 150)) $((x + 230))
    printf 'rectangle %d,345 %d,420 ' $((x + 240)) $((x + 330))
    printf 'rectangle %d,470 %d,560 ' $((x + 30)) $((x + 120))
    printf 'rectangle %d,440 %d,560 ' $((x + 130)) $((x + 250))
    printf 'rectangle %d,500 %d,560 ' $((x + 260)) $((x + 330))
    printf 'rectangle %d,620 %d,700 ' $((x + 30)) $((x + 170))
    printf 'rectangle %d,600 %d,700 ' $((x + 180)) $((x + 290))
}
tapes() {
    x=$1
    printf 'rectangle %d,330 %d,420 ' $((x + 81)) $((x + 89))
    printf 'rectangle %d,345 %d,420 ' $((x + 281)) $((x + 289))
    printf 'rectangle %d,440 %d,560 ' $((x + 186)) $((x + 194))
    printf 'rectangle %d,620 %d,700 ' $((x + 96)) $((x + 104))
}
convert -size 1280x800 gradient:'#f4f7fb'-'#d9e4f0' \
    \( -size 1280x800 xc:none -stroke none \
        -fill "$DEEP" -draw "$(shelves 820)" \
        -fill "$BLUE" -draw "$(boxes 820) rectangle 640,690 760,780 rectangle 655,620 745,690" \
        -fill '#8fb2d8' -draw "$(tapes 820) rectangle 696,690 704,780 rectangle 696,620 704,690" \
        -channel A -evaluate multiply 0.09 +channel \) -composite \
    -draw "fill $BLUE fill-opacity 0.05 rectangle 0,780 1280,800" \
    -strip PNG24:background.png

# Lines of text on the emblem's open book, as thin curved bands.
book_lines() {
    for y in 78 94 110; do
        printf "path 'M 76,%d Q 98,%d 116,%d L 116,%d Q 98,%d 76,%d Z' " \
            "$y" $((y - 6)) $((y + 4)) $((y + 7)) $((y - 3)) $((y + 3))
        printf "path 'M 140,%d Q 158,%d 180,%d L 180,%d Q 158,%d 140,%d Z' " \
            $((y + 4)) $((y - 6)) "$y" $((y + 3)) $((y - 3)) $((y + 7))
    done
}

# The emblem, 256x256: a shield with an open book and the letters CEC.
emblem() {
    convert -size 256x256 xc:none \
        -stroke "$DEEP" -strokewidth 4 -fill "$BLUE" \
        -draw "path 'M 128,8 L 232,40 L 232,120 Q 232,200 128,248 Q 24,200 24,120 L 24,40 Z'" \
        -stroke "$ACCENT" -strokewidth 5 -fill none \
        -draw "path 'M 128,24 L 218,51 L 218,120 Q 218,190 128,232 Q 38,190 38,120 L 38,51 Z'" \
        -stroke none -fill "$DEEP" \
        -draw "path 'M 60,68 Q 96,60 128,76 Q 160,60 196,68 L 196,140 Q 160,132 128,148 Q 96,132 60,140 Z'" \
        -fill white \
        -draw "path 'M 64,62 Q 98,54 125,70 L 125,140 Q 98,126 64,132 Z'" \
        -draw "path 'M 192,62 Q 158,54 131,70 L 131,140 Q 158,126 192,132 Z'" \
        -fill '#9fb6cf' -draw "$(book_lines)" \
        -stroke none -fill white -font "$FONT" -pointsize 54 \
        -gravity north -annotate +0+150 'CEC' \
        "$@"
}
emblem -strip PNG32:logo.png

# Sign-in corner picture, 105x97: a padlock in front of a shield.
convert -size 420x388 xc:none \
    -stroke "$DEEP" -strokewidth 8 -fill "$BLUE" \
    -draw "path 'M 150,14 L 290,56 L 290,160 Q 290,270 150,334 Q 10,270 10,160 L 10,56 Z'" \
    -stroke white -strokewidth 6 -fill none \
    -draw "path 'M 150,38 L 268,73 L 268,160 Q 268,254 150,310 Q 32,254 32,160 L 32,73 Z'" \
    -stroke '#66727f' -strokewidth 4 -fill '#8d99a6' -draw "$(shackle 304 170 52 30 220 220)" \
    -stroke none -fill '#b9c3cd' -draw "$(shackle 304 170 55 7 216 216)" \
    -stroke "$AMBER" -strokewidth 8 -fill "$ACCENT" \
    -draw "roundrectangle 206,210 402,372 20,20" \
    -stroke none -fill '#f4c477' -draw "rectangle 218,222 390,236" \
    -fill "$GREY" -draw "circle 304,276 304,256" \
    -draw "polygon 293,280 315,280 322,336 286,336" \
    -resize 105x97 -strip PNG32:login-side.png

# About window picture, 480x360: emblem, name, subtitle and version.
emblem -resize 150x150 PNG32:about-emblem.tmp.png
convert -size 480x360 gradient:"$BLUE"-"$DEEP" \
    -stroke none \
    -fill 'rgba(255,255,255,0.05)' -draw "circle 440,20 440,170 circle 30,340 30,440" \
    -fill 'rgba(255,255,255,0.08)' -draw "circle 240,97 240,184" \
    about-emblem.tmp.png -gravity north -geometry +0+22 -composite \
    -fill white -font "$FONT" -pointsize 40 -annotate +0+180 'Ledgrim' \
    -fill "$ACCENT" -draw "rectangle 200,238 280,241" \
    -fill '#e3ecf6' -font "$FONT_BOOK" -pointsize 17 \
    -annotate +0+254 'Stock system for the property office' \
    -fill '#bcd0e6' -pointsize 14 -annotate +0+300 'Version 1.0' \
    -strip PNG24:about.png
rm -f about-emblem.tmp.png
