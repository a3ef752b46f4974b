#!/usr/bin/env bash
# Kills the keeping of a game with SIGKILL at each of its system calls in
# turn, and then many more times at random moments, and checks that the table
# left behind is every time either the old one or the new one, whole, and
# that the next game is kept on top of it without anything set aside.
#   killwrite.sh KEEP_TOOL
# KILL_SEED replays the random kills; a failure prints it.
set -uo pipefail
tool=$1
if ! command -v strace >/dev/null; then
  echo "missing: strace" >&2
  [[ ${CI:-} == true ]] && exit 1
  exit 77
fi
seed=${KILL_SEED:-$(date +%s)}
RANDOM=$seed
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
fail() {
  echo "FAIL: $* (KILL_SEED=$seed replays the random kills)" >&2
  failed=1
}

"$tool" record "$dir/old" 30 20 10 >/dev/null || { echo "cannot keep the first games" >&2; exit 1; }
old=$(cat "$dir/old/scores.txt")
cp -a "$dir/old" "$dir/new"
"$tool" record "$dir/new" 25 >/dev/null || { echo "cannot keep the new game" >&2; exit 1; }
new=$(cat "$dir/new/scores.txt")
[[ $old != "$new" ]] || { echo "the new game did not change the table" >&2; exit 1; }

# check WHAT: the table in run/ is the old or the new one, and a game kept
# after it lands on it whole.
check() {
  local now
  now=$(cat "$dir/run/scores.txt" 2>/dev/null)
  [[ $now == "$old" || $now == "$new" ]] || { fail "$1: the table reads '$now'"; return; }
  # One program keeps the game and reads the table back afresh: each start
  # of the sanitized build costs more than the keeping.
  local listed
  listed=$("$tool" record-list "$dir/run" 27 2>"$dir/err") || fail "$1: the next game was not kept: $(cat "$dir/err")"
  compgen -G "$dir/run/*.damaged" >/dev/null && fail "$1: a table was set aside"
  [[ $(head -n 2 <<<"$listed" | tr '\n' ' ') == "30 27 " ]] || fail "$1: the next table is wrong"
}

# Every system call the keeping makes, by name and count, then a kill at
# each of them. The calls before the program first touches its folder
# (loading, and the sanitizers' start in their build) cannot cut a write
# short, and are passed over: the Nth call of a name counts from the start.
cp -a "$dir/old" "$dir/run"
strace -f -qq -o "$dir/trace" "$tool" record "$dir/run" 25 >/dev/null 2>&1
start=$(awk -v d="$dir/run" 'index($0, d) && $2 !~ /^execve\(/ { print NR; exit }' "$dir/trace")
[[ -n $start ]] || { echo "the traced keeping never touched $dir/run" >&2; exit 1; }
calls=$(awk -v s="$start" 'match($2, /^[a-z_0-9]+\(/) {
    n = substr($2, 1, RLENGTH - 1); total[n]++; if (NR < s) before[n]++
  } END { for (n in total) if (total[n] > before[n]) print before[n] + 0, total[n], n }' "$dir/trace")
points=0
while read -r first count name; do
  for ((n = first + 1; n <= count; ++n)); do
    rm -rf "$dir/run"
    cp -a "$dir/old" "$dir/run"
    strace -f -qq -o /dev/null -e inject="$name":signal=KILL:when="$n" "$tool" record "$dir/run" 25 >/dev/null 2>&1
    check "killed at $name call $n"
    points=$((points + 1))
  done
done <<<"$calls"
echo "killed at each of $points system calls of the keeping"
# The calls that make a write whole must be among them.
for name in write fsync rename flock; do
  grep -qE " ${name}(at2?)?$" <<<"$calls" || fail "no $name among the traced calls: $(tr '\n' ' ' <<<"$calls")"
done
((points > 15)) || fail "only $points system calls were traced"

# And at random moments, with no tracer slowing it down.
for ((i = 0; i < 200; ++i)); do
  rm -rf "$dir/run"
  cp -a "$dir/old" "$dir/run"
  "$tool" record "$dir/run" 25 >/dev/null 2>&1 &
  pid=$!
  sleep "0.00$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  check "killed at random, run $i"
done
echo "killed 200 times at random (KILL_SEED=$seed)"
exit $failed
