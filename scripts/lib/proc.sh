# Readers of a running process's figures in /proc, for the measuring
# scripts (perf, idle-cpu): source it.
#
#   cpu_ns PID          nanoseconds on a CPU, summed over the process's threads
#   wakeups PID         voluntary context switches of all its threads: each is one wake-up
#   status_kib PID KEY  a figure of /proc/PID/status in KiB, e.g. VmHWM
#   measure_over PID SECONDS WHAT   prints the CPU and wake-ups over SECONDS

cpu_ns() {
  local total=0 ns rest f
  for f in /proc/"$1"/task/*/schedstat; do
    read -r ns rest <"$f" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}

wakeups() {
  local total=0 key value f
  for f in /proc/"$1"/task/*/status; do
    while read -r key value; do
      [[ $key == voluntary_ctxt_switches: ]] && total=$((total + value))
    done <"$f" 2>/dev/null
  done
  echo "$total"
}

status_kib() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

# Prints WHAT and the CPU and wake-ups of process PID over SECONDS.
#   measure_over PID SECONDS WHAT
measure_over() {
  local c0 w0 c1 w1
  c0=$(cpu_ns "$1") w0=$(wakeups "$1")
  sleep "$2"
  c1=$(cpu_ns "$1") w1=$(wakeups "$1")
  awk -v d=$((c1 - c0)) -v w=$((w1 - w0)) -v s="$2" -v what="$3" \
    'BEGIN { printf "%-40s %.2f %% CPU, %d wake-ups\n", what, 100 * d / 1e9 / s, w }'
}
