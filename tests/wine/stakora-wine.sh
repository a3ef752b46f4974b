#!/usr/bin/env bash
# Starts the Windows program under Wine in place of the Linux one, for the
# end-to-end harness; Wine keeps the process id and hands back the exit status.
# The game keeps its scores and settings in the prefix's AppData, which Wine
# gives every program whatever the environment says; the tests share one
# prefix and run one at a time, so each start here is a first start, as the
# Linux harness gives each test an empty data folder.
rm -rf "${WINEPREFIX:-$HOME/.wine}"/drive_c/users/*/AppData/Roaming/Stakora
exec wine "$STAKORA_EXE" "$@"
