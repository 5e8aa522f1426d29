#!/usr/bin/env bash
# Installs the build into a staging folder and runs the installed program; then
# makes the Debian package and reads its fields back.
set -euo pipefail
build="$1"
stage="$2"
rm -rf "$stage"
DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
for program in rostera typeroll rostera-initdb; do
  test -x "$stage/root/usr/bin/$program"
done
version=$("$stage/root/usr/bin/rostera" --version)
grep -q '^Rostera 1.11$' <<<"$version"
desktop-file-validate "$stage/root/usr/share/applications/rostera.desktop"
test -f "$stage/root/usr/share/icons/hicolor/scalable/apps/rostera.svg"
man="$stage/root/usr/share/man"
for page in rostera typeroll rostera-initdb; do
  man -l "$man/man1/$page.1.gz" 2>&1 >/dev/null | (! grep .)  # renders, no warning
  # The Japanese page is the one man -L ja finds; it renders with no warning but
  # Japanese lines groff cannot stretch to the full width (as lintian accepts for ja).
  [ "$(MANPATH="$man" man -L ja -w "$page")" = "$man/ja/man1/$page.1.gz" ]
  LC_ALL=C.UTF-8 MANPATH="$man" man -L ja --warnings -E UTF-8 "$page" 2>&1 >/dev/null | (! grep -v 'cannot adjust line')
done
# The manual: the index, the stylesheet, every page linked, every picture made and every one shown.
manual="$stage/root/usr/share/doc/rostera/manual"
for file in index.html manual.css $(cut -f1 "$build/manual/images/pictures.tsv" | sed 's|.*|images/&.png|') \
            $(grep -oh 'href="[a-z0-9-]*\.html"\|src="images/[a-z0-9-]*\.png"' "$manual"/*.html | sed 's/^[a-z]*="//; s/"$//'); do
  test -s "$manual/$file" || { echo "installed manual: $file missing" >&2; exit 1; }
done
(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/rostera_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
contents=$(dpkg-deb -c "$deb")
grep -q 'libsqlcipher0' <<<"$depends"
grep -q 'skkdic-extra' <<<"$depends"
grep -q './usr/bin/rostera$' <<<"$contents"
grep -q './usr/share/applications/rostera.desktop$' <<<"$contents"
grep -q './usr/share/man/man1/rostera.1.gz$' <<<"$contents"
grep -q './usr/share/man/ja/man1/rostera.1.gz$' <<<"$contents"
grep -q './usr/share/doc/rostera/manual/images/main-window.png$' <<<"$contents"
grep -q 'libqt6keychain1 (>= ' <<<"$depends"  # versioned, from dpkg-shlibdeps
grep -q 'libc6 (>= ' <<<"$depends"
test -f "$stage/root/usr/share/doc/rostera/copyright"
# Debian's own check of the package: no error, no warning.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb"
else
  echo "lintian is not installed: the package is not checked by it"
fi
echo "installed and packaged: $deb"
