#!/usr/bin/env bash
# window_tour.sh: plays the game in a real window on a virtual X server, like a player at the
# keyboard, and saves named screenshots of the places, people, menus and choices worth looking
# at, with one contact page per group. A maintainer's tool for looking at the content kit; CI
# does not run it.
#
#   tools/window_tour.sh <game folder> <display number> <output folder> [<group> ...]
#
# The game folder is a built game's folder (build/ of the release preset). The game plays in a
# copy of it (the program, data/, fonts/, templ/ and empty save folders), so the folder's own
# saves and settings stay as they were; each game start begins from empty save folders and
# tools/saveslot writes the slots a group needs. Groups (all of them when none is named):
#
#   opening   a new game from the title: the first scene's two speakers
#   prologue  the prologue from a new game, a shot every other answer: the gate, the dormitory's
#             pictures, the evening camp
#   campfire  the camp fire after the founding: shopkeeper, healer, leader and dog; the shop's
#             and the healer's choices, the shop and the workshop with weapons listed
#   book      the record book on the first fight's screen after the founding, and its touch
#   saves     the save screen with six slots written by six different leaders
#   jaguar    the first fight's jaguar on camp screen (2,3)
#   leaders   the groups leader1 .. leader8, one a leader: standing (a burst through the idle
#             loop), walking, jumping up, forward and back, guarding, a combo and a charged
#             technique on camp screen (1,3), then blocked hits and a burst of shots of the leader
#             struck by the jaguar on (2,3) (hurt poses; a fall when the jaguar throws), and the
#             leader at level 1 beaten there (the collapse)
#   downs     the groups downs1 .. downs8, one a leader, under monster blows made to throw in the
#             tour's copy of the game (see monster_blows): knocked off its feet by the first
#             fight's jaguar, falling, lying and getting up; thrown down by it at level 1 (the
#             thrown collapse) and sunk where it stands by it under sinking blows; and beaten at
#             level 1 in the north-east forest after the founding: blown off its feet, and
#             knocked back by the kit's own blows (the three defeats)
#   costume   three leaders each in a costume: standing, walking, a combo, the status screen
#   areas     one screen of every area family
#   armed     bursts of shots where armed monsters walk: skeletons, wood goblins, kobolds, goblins
#   creatures bursts of shots where the creatures told apart by their names live: the camp's and
#             the north-west forest's ants, bees, mosquitoes and hoppers, the minotaur companion,
#             the magic forest's metal scorpions, the wasteland's kobolds, the water shrine's
#             liches and sea bishop, the wind fort's water leapers at the water line, the fire and
#             demon shrines' salamander, the sea cave's ice dragon
#   ownlooks  the kinds with looks of their own where they live: the north-east forest's man-eater
#             and its flowers, its wood goblins, the south-east forest's cacti and their balls, the
#             wasteland's scorpion tanks and ant-lions
#   fighters  the story's armed アリーチェ and アルフ in the earth shrine's start scene, weapons in hand
#   lookalikes the creatures once drawn alike, where they live: the fire shrine's lion-headed
#             goddess, the demon shrine's skull wraith, the wind fort's griffins, the mine
#             tunnel's specters, the earth shrine's hippogriff; and character 2's somersault at
#             the top of its jumps
#   spells    the necromancers of the four shrines and the dark hall and the tower's liches
#             casting (three of the tower's screens, for its balls of light), the necromancers
#             raising skeletons, the leader among them at level 99
#   fights    holds and fights: the earth shrine's necromancer among its thunderclouds with the
#             leader at level 60 standing still (a cloud's strike, its hold and squeeze, the
#             warning before each strike), the leader at level 10 striking back in the north-east
#             forest, and at level 60 against the earth shrine's necromancer
#   holds     quick shots of the holders with the leader in their hold: the dark hall's minotaur
#             (its far room 13,1 once the hall's first visit is over) seizing her, holding her
#             against its side and lifting her to throw; the earth shrine's thunderclouds winding
#             round her and squeezing; the water shrine boss's icicles felling a leader left one
#             hit point and lifting her body (the shots round her fall kept); the south-east
#             forest's man-eater and the magic forest's skull spiders
#   won       fights won by the fights bench's driver (bench/bench_fair_fights with FAIR_WINDOW=1,
#             which reads the game's positions each frame and guards and strikes back as a player
#             does), shots as fast as they are taken from the fight's start to two seconds after its
#             end: the north-east forest's manta and jaguar at level 2 and its manta at level 10;
#             the earth shrine's necromancer among its thunderclouds at level 99 with the dark
#             staff, twice (in the second fight its burst is taken on the guard); the dark hall's
#             arch demon at level 99, met alone and as the final battle's second boss. Each fight's
#             table row, hit-points log and trace are kept beside its shots (<prefix>.txt;
#             <prefix>-times.txt gives each shot's seconds from the fight's start)
#   steal     the thief's steal (her technique in every charge slot) among the north-east forest's
#             monsters: grabs, items taken and stumbles
#   forests   the north-west forest and the magic forest walked through (three screens each)
#   menus     the main menu, the status screen, the item list with weapons
#   cuts      a lamp-lit shrine hall, the save times, the faces of the scene after the first fight
#   automap   the main menu's map after a walk through the north-east forest
#   frontend  the title with its row arrows and a row's sparkle, the configuration screen on its
#             first, button and lower rows, the roster of leaders from the
#             healer's choice, and the main menu's sparkle as a row is chosen
#   roster    the healer's leader roster stepped through the eight leaders, then her companion
#             roster stepped through the companions
#   status    the status screen of each leader, with the dog and with a person as companion
#   title     the title screen and the configuration screen opened from it
#
# Needs Xvfb, xdotool and ImageMagick (import, montage). The display must be free: the script
# starts its own X server there (640 x 480, the window's size, so a shot is the game's picture)
# and ends it. Every shot is <output>/<group>/<name>.png; <output>/<group>.png is the group's
# contact page, labelled with the shot names. A shot that cannot be taken is named on stderr and
# the tour goes on; the exit status is 1 when any shot or group failed.
set -u
. "$(dirname "$0")/window_lib.sh"

if [ $# -lt 3 ]; then
    echo "usage: $0 <game folder> <display number> <output folder> [opening campfire saves jaguar leaders downs areas menus automap frontend cuts costume roster status title prologue book forests armed creatures ownlooks fighters lookalikes spells holds steal fights won ...]" >&2
    exit 2
fi
GAME_DIR=$(cd "$1" && pwd) || exit 2
DISPLAY_NUMBER=${2#:}
OUT=$(mkdir -p "$3" && cd "$3" && pwd) || exit 2
shift 3
ALL_GROUPS=(opening prologue campfire book saves jaguar leader1 leader2 leader3 leader4 leader5 leader6 leader7 leader8 downs1 downs2 downs3 downs4 downs5 downs6 downs7 downs8 costume areas forests menus automap frontend cuts roster status title armed creatures ownlooks fighters lookalikes spells holds steal fights won)
if [ $# -gt 0 ]; then TOUR_GROUPS=("$@"); else TOUR_GROUPS=("${ALL_GROUPS[@]}"); fi
# "leaders" stands for the eight leader groups, "downs" for the eight downs groups.
EXPANDED=()
for g in "${TOUR_GROUPS[@]}"; do
    case "$g" in
        leaders) EXPANDED+=(leader1 leader2 leader3 leader4 leader5 leader6 leader7 leader8) ;;
        downs) EXPANDED+=(downs1 downs2 downs3 downs4 downs5 downs6 downs7 downs8) ;;
        *) EXPANDED+=("$g") ;;
    esac
done
TOUR_GROUPS=("${EXPANDED[@]}")

for tool in Xvfb xdotool import montage; do
    command -v "$tool" >/dev/null || { echo "window_tour: $tool is not installed" >&2; exit 2; }
done
SAVESLOT="$GAME_DIR/tools/saveslot"
BENCH="$GAME_DIR/bench/bench_fair_fights"   # the group `won`'s driver
[ -x "$GAME_DIR/game" ] || { echo "window_tour: no game program in $GAME_DIR" >&2; exit 2; }
[ -x "$SAVESLOT" ] || { echo "window_tour: no $SAVESLOT (build the tools)" >&2; exit 2; }

export DISPLAY=":$DISPLAY_NUMBER"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/window_tour.XXXXXX")
XVFB_PID=""
GAME_PID=""
FAILURES=0
GROUP=""
SHOTS=()
STARTED=$(date +%s)

cleanup() {
    stop_game
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "window_tour: $GROUP: $*" >&2
    FAILURES=$((FAILURES + 1))
}

# --- the game folder copy and its saves ---------------------------------------------------

window_copy_game "$GAME_DIR" "$WORK"

# Empty save folders: the first question's cursor then stands on full screen and the title's on
# the new game, or on the load once a slot is written.
fresh_saves() { window_fresh_saves "$GAME_DIR" "$WORK"; }

# slot <n> <area> <screen x> <screen y> [<setting> ...]: a save slot written by the game's own
# save writer (see tools/save_slot_main.cpp for the settings).
slot() {
    local out
    if ! out=$("$SAVESLOT" "$WORK" "$@" 2>&1); then
        fail "saveslot $* failed: $out"
        return 1
    fi
}

# --- the X server and the game ------------------------------------------------------------

start_x() {
    window_start_x "$DISPLAY_NUMBER" "$WORK/xvfb.log"
    local started=$?
    XVFB_PID=${WINDOW_XVFB_PID:-}
    [ "$started" = 0 ] || exit 2
}

# Key presses as a player makes them: down, held a few frames (the game reads the keyboard's
# state once a 15 ms frame), up.
tap() {   # tap <key> [<times>]
    local n=${2:-1}
    for _ in $(seq 1 "$n"); do
        xdotool keydown "$1"; sleep 0.08; xdotool keyup "$1"; sleep 0.25
    done
}
hold() {   # hold <key> <seconds>
    xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"
}

# while_held <key> <seconds> (<after seconds> <shot name>) ...: shots taken while the key is held.
while_held() {
    local key=$1 seconds=$2
    shift 2
    hold "$key" "$seconds" &
    local holder=$!
    while [ $# -ge 2 ]; do
        sleep "$1"
        shot "$2"
        shift 2
    done
    wait "$holder"
}

game_running() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }

# Starts the game in its window and answers the first question with the window.
start_game() {
    stop_game
    (cd "$WORK" && exec ./game) >>"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    local window
    window=$(window_of "$GAME_PID")
    if [ -z "$window" ]; then
        fail "the game's window did not appear"
        stop_game
        return 1
    fi
    xdotool windowfocus "$window" 2>/dev/null
    sleep 1.5
    tap Down          # full screen -> window
    tap Return
    sleep 3           # the title fades in
    game_running || { fail "the game ended at the first question"; return 1; }
}

stop_game() {
    if [ -n "$GAME_PID" ]; then
        kill "$GAME_PID" 2>/dev/null
        for _ in $(seq 1 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
        GAME_PID=""
    fi
}

# From the title: the load row (where the cursor stands once a slot is written), the save
# screen, the last slot written.
load_last_slot() {
    tap Return
    sleep 2.5
    tap Return
    sleep 5
}

# The menu key held: the menu opens as soon as the leader is out of a hurt state (a monster may
# be striking), and the held key does not close it again.
open_menu() {
    hold Escape 1.5
    sleep 1
}

# Confirms messages until a scene ends: Return n times, a pause between.
answer() {
    local n=$1
    for _ in $(seq 1 "$n"); do tap Return; sleep 0.3; done
}

# Whether a message window stands across the rows <top> .. <top>+20 of the picture <file>: its
# dark blue inside in the middle (blue above green above red, as in about 53,70,98) and its gold
# frame down both sides (a vine of about 215,185,104 with a dark edge). The colour alone is not
# enough: the water shrine's floors are as blue (58,83,95 on its boss screen, 45,75,104 where
# the sea bishop lives), but have no gold frame.
message_band() {   # message_band <file> <top>
    local colour r g b side
    colour=$(convert "$1" -crop "300x20+150+$2" +repage -resize '1x1!' \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info: 2>/dev/null) || return 1
    read -r r g b <<<"$colour"
    [ "$r" -lt 75 ] && [ $((g - r)) -ge 12 ] && [ $((b - g)) -ge 12 ] && [ "$b" -ge 80 ] && [ "$b" -le 120 ] ||
        return 1
    # The frame's gold in nearly every one of the rows, in their left 150 and their right 190
    # pixels (the windows stand at several places across): a vertical line, where gold spots of
    # the picture (a status bar, a glowing staff) stand in a few rows only.
    for side in "150x20+0+$2" "190x20+450+$2"; do
        [ "$(convert "$1" -crop "$side" +repage -fx '(r>0.55 && g>0.45 && b<0.5 && r-b>0.2) ? 1 : 0' \
            -filter box -resize '1x20!' -threshold 0 -format '%[fx:int(mean*h+0.5)]' info: 2>/dev/null)" \
            -ge 16 ] 2>/dev/null || return 1
    done
}

# True while a message window shows across the window's place at the bottom or at the top of
# the picture.
message_shown() {
    import -window root "$WORK/probe.png" 2>/dev/null || return 1
    message_band "$WORK/probe.png" 380 || message_band "$WORK/probe.png" 60
}

# True while a message window shows across the middle of the picture (a boss's arrival).
middle_message_shown() {
    import -window root "$WORK/probe.png" 2>/dev/null || return 1
    message_band "$WORK/probe.png" 280
}

# Answers a scene's messages as long as they come: ends when no message window has shown in
# <calm> looks half a second apart (4 when not given: a scene may pause between its messages), or
# after <most> answers.
answer_scene() {
    local most=${1:-40} calm=${2:-4} quiet=0 n=0
    while [ "$n" -lt "$most" ] && [ "$quiet" -lt "$calm" ]; do
        if message_shown; then
            tap Return
            quiet=0
            n=$((n + 1))
        else
            quiet=$((quiet + 1))
            sleep 0.4
        fi
    done
}

# --- shots and contact pages --------------------------------------------------------------

shot() {   # shot <name> [<what it should show, for the failure message>]
    local name=$1
    if ! game_running; then
        fail "shot $name: the game is not running"
        return 1
    fi
    if ! import -window root "$OUT/$GROUP/$name.png" 2>"$WORK/import.log"; then
        fail "shot $name: import failed: $(cat "$WORK/import.log")"
        return 1
    fi
    SHOTS+=("$OUT/$GROUP/$name.png")
}

contact_page() {
    [ ${#SHOTS[@]} -gt 0 ] || return 0
    local size=320x240 tile=4x
    # The leaders' pages larger: their figures are what the page is for.
    [[ "$GROUP" =~ ^leader ]] && size=480x360
    # Long bursts smaller, so the page stays within ImageMagick's size limits.
    [ ${#SHOTS[@]} -gt 120 ] && size=160x120 tile=8x
    # The downs, holds and spells pages hold long bursts: eight across keeps the page within
    # ImageMagick's limits.
    [[ "$GROUP" =~ ^(downs|holds$|spells$) ]] && size=240x180 tile=8x
    # The labels' font: ImageMagick's default where it has one, else a DejaVu font file.
    local font=()
    if ! convert -list font 2>/dev/null | grep -qi 'Font: Helvetica$'; then
        local file
        file=$(fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null)
        [ -n "$file" ] && [ -f "$file" ] && font=(-font "$file")
    fi
    # A group of very long bursts (the won fights, thousands of shots) shows every n-th shot on
    # its page, at most 200: montage holds every shot at full size, and ImageMagick's default
    # resource limits (about 1.75 GiB in all) hold about 280 of them. The shots themselves all
    # stay in the group's folder.
    local page=("${SHOTS[@]}") stride i
    if [ ${#page[@]} -gt 200 ]; then
        stride=$(((${#page[@]} + 199) / 200))
        page=()
        for ((i = 0; i < ${#SHOTS[@]}; i += stride)); do page+=("${SHOTS[i]}"); done
    fi
    montage "${font[@]}" -label '%t' "${page[@]}" -tile "$tile" -geometry "$size+4+4" -pointsize 14 \
        -background '#dddddd' "$OUT/$GROUP.png" 2>"$WORK/montage.log" ||
        fail "contact page: montage failed: $(cat "$WORK/montage.log")"
}

# --- the groups ---------------------------------------------------------------------------

group_opening() {
    fresh_saves
    start_game || return 1
    tap Return          # the title's cursor stands on the new game
    sleep 4
    shot opening-1
    sleep 3
    shot opening-2
    answer 2
    sleep 1
    shot opening-3
    answer 2
    sleep 1
    shot opening-4
    answer 3
    sleep 1
    shot opening-5
    answer 3
    sleep 1
    shot opening-6
}

# The camp fire's save: after the founding, MORI leading with the dog, money for the shop, a few
# weapons and the forging materials (17.27, 17.28) for the workshop's weapon list.
campfire_slot() {
    fresh_saves
    slot 1 キャンプ 0 3 leader=2 companion=1 1=1 2=2 4=1 money=5000 weapon=2.3 2.1=1 2.2=1 1.1=1 3.1=1 15.1=3 17.27=3 17.28=2
}

# The shopkeeper stands left of the leader: a walk into her starts her greeting, then her choice.
shop_choice() {
    hold Left 0.8
    sleep 2
    shot "$1"
    tap Return
    sleep 2
}

group_campfire() {
    campfire_slot || return 1
    start_game || return 1
    load_last_slot
    shot campfire
    shop_choice shop-greeting
    shot shop-choice
    tap Return          # the first row: the shop
    sleep 2
    shot shop
    tap Return          # the shop's first row: buying
    sleep 1.5
    shot shop-buy
    tap Right           # the next category of goods
    sleep 1
    shot shop-buy-next
    tap Right
    sleep 1
    shot shop-buy-next2

    # The choice's second row: the workshop.
    start_game || return 1
    load_last_slot
    shop_choice shop-greeting-2
    tap Down
    sleep 0.5
    shot shop-choice-row2
    tap Return
    sleep 2
    shot workshop
    tap Down            # the second row: forging a weapon, the weapons listed
    sleep 0.5
    tap Return
    sleep 1.5
    shot workshop-weapons
    tap Down
    sleep 0.5
    shot workshop-weapons-row2

    # The healer stands right of the leader, further back.
    start_game || return 1
    load_last_slot
    hold Up 0.4
    hold Right 0.8
    sleep 2
    shot healer-greeting
    tap Return
    sleep 2
    shot healer-choice
}

group_saves() {
    fresh_saves
    local n=1
    for leader in 1 3 4 5 6 7; do
        slot "$n" キャンプ 0 3 "leader=$leader" 1=1 2=2 4=1 "level=$((n * 5))" || return 1
        n=$((n + 1))
    done
    start_game || return 1
    tap Return          # the load row: the save screen
    sleep 3
    shot save-screen
}

# The first fight as the story has it, LAST (8) leading; raised to the top level so that the
# fight lasts long enough to look at.
group_jaguar() {
    fresh_saves
    slot 1 キャンプ 2 3 leader=8 1=1 4=1 level=99 || return 1
    start_game || return 1
    load_last_slot
    shot jaguar-talk
    answer_scene 40 2
    tap Right
    hold Right 1.2
    local k
    for k in 1 2 3 4 5 6; do shot "jaguar-fight-$k"; sleep 0.5; done
}

# A combo: the attack key pressed five times, a shot after each press, as the strikes follow
# one another.
attack_combo() {   # attack_combo <shot name prefix>
    local k
    for k in 1 2 3 4 5; do
        xdotool keydown z; sleep 0.06; xdotool keyup z
        sleep 0.07
        shot "$1-attack-$k"
        sleep 0.05
    done
    sleep 1
}

# A leader in a costume (equipment cell B, category 14): standing, walking, striking on camp
# screen (1,3), then the status screen's portrait.
group_costume() {
    local leader outfit
    for pair in 1:14.29 8:14.26 5:14.30; do
        leader=${pair%%:*}
        outfit=${pair#*:}
        fresh_saves
        slot 1 キャンプ 1 3 "leader=$leader" 1=1 4=1 level=99 "outfit=$outfit" || continue
        start_game || continue
        load_last_slot
        sleep 1
        shot "costume$leader-stand"
        while_held Left 0.9 0.5 "costume$leader-walk"
        sleep 0.5
        attack_combo "costume$leader"
        open_menu
        tap Down        # the status screen's row
        sleep 0.5
        tap Return
        sleep 1.5
        shot "costume$leader-status"
        stop_game
    done
}

# One leader: the poses on camp screen (1,3), where nothing fights (a burst through the idle
# loop, walking, the jump straight up, forward and back, guarding, a combo, a charged
# technique), then the walk into (2,3), the first fight's screen, where the jaguar strikes (the
# opening not yet fought, so it waits there for any leader): guarding there catches a blocked
# hit, and a burst of shots catches the leader hurt, falling and lying. Last, the same leader at
# level 1 on (2,3), beaten by the jaguar: a burst through the collapse.
leader_tour() {
    local leader=$1 k
    fresh_saves
    slot 1 キャンプ 1 3 "leader=$leader" 1=1 4=1 level=99 || return 1
    start_game || return 1
    load_last_slot
    sleep 1
    shot "leader$leader-stand"
    for k in 1 2 3 4 5 6 7 8; do sleep 0.35; shot "leader$leader-idle-$k"; done
    while_held Left 0.9 0.5 "leader$leader-walk-left"
    sleep 0.5
    while_held Right 0.9 0.5 "leader$leader-walk-right"
    sleep 0.5
    while_held space 0.6 0.1 "leader$leader-jump-1" 0.15 "leader$leader-jump-2" 0.15 "leader$leader-jump-3" 0.15 "leader$leader-jump-4"
    sleep 1
    # Facing right: the arrow away from the facing pressed once in the air (the jump back; pressed
    # on the ground it would turn the leader round), then the jump with the arrow toward the
    # facing (forward), which carries the leader back past where it took off.
    xdotool keydown space
    sleep 0.1
    xdotool keydown Left
    for k in 1 2 3; do sleep 0.15; shot "leader$leader-jump-back-$k"; done
    xdotool keyup Left
    xdotool keyup space
    sleep 1
    xdotool keydown Right
    while_held space 0.6 0.1 "leader$leader-jump-forward-1" 0.2 "leader$leader-jump-forward-2" 0.2 "leader$leader-jump-forward-3"
    xdotool keyup Right
    sleep 1
    while_held c 1.5 0.6 "leader$leader-guard"
    sleep 0.5
    attack_combo "leader$leader"
    # A charged technique: the charge key held, then let go.
    hold x 2
    for k in 1 2 3 4 5 6; do sleep 0.15; shot "leader$leader-charged-$k"; done
    sleep 2
    hold Right 4
    sleep 1
    answer_scene 40 2
    # A dash away from the screen's edge, where the scene leaves the leader, into the middle.
    tap Right
    hold Right 1.2
    # Guarding while the jaguar strikes: blocked hits.
    while_held c 4 0.5 "leader$leader-block-1" 0.5 "leader$leader-block-2" 0.5 "leader$leader-block-3" 0.5 "leader$leader-block-4" \
        0.5 "leader$leader-block-5" 0.5 "leader$leader-block-6"
    # Long enough for the jaguar to beat the leader: the last shots catch the fall.
    for k in $(seq -w 1 24); do shot "leader$leader-struck-$k"; sleep 0.3; done
    stop_game
    fresh_saves
    slot 1 キャンプ 2 3 "leader=$leader" 1=1 4=1 || return 1
    start_game || return 1
    load_last_slot
    answer_scene 40 2
    for k in $(seq -w 1 40); do shot "leader$leader-beaten-$k"; sleep 0.4; done
}

# The monsters' blows in the tour's copy of the game folder: "throw" gives every monster
# technique's blows (the files of the monster codes, z...) a throw's push, 15 across and 5 up,
# and a stun of 100 frames, so that a leader with hit points left is knocked off its feet, falls,
# lies and gets up, and a beaten one is thrown down; "kit" puts the kit's own files back. The
# kit's monster blows push 2 across and 1 up, and none of its techniques knocks down or holds, so
# no monster of the kit throws a leader: only this way do the knock-down's pictures show in a
# window. The game folder itself is not touched.
monster_blows() {   # monster_blows throw|sink|kit
    local file
    for file in "$GAME_DIR"/data/stk/z*.qln; do
        grep -q '^DAM,' "$file" || continue
        if [ "$1" = throw ] || [ "$1" = sink ]; then
            # DAM columns: 9 the stun, 15 and 16 the push across and up. A sinking blow pushes
            # 10 across, away from the monster (a push into a body or a wall at 0 hit points
            # slams the leader back instead).
            local across=15 up=-5
            [ "$1" = sink ] && across=-10 up=0
            awk -F, -v across="$across" -v up="$up" 'BEGIN { OFS = "," } $1 == "DAM" { $9 = 100; $15 = across; $16 = up } { print }' \
                "$file" >"$WORK/data/stk/${file##*/}" || { fail "could not rewrite ${file##*/}"; return 1; }
        else
            cp "$file" "$WORK/data/stk/" || { fail "could not copy ${file##*/}"; return 1; }
        fi
    done
}

# A burst of shots of the leader <leader> at <level> saved at <area> <screen x> <screen y> with
# <settings>: <count> shots <pause> seconds apart once the arrival's messages are answered (on the
# first fight's screen, after a dash right into its middle, away from the edge the scene leaves
# the leader at). BURST_WALK="<key> <seconds>" set for the call: the key held that long first.
down_burst() {   # down_burst <leader> <level> <area> <x> <y> <shot prefix> <count> <pause> [<setting> ...]
    local leader=$1 level=$2 area=$3 x=$4 y=$5 prefix=$6 count=$7 pause=$8 k
    shift 8
    stop_game
    fresh_saves
    slot 1 "$area" "$x" "$y" "leader=$leader" "level=$level" "$@" || return 1
    start_game || return 1
    load_last_slot
    answer_scene 40 2
    if [ "$area $x $y" = "キャンプ 2 3" ]; then
        tap Right
        hold Right 1.2
    fi
    # shellcheck disable=SC2086 # the key and its seconds are words of their own
    [ -n "${BURST_WALK:-}" ] && hold $BURST_WALK
    for k in $(seq -w 1 "$count"); do shot "$prefix-$k"; sleep "$pause"; done
}

# True while the status panel stands in the shot <file>: its green bar's colour at the top left
# (the panel goes as the leader falls, and is not on the title).
panel_shown() {
    local colour r g b
    colour=$(convert "$1" -crop 150x4+80+39 +repage -resize '1x1!' \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info: 2>/dev/null) || return 1
    read -r r g b <<<"$colour"
    [ "$g" -ge 110 ] && [ $((g - r)) -ge 50 ] && [ $((g - b)) -ge 50 ]
}

# Shots as fast as they are taken while the leader stands, for at most <most> seconds; once she
# has fallen (the status panel, once shown, gone), <after> more. Of the shots before her fall only the last
# <before> are kept, so a long wait for a fall leaves the moments around it. A wait that ends
# without a fall is said on stderr (monsters strike where they will): its last shots are kept.
burst_until_fallen() {   # burst_until_fallen <shot prefix> <most seconds> <before> <after>
    local prefix=$1 most=$2 before=$3 after=$4 n=0 k end fell="" seen=""
    local first=${#SHOTS[@]} name start
    start=$(date +%s)
    end=$(( start + most ))
    while [ "$(date +%s)" -lt "$end" ]; do
        # A panel not shown in the first 20 seconds: the leader fell before the shots began.
        [ -z "$seen" ] && [ "$(date +%s)" -ge $((start + 20)) ] && break
        n=$((n + 1))
        name=$(printf '%s-%04d' "$prefix" "$n")
        shot "$name" || return 1
        if panel_shown "$OUT/$GROUP/$name.png"; then
            seen=1
        elif [ -n "$seen" ]; then
            fell=$n
            break
        fi
    done
    if [ -z "$seen" ]; then
        echo "window_tour: $GROUP: $prefix: the leader was not seen standing" >&2
        fell=$n
    elif [ -z "$fell" ]; then
        echo "window_tour: $GROUP: $prefix: the leader did not fall in $most s" >&2
        fell=$n
    else
        for k in $(seq 1 "$after"); do
            n=$((n + 1))
            shot "$(printf '%s-%04d' "$prefix" "$n")" || break
        done
    fi
    # The shots before the last <before> of the standing ones go, from the folder and the page
    # (this burst's shots are the last on the page).
    local drop=$(( fell - 1 - before ))
    [ "$drop" -gt 0 ] || return 0
    local taken=("${SHOTS[@]:first}")
    rm -f "${taken[@]:0:drop}"
    SHOTS=("${SHOTS[@]:0:first}" "${taken[@]:drop}")
}

# One leader knocked down and beaten, under monster blows that throw (monster_blows), against the
# first fight's jaguar on camp screen (2,3), which strikes at once: at the top level (thrown off
# its feet, falling, lying, getting up, again and again, until the blows wear it down) and at
# level 1 (thrown down at 0 hit points: the thrown collapse, before the defeat fades out as it
# does early in the story); then at level 1 at the north-east forest's entry (1,7) after the
# founding, under the game over's caption: blown off its feet by the throwing blows (falling,
# landing and lying; the forest's monsters come at random, so a burst may pass without a blow),
# and knocked back by the kit's own blows; and felled where it stands by sinking blows from the
# jaguar at level 1, before the defeat fades out.
downs_tour() {
    local leader=$1
    monster_blows throw || return 1
    down_burst "$leader" 99 キャンプ 2 3 "downs$leader-knocked" 90 0.05 1=1 4=1
    down_burst "$leader" 1 キャンプ 2 3 "downs$leader-thrown" 24 0.15 1=1 4=1
    down_burst "$leader" 1 北東の森 1 7 "downs$leader-blown" 40 0.3 1=1 2=2 4=1
    monster_blows sink || return 1
    down_burst "$leader" 1 キャンプ 2 3 "downs$leader-sunk" 24 0.15 1=1 4=1
    monster_blows kit || return 1
    down_burst "$leader" 1 北東の森 1 7 "downs$leader-collapse" 40 0.3 1=1 2=2 4=1
}

# A fresh game of leader 2 with the dog, saved at an area's screen and loaded: the leader stands
# there a second after the load. False when the slot or the game cannot be had.
arrive_at() {
    fresh_saves
    slot 1 "$1" "$2" "$3" leader=2 1=1 2=2 4=1 "level=$4" || return 1
    start_game || return 1
    load_last_slot
    sleep 1
}

group_areas() {
    local line area x y name
    while read -r name area x y; do
        [ -z "$name" ] && continue
        arrive_at "$area" "$x" "$y" 60 || continue
        # Some areas greet a first arrival with a scene: its messages answered, the place itself.
        shot "$name-arrival"
        answer_scene
        sleep 1
        shot "$name"
        stop_game
    done <<'EOF'
camp キャンプ 0 3
road キャンプ 3 2
forest-nw 北西の森 7 7
forest-ne 北東の森 1 7
forest-ne-goblins 北東の森 4 4
forest-sw 南西の森 7 1
forest-se-fields 南東の森 1 2
magic-forest 魔法の森 1 1
coast 海岸 7 9
wasteland 荒地 1 7
sea-cave 洞窟1 9 4
mine-tunnel 坑道 1 10
earth-shrine 地神殿 1 5
water-shrine 水神殿 2 10
wind-shrine 風神殿 1 4
fire-shrine 炎神殿 1 5
demon-shrine 魔神殿 8 13
side-room 魔神殿 0 0
wind-fort 風の砦 19 7
tower-of-light 光の塔 1 1
dark-hall 闇の間 1 4
EOF
}

group_menus() {
    campfire_slot || return 1
    start_game || return 1
    load_last_slot
    open_menu
    shot main-menu
    tap Down            # the status screen, its cursor on the weapon
    sleep 0.5
    shot main-menu-status-row
    tap Return
    sleep 1.5
    shot status
    tap Return          # the weapons the leader can hold
    sleep 1.5
    shot status-weapons
    tap Escape
    sleep 1
    tap Escape
    sleep 1.5
    # Back on the main menu: the item list, category by category.
    tap Down 2
    sleep 0.5
    shot main-menu-items-row
    tap Return
    sleep 1.5
    shot items
    local k
    for k in 2 3 4 5; do
        tap Right
        sleep 1
        shot "items-$k"
    done
}

# The north-east forest from its entry (1,7): up to (1,6), right to (2,6), up to (2,5), right
# to (3,5) (the quarter's open edges; (4,5) beyond is a jaguar's), a shot on each screen
# reached, then the main menu's map.
group_automap() {
    fresh_saves
    slot 1 北東の森 1 7 leader=2 companion=1 1=1 2=2 4=1 level=99 || return 1
    start_game || return 1
    load_last_slot
    shot walk-1-7
    local step
    for step in Up:1-6 Right:2-6 Up:2-5 Right:3-5; do
        hold "${step%%:*}" 3.5
        sleep 1
        shot "walk-${step#*:}"
    done
    open_menu
    shot automap
}

# The title and the configuration screen from a fresh start, the roster of leaders from the
# healer's choice, and the main menu as a row is chosen (its sparkle flying out).
group_frontend() {
    fresh_saves
    start_game || return 1
    shot title
    tap Down            # the next row: the arrows follow it and a sparkle bursts beside it
    sleep 0.15
    shot title-row-sparkle
    sleep 1
    shot title-row2
    tap Down
    sleep 1
    tap Return          # the configuration row
    sleep 2
    shot config
    tap Down 6          # the joystick row
    sleep 0.5
    shot config-row7
    tap Down
    sleep 0.5
    shot config-row8
    tap Down 3
    sleep 0.5
    shot config-row11

    stop_game           # the slot is written while no game runs in the folder
    campfire_slot || return 1
    start_game || return 1
    load_last_slot
    hold Up 0.4
    hold Right 0.8
    sleep 2
    tap Return
    sleep 2
    tap Down            # the healer's second row: another leader
    sleep 0.5
    shot healer-choice-row2
    tap Return
    sleep 2.5
    shot roster-leaders
    tap Down
    sleep 0.5
    shot roster-leaders-leave

    start_game || return 1
    load_last_slot
    open_menu
    tap Down
    sleep 0.12
    shot main-menu-sparkle
}

# The cuts that were blank or outside their pictures, where the game draws them: the lamp glows
# of a shrine hall and the save screen's play times with their separators; and the faces' moods:
# the first fight at level 1 and the scene after it, the people's expressions changing from line
# to line.
group_cuts() {
    fresh_saves
    slot 1 キャンプ 2 3 leader=8 1=1 4=1 || return 1
    start_game || return 1
    load_last_slot
    answer_scene 40 2
    tap Right
    local k
    for k in $(seq -w 1 40); do
        xdotool keydown z; sleep 0.05; xdotool keyup z; sleep 0.1
        xdotool keydown z; sleep 0.05; xdotool keyup z; sleep 0.1
        shot "faces-$k"
    done
    stop_game
    fresh_saves
    slot 1 地神殿 1 5 leader=2 1=1 2=2 4=1 level=60 || return 1
    start_game || return 1
    load_last_slot
    sleep 1
    answer_scene
    sleep 1
    shot lamps-1
    sleep 0.7
    shot lamps-2
    stop_game
    fresh_saves
    local n=1
    for leader in 1 2 3; do
        slot "$n" キャンプ 0 3 "leader=$leader" 1=1 2=2 4=1 "level=$((n * 5))" || return 1
        n=$((n + 1))
    done
    start_game || return 1
    tap Return
    sleep 3
    shot save-screen-times
}

# The healer's choice on camp screen (0,3): up and right to her, her greeting answered.
healer_choice() {
    hold Up 0.4
    hold Right 0.8
    sleep 2
    tap Return
    sleep 2
}

# The rosters from the camp fire's save: the leaders and companions who have joined there.
group_roster() {
    fresh_saves
    campfire_slot || return 1
    start_game || return 1
    load_last_slot
    healer_choice
    shot healer-choice
    tap Down            # the second row: another leader
    sleep 0.5
    tap Return
    sleep 2
    shot roster-leader-1
    local k
    for k in 2 3 4 5 6 7 8; do
        tap Right
        sleep 1
        shot "roster-leader-$k"
    done
    start_game || return 1
    load_last_slot
    healer_choice
    tap Down 2          # the third row: another companion
    sleep 0.5
    tap Return
    sleep 2
    shot roster-companion-1
    for k in 2 3 4 5; do
        tap Right
        sleep 1
        shot "roster-companion-$k"
    done
}

# The status screen of each leader: odd leaders with the dog, even ones with アリーチェ (15).
group_status() {
    local leader companion
    for leader in 1 2 3 4 5 6 7 8; do
        companion=$(( leader % 2 == 1 ? 1 : 15 ))
        stop_game
        fresh_saves
        slot 1 キャンプ 0 3 "leader=$leader" "companion=$companion" 1=1 2=2 4=1 level=30 || return 1
        start_game || return 1
        load_last_slot
        open_menu
        tap Down
        sleep 0.5
        tap Return
        sleep 1.5
        shot "status-leader$leader-companion$companion"
    done
}

group_title() {
    fresh_saves
    start_game || return 1
    sleep 4
    shot title
    tap Down 2          # from the new game row to the configuration row
    sleep 0.5
    shot title-config-row
    tap Return
    sleep 2.5
    shot config
    tap Down 7
    sleep 0.5
    shot config-lower-rows
}

# walk_screens <prefix>: shots while the leader walks across the screen and back, up and down.
walk_screens() {
    local p=$1
    shot "$p-start"
    while_held Left 2.0 0.7 "$p-left-1" 0.7 "$p-left-2"
    while_held Up 1.2 0.6 "$p-up"
    while_held Right 3.0 0.7 "$p-right-1" 0.8 "$p-right-2" 0.8 "$p-right-3"
    while_held Down 1.5 0.7 "$p-down-1" 0.6 "$p-down-2"
    while_held Left 2.0 0.7 "$p-left-3" 0.7 "$p-left-4"
}

# The prologue played from a new game with a shot every other answer: the soldiers at the gate,
# the dormitory's pictures under their caption, the evening camp with its tent and fire.
group_prologue() {
    fresh_saves
    start_game || return 1
    tap Return          # the title's cursor stands on the new game
    sleep 4
    local k
    for k in $(seq -w 1 40); do
        shot "prologue-$k"
        tap Return
        sleep 0.6
        tap Return
        sleep 1.2
    done
}

# The record book on the first fight's screen after the founding: a load puts no object on the
# screen it starts on, so the leader starts on the camp's edge (1,3) and walks in from the left,
# then walks up to the book.
group_book() {
    fresh_saves
    slot 1 キャンプ 1 3 leader=2 1=1 2=2 4=1 || return 1
    start_game || return 1
    load_last_slot
    sleep 1
    while_held Right 4 2.4 book-1 0.3 book-2 0.3 book-3 0.3 book-4
    sleep 1
    shot book-touched
    tap Return
    sleep 1.5
    shot book-after
}

# The north-west forest and the magic forest walked through, two screens of each.
group_forests() {
    local area x y name
    while read -r name area x y; do
        [ -z "$name" ] && continue
        arrive_at "$area" "$x" "$y" 99 || continue
        answer_scene
        walk_screens "$name"
        stop_game
    done <<'EOF2'
forest-nw-7-7 北西の森 7 7
forest-nw-6-7 北西の森 6 7
forest-nw-5-5 北西の森 5 5
magic-1-1 魔法の森 1 1
magic-2-1 魔法の森 2 1
magic-3-2 魔法の森 3 2
EOF2
}

# Armed monsters (the shrines' and the tower's skeletons, the forest's wood goblins, the tunnel's
# kobolds, the coast's goblins): a burst of shots while they come and strike.
group_armed() {
    local area x y name k
    while read -r name area x y; do
        [ -z "$name" ] && continue
        arrive_at "$area" "$x" "$y" 60 || continue
        answer_scene
        for k in 1 2 3 4 5 6; do shot "$name-$k"; sleep 0.7; done
        stop_game
    done <<'EOF'
earth-shrine 地神殿 1 5
fire-shrine 炎神殿 1 5
tower-of-light 光の塔 1 1
forest-ne 北東の森 1 7
forest-ne-goblins 北東の森 4 4
mine-tunnel 坑道 1 10
coast 海岸 7 9
EOF
}

# Reads lines "<name> <area> <screen x> <screen y> [<saveslot setting> ...]" and for each starts
# leader 2 at that level on the screen after the founding (the dog along) and takes a burst of
# <shots> shots, one a second, while the screen's monsters come.
bursts_where_they_live() {   # bursts_where_they_live <level> <shots>
    local level=$1 shots=$2 area x y name k extra
    while read -r name area x y extra; do
        [ -z "$name" ] && continue
        fresh_saves
        # shellcheck disable=SC2086 # the settings are words of their own
        slot 1 "$area" "$x" "$y" leader=2 1=1 2=2 4=1 "level=$level" $extra || continue
        start_game || continue
        load_last_slot
        sleep 1
        answer_scene
        for k in $(seq 1 "$shots"); do shot "$name-$k"; sleep 1; done
        stop_game
    done
}

# The creatures told apart by their names, where they live (screens whose spawn tables name them,
# with the leader's start spot on firm ground; the minotaur walks beside the leader as the
# companion it can be): a burst of shots while they come. A line's further words are saveslot
# settings.
group_creatures() {
    bursts_where_they_live 99 8 <<'EOF'
camp-insects キャンプ 3 3
camp-bees キャンプ 4 4
forest-nw-insects 北西の森 1 1
camp-minotaur-companion キャンプ 3 3 companion=11
magic-forest-scorpions 魔法の森 2 4
magic-forest-scorpions-2 魔法の森 1 3
wasteland-kobolds 荒地 11 10
water-shrine-liches 水神殿 10 1
water-shrine-liches-2 水神殿 9 3
water-shrine-sea-bishop 水神殿 17 1
wind-fort-leapers 風の砦 2 8
wind-fort-leapers-2 風の砦 4 8
fire-shrine-salamander 炎神殿 9 1
demon-shrine-salamander-sea-bishop 魔神殿 10 8
sea-cave-ice-dragon 洞窟2 4 1
EOF
}

# The creatures that once shared one picture, where they live: the fire shrine's lion-headed
# goddess on her boss screen, the demon shrine's skull wraith who speaks to the leader, the wind
# fort's griffins and the mine tunnel's specters (screens whose encounter tables draw them); then
# character 2 jumping on the camp's screen, quick shots through the somersault at the top of
# each jump.
group_lookalikes() {
    local area x y name k extra
    while read -r name area x y extra; do
        [ -z "$name" ] && continue
        fresh_saves
        # shellcheck disable=SC2086 # the settings are words of their own
        slot 1 "$area" "$x" "$y" leader=2 1=1 2=2 4=1 level=99 $extra || continue
        start_game || continue
        load_last_slot
        sleep 1
        answer_scene
        # A boss's arrival speaks in a window across the middle of the picture.
        for k in 1 2 3 4 5 6; do
            if middle_message_shown; then tap Return; fi
            sleep 0.5
        done
        for k in 1 2 3 4 5 6 7 8; do shot "$name-$k"; sleep 1; done
        stop_game
    done <<'EOF'
fire-shrine-sekhmet 炎神殿 12 5
demon-shrine-skull-wraith 魔神殿 8 13
wind-fort-griffins 風の砦 11 3
wind-fort-griffins-2 風の砦 6 5
wind-fort-griffins-3 風の砦 9 5
wind-fort-griffins-4 風の砦 1 6
wind-fort-griffins-5 風の砦 7 6
mine-tunnel-specters 坑道2 6 6
mine-tunnel-specters-2 坑道2 9 6
mine-tunnel-specters-3 坑道2 7 7
earth-shrine-hippogriff 地神殿3 2 3
EOF
    fresh_saves
    slot 1 キャンプ 1 3 leader=2 1=1 4=1 level=99 || return 1
    start_game || return 1
    load_last_slot
    sleep 1
    for k in 1 2 3; do
        while_held space 0.7 0.12 "somersault-$k-1" 0.05 "somersault-$k-2" 0.05 "somersault-$k-3" 0.05 "somersault-$k-4" \
            0.05 "somersault-$k-5" 0.05 "somersault-$k-6" 0.05 "somersault-$k-7" 0.05 "somersault-$k-8"
        sleep 1
    done
}

# The kinds given looks of their own, where they live (screens whose spawn tables draw them):
# the man-eater's clearing with its flowers, the wood goblins, the cacti with their balls, the
# wasteland's scorpion tanks and ant-lions; a burst of shots while they come and strike, the
# leader at level 60 standing still.
group_ownlooks() {
    bursts_where_they_live 60 10 <<'EOF2'
forest-ne-man-eater 北東の森 4 6
forest-ne-goblins 北東の森 4 4
forest-se-cacti 南東の森 6 1
forest-se-cacti-2 南東の森 2 2
wasteland-tanks 荒地 5 1
wasteland-ant-lions 荒地 4 5
EOF2
}

# The earth shrine's first arrival plays the scene where アリーチェ and アルフ wait armed: shots
# between its messages.
group_fighters() {
    arrive_at 地神殿 1 5 60 || return 1
    local k
    for k in 1 2 3 4 5 6; do
        shot "fighters-$k"
        tap Return
        sleep 1
    done
}

# The casters where they walk, the leader at level 99 standing among them: shots every 0.6 s
# while the necromancers of the four shrines and the dark hall and the tower's liches cast their
# element's spell (雷, 氷柱, 火柱, つむじ風, 光の玉, the orbiting skulls) and the necromancers raise
# skeletons. The tower's floors are laid out anew at each build, its rooms' monsters drawn with
# them: three of its screens give its liches (and, one room in fifty, its necromancer) three
# chances to come with their balls of light.
group_spells() {
    local area x y name k
    while read -r name area x y; do
        [ -z "$name" ] && continue
        arrive_at "$area" "$x" "$y" 99 || continue
        answer_scene
        for k in $(seq -w 1 30); do shot "$name-$k"; sleep 0.6; done
        stop_game
    done <<'EOF'
earth 地神殿3 3 3
water 水神殿 12 5
fire 炎神殿 10 7
wind 風神殿 13 3
light 光の塔 1 1
light-2 光の塔2 1 2
light-3 光の塔 3 1
dark 闇の間 10 4
EOF
}

# Shots of the leader striking: a step towards <key> and a short combo, <count> times.
strike_burst() {   # strike_burst <shot prefix> <count> <key>
    local k
    for k in $(seq -w 1 "$2"); do
        hold "$3" 0.2
        xdotool keydown c; sleep 0.3; xdotool keyup c
        xdotool keydown z; sleep 0.06; xdotool keyup z; sleep 0.1
        xdotool keydown z; sleep 0.06; xdotool keyup z
        shot "$1-$k"
        sleep 0.2
    done
}

group_fights() {
    local k
    arrive_at 地神殿3 3 3 60 || return 1
    answer_scene
    for k in $(seq -w 1 60); do shot "clouds-$k"; sleep 0.25; done
    stop_game
    arrive_at 北東の森 1 7 10 || return 1
    answer_scene
    strike_burst forest 50 Right
    stop_game
    arrive_at 地神殿3 3 3 60 || return 1
    answer_scene
    strike_burst necromancer 50 Right
}

# The holders with the leader in their hold, each a burst of quick shots: the dark hall's
# minotaur, the boss of its far room (13,1) once the hall's first visit is over (its step, story
# flag 8, at 7; before it the room's encounter is thinned to skeletons, dogs and eyes), coming,
# striking, seizing the level-99 leader (the crab demons that may share the room fell a level-60
# one), holding her against its side and lifting her with its other hand to throw her; the earth
# shrine's thunderclouds striking the level-99 leader (a level-60 one may fall within seconds),
# winding round her and squeezing, then flinging her; the water shrine boss's icicles (12,5)
# falling round a level-20 leader left one hit point, until one fells her and lifts her body (the
# shots around her fall kept); the south-east forest's man-eater seizing her in its jaws as she
# walks into its reach; the magic forest's skull spiders.
group_holds() {
    down_burst 2 99 闇の間 13 1 minotaur 100 0.15 1=1 2=2 4=1 8=7 || return 1
    down_burst 2 99 地神殿3 3 3 clouds 150 0.05 1=1 2=2 4=1 || return 1
    stop_game
    fresh_saves
    slot 1 水神殿 12 5 leader=2 level=20 hp=1 1=1 2=2 4=1 || return 1
    start_game || return 1
    load_last_slot
    answer_scene 40 2
    burst_until_fallen icicle 300 20 40
    # The man-eater's clearing (6,2): the leader, at level 99 so she lasts, walks into its reach.
    BURST_WALK="Right 0.8" down_burst 2 99 南東の森 6 2 maneater 45 0.4 1=1 2=2 4=1 || return 1
    # The magic forest's screen (2,2), where skull spiders often live (its screens are drawn at
    # random): their legs and web hold the leader.
    down_burst 2 99 魔法の森 2 2 spiders 45 0.4 1=1 2=2 4=1
}

# The thief (leader 5) with her steal in every charge slot among the north-east forest's
# monsters: charges of several lengths released as they come near, shots of each grab and of what
# follows (the taken item's popup and her pose, or her stumble).
group_steal() {
    fresh_saves
    slot 1 北東の森 1 7 leader=5 technique=5 1=1 2=2 4=1 level=99 || return 1
    start_game || return 1
    load_last_slot
    answer_scene
    local k seconds
    for k in 1 2 3 4 5 6 7 8; do
        case $k in 1|4|7) seconds=0.3 ;; 2|5|8) seconds=1.2 ;; *) seconds=2.2 ;; esac
        hold Left 0.4
        hold x "$seconds"
        sleep 0.15; shot "steal-$k-a"
        sleep 0.25; shot "steal-$k-b"
        sleep 0.35; shot "steal-$k-c"
        sleep 1.5
    done
}

# won_fight <shot prefix> <area> <level> <kind> [<seed>]: one fight of the fights bench played in
# the window by its driver (the area's row at that level; the bench's first seed, or its
# <seed>-th counted from 0), shots back to back from the
# driver's first key to the bench's end. The bench's table row, its log of the leader's hit
# points and its trace of the two each second (frames at 67 a second from the fight's start) go
# to <prefix>.txt, each shot's seconds from the fight's start to <prefix>-times.txt.
won_fight() {
    local prefix=$1 area=$2 level=$3 kind=$4 seed=${5:-0} n=0 start now
    local log="$OUT/$GROUP/$prefix.txt" times="$OUT/$GROUP/$prefix-times.txt"
    stop_game
    [ -x "$BENCH" ] || { fail "no $BENCH (build the benchmarks)"; return 1; }
    : >"$times"
    (cd "$WORK" && SDL_AUDIODRIVER=dummy FAIR_WINDOW=1 FAIR_LEVEL="$level" FAIR_KIND="$kind" FAIR_SEED="$seed" FAIR_HITS=1 FAIR_TRACE=1 \
        exec "$BENCH" 1 "$area") >"$log" 2>"$WORK/bench.log" &
    GAME_PID=$!
    # The bench builds the area a dozen times before the fight (its window opens and closes).
    for _ in $(seq 1 600); do
        grep -q '^-- ' "$WORK/bench.log" && break
        game_running || break
        sleep 0.1
    done
    if ! grep -q '^-- ' "$WORK/bench.log"; then
        fail "$prefix: the bench's fight did not start: $(tail -n 3 "$WORK/bench.log")"
        return 1
    fi
    start=$(date +%s.%N)
    while game_running && ! grep -q '^fights lost' "$log"; do
        n=$((n + 1))
        now=$(date +%s.%N)
        import -window root "$OUT/$GROUP/$(printf '%s-%04d' "$prefix" "$n").png" 2>/dev/null || continue
        SHOTS+=("$OUT/$GROUP/$(printf '%s-%04d' "$prefix" "$n").png")
        echo "$(printf '%s-%04d' "$prefix" "$n") $(echo "$now - $start" | bc)" >>"$times"
    done
    wait "$GAME_PID"
    GAME_PID=""
    cat "$WORK/bench.log" >>"$log"
    # The shots after the window closed (the bench's shut-down, all black) go.
    local last
    while [ "$n" -gt 0 ]; do
        last="$OUT/$GROUP/$(printf '%s-%04d' "$prefix" "$n").png"
        [ -f "$last" ] && [ "$(convert "$last" -format '%[fx:int(1000*maxima)]' info: 2>/dev/null)" = "0" ] || break
        rm -f "$last"
        unset 'SHOTS[${#SHOTS[@]}-1]'
        n=$((n - 1))
    done
    grep -q ' 1/1 ' "$log" || echo "window_tour: $GROUP: $prefix: the driver did not win: $(grep "$area" "$log" | head -n 1)" >&2
}

group_won() {
    won_fight forest-manta-2 北東の森 2 14 || return 1
    won_fight forest-jaguar-2 北東の森 2 6
    won_fight forest-manta-10 北東の森 10 14
    won_fight earth-necromancer-99 地神殿3 99 34
    # The bench's sixth seed: the necromancer's burst at its hands comes as the leader's combo
    # ends, and she takes it on her guard.
    won_fight earth-necromancer-99-guard 地神殿3 99 34 5
    # The final battle's second boss, one on one: she guards its claws and casts, steps out of
    # its falling pillars and strikes back (the dark hall's rows of kind 21: met alone, then as
    # the final battle brings it).
    won_fight hall-archdemon-99 闇の間 99 21
}

# --- the tour ---------------------------------------------------------------------------

start_x
for GROUP in "${TOUR_GROUPS[@]}"; do
    if [[ "$GROUP" =~ ^leader[1-8]$ ]]; then
        run="leader_tour ${GROUP#leader}"
    elif [[ "$GROUP" =~ ^downs[1-8]$ ]]; then
        run="downs_tour ${GROUP#downs}"
    elif declare -F "group_$GROUP" >/dev/null; then
        run="group_$GROUP"
    else
        echo "window_tour: no group named $GROUP (groups: ${ALL_GROUPS[*]})" >&2
        FAILURES=$((FAILURES + 1))
        continue
    fi
    echo "window_tour: $GROUP"
    rm -rf "${OUT:?}/$GROUP"
    mkdir -p "$OUT/$GROUP"
    SHOTS=()
    $run || fail "the group stopped early"
    stop_game
    contact_page
done
echo "window_tour: done in $(( $(date +%s) - STARTED )) s, $FAILURES failure(s); pages in $OUT"
[ "$FAILURES" -eq 0 ]
