/*
 * Chooses how a hovered control glows and what tip text a card or the discard pile shows.
 * ButtonGlow scans a fixed table for the first row that names the control and whose condition
 * holds, then copies that row into a GlowChoice. The tip functions build French strings from plain
 * facts and answer std::nullopt where no tip applies.
 */
#include "presentation/hover_choices.h"

#include <array>

namespace game {

namespace {

enum class When { Always, NoPenaltyShot, Side1InTurn, Side2InTurn };

// A plain control's glow: the target and the style it writes (nullptr: left as it is); a discard answer
// takes the scheme of the discard buttons instead of its own style when the scheme is theirs.
struct GlowRow {
  std::string_view control;
  When when;
  const char* target;
  const char* style;
  bool discardScheme;
  int intervalMs;
};

// Rows are tried in order and the first match wins. LblEndTurn appears twice, once for each turn
// side, so its target and style follow whose turn it is.
constexpr std::array<GlowRow, 13> GlowRows{{
    {"LblOverCardz", When::Always, "NA", nullptr, false, 0},
    {"LblDiscard", When::Always, "NA", "NA", false, 0},
    {"FrameDiscard", When::Always, "NA", "NA", false, 0},
    {"LblDiscardNo", When::Always, "NoDiscard", "BrwnG", true, 0},
    {"LblDiscardYs", When::Always, "YesDiscard", "SilverA", true, 0},
    {"FramePeriodend", When::Always, "NA", "NA", false, 80},
    {"LblPeriodnow", When::Always, "NA", "NA", false, 80},
    {"LblPeriodCardNo", When::Always, "NoPeriod", "SUNfrm", false, 70},
    {"LblPeriodCardYs", When::Always, "YesPeriod", "SUNfrm", false, 70},
    {"LblShuffle", When::Always, "Shuffle", nullptr, false, 0},
    {"ImgHiYlw", When::NoPenaltyShot, "NA", nullptr, false, 0},
    {"LblEndTurn", When::Side1InTurn, "EndTurn?", "BluFA", false, 0},
    {"LblEndTurn", When::Side2InTurn, "EndP2Turn", "YlwUpFA", false, 0},
}};

constexpr std::array<std::string_view, 6> DiscardSchemes{"BrwnG",   "BrwnUpG",   "BrwnDwnUpG",
                                                         "SilverA", "SilverUpA", "SilverDwnUpA"};

constexpr std::array<std::string_view, 6> PenaltyKeys{"PTYCC", "PTYELB", "PTYHK", "PTYINT", "PTYRGH", "PTYTRP"};
// The three penalty cards that also answer a breakaway.
constexpr std::array<std::string_view, 3> BreakawayPenaltyKeys{"PTYHK", "PTYINT", "PTYTRP"};

template <std::size_t N>
bool Among(std::string_view word, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words)
    if (w == word) return true;
  return false;
}

bool Holds(When when, TurnCode turnSide, CardCode tableKind) {
  switch (when) {
    case When::Always: return true;
    case When::NoPenaltyShot: return tableKind != kind::PST;
    case When::Side1InTurn: return turnSide == TurnCode::PlyrTurn;
    case When::Side2InTurn: return turnSide == TurnCode::CompTurn;
  }
  return false;
}

}  // namespace

GlowChoice ButtonGlow(std::string_view control, const std::string& discardScheme, TurnCode turnSide,
                      CardCode tableKind) {
  GlowChoice choice;
  for (const GlowRow& row : GlowRows) {
    if (row.control != control || !Holds(row.when, turnSide, tableKind)) continue;
    choice.target = row.target;
    // A discard answer takes the caller's scheme only when it is one of the six listed. Otherwise
    // the row's own style applies, and a null style leaves the choice's style as it was
    // constructed.
    if (row.discardScheme && Among(discardScheme, DiscardSchemes)) choice.style = discardScheme;
    else if (row.style) choice.style = row.style;
    choice.intervalMs = row.intervalMs;
    break;
  }
  return choice;
}

// The count gets a space on each side, so 5 cards gives " Pile à Débarras 5 ".
std::string DiscardPileTip(int cardsOnPile) { return " Pile à Débarras " + std::to_string(cardsOnPile) + " "; }

// With neither a play nor a burn yet, the tip is a usage hint chosen by amongOptions. Otherwise,
// tips off gives an empty string, which differs from no tip. With both a play and a burn done, the
// tip is the card's name, and with just one of them done there is no tip.
std::optional<std::string> HandCardTip(const HandTipFacts& f) {
  if (f.noPlayYet && f.noBurnYet)
    return f.amongOptions ? "Double-clique pour utiliser" : "Clique-droit débarras sinon Équipiers";
  if (f.tipsOff) return std::string();
  if (!f.noPlayYet && !f.noBurnYet) return f.name;
  return std::nullopt;
}

std::optional<std::string> PenaltyTip(const CardKey& hovered, CardCode tableKind, TurnCode cardSide,
                                      const std::string& playerTeam, const std::string& computerTeam) {
  // Only a computer-side card among the six penalty keys gets a tip. The table card then picks
  // which team is named, and a breakaway names the player's team only for the three breakaway
  // keys.
  if (cardSide != TurnCode::CompTurn || !Among(hovered, PenaltyKeys)) return std::nullopt;
  if (tableKind == kind::CHK || tableKind == kind::RCVR) return "Pénalité à " + computerTeam;
  if (tableKind == kind::NZ || tableKind == kind::OZ) return "Pénalité à " + playerTeam;
  if (tableKind == kind::BRK && Among(hovered, BreakawayPenaltyKeys)) return "Pénalité à " + playerTeam;
  return std::nullopt;
}

PulseBaseWord PulseWordOf(forms::Color textColour) {
  switch (textColour) {
    case forms::colors::Blue: return PulseBaseWord::BLUE;
    case forms::colors::Black: return PulseBaseWord::BLACK;
    case forms::colors::Red: return PulseBaseWord::RED;
    default: return PulseBaseWord::none;
  }
}

// A left of 500 or less picks holder 1 and anything greater picks holder 8, so 500 gives 1 and
// 500.5 gives 8.
int PreviewHolder(double frame1Left) { return frame1Left <= 500 ? 1 : 8; }

}  // namespace game
