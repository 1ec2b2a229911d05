# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by scripts/run and scripts/test.
dct_packages="cmake g++ make pkg-config clang-format qt6-base-dev qt6-base-dev-tools libgl-dev libexpat1-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n"

dct_install_deps() {
  local missing=""
  for p in $dct_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

dct_build() {
  local dir="$1"; shift
  cmake -S "$DCT_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$dir" -j"$(nproc)"
}
