#!/bin/sh
# Installs the Debian packages the project needs, when any is missing. Quiet when all is there.
set -eu

PACKAGES="build-essential cmake pkg-config libbox2d-dev libsdl2-dev libboost1.81-dev libboost-json1.81-dev
libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev python3"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run_as_root=""
elif command -v sudo >/dev/null 2>&1; then
  run_as_root="sudo"
else
  echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
  exit 1
fi

echo "setup: installing$missing"
export DEBIAN_FRONTEND=noninteractive
$run_as_root apt-get update -qq
# shellcheck disable=SC2086
$run_as_root apt-get install -y -qq --no-install-recommends $missing >/dev/null
