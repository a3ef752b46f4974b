#!/usr/bin/env bash
# The Windows program imports only the four DLLs the README promises, which
# every Windows 10 and 11 has, and runs as a GUI program, without a console
# window.
# Usage: imports.sh STAKORA.EXE OBJDUMP
set -uo pipefail
exe=$1
objdump=$2
failed=0
headers=$("$objdump" -p "$exe") || { echo "cannot read $exe"; exit 1; }
mapfile -t dlls < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort -u)
echo "imports: ${dlls[*]}"
((${#dlls[@]})) || { echo "FAIL: no imports found"; exit 1; }
for dll in "${dlls[@]}"; do
  case $dll in
  kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll) ;;
  *)
    echo "FAIL: imports $dll, beyond kernel32, user32, gdi32 and msvcrt"
    failed=1
    ;;
  esac
done
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || { echo "FAIL: not a GUI program"; failed=1; }
exit $failed
