/*
 * Picks what a side's team-mates say. Each quote draws q and sets a base line from a table, then
 * applies the situations in order through Replace. The last condition that yields a line wins, and
 * a table with no row for q leaves the earlier line in place. ViewOf turns the speaking side into
 * own and other terms: whose power play it is and which end each side attacks or defends.
 */
#include "computer/mate_quotes.h"

#include <array>
#include <span>

namespace game {

namespace {

// The ice seen from the speaking side: "own" is that side, "other" the side it plays against.
struct OwnView {
  // True for any side but CompTurn, na included.
  bool side1 = true;
  // Set while the other side serves a penalty.
  bool ownPowerPlay = false;
  PuckZoneWord ownAttackZone = PuckZoneWord::none;  // the end the side attacks
  PuckZoneWord ownZone = PuckZoneWord::none;        // the end it defends
  TurnCode other = TurnCode::na;
};

OwnView ViewOf(const MatchState& s, TurnCode side) {
  OwnView v;
  v.side1 = side != TurnCode::CompTurn;
  // Side 1 has the power play under comPunis, side 2 under pyrPunis.
  v.ownPowerPlay = s.PenaltyState == (v.side1 ? PenaltyStateWord::comPunis : PenaltyStateWord::pyrPunis);
  // Under "ODD" side 1 attacks the right end; under "EVEN" the left; side 2 the other way round.
  const bool attacksRight = v.side1 == (s.SideLayout == SideLayoutWord::ODD);
  v.ownAttackZone = attacksRight ? PuckZoneWord::RIGHTzone : PuckZoneWord::LEFTzone;
  v.ownZone = attacksRight ? PuckZoneWord::LEFTzone : PuckZoneWord::RIGHTzone;
  // The other side as a TurnCode, matched against CardSide to tell who played the table card.
  v.other = v.side1 ? TurnCode::CompTurn : TurnCode::PlyrTurn;
  return v;
}

// The line said for a draw q in lo..hi.
struct QLine {
  // The bounds are inclusive. One text may appear under several ranges, and a number with no row
  // gives no line.
  int lo, hi;
  const char* text;
};

// Returns the first row whose range holds q, or nullptr. PraisePowerPlay has only 14..20, so q = 9
// returns nullptr and the earlier line stays.
const char* LineFor(std::span<const QLine> lines, int q) {
  for (const QLine& l : lines)
    if (q >= l.lo && q <= l.hi) return l.text;
  return nullptr;
}

// A line by the play variant (PlayVariant 1 or 2).
struct VariantLine {
  const char* pv1;
  const char* pv2;
  // Any other PlayVariant gives nullptr, which leaves the text unchanged.
  const char* of(int pv) const { return pv == 1 ? pv1 : pv == 2 ? pv2 : nullptr; }
};

// ---- Play quotes ----------------------------------------------------------------------------------

// The taunt of a check, by q 1..10.
constexpr auto CheckTaunts = std::to_array<QLine>({
    {1, 1, " BESOINS  DE SEL ?"},
    {2, 2, "PAS GÊNÉ MOI, HEIN ?"},
    {3, 3, "PRENDS ÇA MON GARS"},
    {4, 4, "TU M'AS TROUVÉS"},
    {5, 5, "ÇA VA TE COUTER"},
    {6, 6, "FROID AUX YEUX MOI ?"},
    {7, 7, "T'EN VEUX ENCORE ?"},
    {8, 8, " ÇA T'AS FAIS MAL ?"},
    {9, 9, " ÇA T'apprendras"},
    {10, 10, " HORS D'ACTION"},
});

// The line of the card put down; an interception's line depends on q as well (q ≥ 6: `highQ`).
struct PlayRow {
  // A row matches when either entry equals the table kind.
  std::array<CardCode, 2> kinds;  // 0: no second kind
  VariantLine line;
  // Null by default, so only the interception row has a high-draw line.
  VariantLine highQ{nullptr, nullptr};
};
// Searched in order, and only the first matching row is used.
constexpr auto PlayRows = std::to_array<PlayRow>({
    {{kind::RCVR, 0}, {" JE LA REPRENDS", " JE LA REPRENDS"}},
    {{kind::DS, kind::SCRS}, {"     VOICI     UN BUT", " UN de PLUS POUR NOUS"}},
    {{kind::DNZ, kind::DOZ}, {" JE M'EN Débarrasse", " JE M'EN Débarrasse"}},
    {{kind::HP, 0}, {"  MON Meilleur Ami", "  MON Meilleur Ami"}},
    {{kind::ITCP, 0}, {" TU m'appartiens", " SAUVES  TOI  PAS !"}, {"TU EST À MOI !", "ARRÊTES ICI BÉBÉ !"}},
    {{kind::MN, 0}, {" ILS SAVENT PAS VISER", " ILS SAVENT PAS VISER"}},
    {{kind::NZ, 0}, {" au CENTRE", " au CENTRE"}},
    {{kind::OZ, 0}, {" FRAYER un PASSAGE", " FRAYER un PASSAGE"}},
    {{kind::PSS, 0}, {" ATTEINS CELLE-CI", " ATTEINS CELLE-CI"}},
    {{kind::RBD, 0}, {"ARRÊTER la RONDELLE", "ARRÊTER la RONDELLE"}},
    {{kind::SVE, 0}, {" ATTRAPER AU VOL", " ATTRAPER AU VOL"}},
    {{kind::SLP, 0}, {" AVALÉS CELLE-CI", " AVALÉS CELLE-CI"}},
    {{kind::BS, kind::WS}, {" VISE HAUT  ET BIEN", " à L'intérieur du FILET ?"}},
    {{kind::WA, 0}, {" JOUER UN TOUR ?", " JOUER UN TOUR ?"}},
});

// The second draw r replaces any line with these on 2 and 5; with no line yet, r up to the side's limit
// and above it give the fallbacks.
constexpr VariantLine SecondDrawTwo{" PRENEZ DONC ÇA", "COMME ÇA? "};
constexpr VariantLine SecondDrawFive{" VOYONS SI C'EST BON", " ILS SONT SURPRIS?"};
// Used only when no line is set yet. r = 3 gives the low fallback for either side, and r = 7 gives
// the high one.
constexpr VariantLine FallbackLow{"COMME ÇA? ", " PRENEZ DONC ÇA"};
constexpr VariantLine FallbackHigh{" ILS SONT SURPRIS?", " VOYONS SI C'EST BON"};

// ---- Idle quotes ----------------------------------------------------------------------------------

constexpr auto IdleLines = std::to_array<QLine>({
    {1, 3, " M'EN VAIS AU BANC"},
    {4, 4, " Débarque de la Patinoire"},
    {5, 5, " JE SUIS BLESSÉ ! ? !"},
    {6, 6, " JE SUIS DÉBORDÉ"},
    {16, 16, " JE SUIS DÉBORDÉ"},
    {7, 7, "Mon BÂTON est BRISÉ"},
    {8, 8, " DENT qui BRANLE"},
    {9, 9, " Laissons-les S'approchers"},
    {10, 10, " TROP ÉSSOUFFLÉ"},
    {11, 11, "  C'EST PAS FAISABLE"},
    {12, 12, " JE RESTE DERRIÈRE"},
    {17, 17, " JE RESTE DERRIÈRE"},
    {13, 13, " Peut Pas Me LIBÉRER"},
    {18, 18, " Peut Pas Me LIBÉRER"},
    {14, 14, "  JE SUIS TROP LOIN"},
    {19, 19, "  JE SUIS TROP LOIN"},
    {15, 15, "  ON NOUS SURVEILLE"},
    {20, 20, " TROP OCCUPÉ !"},
});

// Said instead after the other side's check.
constexpr auto CheckComplaints = std::to_array<QLine>({
    {1, 1, "Pénalize-Le Maintenant !"},
    {2, 2, "Il Veut Ma Peau !"},
    {14, 14, "Il Veut Ma Peau !"},
    {3, 3, "Coup salaud celui-là !"},
    {4, 4, "Donne-lui deux Minutes"},
    {15, 15, "Donne-lui deux Minutes"},
    {5, 5, "Arbitre ! Tu Fais Rien ?"},
    {16, 16, "Arbitre ! Tu Fais Rien ?"},
    {6, 6, "C'est illégal ça, Arbitre !"},
    {12, 12, "C'est illégal ça, Arbitre !"},
    {7, 7, "Bâton Au Visage !"},
    {8, 8, "L'Arbitre est Aveugle ?"},
    {9, 9, " Il À Fait Trébucher !"},
    {13, 13, " Il À Fait Trébucher !"},
    {10, 10, "T'as vu ce qu'il a fait ?"},
    {11, 11, "Pénalize-Le, Je suis Blessé !"},
    {17, 20, "Envoi-Le Au Cachot !"},
});

// Said instead when a face-off is due.
constexpr auto IdleFaceOff = std::to_array<QLine>({
    {1, 8, " La Rondelle Peut Tomber"},
    {9, 12, " Besoin d'un autre Bâton"},
    {13, 20, " Je Suis En ROUTE"},
});

// ---- Praise quotes --------------------------------------------------------------------------------

constexpr auto PraiseLines = std::to_array<QLine>({
    {1, 1, "Tu Rêves de Rondelles ?"},
    {2, 2, "Mettez Les En Rogne !"},
    {3, 3, "T'as Pris Soin De Ça !"},
    {4, 4, "Ça Semble Simple !"},
    {5, 5, "BEAU TRUC CELUI-LÀ !"},
    {6, 6, "T'AS APPRIS ÇA OÙ ?"},
    {7, 7, " Content que t'es avec nous"},
    {8, 8, "Talentueux sur Patins !"},
    {9, 9, "Magie Dans Ton Bâton !"},
    {10, 10, "T'es en Pleine Forme"},
    {11, 11, "T'AS BIEN JOUÉS !"},
    {12, 12, "BIEN PENSÉ MON GARS"},
    {13, 13, "C'EST BIEN FAIT, ÇA"},
    {14, 14, "PAS MAL MON VIEUX"},
    {15, 15, "COUP RÉUSSI !"},
    {16, 16, " TU EST DOUÉ !"},
    {17, 17, " TU CONNAIS !"},
    {18, 18, "T'AS DU TALENT !"},
    {19, 19, " RESPECT MÉRITÉ"},
    {20, 20, " CHAPEAU, MON AMI !"},
});

// Replaces the base praise after a pass, split at q = 10.
constexpr auto PraisePass = std::to_array<QLine>({{1, 10, " HORS DE PORTÉE"}, {11, 20, "Peut Pas L'atteindre"}});
// Used only with PlayVariant 2, after a dump.
constexpr const char* PraiseDumpPv2 = " Je Vais Y ALLER";
constexpr const char* PraiseShotPv2 = "Si Seulement J'arrivais à ...";
constexpr auto PraiseCheck = std::to_array<QLine>({
    {1, 3, "L'Arbitre Te Regardes !"},
    {4, 4, "Pas d'Arbitre En Vue !"},
    {17, 17, "Pas d'Arbitre En Vue !"},
    {5, 6, "L'Arbitre À Tout Vu !"},
    {7, 8, "Jette un Oeil sur L'Arbitre"},
    {9, 10, "T'as Oublié L'Arbitre ?"},
    {11, 12, " L'Arbitre ?  Où Ça ?"},
    {13, 14, "Que Fait L'Arbitre ?"},
    {15, 16, "L'Arbitre s'en Moque?"},
    {18, 20, "Bonne Mise En Échec !"},
});
constexpr auto PraisePowerPlayAttack =
    std::to_array<QLine>({{1, 5, " SUR LA LIGNE BLEU"}, {6, 20, "Me Diriges Vers le Filet"}});
constexpr auto PraisePowerPlayNeutral =
    std::to_array<QLine>({{1, 7, " Préparons NOUS"}, {8, 20, " Ça peut être FACILE"}});
// Only draws 14..20 give this line; otherwise the zone power-play line stays.
constexpr auto PraisePowerPlay = std::to_array<QLine>({{14, 20, "Avantage Numérique !"}});
constexpr auto PraiseOwnZone = std::to_array<QLine>({{1, 7, " Evacuez Notre Zone !"}, {14, 20, "Sortez La RONDELLE"}});
// Checked last, so a face-off that is due overrides every other praise.
constexpr auto PraiseFaceOff = std::to_array<QLine>(
    {{1, 7, "SERAI LÀ BIENTÔT"}, {8, 11, "PATINS À VOIRE !"}, {12, 20, " PRÉPAREZ Vous les Gars"}});

// A null line leaves text as it is, which is how gaps in a table defer to earlier choices.
void Replace(std::string& text, const char* line) {
  if (line) text = line;
}

}  // namespace

// A draw q of ten picks the check taunt or the line of the card put down. A second draw r may then
// override it.
std::string PlayQuote(const MatchState& s, TurnCode side, forms::Chance& chance) {
  const bool side1 = side != TurnCode::CompTurn;
  const int pv = s.PlayVariant;
  std::string text;
  const int q = chance.uniform(10);
  if (s.TableKind == kind::CHK) Replace(text, LineFor(CheckTaunts, q));
  for (const PlayRow& row : PlayRows) {
    if (row.kinds[0] != s.TableKind && row.kinds[1] != s.TableKind) continue;
    // highQ is used only when q ≥ 6 and it has text for the variant; otherwise the row's plain
    // line is used.
    Replace(text, q >= 6 && row.highQ.of(pv) ? row.highQ.of(pv) : row.line.of(pv));
    break;
  }
  // Side 1 draws from 8 and side 2 from 10, so the overrides at 2 and 5 come 2 times in 8 for side
  // 1 and 2 in 10 for side 2.
  const int r = chance.uniform(side1 ? 8 : 10);
  if (r == 2) Replace(text, SecondDrawTwo.of(pv));
  if (r == 5) Replace(text, SecondDrawFive.of(pv));
  if (text.empty()) Replace(text, (r <= (side1 ? 4 : 5) ? FallbackLow : FallbackHigh).of(pv));
  return text;
}

// IdleLines has a row for every q in 1..20. The other side's check and a due face-off then
// override it, in that order.
std::string IdleQuote(const MatchState& s, TurnCode side, forms::Chance& chance) {
  const OwnView v = ViewOf(s, side);
  const int q = chance.uniform(20);
  std::string text;
  Replace(text, LineFor(IdleLines, q));
  // Only a check played by the other side draws a complaint.
  if (s.TableKind == kind::CHK && s.CardSide == v.other) Replace(text, LineFor(CheckComplaints, q));
  if (s.NextOptions[1] == FaceOffCode) Replace(text, LineFor(IdleFaceOff, q));
  return text;
}

// A single q of 20 is drawn and reused for every table, so the same number decides each override.
std::string PraiseQuote(const MatchState& s, TurnCode side, forms::Chance& chance) {
  const OwnView v = ViewOf(s, side);
  const int pv = s.PlayVariant;
  const int q = chance.uniform(20);
  std::string text;
  Replace(text, LineFor(PraiseLines, q));
  if (s.TableKind == kind::PSS) Replace(text, LineFor(PraisePass, q));
  if ((s.TableKind == kind::DNZ || s.TableKind == kind::DOZ) && pv == 2) Replace(text, PraiseDumpPv2);
  if ((s.TableKind == kind::BS || s.TableKind == kind::SLP || s.TableKind == kind::WS) && pv == 2)
    Replace(text, PraiseShotPv2);
  if (s.TableKind == kind::CHK) Replace(text, LineFor(PraiseCheck, q));
  // In the side's attacking end or the neutral zone, a power play first picks a zone line, which
  // PraisePowerPlay may then override on 14..20.
  if (v.ownPowerPlay && s.PuckZone == v.ownAttackZone) Replace(text, LineFor(PraisePowerPlayAttack, q));
  if (v.ownPowerPlay && s.PuckZone == PuckZoneWord::NEUTzone) Replace(text, LineFor(PraisePowerPlayNeutral, q));
  if (v.ownPowerPlay) Replace(text, LineFor(PraisePowerPlay, q));
  // The own-zone line applies with or without a power play; q in 8..13 keeps the previous line.
  if (s.PuckZone == v.ownZone) Replace(text, LineFor(PraiseOwnZone, q));
  if (s.NextOptions[1] == FaceOffCode) Replace(text, LineFor(PraiseFaceOff, q));
  return text;
}

}  // namespace game
