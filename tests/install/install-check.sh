#!/usr/bin/env bash
# Installs the built Qorivo into a temporary prefix, starts the installed program without a
# display, validates the desktop entry and the AppStream metadata, and builds the Debian package.
#   install-check.sh <build folder>
set -euo pipefail
build=${1:?usage: install-check.sh <build folder>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/qorivo bin/qorivo-cli share/qorivo/Data/PEPMath.mth share/qorivo/Data/systxt/kczx.dat \
         share/applications/io.qorivo.Qorivo.desktop share/metainfo/io.qorivo.Qorivo.metainfo.xml \
         share/icons/hicolor/scalable/apps/io.qorivo.Qorivo.svg share/icons/hicolor/48x48/apps/io.qorivo.Qorivo.png \
         share/icons/hicolor/128x128/apps/io.qorivo.Qorivo.png share/icons/hicolor/256x256/apps/io.qorivo.Qorivo.png; do
  [ -e "$prefix/$f" ] || { echo "install-check: $f was not installed" >&2; exit 1; }
done

# The libraries the program loads sit together in its library folder (the program library is
# found from there by the start-up below).
for lib in libqorivo-program.so libqorivo-webview.so libqorivo-sound.so libqorivo-print.so libqorivo-chart.so; do
  [ -n "$(find "$prefix" -name "$lib" -path '*/qorivo/*')" ] || { echo "install-check: $lib was not installed" >&2; exit 1; }
done

"$prefix/bin/qorivo" --version | grep -q '^qorivo [0-9]'
"$prefix/bin/qorivo-cli" --version | grep -q '^qorivo-cli [0-9]'
"$prefix/bin/qorivo" --help | grep -q -- '--version'

# The installed program finds its data from its own place and starts.
out=$(cd "$work" && XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/qorivo" --startup-probe)
echo "$out" | grep -q '^main-painted [0-9]' || { echo "install-check: the installed program did not start: $out" >&2; exit 1; }
"$prefix/bin/qorivo-cli" catalogue --edition 人民教育出版社 | grep -q '一年级上'

desktop-file-validate "$prefix/share/applications/io.qorivo.Qorivo.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/io.qorivo.Qorivo.metainfo.xml" ||
  appstreamcli validate --no-net "$prefix/share/metainfo/io.qorivo.Qorivo.metainfo.xml"

# The Debian package, with the dependencies computed from the programs' libraries.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/qorivo_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6quick6 libqt6webenginewidgets6 fonts-noto-cjk qml6-module-qtquick; do
  echo "$depends" | grep -q "$needed" || { echo "install-check: the package does not depend on $needed: $depends" >&2; exit 1; }
done
listing=$(dpkg-deb -c "$deb")
grep -q './usr/bin/qorivo$' <<<"$listing" || { echo "install-check: the package has no /usr/bin/qorivo" >&2; exit 1; }
echo "install-check: installed, started, validated and packaged ($(basename "$deb"))"
