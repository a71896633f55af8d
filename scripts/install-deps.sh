#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test.
# Idempotent: only missing packages are installed. Installing needs root (apt-get): as
# root it runs directly; otherwise it elevates itself with sudo when sudo is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git ca-certificates python3
  qtbase5-dev qtbase5-dev-tools qtbase5-private-dev
  libqt5serialport5-dev
  qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
  qtmultimedia5-dev
  qttools5-dev qttools5-dev-tools
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls qml-module-qtquick-controls2
  qml-module-qtgraphicaleffects qml-module-qt-labs-folderlistmodel
  qml-module-qtmultimedia qml-module-qttest qml-module-qtqml-models2
  libqt5svg5 qt5-image-formats-plugins
  clang libfuzzer-14-dev libclang-rt-14-dev
  dbus dbus-x11
  xvfb x11-apps x11-utils imagemagick
  openssl procps util-linux iproute2
  fonts-roboto-unhinted fonts-materialdesignicons-webfont
  librsvg2-bin python3-fonttools
  gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good libqt5multimedia5-plugins
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    echo "install-deps: missing packages: ${missing[*]}; installing them with sudo" >&2
    exec sudo -- "$0" "$@"
  fi
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run as root to install them" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: installed ${missing[*]}"
