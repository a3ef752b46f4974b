#!/usr/bin/env bash
# A storm of 5000 random key presses through the X server: the game's keys,
# other keys and keys held long enough for the server to repeat them; never
# Esc or Q, which would end the run. Afterwards the program still runs, its
# resident memory has stopped growing, a paused screen repaints to the same
# pixels after the window is unmapped and mapped again, everything outside
# the board is as it was at start-up, and Esc ends the game and then the
# program with status 0.
# Usage: storm.sh GAME XPROBE [MAXGROWTH_KIB]
# The key sequence and the game's deal follow E2E_SEED, by default a fixed
# one; a failure prints the seed that replays the run.
# MAXGROWTH_KIB bounds the growth of VmRSS from the end of the first thousand
# keys to the end of the last; without it the growth is only reported.
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
max_growth=${3:-}
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"
source "$(dirname "$0")/windowing.sh"

seed=${E2E_SEED:-20261215}
echo "seed $seed"
RANDOM=$seed
E2E_ARGS=(--seed "$seed")
trap 'rc=$?; ((rc)) && echo "the storm failed with seed $seed: E2E_SEED=$seed replays it" >&2; e2e_cleanup; exit $rc' EXIT

game_keys=(Return Left Right Up Down space p 1 2 3)
other_keys=(a z x m Tab BackSpace Delete Insert Home End Prior Next F1 F5 F12 Shift_L Control_L Alt_L Super_L
  Caps_Lock Num_Lock KP_1 KP_5 KP_Enter KP_Add minus comma slash 0 4 9)

# One xdotool process per batch of keys; a held key splits the batch.
total=5000 batch=250 held=0
declare -A pressed=()
random_key() {
  if ((RANDOM % 4)); then
    key=${game_keys[RANDOM % ${#game_keys[@]}]}
  else
    key=${other_keys[RANDOM % ${#other_keys[@]}]}
  fi
}
run_batch() {
  local n=$1 args=() hold i typing=0
  for ((i = 0; i < n; ++i)); do
    random_key
    pressed[$key]=$((${pressed[$key]:-0} + 1))
    if ((RANDOM % 200 == 0)); then
      # 0.2 to 1.0 s: the shorter holds end before the server starts
      # repeating, the longer ones repeat.
      hold=0.$((2 + RANDOM % 8))
      ((RANDOM % 8 == 0)) && hold=1.0
      args+=(keydown "$key" sleep "$hold" keyup "$key")
      typing=0
      ((++held))
    else
      ((typing)) || args+=(key --delay 2)
      args+=("$key")
      typing=1
    fi
  done
  xdotool "${args[@]}"
}

e2e_boot || exit 1
start_shot=$E2E_DIR/startup.png
e2e_screenshot "$start_shot"
began=$(e2e_now_us)
rss_first=
for ((done_keys = 0; done_keys < total; done_keys += batch)); do
  run_batch $batch || { e2e_fail "xdotool failed after $done_keys keys"; exit 1; }
  kill -0 "$E2E_PID" 2>/dev/null || { e2e_fail "the program ended during the storm, after about $((done_keys + batch)) keys"; exit 1; }
  if ((done_keys + batch == 1000)); then
    sleep 0.5
    rss_first=$(e2e_rss)
  fi
done
sleep 0.5
rss_last=$(e2e_rss)
took=$((($(e2e_now_us) - began) / 1000))
summary=()
for key in "${game_keys[@]}" "${other_keys[@]}"; do summary+=("$key:${pressed[$key]:-0}"); done
echo "$total keys ($held held) in $took ms: ${summary[*]}"
growth=$((rss_last - rss_first))
echo "VmRSS $rss_first KiB after 1000 keys, $rss_last KiB after $total: grew $growth KiB"
if [[ -n $max_growth ]] && ((growth >= max_growth)); then
  e2e_fail "resident memory grew by $growth KiB between the first and the last thousand keys"
fi

# Bring the game to a pause, whatever state the storm left it in. In play P
# either pauses or locks a resting piece, so it may take a few presses.
for ((tries = 0; tries < 30; ++tries)); do
  caption=$(e2e_caption)
  case $caption in
  Paused) break ;;
  none) e2e_key p ;;
  *) e2e_key Return ;;
  esac
  sleep 0.2
done
[[ $caption == Paused ]] || { e2e_fail "could not pause after the storm: the plate shows \"$caption\""; exit 1; }

paused_shot=$E2E_DIR/paused.png
e2e_screenshot "$paused_shot"
e2e_remap_repaints "$paused_shot"
# The board's rectangle holds the well, the panel and the plate; the wall,
# the title and the frames around it must be untouched.
out=$("$E2E_PROBE" same "$start_shot" $E2E_BX $E2E_BY 407 501) || e2e_fail "outside the board the screen differs from start-up: $out"

e2e_key Return
e2e_wait_caption none || exit 1
e2e_end_game
exit $E2E_FAILED
