#!/usr/bin/env bash
# font_check.sh must find a family however the sources hand it to Qt: it runs on sources of its own that
# name families no machine has, each in another form, and each must come out as a fault of its own, while
# the families the game really uses, named the same ways, and families named only in comments stay clean.
# Usage: font_check_test.sh <source folder>
set -euo pipefail
source=${1:?usage: font_check_test.sh <source folder>}
here=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src" "$tree/desktop"
cp "$source/deps.sh" "$source/README.md" "$tree/"
cp "$source/desktop/package.cmake" "$tree/desktop/"

# Each row: the family no machine has, the line of src/fonts.cpp that names it, and, for a name declared
# elsewhere, the line of src/fonts.h that declares it.
rows=(
  'Rondelix Absente Nommee|QFont name("Rondelix Absente Nommee");'
  'Rondelix Absente Temporaire|p.setFont(QFont("Rondelix Absente Temporaire", 12));'
  'Rondelix Absente Accolades|const QFont f{QStringLiteral("Rondelix Absente Accolades"), 9, QFont::Bold};'
  'Rondelix Absente Affectee|const QFont f = QFont(u"Rondelix Absente Affectee"_s);'
  'Rondelix Absente Famille|f.setFamily(QString::fromUtf8("Rondelix Absente Famille"));'
  'Rondelix Absente Seconde|f.setFamilies({"Liberation Sans", "Rondelix Absente Seconde"});'
  'Rondelix Absente Liste|QFont g(QStringList{"Liberation Serif", "Rondelix Absente Liste"}, 10);'
  'Rondelix Absente Ajustee|draw::fittedText(p, text, box, QStringLiteral("Rondelix Absente Ajustee"), true, 12);'
  # Strings Qt takes as Latin-1.
  'Rondelix Absente Latin|f.setFamily(QLatin1String("Rondelix Absente Latin"));'
  'Rondelix Absente Latin Vue|QFont l(QLatin1StringView("Rondelix Absente Latin Vue"), 11);'
  'Rondelix Absente De Latin|p.setFont(QFont(QString::fromLatin1("Rondelix Absente De Latin")));'
  # A family held in a name: a constant, a member, a list, a header's constant or macro.
  'Rondelix Absente Constante|constexpr const char* CardFont = "Rondelix Absente Constante"; const QFont card(CardFont, 9);'
  'Rondelix Absente Tableau|static const char TitleFont[] = "Rondelix Absente Tableau"; t.setFamily(QString::fromLatin1(TitleFont));'
  'Rondelix Absente Chaine|const QString family = QStringLiteral("Rondelix Absente Chaine"); f.setFamily(family);'
  'Rondelix Absente Vue|inline constexpr std::string_view ScoreFont{"Rondelix Absente Vue"}; QFont s(QString::fromUtf8(ScoreFont.data()), 8);'
  'Rondelix Absente Membre|struct Style { static constexpr const char* Menu = "Rondelix Absente Membre"; }; QFont m(Style::Menu);'
  'Rondelix Absente Liste Nommee|const QStringList fallbacks{"Liberation Sans", "Rondelix Absente Liste Nommee"}; f.setFamilies(fallbacks);'
  'Rondelix Absente Entete|QFont h(style::HeaderFont, 14);|namespace style { inline constexpr char HeaderFont[] = "Rondelix Absente Entete"; }'
  'Rondelix Absente Macro|QFont sign(RDX_SIGN_FONT);|#define RDX_SIGN_FONT "Rondelix Absente Macro"'
  # A list built with <<.
  'Rondelix Absente Chainee|f.setFamilies(QStringList() << "Liberation Sans" << QStringLiteral("Rondelix Absente Chainee"));'
  'Rondelix Absente Chainee Police|QFont c(QStringList() << "Rondelix Absente Chainee Police", 10);'
  # A style sheet's families, quoted either way or not at all, in a raw string, or closing the font shorthand.
  'Rondelix Absente Feuille|label->setStyleSheet("QLabel { font-family: Rondelix Absente Feuille; color: white; }");'
  'Rondelix Absente Guillemets|w.setStyleSheet("font-family: \"Rondelix Absente Guillemets\", serif;");'
  "Rondelix Absente Apostrophes|w.setStyleSheet(\"QPushButton { font-family: 'Liberation Sans', 'Rondelix Absente Apostrophes', sans-serif }\");"
  'Rondelix Absente Brute|w.setStyleSheet(R"(QLabel { font-family: "Rondelix Absente Brute", monospace; })");'
  'Rondelix Absente Raccourcie|w.setStyleSheet("QLabel { font: bold 14px \"Rondelix Absente Raccourcie\"; }");'
  # A family the font database is asked about, and the stand-in a substitution names.
  'Rondelix Absente Base|const QFont b = QFontDatabase::font("Rondelix Absente Base", "Bold", 12);'
  'Rondelix Absente Substitut|QFont::insertSubstitution("Tahoma", "Rondelix Absente Substitut");'
  # What a comment's reader might take for the start of a comment, in a string or a character.
  'Rondelix Absente Apres Adresse|const QString help = "https://rondelix.example/aide"; QFont a("Rondelix Absente Apres Adresse");'
  'Rondelix Absente Apres Etoile|const char* glob = "polices/*.ttf"; QFont e("Rondelix Absente Apres Etoile"); const char* end = "*/";'
  "Rondelix Absente Apres Guillemet|if (c == '\"') f.setFamily(\"Rondelix Absente Apres Guillemet\");"
)
{
  echo '// Every way of naming a font family.'
  for row in "${rows[@]}"; do
    line=${row#*|}
    echo "${line%%|*}"
  done
  # A family the game uses, and what merely looks like a family: families comments name, before or after
  # code, and the %1 that .arg() fills in (the rows above hold CSS's generic families and the family a
  # substitution replaces, which must not fault either).
  echo 'p.setFont(QFont("Liberation Sans", 12));  // or QFont("Rondelix Commentaire Fin")'
  echo '// p.setFont(QFont("Rondelix Commentaire", 9));'
  echo '/* f.setFamily("Rondelix Commentaire Bloc");'
  echo '   w.setStyleSheet("font-family: Rondelix Commentaire Feuille;"); */'
  echo 'w.setStyleSheet(QString("QLabel { font-family: %1, sans-serif; }").arg(family));'
} > "$tree/src/fonts.cpp"
for row in "${rows[@]}"; do
  line=${row#*|}
  [ "$line" = "${line#*|}" ] || echo "${line#*|}"
done > "$tree/src/fonts.h"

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
    line=${row#*|}
    declared=""
    [ "$line" = "${line#*|}" ] || declared=", declared in src/fonts.h as: ${line#*|}"
    echo "not found: '$family', named as: ${line%%|*}$declared"
    failed=1
  fi
done
if grep -E "^FAULT" <<< "$output" | grep -F "Rondelix Commentaire"; then
  echo "families named only in comments are read (above)"
  failed=1
fi
if grep -E "^FAULT" <<< "$output" | grep -v -e "Rondelix Absente" -e "Rondelix Commentaire"; then
  echo "faults beside the absent families (above)"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "every form of naming a family is read (${#rows[@]} forms)"
exit "$failed"
