# A private Xorg server on the dummy video driver, whose screen changes size
# as a real monitor's does when its mode changes; Xvfb's cannot. Source it
# after harness.sh. Xorg loads its config from an absolute path only for root,
# so these tests run as root (as CI does); the server shares the console it
# was started from and takes no input devices of the machine's.
#
#   e2e_xorg_need                 exits as e2e_need does unless Xorg, its dummy driver,
#                                 xrandr and root are all there
#   e2e_xorg_start WxH [WxH]...   the server on a free display at the first mode, with
#                                 the others to switch to; the harness stops it at exit
#   e2e_mode WxH                  switches the screen to that mode and waits until it has it;
#                                 with xrandr -s, or with the command in the array E2E_SETMODE

E2E_XORG_DUMMY=${E2E_XORG_DUMMY:-/usr/lib/xorg/modules/drivers/dummy_drv.so}
[[ -v E2E_SETMODE ]] || E2E_SETMODE=()

e2e_xorg_need() {
  e2e_need Xorg xrandr
  local why=
  [[ -e $E2E_XORG_DUMMY ]] || why="the dummy video driver ($E2E_XORG_DUMMY)"
  (($(id -u) == 0)) || why="root, to start Xorg with a config of its own"
  [[ -z $why ]] && return 0
  echo "missing: $why" >&2
  [[ ${CI:-} == true ]] && exit 1
  exit 77
}

# A mode line for each size at 30 Hz with short blanking: the dummy driver
# shows nothing, but the server checks the timings against the monitor's.
e2e_xorg_config() {
  local size w h maxw=0 maxh=0 names=()
  cat <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Option "ReducedBlanking" "true"
CONF
  for size; do
    w=${size%x*} h=${size#*x}
    ((w > maxw)) && maxw=$w
    ((h > maxh)) && maxh=$h
    names+=("\"$size\"")
    printf '  Modeline "%s" %d.%03d %d %d %d %d %d %d %d %d +hsync -vsync\n' "$size" \
      $(((w + 160) * (h + 30) * 30 / 1000000)) $(((w + 160) * (h + 30) * 30 / 1000 % 1000)) \
      "$w" $((w + 48)) $((w + 80)) $((w + 160)) "$h" $((h + 3)) $((h + 8)) $((h + 30))
  done
  cat <<CONF
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual $maxw $maxh
    Modes ${names[*]}
  EndSubSection
EndSection
CONF
}

e2e_xorg_start() {
  local i
  E2E_DIR=$(mktemp -d)
  e2e_xorg_config "$@" >"$E2E_DIR/xorg.conf"
  rm -f "$E2E_DIR/display"
  # -displayfd lets the server pick a free display number, retrying past
  # those other servers hold, and report it. The harness stops it as it
  # stops Xvfb.
  Xorg -displayfd 3 -config "$E2E_DIR/xorg.conf" -logfile "$E2E_DIR/xorg.log" -nolisten tcp -noreset \
    -novtswitch -sharevts 3>"$E2E_DIR/display" 2>"$E2E_DIR/xorg.err" &
  E2E_XVFB_PID=$!
  for ((i = 0; i < 1500; ++i)); do
    [[ -s "$E2E_DIR/display" ]] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.01
  done
  if [[ ! -s "$E2E_DIR/display" ]]; then
    cat "$E2E_DIR/xorg.err" >&2
    grep -F '(EE)' "$E2E_DIR/xorg.log" >&2
    echo "Xorg did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$E2E_DIR/display")"
  e2e_until 10 e2e_xorg_is "$1" || { echo "Xorg did not start at $1: $E2E_OUT" >&2; return 1; }
}

e2e_xorg_is() {
  local now
  now=$(xrandr --current 2>/dev/null | sed -n 's/^Screen 0:.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
  echo "$now"
  [[ $now == "$1" ]]
}

e2e_mode() {
  local switch=(xrandr -s)
  [[ ${#E2E_SETMODE[@]} -gt 0 ]] && switch=("${E2E_SETMODE[@]}")
  "${switch[@]}" "$1" || { e2e_fail "${switch[*]} $1 failed"; return 1; }
  e2e_until 10 e2e_xorg_is "$1" || { e2e_fail "the screen stayed at $E2E_OUT, not $1"; return 1; }
}
