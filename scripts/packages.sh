# Debian packages the build and the tests need; sourced by start and test.
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core"

# Installs whatever is missing, once; as root, or through sudo when that
# works without a password; otherwise says what to run and stops.
ensure_packages() {
  local missing=""
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing Debian packages:$missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      sudo="sudo"
    else
      echo "These Debian packages are missing:$missing" >&2
      echo "Run this script as root, or install them first: sudo apt-get install$missing" >&2
      exit 1
    fi
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

# Configures one build folder: configure_into dir [extra cmake arguments].
configure_into() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >/dev/null
}

# Configures and builds everything in one build folder: the program, the
# tests and the benchmarks.
build_into() {
  configure_into "$@"
  cmake --build "$ROOT/$1"
}
