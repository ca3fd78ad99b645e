#!/usr/bin/env bash
# The fonts the game writes in come with it: every family its sources name is found by fontconfig, in each
# of the styles the game writes in, as a file of that very family (not a stand-in fontconfig chose for a
# missing one, whose other widths would break names out of their boxes), installed by a Debian package that
# deps.sh installs, the game's package depends on and the README's Install paragraph names.
# Usage: font_check.sh <source folder>
set -euo pipefail
source=${1:?usage: font_check.sh <source folder>}
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

# The families the sources hand to Qt, however they name them (font_families.pl tells the forms it reads),
# comments left out.
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t files < <(find "$source/src" -name '*.cpp' -o -name '*.h')
reading=$(perl "$here/font_families.pl" "${files[@]}")
named=$(sed -n 's/^named\t//p' <<< "$reading")
# Any other string of the sources that names a family installed here, however it is handed to Qt.
installed=$(fc-list --format '%{family}\n' | tr ',' '\n' | sort -u)
literals=$(sed -n 's/^literal\t//p' <<< "$reading" | sort -u)
mapfile -t families < <(printf '%s\n%s\n' "$named" "$(comm -12 <(echo "$installed") <(echo "$literals"))" |
                        grep -v '^$' | sort -u)
[ ${#families[@]} -gt 0 ] || fault "no font family found in the sources"

# The packages each list names: deps.sh's list, the package's Depends and the README.
listed_by_deps=$(sed -n '/^packages=(/,/)/p' "$source/deps.sh" | tr -s ' ()\t' '\n')
listed_by_depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$source/desktop/package.cmake" |
                    tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//')
listed_by_readme=$(grep -oE '`[a-z0-9.+-]+`' "$source/README.md" | tr -d '`')

styles=("regular:slant=roman" "bold:slant=roman" "regular:slant=italic" "bold:slant=italic")
asked=() found_files=()
for family in "${families[@]}"; do
  for style in "${styles[@]}"; do
    pattern="$family:weight=$style"
    IFS='|' read -r found weight slant file < <(fc-match -f '%{family}|%{weight}|%{slant}|%{file}\n' "$pattern")
    if ! tr ',' '\n' <<< "$found" | grep -qxF "$family"; then
      fault "'$pattern' finds $file of '$found', no file of '$family'"
      continue
    fi
    [[ $style == bold* ]] && [ "$weight" -lt 180 ] && fault "'$pattern' finds $file, which is not bold"
    [[ $style == regular* ]] && [ "$weight" -ge 180 ] && fault "'$pattern' finds $file, which is bold"
    [[ $style == *italic ]] && [ "$slant" -eq 0 ] && fault "'$pattern' finds $file, which is upright"
    [[ $style == *roman ]] && [ "$slant" -ne 0 ] && fault "'$pattern' finds $file, which is slanted"
    asked+=("$pattern") found_files+=("$(realpath "$file")")
  done
done

# Each file's package, asked of dpkg once for them all ("package: file", or "a, b: file" for a file two
# packages share).
owners=$(dpkg -S "${found_files[@]}" 2> /dev/null || true)
for i in "${!asked[@]}"; do
  file=${found_files[$i]} pattern=${asked[$i]}
  package=$(awk -F ': ' -v file="$file" '$2 == file { sub(/,.*/, "", $1); print $1; exit }' <<< "$owners")
  if [ -z "$package" ]; then
    fault "$file ('$pattern') comes with no Debian package"
    continue
  fi
  grep -qxF "$package" <<< "$listed_by_deps" || fault "deps.sh does not install $package, which holds '$pattern'"
  grep -qxF "$package" <<< "$listed_by_depends" || fault "the package's Depends lack $package, which holds '$pattern'"
  grep -qxF "$package" <<< "$listed_by_readme" || fault "the README does not name $package, which holds '$pattern'"
done

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) in the fonts the game writes in"
  exit 1
fi
echo "the families the game names come with it: ${families[*]}"
