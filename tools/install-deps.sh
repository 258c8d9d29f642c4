#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the
# calculator itself need and this machine lacks. Run by ./run and ./test.
set -euo pipefail

sorbel_packages=(
  cmake make g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libmpfr-dev libgmp-dev                                       # the engine's correctly rounded pow and log
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev qt6-qpa-plugins
  fonts-ipafont-gothic
  qt6-translations-l10n                                        # Qt's own dialogs and menus in Japanese
  fonts-dejavu-core fonts-noto-core fonts-cantarell            # the desktop fonts the windows are tried under
  fonts-noto-cjk                                               # the Japanese faces desktops install, the second stand-in
  clang libclang-rt-dev llvm                                   # the sanitizer build; llvm symbolizes its reports
  xvfb xauth locales openbox x11-utils xdotool                 # window tests on a real X server,
  kde-style-breeze                                             # ... under its Breeze colour schemes
  weston kwin-wayland qt6-wayland                              # ... and natively on Wayland,
  libwayland-dev libwayland-bin plasma-wayland-protocols       # ... KWin given clicks and keys,
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0         # driven over AT-SPI
  desktop-file-utils appstream file groff-base dpkg-dev lintian  # the installed tree, the package
  mount                                                        # the installed program run at its place
)

missing=()
for p in "${sorbel_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages and not root: run as root, or install them yourself." >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A decimal-comma locale, so the tests can prove that none leaks into numbers.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true; fi
fi
