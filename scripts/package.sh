#!/usr/bin/env bash
# Builds the Debian package, build-deb/hollowmere_VERSION_ARCH.deb: a Release build of the game
# alone, with Debian's hardening flags, installed and packed by CPack (cmake/Package.cmake says
# what goes where).
#
#     bash scripts/package.sh            build the package
#     bash scripts/package.sh --check    and list what it holds, then check it with lintian,
#                                        desktop-file-validate and appstreamcli (Debian's lintian,
#                                        desktop-file-utils and appstream packages)
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: bash scripts/package.sh [--check]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh

dir=build-deb
# The flags a Debian package is built with (debug info left out: the package ships stripped), at
# Debian's -O2 rather than CMake's -O3 for Release: GCC 12 warns falsely at -O3 on some string
# concatenations (-Wrestrict), and -O2 is what the warning-free builds of CI compile.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1"; }
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DHM_BUILD_TESTS=OFF -DHM_BUILD_BENCH=OFF -DHM_SOURCE_CONTENT_FALLBACK=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build "$dir" --parallel "${HM_JOBS:-$(nproc)}" --target hollowmere hollowmere-package-files
rm -f "$dir"/hollowmere_*.deb
(cd "$dir" && cpack -G DEB)
deb=$(ls "$dir"/hollowmere_*.deb)
echo "package: $deb"
[ "$check" = 1 ] || exit 0

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
# Every tag lintian knows but the informational ones; errors and warnings fail the check.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"
root="$dir/unpacked"
rm -rf "$root"
dpkg-deb --extract "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml
echo "package checked: $deb"
