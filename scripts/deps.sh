#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Only what is missing is installed, so a second run costs a dpkg query.
set -euo pipefail
QUILORA_PACKAGES=(
  cmake ninja-build g++ pkg-config lld
  qt6-base-dev libqt6sql6-sqlite
  libgtest-dev libbenchmark-dev libgmp-dev
  python3 python3-sympy
  fonts-noto-cjk
  xvfb xauth libxcb-xtest0-dev
  libsodium-dev libxlsxwriter-dev
  libqt6sql6-psql libqt6sql6-odbc tdsodbc odbc-postgresql postgresql
  python3-openpyxl
  qt6-translations-l10n
)
missing=()
for p in "${QUILORA_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
((${#missing[@]})) || exit 0
echo "installing: ${missing[*]}"
if [ "$(id -u)" = 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Missing packages, and this user can neither install them nor use sudo. As root, run:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
