#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache qt6-base-dev qt6-speech-dev qt6-declarative-dev
      qt6-speech-flite-plugin libgl-dev zlib1g-dev libgumbo-dev pkg-config xvfb xauth python3-aiosmtpd
      leafnode socat openbox x11-utils xdg-utils xdotool nginx-light lighttpd tidy libxml2-utils
      libgmime-3.0-dev libxkbcommon-x11-dev x11-xkb-utils locales tzdata)
# The html5lib serializer, one of the real rewriters of the page checks.
pkgs+=(python3-html5lib)
# curl: the Update benchmarks fetch the run's addresses with it to compare.
pkgs+=(curl)
# Every locale glibc knows: typed numbers and dates are checked on each.
pkgs+=(locales-all)
# uuencode: the news checks post a file as older newsreaders encode it.
pkgs+=(sharutils)
# A save keeps its file's ACL (libacl); the save checks set ACLs with setfacl.
pkgs+=(libacl1-dev acl)
SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node and npm run the page minifier of the rewrite checks. A Node of
# another origin often brings its own npm, which Debian's package conflicts
# with: Debian's are installed only when there is no npm at all.
command -v npm >/dev/null || missing+=(nodejs npm)

# A fresh machine's automatic updates hold the package manager's locks for a
# while after its first boot. apt-get waits for the dpkg lock itself
# (DPkg::Lock::Timeout) but says nothing meanwhile, and its update does not
# wait for the lists' lock at all: say who holds a lock, and wait for it.
lock_wait=1800 # seconds
# "process N (name)" holding a lock on file $1, or nothing. /proc/locks
# names a file by its device (major:minor in hex) and inode.
lock_holder() {
  local st dev ino id pid
  st=$(stat -L -c '%d %i' "$1" 2>/dev/null) || return 0
  read -r dev ino <<<"$st"
  id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$ino")
  pid=$(awk -v id="$id" '$2 != "->" && $6 == id { print $5; exit }' /proc/locks)
  [ -z "$pid" ] || echo "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo gone))"
}
# Waits until none of the lock files given is held, saying so once.
await_locks() {
  local start=$SECONDS said="" file who
  while :; do
    who=""
    for file in "$@"; do
      who=$(lock_holder "$file")
      [ -z "$who" ] || break
    done
    [ -n "$who" ] || return 0
    if [ -z "$said" ]; then
      echo "deps.sh: waiting for $who to release $file (automatic updates?), up to $((lock_wait / 60)) minutes..." >&2
      said=1
    fi
    if ((SECONDS - start >= lock_wait)); then
      echo "deps.sh: $file is still held by $who; try again once it is done" >&2
      return 1
    fi
    sleep 5
  done
}
dpkg_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/cache/apt/archives/lock)
update_lists() {
  while :; do
    await_locks /var/lib/apt/lists/lock "${dpkg_locks[@]}" || return 1
    $SUDO apt-get update -qq && return 0
    # Taken again between the look and the update: wait for it once more.
    [ -n "$(lock_holder /var/lib/apt/lists/lock)" ] || return 1
  done
}
if ((${#missing[@]})); then
  update_lists
  await_locks "${dpkg_locks[@]}"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout="$lock_wait" "${missing[@]}"
fi
# The minifier and the DOM writer at the versions their lock file names
# (tools/rewriters), once for each change of that file.
rewriters=$(dirname "$0")/rewriters
if ! cmp -s "$rewriters/package-lock.json" "$rewriters/node_modules/.installed-lock.json"; then
  (cd "$rewriters" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$rewriters/package-lock.json" "$rewriters/node_modules/.installed-lock.json"
fi
# The suite runs again on a Turkish desktop, and cases switch to German,
# Swiss, French, Swedish, Turkish, Japanese, Egyptian and Persian ones:
# their locales are made here.
for l in de_DE de_CH fr_FR sv_SE tr_TR ja_JP ar_EG fa_IR; do
  locale -a 2>/dev/null | grep -qix "$l.utf8" || $SUDO localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
# The news and front tests start leafnode, nginx and lighttpd themselves,
# each on a free loopback port; the packaged listeners on ports 119 and 80
# are not wanted. An install or upgrade may start them again: they are
# stopped and disabled on every run.
if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
  $SUDO systemctl disable --now leafnode.socket >/dev/null 2>&1 || true
  $SUDO systemctl disable --now nginx.service >/dev/null 2>&1 || true
  $SUDO systemctl disable --now lighttpd.service >/dev/null 2>&1 || true
else
  for service in nginx lighttpd; do
    [ -x "/etc/init.d/$service" ] || continue
    $SUDO update-rc.d "$service" disable >/dev/null 2>&1 || true
    if [ -s "/run/$service.pid" ]; then
      $SUDO "/etc/init.d/$service" stop >/dev/null 2>&1 || true
    fi
  done
fi
