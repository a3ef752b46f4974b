#!/usr/bin/env bash
# Starts the Windows program under Wine in place of the Linux one, for the
# end-to-end harness; Wine keeps the process id and hands back the exit status.
exec wine "$STAKORA_EXE" "$@"
