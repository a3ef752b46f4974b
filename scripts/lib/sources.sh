# Debian's source packages need deb-src lines, which a fresh system lacks:
# source this, then call enable_sources before `apt-get source`.

enable_sources() {
  local list=/etc/apt/sources.list.d/stakora-deb-src.sources sudo=()
  [[ -f $list ]] && return
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
}

# Builds libjpeg-turbo's static library alone in its configured TREE, from
# SOURCE, and puts it with its headers in PREFIX: each of its tools would be
# compiled and linked for nothing.
#   build_jpeg_library TREE SOURCE PREFIX JOBS
build_jpeg_library() {
  local tree=$1 source=$2 prefix=$3 jobs=$4
  cmake --build "$tree" -j"$jobs" --target jpeg-static
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$tree/libjpeg.a" "$prefix/lib/"
  cp "$tree/jconfig.h" "$source/jpeglib.h" "$source/jmorecfg.h" "$source/jerror.h" "$prefix/include/"
}
