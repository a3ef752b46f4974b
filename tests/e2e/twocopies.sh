#!/usr/bin/env bash
# Two copies of the real program play at the same time, each on an X server
# of its own, and keep their scores in the one data folder. Each plays four
# games that clear rows (the plans, with the seeds they are dealt from, are
# in PLANS) and both end each game with Esc at the same moment, so that
# their writes of the table race. Afterwards every game of both is in the
# table, as --scores lists it and as the file holds it, and after each round
# the file already holds every game ended so far.
# Usage: twocopies.sh GAME XPROBE PLANS
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
plans=$3
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"
data=$XDG_DATA_HOME/stakora
copies=(A B)

declare -A seed=() displays=() xvfbs=() dirs=() pids=() keys=() counters=()
rounds=0
while read -r what copy rest; do
  case $what in
  seed) seed[$copy]=$rest ;;
  game)
    n=0
    while [[ -v "keys[$copy $n]" ]]; do n=$((n + 1)); done
    read -r lines level score plan <<<"$rest"
    counters[$copy $n]="$lines $level $score"
    keys[$copy $n]=$plan
    ((n + 1 > rounds)) && rounds=$((n + 1))
    ;;
  esac
done <"$plans"
for c in "${copies[@]}"; do
  [[ -n ${seed[$c]:-} ]] || { echo "FAIL: $plans has no seed for copy $c" >&2; exit 1; }
  for ((g = 0; g < rounds; ++g)); do
    [[ -n ${keys[$c $g]:-} ]] || { echo "FAIL: $plans has no game $((g + 1)) for copy $c" >&2; exit 1; }
  done
done

# The harness stops one game and one server; here there are two of each.
stop_all() {
  local c keep=$E2E_DATA
  E2E_DATA=
  for c in "${copies[@]}"; do
    E2E_PID=${pids[$c]:-}
    E2E_XVFB_PID=${xvfbs[$c]:-}
    E2E_DIR=${dirs[$c]:-}
    [[ $c == "${copies[-1]}" ]] && E2E_DATA=$keep
    e2e_cleanup
  done
}
trap stop_all EXIT

# Makes copy C the one the harness's functions look at.
use() {
  export DISPLAY=${displays[$1]}
  E2E_PID=${pids[$1]:-}
}

e2e_layout 1024x768
for c in "${copies[@]}"; do
  e2e_start 1024x768 || exit 1
  displays[$c]=$DISPLAY
  xvfbs[$c]=$E2E_XVFB_PID
  dirs[$c]=$E2E_DIR
  E2E_ARGS=(--seed "${seed[$c]}")
  e2e_launch "${dirs[$c]}/err"
  pids[$c]=$E2E_PID
done
for c in "${copies[@]}"; do
  use "$c"
  e2e_wait_frame 309 165 "$E2E_WELL" 725 675 535353 >/dev/null || exit 1
  e2e_wait_caption "Start Game" || exit 1
done

# "score lines level", best first, as the table must hold them.
expected() {
  local c g
  for c in "${copies[@]}"; do
    for ((g = 0; g < $1; ++g)); do
      read -r lines level score <<<"${counters[$c $g]}"
      echo "$score $lines $level"
    done
  done | sort -k1,1nr
}

counters_are() {
  local got
  got=$(e2e_counters)
  echo "$got"
  [[ $got == "$1" ]]
}

kept_in_file() { grep '^game ' "$data/scores.txt" 2>/dev/null | cut -d' ' -f2-4 | sort -k1,1nr; }

for ((g = 0; g < rounds; ++g)); do
  # Both copies play their game at once: Enter starts the first game, and
  # after "Game Over" Enter twice deals the next.
  start=(Return)
  ((g > 0)) && start=(Return Return)
  typers=()
  for c in "${copies[@]}"; do
    DISPLAY=${displays[$c]} xdotool key --delay 30 "${start[@]}" ${keys[$c $g]} &
    typers+=($!)
  done
  wait "${typers[@]}"
  for c in "${copies[@]}"; do
    use "$c"
    # The last drop's rows may still be on their way to the screen.
    if ! e2e_until 5 counters_are "${counters[$c $g]}"; then
      e2e_fail "copy $c's game $((g + 1)) shows the counters $E2E_OUT, not ${counters[$c $g]} (lines level score)"
      exit 1
    fi
  done
  # Both end their game in the same instant, and so write the table at once.
  typers=()
  for c in "${copies[@]}"; do
    DISPLAY=${displays[$c]} xdotool key Escape &
    typers+=($!)
  done
  wait "${typers[@]}"
  for c in "${copies[@]}"; do
    use "$c"
    e2e_wait_caption "Game Over" || exit 1
  done
  want=$(expected $((g + 1)))
  got=$(kept_in_file)
  [[ $got == "$want" ]] ||
    e2e_fail "after round $((g + 1)) the file holds the games"$'\n'"$got"$'\n'"not"$'\n'"$want"
done

for c in "${copies[@]}"; do
  use "$c"
  e2e_key Escape
  e2e_wait_exit 10 || e2e_fail "copy $c did not end after Esc"
  pids[$c]=
done

want=$(expected "$rounds")
listing=$("$E2E_GAME" --scores) || e2e_fail "--scores failed"
got=$(awk '{ print $2, $4, $7 }' <<<"$listing")
[[ $got == "$want" ]] || e2e_fail "--scores lists"$'\n'"$listing"$'\n'"not the games"$'\n'"$want"
[[ $(awk '{ print $8 }' <<<"$listing" | grep -cE '^[0-9]{4}-[0-9]{2}-[0-9]{2}$') == $((2 * rounds)) ]] ||
  e2e_fail "--scores lists games without their dates:"$'\n'"$listing"
[[ $(kept_in_file) == "$want" ]] || e2e_fail "scores.txt holds"$'\n'"$(cat "$data/scores.txt")"
compgen -G "$data/*.damaged" >/dev/null && e2e_fail "a file was set aside"
echo "both copies kept all $((2 * rounds)) games:"
echo "$listing"
exit $E2E_FAILED
