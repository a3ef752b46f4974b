#!/usr/bin/env bash
# A newcomer's first two commands, in the README's order, on a fresh copy of
# the sources: scripts/play, then scripts/test. The trees are configured by
# the real cmake; building, installing packages and the suites behind
# scripts/windows, scripts/web, scripts/fuzz and scripts/package-test are
# stand-ins that note what they were asked, and ctest only lists the tests of
# the tree it is pointed at. Fails when a ctest would run no test or would
# pass with none, when play and test share a tree, when a build runs after
# the first suite started, and when scripts/test run by another user than
# root does anything but refuse in one line.
# Usage: playthentest.sh SOURCE_DIR
set -uo pipefail
src=$1
if ! command -v git >/dev/null || ! git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
  echo "needs git and a checkout of the sources at $src" >&2
  [[ ${CI:-} == true ]] && exit 1
  exit 77
fi
real_cmake=$(command -v cmake)
real_ctest=$(command -v ctest)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone=$work/clone
bin=$work/bin
events=$work/events
mkdir -p "$clone" "$bin"
: >"$events"

# The files a clone has: those git tracks, as they are now, and new ones
# not ignored.
git -C "$src" ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [[ -e $src/$f ]] && printf '%s\0' "$f"
done | tar -C "$src" --null -T - -cf - | tar -C "$clone" -xf - || { echo "cannot copy the sources" >&2; exit 1; }

# The stand-ins read these.
export REAL_CMAKE=$real_cmake REAL_CTEST=$real_ctest EVENTS=$events
cat >"$bin/id" <<'EOF'
#!/bin/sh
[ "$1" = -u ] && { echo "${FAKE_UID:-0}"; exit 0; }
exec /usr/bin/id "$@"
EOF
# Configuring is real; a build only notes its tree and targets, and makes the
# game a stand-in that notes it was started.
cat >"$bin/cmake" <<'EOF'
#!/usr/bin/env bash
tree= build=0 install=0 targets=() args=("$@")
while (($#)); do
  case $1 in
  --build) build=1 tree=$2; shift ;;
  --install) install=1 ;;
  --target) targets+=("$2"); shift ;;
  -B) tree=$2; shift ;;
  -B*) tree=${1#-B} ;;
  esac
  shift
done
tree=$(realpath -m "$tree")
if ((build)); then
  echo "build $tree ${targets[*]}" >>"$EVENTS"
  if [[ " ${targets[*]} " == *" stakora "* ]]; then
    printf '#!/bin/sh\necho "played %s $*" >>"%s"\n' "$tree" "$EVENTS" >"$tree/stakora"
    chmod +x "$tree/stakora"
  fi
  exit 0
fi
((install)) && exit 0
echo "configure $tree" >>"$EVENTS"
exec "$REAL_CMAKE" "${args[@]}" >/dev/null
EOF
# ctest lists the tests it would run and notes how many, and whether it was
# told to fail on none.
cat >"$bin/ctest" <<'EOF'
#!/usr/bin/env bash
tree=. strict=0 args=("$@")
while (($#)); do
  case $1 in
  --test-dir) tree=$2; shift ;;
  --no-tests=error) strict=1 ;;
  esac
  shift
done
tree=$(realpath -m "$tree")
n=$("$REAL_CTEST" --test-dir "$tree" -N 2>/dev/null | sed -n 's/^Total Tests: *//p')
echo "ctest $tree ${n:-0} $strict" >>"$EVENTS"
((strict)) || { echo "ctest ${args[*]}: a tree without tests would pass" >&2; exit 8; }
((${n:-0} > 0)) || { echo "ctest: no tests in $tree" >&2; exit 8; }
EOF
chmod +x "$bin"/*
for script in deps windows web fuzz package-test; do
  printf '#!/bin/sh\necho "script %s ${STAKORA_PHASE:-whole} $*" >>"$EVENTS"\n' "$script" >"$clone/scripts/$script"
done

fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}
export PATH="$bin:$PATH"
unset STAKORA_PHASE

# Not root: one line on stderr and nothing done.
FAKE_UID=1000 bash "$clone/scripts/test" >"$work/out" 2>"$work/err" </dev/null
rc=$?
((rc != 0)) || bad "scripts/test as a user exits 0"
[[ $(wc -l <"$work/err") == 1 ]] || bad "scripts/test as a user says more or less than one line: $(cat "$work/err")"
[[ -s $events ]] && bad "scripts/test as a user did something: $(cat "$events")"
# Whatever it did, the clone is fresh again for the newcomer's run.
rm -rf "$clone"/build*
: >"$events"

bash "$clone/scripts/play" --seed 7 >"$work/play.log" 2>&1 </dev/null || bad "scripts/play failed: $(tail -n 20 "$work/play.log")"
play_tree=$(sed -n 's/^played \([^ ]*\) .*/\1/p' "$events")
[[ -n $play_tree ]] || bad "scripts/play did not start the game it built"
grep -q "^played .* --seed 7$" "$events" || bad "scripts/play did not pass its options on"

t0=$(wc -l <"$events")
bash "$clone/scripts/test" >"$work/test.log" 2>&1 </dev/null || bad "scripts/test failed: $(tail -n 40 "$work/test.log")"
tail -n +"$((t0 + 1))" "$events" >"$work/test-events"
cat "$work/test-events"

# Every ctest ran in a tree with tests, and would have failed in one without.
mapfile -t ctests < <(grep '^ctest ' "$work/test-events")
((${#ctests[@]} >= 2)) || bad "scripts/test ran ctest ${#ctests[@]} times, not once for each Linux tree"
for line in "${ctests[@]}"; do
  read -r _ tree n strict <<<"$line"
  ((n > 0)) || bad "ctest in $tree found no test"
  ((strict)) || bad "ctest in $tree passes without tests"
  [[ $tree == "$play_tree" ]] && bad "scripts/play and scripts/test share $tree"
done
grep -q "^ctest $clone/build-sanitize " "$work/test-events" || bad "the sanitized tree was not tested"

# Each suite's script was asked to build, then to run.
for suite in windows web fuzz package-test; do
  grep -q "^script $suite build" "$work/test-events" || bad "scripts/$suite was not asked to build in the build phase"
  grep -q "^script $suite run" "$work/test-events" || bad "scripts/$suite was not asked to run in the run phase"
  grep -q "^script $suite whole" "$work/test-events" && bad "scripts/$suite ran whole, building beside the other suites"
done
grep -E '^script (windows|web) (build|run)' "$work/test-events" | grep -qv ' test$' && bad "scripts/windows or scripts/web not in test mode"
grep -q "^script package-test base" "$work/test-events" || bad "the package's base system was not fetched beside the builds"

# No build once the first suite started.
first_run=$(grep -n -m1 -E '^(ctest |script [a-z -]+ run)' "$work/test-events" | cut -d: -f1)
last_build=$(grep -n -E '^(build |configure |script [a-z -]+ (build|base))' "$work/test-events" | tail -n1 | cut -d: -f1)
[[ -n $first_run && -n $last_build ]] && ((last_build < first_run)) ||
  bad "a build ran after the first suite had started (line $last_build after $first_run)"
exit $fail
