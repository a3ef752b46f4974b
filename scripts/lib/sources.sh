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
