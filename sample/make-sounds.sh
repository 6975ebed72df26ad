#!/usr/bin/env bash
# Synthesises the sounds of the sample content and of the app with sox. The results are committed, so this runs only
# when a sound changes.
set -euo pipefail
cd "$(dirname "$0")"

story=bundles/story-sounds
novel=bundles/novel-sounds
app=../resources/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p $story $novel $app

# -R seeds the noise, so that a second run gives the same files.
sox() { command sox -R -V1 "$@"; }
synth() { sox -r 44100 -n -b 16 "$1" synth "${@:2}"; }
calc() { awk "BEGIN { print $1 }"; }

# Instruments: FILE PITCH, the pitch in semitones from the A above middle C.
keys() { synth "$1" 2.4 sine %"$2" sine %$(($2 + 12)) sine %$(($2 + 19)) remix 1v.6,2v.17,3v.05 fade l .02 2.4 2.38; }
bell() { synth "$1" 2.4 sine %"$2" sine %$(($2 + 24)) sine %$(($2 + 31)) remix 1v.6,2v.12,3v.03 fade l .005 2.4 2.39; }
harp() { synth "$1" 1.8 pluck %"$2" vol .8 lowpass 2000 fade q .004 1.8 1.4; }
wood() { synth "$1" .7 sine %"$2" sine %$(($2 + 24)) remix 1v.7,2v.1 fade l .005 .7 .69; }
hum() { synth "$1" .2 triangle %"$2" vol .7 lowpass 1300 fade h .04 .2 .14; }

# play FILE INSTRUMENT STEP PITCH...: a note every STEP seconds, each left to ring; "." is a rest.
play() {
    local file=$1 instrument=$2 step=$3 index=0 inputs=() pitch note
    for pitch in "${@:4}"; do
        if [[ $pitch != . ]]; then
            note=$work/$instrument$pitch.wav
            [[ -f $note ]] || "$instrument" "$note" "$pitch"
            inputs+=(-v .3 "|sox $note -p pad $(calc "$index * $step")")
        fi
        index=$((index + 1))
    done
    if ((${#inputs[@]} > 3)); then sox -m "${inputs[@]}" "$file"; else sox "${inputs[@]}" "$file"; fi
}

# encode SOURCE NAME PEAK_DB [EFFECT...]
encode() { sox "$1" -C 0 "$2.ogg" "${@:4}" gain -n "$3"; }

# jingle NAME INSTRUMENT STEP PITCH...
jingle() {
    play "$work/jingle.wav" "${@:2}"
    encode "$work/jingle.wav" "$1" -7 pad 0 .3 reverb 35 reverse silence 1 .01 .05% reverse
}

# noise NAME SYNTH_ARGUMENT...
noise() {
    synth "$work/noise.wav" "${@:2}"
    encode "$work/noise.wav" "$1" -9
}

# music NAME LEAD BACKING STEP CHORDS MELODY: eight steps to a chord. A chord is its root, with "m" when minor.
music() {
    local name=$1 lead=$2 backing=$3 step=$4 chords melody arpeggio=() bass=() chord root third length
    read -ra chords <<<"$5"
    read -rd '' -a melody <<<"$6" || true
    for chord in "${chords[@]}"; do
        root=${chord%m}
        [[ $chord == *m ]] && third=15 || third=16
        arpeggio+=("$root" $((root + 7)) $((root + 12)) $((root + third)) $((root + 19)) $((root + third)) $((root + 12)) $((root + 7)))
        bass+=("$root" . . . "$root" . . .)
    done
    play "$work/lead.wav" "$lead" "$step" "${melody[@]}"
    play "$work/backing.wav" "$backing" "$step" "${arpeggio[@]}"
    play "$work/bass.wav" keys "$step" "${bass[@]}"
    sox -m -v 1 "$work/lead.wav" -v .4 "$work/backing.wav" -v .4 "$work/bass.wav" "$work/mix.wav" pad 0 2 reverb 55
    # What rings on past the last bar is laid over the first, so that the loop has no seam.
    length=$(calc "${#arpeggio[@]} * $step")
    sox -m "|sox $work/mix.wav -p trim 0 $length" "|sox $work/mix.wav -p trim $length" "$work/loop.wav"
    encode "$work/loop.wav" "$name" -8
}

# voice NAME PITCH TONE: a murmur about PITCH, calm (1), bright (2) or low (3).
voice() {
    local contours=("0 2 0 . 2 4 2 0" "0 4 7 . 4 7 9" "2 0 . -1 -3 . -5") pitches=() offset
    for offset in ${contours[$3 - 1]}; do
        [[ $offset == . ]] && pitches+=(.) || pitches+=($(($2 + offset)))
    done
    play "$work/voice.wav" hum .11 "${pitches[@]}"
    encode "$work/voice.wav" "$1" -14
}

music $app/main bell harp .36 "-18 -23 -21m -25 -18 -23 -25 -23" "
    10 . 13 . 18 . 17 15   13 . . . 8 . 10 13   15 . 13 . 10 . 6 .   11 . 10 . 6 . . .
    10 . 13 . 18 . 20 22   20 . . . 17 . 13 .   15 . 18 . 15 13 11 .   8 . . . 13 . . ."
music $story/bgm1 keys harp .3 "-21 -26 -24m -28 -21 -26 -28 -26" "
    7 . 10 . 7 5 3 .   5 . . 7 5 . -2 .   3 . 7 . 12 . 10 7   8 . . . 3 . 5 .
    7 . 10 . 15 . 14 12   10 . . 7 5 . 10 .   12 . 10 8 7 . 3 .   5 . . . 2 . . ."
music $story/bgm2 wood wood .2 "-16 -23 -21 -16 -19m -23 -21 -16" "
    8 . 12 15 12 . 8 .   13 . 17 . 13 12 10 .   10 12 10 . 7 . 3 .   8 . 12 . 15 . . .
    17 . 15 12 8 . 12 .   13 . 10 . 17 . 13 .   15 13 12 10 7 . 10 .   8 . 3 . 8 . . ."
music $story/bgm3 keys keys .42 "-26 -24 -27m -22m -29m -24 -19 -19" "
    9 . . 10 9 . 5 .   7 . . . 4 . 0 .   7 . . 9 12 . 7 .   5 . . . . . 2 4
    5 . 10 . 14 . 12 10   12 . . . 7 . 4 .   5 . . 7 9 . 12 .   5 . . . . . . ."
music $story/bgm4 keys harp .48 "-24m -28 -21 -26 -19m -24m -29 -29" "
    7 . . . 3 . 2 0   3 . . . 0 . . .   -2 . 3 . 7 . 10 .   5 . . . . . . .
    8 . . 7 5 . 0 .   3 . . 2 0 . 3 .   2 . . . -1 . 2 .   -5 . . . . . . ."
music $story/bgm5 keys wood .19 "-19m -19m -23 -24 -19m -19m -26m -24" "
    5 . . 5 . . 8 .   7 . 5 . 4 . 5 .   8 . . 8 . . 13 .   12 . . . 7 . 4 .
    5 . . 5 . . 12 .   13 . 12 . 8 . 5 .   10 . . 13 . . 10 .   7 . . . 4 . . ."
music $story/bgm6 bell bell .4 "-17m -21 -12m -10 -17m -21 -10 -17m" "
    14 . 19 . 22 . 21 19   22 . . . 15 . . .   15 . 19 . 24 . 22 19   18 . . . 14 . . .
    14 . 19 . 22 . 26 .   27 . 26 . 22 . 19 .   21 . 18 . 14 . 18 .   19 . . . . . . ."
music $novel/novel_bgm1 harp keys .38 "-19 -22m -26 -24 -19 -22m -29m -24" "
    9 . . 7 5 . 0 .   2 . 5 . 9 . . .   10 . . 9 5 . 2 .   7 . . . 4 . . .
    9 . 12 . 14 . 12 9   5 . . . 9 . 5 .   2 . 7 . 10 . 9 7   4 . . . 0 . . ."
music $novel/novel_bgm2 keys harp .42 "-23 -21 -24m -19m -23 -21 -16 -16" "
    5 . 8 . 13 . 12 .   10 . . . 7 . 3 .   7 . 12 . 15 . 12 10   8 . . . . . 5 7
    8 . 13 . 17 . 15 13   15 . . . 10 . 7 .   8 . . 10 12 . 15 .   8 . . . . . . ."
music $novel/novel_bgm3 keys keys .5 "-22m -26 -19 -24 -29m -22m -27 -27" "
    9 . . . 5 . . 4   5 . . . 2 . . .   0 . . 5 9 . 12 .   7 . . . . . . .
    10 . . 9 7 . 2 .   5 . . 4 2 . . .   4 . . . 1 . . .   -3 . . . . . . ."

jingle $story/effect1 bell .42 7 3 5 -2 . -2 5 7 3
jingle $story/effect2 bell .05 15 19 22 26 27 31 34
jingle $story/effect9 wood .11 19 24
jingle $story/effect11 bell 1.3 -14 -14 -14
noise $story/effect3 .2 sine 210/90 fade l .002 .2 .19 repeat 2
noise $story/effect4 .7 sine 880 sine 1100 remix - tremolo 18 95 fade .02 .7 .05 pad 0 .4 repeat 1
noise $story/effect5 .24 sine 110/50 fade q .01 .24 .2 repeat 1 pad 0 .4 repeat 2
noise $story/effect6 .7 brownnoise sine 130/40 remix - lowpass 500 fade l .003 .7 .69
noise $story/effect7 4 pinknoise highpass 700 lowpass 7000 fade .6 4 1.5
noise $story/effect8 .07 sine 1760 fade .005 .07 .01 pad 0 .06 repeat 3 pad 0 .35 repeat 2
noise $story/effect10 3 pinknoise bandpass 550 300 tremolo .7 60 fade h 1 3 1.6
noise $story/effect12 3 pinknoise bandpass 1700 1800 tremolo 11 55 tremolo 17 45 fade .3 3 1.8
jingle $novel/novel_se1 bell .09 27 31 27 31
noise $novel/novel_se2 .35 whitenoise bandpass 3000 2500 fade h .2 .35 .14
noise $novel/novel_se3 3.5 brownnoise lowpass 420 tremolo 6 45 fade q .04 3.5 3.2
noise $novel/novel_se4 .09 whitenoise highpass 1500 fade l .002 .09 .085 repeat 1
noise $novel/novel_se5 .16 brownnoise sine 170/70 remix - fade l .002 .16 .15 repeat 3 fade 0 .64 .35

noise $app/button .09 sine 700/1000 fade l .004 .09 .085
jingle $app/logo bell .14 6 10 13 18
jingle $app/intro harp .08 -6 -2 1 6 10 13 18 22
jingle $app/reward bell .08 15 19 22 27
jingle $app/need-gold wood .16 3 -2
jingle $app/rival harp .12 -7 -7 . -4 -1 5
jingle $app/side-story harp .1 3 7 10 14 17
jingle $app/love bell .1 20 24 27
jingle $app/dress wood .06 10 15 19 22

letters=(a b c d e f g)
voice_pitches=(3 -12 -7 -5 -10 -14 -2)
for tone in 1 2 3; do
    for actor in {0..6}; do voice "$story/v${letters[actor]}$tone" "${voice_pitches[actor]}" "$tone"; done
    for hero in {1..5}; do voice "$app/voice${hero}_$tone" "${voice_pitches[hero]}" "$tone"; done
done
# The one voice message of the story's messenger, in the first hero's bright tone.
voice "$story/vvoice_b630" "${voice_pitches[1]}" 2
# The album has six lines a hero; the one past them is the last hero's too.
for line in {0..30}; do
    hero=$((line < 30 ? line / 6 + 1 : 5))
    voice "$story/vppv$((1001 + line))" $((voice_pitches[hero] + line % 2)) $((line % 3 + 1))
done
