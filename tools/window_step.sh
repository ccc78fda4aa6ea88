#!/usr/bin/env bash
# window_step.sh: plays a fight by hand in a real window, a step at a time. The game runs on a
# virtual X server and is stopped (SIGSTOP) between steps, so a player who looks at each shot
# before choosing the keys of the next step plays at the pace of a person reacting to what the
# screen shows, whatever the time taken to look. A maintainer's tool; CI does not run it.
#
#   tools/window_step.sh start <game folder> <display number> <saveslot settings ...>
#       copies the game folder's program, data/, fonts/ and templ/ to $STEP_DIR (default
#       /tmp/window_step), writes slot 1 there with saveslot (e.g. "北東の森 6 1 leader=1
#       level=2"), starts the game in a window, loads slot 1 from the title and stops the game as
#       the field has faded in (STEP_LOAD_WAIT seconds after the slot is chosen, 1.2 unless
#       given); the shot is $STEP_DIR/shot.png
#   tools/window_step.sh step "<keys>" [<step ms> [<reaction ms>]]
#       lets the game run for the step (400 ms unless given); the keys take effect after the
#       reaction (100 ms unless given); then the game stops again and shot.png shows the frame
#   tools/window_step.sh stop
#       ends the game (and the X server the start began)
#
# Keys: words run in order, "tap <key> [seconds]" (press and release, 0.05 s unless given),
# "hold <key>", "rel <key>" (release a held key) and "sleep <seconds>"; keys are X key names:
# z (attack), c (guard), x (charge), space (jump), Left, Right, Up, Down. A held key stays held
# into the next steps until released. One xdotool process plays a step's keys; its press and
# release add some 0.05 s to each tap, so "tap z sleep 0.1" presses about every 0.2 s (11 to 12
# frames) and "tap z sleep 0.15" about every 0.25 s. Example, a guard then a combo of three at a
# person's pace:
#   tools/window_step.sh step "hold c" 350
#   tools/window_step.sh step "rel c tap z sleep 0.1 tap z sleep 0.1 tap z" 900
# The combo's next attack is taken while the one before plays, from its strike to its last frame:
# taps 0.15 to 0.3 s apart chain it; a tap after the attack has ended starts the first attack again.
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"

dir=${STEP_DIR:-/tmp/window_step}
state="$dir/state"   # the game's pid, its window, the display and the X server's pid

die() { echo "window_step.sh: $*" >&2; exit 1; }

load_state() {
    [ -f "$state" ] || die "no game started (run: $0 start ...)"
    # shellcheck source=/dev/null
    . "$state"
    export DISPLAY=":$display"
}

# The game's picture: the X server is the window's size, so a shot of its window is all of it.
shot() { import -window "$window" "$dir/shot.png" || die "the game's window is gone"; }

# The step's key words as one xdotool command chain (in KEY_CHAIN): the presses and pauses of a
# step are timed by one xdotool process. Starting an xdotool for each press and release takes 50 to
# 150 ms on a busy machine, which would stretch taps meant 0.2 s apart to 0.35 to 0.45 s and hold
# each one three times as long as asked.
key_chain() {
    local words i=0
    read -ra words <<<"$1"
    KEY_CHAIN=()
    while [ $i -lt ${#words[@]} ]; do
        local word=${words[$i]}
        i=$((i + 1))
        [ $i -lt ${#words[@]} ] || die "'$word' needs a key or a time"
        case "$word" in
        tap)
            local key=${words[$i]} length=0.05
            i=$((i + 1))
            if [[ $i -lt ${#words[@]} && ${words[$i]} =~ ^[0-9.]+$ ]]; then length=${words[$i]}; i=$((i + 1)); fi
            KEY_CHAIN+=(keydown "$key" sleep "$length" keyup "$key") ;;
        hold) KEY_CHAIN+=(keydown "${words[$i]}"); i=$((i + 1)) ;;
        rel) KEY_CHAIN+=(keyup "${words[$i]}"); i=$((i + 1)) ;;
        sleep)
            [[ ${words[$i]} =~ ^[0-9.]+$ ]] || die "'sleep' needs seconds, not '${words[$i]}'"
            KEY_CHAIN+=(sleep "${words[$i]}"); i=$((i + 1)) ;;
        *) die "unknown key word '$word'" ;;
        esac
    done
}

# Microseconds on the clock, from bash's own (no process started to read it).
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

case "${1:-}" in
start)
    [ $# -ge 6 ] || die "usage: $0 start <game folder> <display number> <area> <x> <y> [settings ...]"
    folder=$2 display=$3
    shift 3
    for tool in Xvfb xdotool import; do command -v "$tool" >/dev/null || die "$tool is not installed"; done
    rm -rf "$dir"
    window_copy_game "$folder" "$dir" || die "no game in $folder"
    window_fresh_saves "$folder" "$dir"
    "$folder/tools/saveslot" "$dir" 1 "$@" || die "saveslot could not write the slot"
    window_start_x "$display" "$dir/xvfb.log" || exit 1
    xserver=$WINDOW_XVFB_PID
    export DISPLAY=":$display"
    # The game in a session of its own. In the starting shell's session its process group would
    # be left without a parent there once this script (and the shell command that ran it) ended,
    # and the system wakes a stopped process of such a group (SIGHUP, then SIGCONT): the fight
    # would run unwatched from the end of the start to the first step. In its own session it
    # stays stopped, and no hang-up of the terminal ends it either.
    rm -f "$dir/game.pid"
    (cd "$dir" && SDL_AUDIODRIVER=dummy exec setsid sh -c 'echo $$ >game.pid; exec ./game') >"$dir/game.log" 2>&1 &
    for _ in $(seq 1 50); do [ -s "$dir/game.pid" ] && break; sleep 0.1; done
    game=$(cat "$dir/game.pid" 2>/dev/null) || true
    [ -n "$game" ] || { kill "$xserver" 2>/dev/null; die "the game did not start"; }
    window=$(window_of "$game")
    [ -n "$window" ] || { kill "$game" "$xserver" 2>/dev/null; die "the game's window did not appear"; }
    printf 'game=%s\nwindow=%s\ndisplay=%s\nxserver=%s\n' "$game" "$window" "$display" "$xserver" >"$state"
    # The first question's window choice, then the title's load and the slot written.
    sleep 1.5
    for key in Down Return; do xdotool keydown "$key"; sleep 0.08; xdotool keyup "$key"; sleep 0.25; done
    sleep 3
    xdotool keydown Return; sleep 0.08; xdotool keyup Return; sleep 2.5
    # The slot's load: stopped as soon as the field has faded in (about a second), so that no
    # fight runs unwatched before the first step.
    xdotool keydown Return; sleep 0.08; xdotool keyup Return
    sleep "${STEP_LOAD_WAIT:-1.2}"
    kill -STOP "$game"
    shot
    echo "$dir/shot.png"
    ;;
step)
    load_state
    step=${3:-400} reaction=${4:-100}
    key_chain "${2:-}"
    # One xdotool process resumes the game (the first thing it runs, once it has started), waits
    # the reaction and plays the keys: the reaction and the presses are timed from the moment the
    # game runs again, whatever the time taken to start xdotool.
    resumed="$dir/resumed"
    rm -f "$resumed"
    # shellcheck disable=SC2016  # the inner shell expands its own arguments and clock
    xdotool exec --sync --terminator ';;' bash -c 'kill -CONT "$1" && printf %s "${EPOCHREALTIME//[!0-9]/}" >"$2"' _ "$game" "$resumed" ';;' \
        sleep "$(awk -v ms="$reaction" 'BEGIN { printf "%.3f", ms / 1000 }')" "${KEY_CHAIN[@]}"
    [ -s "$resumed" ] || die "the game could not be resumed"
    left=$(( step - ($(now_us) - $(cat "$resumed")) / 1000 ))
    [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill -STOP "$game"
    sleep 0.05
    shot
    echo "$dir/shot.png"
    ;;
stop)
    load_state
    xdotool keyup z c x space Left Right Up Down 2>/dev/null || true
    kill -CONT "$game" 2>/dev/null || true
    kill "$game" 2>/dev/null || true
    kill "$xserver" 2>/dev/null || true
    rm -f "$state"
    ;;
*)
    sed -n '2,24p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
