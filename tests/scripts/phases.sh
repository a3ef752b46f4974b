#!/usr/bin/env bash
# scripts/test builds every tree before any suite starts, so a suite's
# script in its run phase (STAKORA_PHASE=run) must build nothing: each runs
# from a copy of the sources with its build tree faked, and every tool it
# could build or test with replaced by one that notes the call. A script
# passes when it reached its tests (the call named below) without a call to
# cmake, emcmake or cpack first.
# Usage: phases.sh SOURCE_DIR
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
bin=$work/bin
export CALLS=$work/calls
mkdir -p "$tree" "$bin"
cp -r "$src/scripts" "$src/fuzz" "$src/tests" "$src/CMakeLists.txt" "$tree/"
printf '#!/bin/sh\necho "deps $*" >>"$CALLS"\n' >"$tree/scripts/deps"
# The tools that build, and those that stand for a suite's first test.
for tool in cmake emcmake cpack make ninja apt-get sudo ctest wine wineserver dpkg-deb lintian; do
  printf '#!/bin/sh\necho "%s $*" >>"$CALLS"\n' "$tool" >"$bin/$tool"
done
# An Xvfb that ends at once stops scripts/windows before its tests.
printf '#!/bin/sh\necho "Xvfb $*" >>"$CALLS"\nexit 1\n' >"$bin/Xvfb"
# What the build phase would have left.
mkdir -p "$tree/build-fuzz" "$tree/build-web/site" "$tree/build-package" "$tree/build-windows"
for name in board picture; do
  printf '#!/bin/sh\necho "%s fuzzer" >>"$CALLS"\n' "$name" >"$tree/build-fuzz/stakora_${name}_fuzzer"
done
printf 'import os\nopen(os.environ["CALLS"], "a").write("webtest\\n")\n' >"$tree/tests/web/webtest.py"
for script in "$tree"/tests/windows-release/*.sh; do
  printf 'echo "release %s" >>"$CALLS"\n' "${script##*/}" >"$script"
done
echo "CMAKE_BUILD_TYPE:STRING=Release" >"$tree/build-windows/CMakeCache.txt"
echo 'set(CPACK_PACKAGE_VERSION "1.2.3")' >"$tree/build-windows/CPackConfig.cmake"
touch "$tree/build-windows/stakora-1.2.3-win64-setup.exe" "$tree/build-windows/stakora-1.2.3-win64.zip"
echo "STAKORA_APP_ID:STRING=org.example.stakora" >"$tree/build-package/CMakeCache.txt"
: >"$tree/build-package/stakora_0.0.0_amd64.deb"
chmod +x "$bin"/* "$tree/scripts/deps" "$tree"/build-fuzz/*
export PATH="$bin:$PATH" STAKORA_PHASE=run
unset STAKORA_LINUX_TREE

fail=0
# SCRIPT ARGS... | the call that shows its tests started
cases=(
  "windows test|Xvfb"
  "windows-release test|release files.sh"
  "web test|webtest"
  "fuzz 1|board fuzzer"
  "package-test --no-clean-root|dpkg-deb"
)
for case in "${cases[@]}"; do
  IFS='|' read -r command started <<<"$case"
  read -ra argv <<<"$command"
  : >"$CALLS"
  (cd "$tree" && timeout 120 bash "scripts/${argv[0]}" "${argv[@]:1}") >"$work/out" 2>&1 </dev/null
  at=$(grep -n -m1 -F -- "$started" "$CALLS" | cut -d: -f1)
  built=$(grep -n -m1 -E '^(cmake|emcmake|cpack|make|ninja) ' "$CALLS")
  if [[ -z $at ]]; then
    echo "FAIL: scripts/$command in the run phase never reached its tests ($started)"
    tail -n 5 "$work/out" | sed 's/^/  /'
    fail=1
  elif [[ -n $built && ${built%%:*} -lt $at ]]; then
    echo "FAIL: scripts/$command built in the run phase: ${built#*:}"
    fail=1
  fi
done
exit $fail
