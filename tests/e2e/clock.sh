#!/usr/bin/env bash
# The harness's waits and timings in a locale whose decimal mark is a comma,
# as a German or French desktop has: a wait that cannot succeed gives up
# after its time, a steady check ends, and a start-up time is a plausible
# number of milliseconds. The locale is made here if the system lacks it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/harness.sh"
e2e_need localedef

locales=$(mktemp -d)
trap 'rm -rf "$locales"; e2e_cleanup' EXIT
comma_locale() { LOCPATH=$locales LC_ALL=$1 bash -c 'echo "$EPOCHREALTIME"' 2>/dev/null | grep -q ,; }
locale=
for name in de_DE.UTF-8 fr_FR.UTF-8; do
  comma_locale "$name" && { locale=$name; break; }
done
if [[ -z $locale ]] && localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>/dev/null; then
  comma_locale de_DE.UTF-8 && locale=de_DE.UTF-8
fi
if [[ -z $locale ]]; then
  echo "no locale with a decimal comma, and none could be made (the locales package is missing)" >&2
  [[ ${CI:-} == true ]] && exit 1
  exit 77
fi
echo "in $locale"

# Each check runs in a shell of its own under a time limit, since a wait that
# misreads the clock may never end.
check() {
  local what=$1 out rc
  shift
  out=$(LOCPATH=$locales LC_ALL=$locale timeout 20 bash -c "source '$here/harness.sh'; $*" 2>&1)
  rc=$?
  if ((rc != 0)); then
    e2e_fail "$what (status $rc): $out"
  else
    echo "ok: $what"
  fi
}

check "the clock is the epoch in microseconds" '
  now=$(e2e_now_us); ref=$(LC_ALL=C date +%s%6N)
  [[ $now =~ ^[0-9]{16,}$ ]] && ((ref - now >= 0 && ref - now < 1000000)) || { echo "$now against $ref"; exit 1; }'
check "a wait that cannot succeed gives up after its time" '
  start=$(e2e_now_us); e2e_until 1 false && exit 1
  took=$(($(e2e_now_us) - start)); ((took >= 1000000 && took < 10000000)) || { echo "gave up after $took us"; exit 1; }'
check "a steady check ends when nothing changes" '
  e2e_steady 1 same echo same'
check "a steady check fails as soon as something changes" '
  ! e2e_steady 1 same echo other'
check "a sleep until a mark ends at the mark" '
  mark=$(($(e2e_now_us) + 300000)); e2e_sleep_until $mark
  late=$(($(e2e_now_us) - mark)); ((late >= 0 && late < 5000000)) || { echo "ended $late us after the mark"; exit 1; }'
check "the first frame's time is a plausible number of milliseconds" '
  E2E_GAME=true E2E_PROBE=true; e2e_launch; sleep 0.2
  out=$(e2e_wait_frame 0 0 000000)
  [[ $out =~ ^first\ frame\ after\ ([0-9]+)\ ms$ ]] && ((BASH_REMATCH[1] >= 200 && BASH_REMATCH[1] < 10000)) || { echo "$out"; exit 1; }'
exit $E2E_FAILED
