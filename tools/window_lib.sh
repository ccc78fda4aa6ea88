# window_lib.sh: what the window tools share (sourced by window_tour.sh and window_step.sh): a
# copy of a built game folder to play in, its empty save folders, a virtual X server the size of
# the game's window, and the game's window once it shows.

# window_copy_game <game folder> <work folder>: the program, data/, fonts/ and templ/, so the
# game folder's own saves and settings stay as they were.
window_copy_game() {
    mkdir -p "$2" && cp "$1/game" "$2/game" || return 1
    local folder
    for folder in data fonts templ; do
        if [ -d "$1/$folder" ]; then cp -r "$1/$folder" "$2/$folder" || return 1; fi
    done
}

# window_fresh_saves <game folder> <work folder>: empty save folders (the game's own layout,
# without the files) and no settings: the first question's cursor then stands on full screen and
# the title's on the new game, or on the load once a slot is written.
window_fresh_saves() {
    rm -rf "$2/QLT"
    (cd "$1" && find QLT -type d 2>/dev/null) | while read -r d; do mkdir -p "$2/$d"; done
    mkdir -p "$2/QLT"
}

# window_start_x <display number> <log file>: an X server of the game window's size (640 x 480,
# so a shot of the screen is the game's picture) on a free display; WINDOW_XVFB_PID is its pid.
# Fails, saying why on stderr, when the display is in use or the server does not come up.
window_start_x() {
    if [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ]; then
        echo "${0##*/}: display :$1 is in use" >&2
        return 1
    fi
    Xvfb ":$1" -screen 0 640x480x24 -nolisten tcp >"$2" 2>&1 &
    WINDOW_XVFB_PID=$!
    local _
    for _ in $(seq 1 50); do
        DISPLAY=":$1" xdotool getmouselocation >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "${0##*/}: Xvfb did not start on :$1" >&2
    cat "$2" >&2
    return 1
}

# window_of <pid>: the game's visible window, once it shows (up to 20 seconds); empty if it never
# does.
window_of() {
    timeout 20 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1
}
