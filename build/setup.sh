#!/usr/bin/env bash
# Sets up everything the bench needs on Debian, then configures and builds it.
#
# Installs what is missing (the i386 architecture, Wine with wine32:i386, the MinGW-w64
# headers and import libraries, CMake, Ninja, clang, lld, the LLVM 14 tools and hyperfine for
# build/benchmark.sh), configures the build tree (out/, or $BENCH_BUILD_DIR) with the cross
# toolchain, builds every image into out/bin and prepares the Wine prefix inside the build tree.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${BENCH_BUILD_DIR:-$root/out}

missing=()
have_package() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
need_package() { have_package "$1" || missing+=("$1"); }

need_package wine
need_package wine32:i386
need_package mingw-w64-i686-dev
need_package cmake
need_package ninja-build
need_package clang
need_package lld
need_package llvm
need_package llvm-14-tools
need_package python3
need_package bsdutils
need_package hyperfine

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
  fi
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/build/toolchain-i686-w64-mingw32.cmake" >/dev/null
cmake --build "$out"

# The first start of a Wine prefix takes about ten seconds; do it once here.
if [ ! -f "$out/wineprefix/system.reg" ]; then
  echo "setup: creating the Wine prefix in $out/wineprefix"
  "$out/wine-run" wineboot -i >/dev/null 2>&1 || true
  WINEPREFIX="$out/wineprefix" wineserver -w || true
fi
