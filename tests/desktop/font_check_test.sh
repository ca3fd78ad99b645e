#!/usr/bin/env bash
# font_check.sh must find a family however the sources hand it to Qt: it runs on a copy of the sources
# whose one file names families that no machine has, each in another form, and each must come out as a
# fault of its own, while the families the game really uses, named the same ways, stay clean.
# Usage: font_check_test.sh <source folder>
set -euo pipefail
source=${1:?usage: font_check_test.sh <source folder>}
here=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src" "$tree/desktop"
cp "$source/deps.sh" "$source/README.md" "$tree/"
cp "$source/desktop/package.cmake" "$tree/desktop/"

# Each row: the family no machine has, and the line that names it.
rows=(
  'Rondelix Absente Nommee|QFont name("Rondelix Absente Nommee");'
  'Rondelix Absente Temporaire|p.setFont(QFont("Rondelix Absente Temporaire", 12));'
  'Rondelix Absente Accolades|const QFont f{QStringLiteral("Rondelix Absente Accolades"), 9, QFont::Bold};'
  'Rondelix Absente Affectee|const QFont f = QFont(u"Rondelix Absente Affectee"_s);'
  'Rondelix Absente Famille|f.setFamily(QString::fromUtf8("Rondelix Absente Famille"));'
  'Rondelix Absente Seconde|f.setFamilies({"Liberation Sans", "Rondelix Absente Seconde"});'
  'Rondelix Absente Liste|QFont g(QStringList{"Liberation Serif", "Rondelix Absente Liste"}, 10);'
  'Rondelix Absente Ajustee|draw::fittedText(p, text, box, QStringLiteral("Rondelix Absente Ajustee"), true, 12);'
)
{
  echo '// Every way of naming a font family.'
  for row in "${rows[@]}"; do echo "${row#*|}"; done
  echo 'p.setFont(QFont("Liberation Sans", 12));'
} > "$tree/src/fonts.cpp"

status=0
output=$(bash "$here/font_check.sh" "$tree") || status=$?
failed=0
if [ "$status" -eq 0 ]; then
  echo "font_check.sh passed sources that name families no machine has"
  failed=1
fi
for row in "${rows[@]}"; do
  family=${row%%|*}
  if ! grep -qF "no file of '$family'" <<< "$output"; then
    echo "not found: '$family', named as: ${row#*|}"
    failed=1
  fi
done
if grep -E "^FAULT" <<< "$output" | grep -v "Rondelix Absente" ; then
  echo "faults beside the absent families (above)"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "every form of naming a family is read (${#rows[@]} forms)"
exit "$failed"
