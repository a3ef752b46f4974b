# Readers of a running process's figures in /proc, for the measuring
# scripts (perf, idle-cpu): source it.
#
#   cpu_ns PID          nanoseconds on a CPU, summed over the process's threads
#   wakeups PID         voluntary context switches of all its threads: each is one wake-up
#   status_kib PID KEY  a figure of /proc/PID/status in KiB, e.g. VmHWM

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
