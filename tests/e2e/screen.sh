# What the game's picture means, for the end-to-end scripts: source it after
# harness.sh and call e2e_layout with the screen size before the rest.
#
#   e2e_layout 1024x768           board origin into E2E_BX, E2E_BY
#   e2e_boot                      server at 1024x768, game launched, first frame shown
#   e2e_cell C R                  the screen point of well cell (C, R)'s top-left pixel
#   e2e_piece_points K C R [RGB]  "x y colour" for each cell of a piece of kind K with
#                                 its box at cell (C, R), in its face colour or in RGB
#   e2e_current_kind              kind of the piece at its spawn place, or -1
#   e2e_fresh_piece K             succeeds while a piece of kind K stands whole in its spawn
#                                 column in one of the rows 0-5
#   e2e_lone_piece                succeeds when the well shows one whole piece in its spawn
#                                 column and otherwise only empty cells and shadow; prints its kind
#   e2e_column_has C RGB          succeeds when well column C shows RGB anywhere
#   e2e_next_kind                 kind shown in the preview box, or -1
#   e2e_caption                   the plate's caption: none, Start Game, Game Over, Game
#                                 Start, Paused, Restart Game, or "unknown, closest ..."
#   e2e_wait_caption NAME         until the plate shows NAME (or none); fails after 10 s
#   e2e_counters                  the three counters, e.g. "0 1 0" ("?" for an unknown one)
#   e2e_heap_free R0 R1           succeeds when rows R0..R1 hold no brick of any kind
#
# Captions and counters are read by gametext (built beside xprobe, or
# E2E_GAMETEXT), which compares the screen with what the game's own code
# draws for them.

E2E_WELL=696969
E2E_PLATE=505050
# Tile set 0's face colour of kinds 0..10, flat at every tile's corners.
E2E_KIND_COLOURS=(C41F00 0055B6 048837 FFFFFE 982083 FEE818 E86600 67200B C1ED37 9FA099 0A0B0A)
# The cells of each kind in its box, 1-based "x,y", before any turn.
E2E_KIND_CELLS=("1,1" "1,1 2,1 3,1 3,2" "3,1 2,1 1,1 1,2" "1,1 1,2 2,1 2,2" "1,1 2,1 3,1 4,1" "1,1 2,1 2,2 3,2"
  "3,1 2,1 2,2 1,2" "1,1 2,1" "1,1 2,1 3,1 2,2" "1,1 2,1 2,2" "1,1 2,1 3,1")
declare -A E2E_KIND_OF=()
for k in "${!E2E_KIND_COLOURS[@]}"; do E2E_KIND_OF[${E2E_KIND_COLOURS[$k]}]=$k; done
unset k
# Every kind covers cell (5, 0) where it enters the well.
E2E_SPAWN_PROBE=5

# The plate's captions by the names the tests use, as the game writes them.
declare -A E2E_CAPTION_TEXTS=(["Start Game"]="Start Game" ["Game Start"]="Game Start" ["Game Over"]="Game Over"
  ["Paused"]=" Paused" ["Restart Game"]="Restart Game")

e2e_gametext() { "${E2E_GAMETEXT:-$(dirname "$E2E_PROBE")/gametext}" "$@"; }

e2e_layout() {
  local w=${1%x*} h=${1#*x}
  E2E_BX=$((w / 2 - 203))
  E2E_BY=$((h / 2 - 250 + 31))
}

# Starts the server at 1024 x 768, launches the game and waits for its first
# frame: the board's corner and the shadow frame's corner in their colours.
e2e_boot() {
  e2e_start 1024x768 || return 1
  e2e_layout 1024x768
  e2e_launch
  e2e_wait_frame 309 165 $E2E_WELL 725 675 535353
}

e2e_cell() { echo $((E2E_BX + 25 * $1)) $((E2E_BY + 25 * $2)); }

e2e_kind_size() {
  local cell w=0 h=0
  for cell in ${E2E_KIND_CELLS[$1]}; do
    ((${cell%,*} > w)) && w=${cell%,*}
    ((${cell#*,} > h)) && h=${cell#*,}
  done
  echo $w $h
}

e2e_spawn_column() {
  local w h
  read -r w h < <(e2e_kind_size "$1")
  echo $((5 - (w > h ? w : h) / 2))
}

e2e_piece_points() {
  local kind=$1 col=$2 row=$3 colour=${4:-${E2E_KIND_COLOURS[$1]}} cell
  for cell in ${E2E_KIND_CELLS[$kind]}; do
    echo $((E2E_BX + 25 * (col + ${cell%,*} - 1))) $((E2E_BY + 25 * (row + ${cell#*,} - 1))) "$colour"
  done
}

e2e_kind_of() { echo "${E2E_KIND_OF[$1]:--1}"; }

e2e_current_kind() {
  local kind
  kind=$(e2e_kind_of "$(e2e_pixel $(e2e_cell $E2E_SPAWN_PROBE 0))")
  # The colour alone names the kind; the piece must also stand whole.
  if ((kind >= 0)) && ! "$E2E_PROBE" expect $(e2e_piece_points $kind $(e2e_spawn_column $kind) 0) >/dev/null; then
    kind=-1
  fi
  echo "$kind"
}

# A loaded machine may look only after a few ticks, so a few rows will do.
e2e_fresh_piece() {
  local col r
  col=$(e2e_spawn_column "$1")
  for ((r = 0; r <= 5; ++r)); do
    "$E2E_PROBE" expect $(e2e_piece_points "$1" $col $r) >/dev/null && return 0
  done
  return 1
}

e2e_lone_piece() {
  local r c i=0 kind=-1 top=-1 colour k points=() colours cells=() want
  for ((r = 0; r < 20; ++r)); do
    for ((c = 0; c < 10; ++c)); do points+=($((E2E_BX + 25 * c)) $((E2E_BY + 25 * r))); done
  done
  mapfile -t colours < <(e2e_pixel "${points[@]}")
  for ((r = 0; r < 20; ++r)); do
    for ((c = 0; c < 10; ++c)); do
      colour=${colours[i++]}
      k=${E2E_KIND_OF[$colour]:--1}
      if ((k >= 0)); then
        ((kind < 0 || kind == k)) || return 1
        kind=$k
        ((top < 0)) && top=$r
        cells+=("$((E2E_BX + 25 * c)) $((E2E_BY + 25 * r))")
      elif [[ ${colour:0:2} != "${colour:2:2}" || ${colour:0:2} != "${colour:4:2}" ]] || ((16#${colour:0:2} > 105)); then
        return 1
      fi
    done
  done
  ((kind >= 0)) || return 1
  # A new piece's top row is the top row of its box.
  want=$(e2e_piece_points $kind $(e2e_spawn_column $kind) $top | cut -d' ' -f1,2 | sort)
  [[ $(printf '%s\n' "${cells[@]}" | sort) == "$want" ]] || return 1
  echo $kind
}

e2e_column_has() { [[ $("$E2E_PROBE" cols $((E2E_BX + 25 * $1)) $E2E_BY 25 500 "$2") != none ]]; }

# The preview centres a piece of w bricks at board x 277 + (100 - 25w) / 2,
# y 85; the kind is the one whose every brick shows there.
e2e_next_kind() {
  local kind w h cell points found=-1
  for kind in "${!E2E_KIND_COLOURS[@]}"; do
    read -r w h < <(e2e_kind_size $kind)
    points=()
    for cell in ${E2E_KIND_CELLS[$kind]}; do
      points+=($((E2E_BX + 277 + (100 - 25 * w) / 2 + 25 * (${cell%,*} - 1))) $((E2E_BY + 85 + 25 * (${cell#*,} - 1))))
      points+=("${E2E_KIND_COLOURS[$kind]}")
    done
    "$E2E_PROBE" expect "${points[@]}" >/dev/null && found=$kind
  done
  echo "$found"
}

e2e_caption() {
  local text name
  # The plate's fill shows between its caption and its prompt.
  if [[ $(e2e_pixel $((E2E_BX + 120)) $((E2E_BY + 215))) != "$E2E_PLATE" ]]; then
    echo none
    return
  fi
  # The whole plate must be as the game draws it, the prompt and the frame too.
  if ! text=$(e2e_gametext caption $E2E_BX $E2E_BY "${E2E_CAPTION_TEXTS[@]}"); then
    echo "$text"
    return
  fi
  for name in "${!E2E_CAPTION_TEXTS[@]}"; do
    [[ ${E2E_CAPTION_TEXTS[$name]} == "$text" ]] && { echo "$name"; return; }
  done
  echo "unknown: $text"
}

e2e_wait_caption() {
  local want=$1
  e2e_until 10 e2e_caption_is "$want" && return 0
  e2e_fail "plate shows \"$E2E_OUT\", not \"$want\""
  return 1
}

e2e_caption_is() {
  local got
  got=$(e2e_caption)
  echo "$got"
  [[ $got == "$1" ]]
}

e2e_counters() { e2e_gametext counters $E2E_BX $E2E_BY; }

e2e_heap_free() {
  local r c colours points=()
  for ((r = $1; r <= $2; ++r)); do
    for ((c = 0; c < 10; ++c)); do points+=($(e2e_cell $c $r)); done
  done
  colours=" $(e2e_pixel "${points[@]}" | tr '\n' ' ')"
  for c in "${E2E_KIND_COLOURS[@]}"; do
    [[ $colours == *" $c "* ]] && return 1
  done
  return 0
}
