#!/usr/bin/env bash
# The game's folders meet only through their contracts and the layers under them. A game folder includes
# its own headers, the board and the shared state and vocabularies, the contracts of the other folders,
# and the libraries below the game (forms, platform, art); the rink form, the composition root, includes
# anything; the libraries include nothing of the game. Every other include is named with its file and line.
# Usage: include_check.sh <src folder>
set -euo pipefail
src=${1:?usage: include_check.sh <src folder>}
cd "$src"

# What one folder may ask of another: the abstract classes and the reach of each subsystem.
contracts=(
  cards/cards_dealing.h
  match/turn_flow.h
  rules/rules_engine.h
  rules/zone_rules.h
  computer/computer_players.h
  animation/play_animation.h
  presentation/rink_presentation.h
  services/side_screens.h
  menu/menu_screens.h
)
game_folders=(shared board services cards match rules computer animation presentation menu rink)
below_the_game=(forms platform art)
open_to_all=(shared board)

# Every include line of the game and the libraries below it, as file:line:text, judged in one pass.
grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
  "${game_folders[@]}" "${below_the_game[@]}" | sort -t: -k1,1 -k2,2n |
  awk -F: -v contracts="${contracts[*]}" -v game="${game_folders[*]}" -v below="${below_the_game[*]}" \
    -v open="${open_to_all[*]}" '
    function set(words, into,   n, i, list) {
      n = split(words, list, " ")
      for (i = 1; i <= n; i++) into[list[i]] = 1
    }
    BEGIN { set(contracts, contract); set(game, isGame); set(below, isBelow); set(open, isOpen) }
    {
      file = $1; line = $2
      header = $0
      sub(/^[^"]*"/, "", header)
      sub(/".*$/, "", header)
      folder = file; sub(/\/.*$/, "", folder)
      if (folder == "rink" || index(header, "/") == 0) next
      target = header; sub(/\/.*$/, "", target)
      if (!(target in isGame)) next
      if (folder in isBelow) {
        printf "%s:%s: %s/ is below the game and includes %s\n", file, line, folder, header
        faults++
        next
      }
      if (target == folder || (target in isOpen) || (header in contract)) next
      printf "%s:%s: %s/ includes %s: neither its own, a contract, board/ nor shared/\n", file, line, folder, header
      faults++
    }
    END {
      if (faults > 0) {
        printf "%d include(s) cross the walls between folders\n", faults
        exit 1
      }
      print "every include keeps to the contracts and the layers"
    }'
