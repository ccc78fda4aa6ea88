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
# into the next steps until released. Example, a guard then a combo:
#   tools/window_step.sh step "hold c" 350
#   tools/window_step.sh step "rel c sleep 0.04 tap z 0.03 sleep 0.06 tap z 0.03 sleep 0.06 tap z 0.03" 700
# The combo's next attack is taken while the one before plays: taps 0.15 to 0.3 s apart chain
# it; a tap after the attack has ended starts the first attack again.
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

run_keys() {
    local words=($1) i=0
    while [ $i -lt ${#words[@]} ]; do
        local word=${words[$i]}
        i=$((i + 1))
        case "$word" in
        tap)
            local key=${words[$i]} length=0.05
            i=$((i + 1))
            if [[ $i -lt ${#words[@]} && ${words[$i]} =~ ^[0-9.]+$ ]]; then length=${words[$i]}; i=$((i + 1)); fi
            xdotool keydown "$key"; sleep "$length"; xdotool keyup "$key" ;;
        hold) xdotool keydown "${words[$i]}"; i=$((i + 1)) ;;
        rel) xdotool keyup "${words[$i]}"; i=$((i + 1)) ;;
        sleep) sleep "${words[$i]}"; i=$((i + 1)) ;;
        *) die "unknown key word '$word'" ;;
        esac
    done
}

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
    # No hang-up: a game stopped between steps is not ended with the shell that started it.
    (cd "$dir" && SDL_AUDIODRIVER=dummy exec nohup ./game) >"$dir/game.log" 2>&1 &
    game=$!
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
    start=$(date +%s%N)
    kill -CONT "$game"
    sleep "$(awk -v ms="$reaction" 'BEGIN { printf "%.3f", ms / 1000 }')"
    run_keys "${2:-}"
    left=$((step - ($(date +%s%N) - start) / 1000000))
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
