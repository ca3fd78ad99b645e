// The team-mates' quotes and bench messages, typed from the game's own tables: every line of the play,
// idle and praise quotes with their draws, the situations that override a draw, and every bench message of
// both sides with its conditions and the rule that keeps the last one from coming again.
#include "computer/mate_quotes.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/chance.h"

namespace {

using namespace game;
using T = TurnCode;

// Gives the label that opens each SCOPED_TRACE message, so a failing row names the speaking side:
// PlyrTurn reads as "side 1" and any other value reads as "side 2".
const char* SideName(T side) { return side == T::PlyrTurn ? "side 1" : "side 2"; }

// A quiet moment: nothing on the table that any rule reads, the puck at centre ice, nobody penalised.
MatchState Quiet() {
  // Starts from a default-constructed state, so scores, penalties, shots, goal counts and the last
  // bench indices keep their defaults. The quote tests below change only the fields that a row
  // needs.
  MatchState s;
  s.TableKind = kind::BRK;
  s.CardSide = T::PlyrTurn;
  s.PuckZone = PuckZoneWord::NEUTzone;
  // Filling every option with NZ keeps FaceOffCode out of slot 1, so no face-off is due unless a
  // test writes that code there itself.
  s.NextOptions.fill(kind::NZ);
  // Variant 1 is the base here. The rows that expect the second column of a line table set
  // PlayVariant to 2 themselves.
  s.PlayVariant = 1;
  return s;
}

// Pairs a ScriptedChance with a check at the end. The quote function under test pulls its draws
// from the script, and ExpectAllTaken then fails if the script was not used up or a draw asked for
// a different range than the one scripted.
struct Draws {
  forms::ScriptedChance chance;
  // Each value drawn from its range, in order.
  Draws(std::initializer_list<std::pair<int, int>> draws) {
    // The pairs are queued in the order given, so they must match the order in which the function
    // under test draws. A value is tied to its range, so drawing q on 1..8 where 1..10 was
    // scripted is recorded as a mismatch.
    for (auto [value, range] : draws) chance.push(value, range);
  }
  void ExpectAllTaken() {
    // A draw still pending means the function made fewer draws than the script holds. For
    // PlayQuote, for example, that would be one draw where two are expected.
    EXPECT_FALSE(chance.pending()) << "draws left over";
    // gtest only evaluates the streamed message when the assertion fails. front() is therefore
    // only read when the list of mismatches is not empty.
    EXPECT_TRUE(chance.mismatches().empty()) << chance.mismatches().front();
  }
};

// ---- Play quotes ----------------------------------------------------------------------------------

std::string Play(MatchState s, T side, int q, int r) {
  // The second draw has a range that depends on the side: 1..8 for side 1 and 1..10 for side 2.
  // The fallback rows in the next test split on r at those ranges.
  const int rRange = side == T::PlyrTurn ? 8 : 10;
  // q is drawn before r, on 1..10. Both draws are scripted for every call, so PlayQuote must take
  // both even for a kind that has its own line and a harmless r.
  Draws d{{q, 10}, {r, rRange}};
  std::string text = PlayQuote(s, side, d.chance);
  // Checking after each call keeps a leftover draw from one row from being consumed by the next
  // row's call.
  d.ExpectAllTaken();
  return text;
}

// Walks every card kind that has its own play line, on both sides and in both play variants. r
// stays at 1 so that only the kind, q and the variant choose the text.
TEST(PlayQuotes, EveryCardsLineByPlayVariant) {
  struct Row {
    CardCode kind;
    int q;
    const char* pv1;
    const char* pv2;
  };
  // Kinds are given as raw codes. Most lines ignore q, but kind 20 switches lines between q 5 and
  // q 6, and kind 13 gives one taunt for each q from 1 to 10 in both variants.
  const Row rows[] = {
      {37, 1, " JE LA REPRENDS", " JE LA REPRENDS"},
      {14, 1, "     VOICI     UN BUT", " UN de PLUS POUR NOUS"},
      {39, 1, "     VOICI     UN BUT", " UN de PLUS POUR NOUS"},
      {15, 1, " JE M'EN Débarrasse", " JE M'EN Débarrasse"},
      {16, 1, " JE M'EN Débarrasse", " JE M'EN Débarrasse"},
      {18, 1, "  MON Meilleur Ami", "  MON Meilleur Ami"},
      {20, 1, " TU m'appartiens", " SAUVES  TOI  PAS !"},
      {20, 5, " TU m'appartiens", " SAUVES  TOI  PAS !"},
      {20, 6, "TU EST À MOI !", "ARRÊTES ICI BÉBÉ !"},
      {20, 10, "TU EST À MOI !", "ARRÊTES ICI BÉBÉ !"},
      {21, 1, " ILS SAVENT PAS VISER", " ILS SAVENT PAS VISER"},
      {23, 1, " au CENTRE", " au CENTRE"},
      {24, 1, " FRAYER un PASSAGE", " FRAYER un PASSAGE"},
      {27, 1, " ATTEINS CELLE-CI", " ATTEINS CELLE-CI"},
      {36, 1, "ARRÊTER la RONDELLE", "ARRÊTER la RONDELLE"},
      {38, 1, " ATTRAPER AU VOL", " ATTRAPER AU VOL"},
      {40, 1, " AVALÉS CELLE-CI", " AVALÉS CELLE-CI"},
      {11, 1, " VISE HAUT  ET BIEN", " à L'intérieur du FILET ?"},
      {43, 1, " VISE HAUT  ET BIEN", " à L'intérieur du FILET ?"},
      {42, 1, " JOUER UN TOUR ?", " JOUER UN TOUR ?"},
      // A check's taunt by q, whatever the variant.
      {13, 1, " BESOINS  DE SEL ?", " BESOINS  DE SEL ?"},
      {13, 2, "PAS GÊNÉ MOI, HEIN ?", "PAS GÊNÉ MOI, HEIN ?"},
      {13, 3, "PRENDS ÇA MON GARS", "PRENDS ÇA MON GARS"},
      {13, 4, "TU M'AS TROUVÉS", "TU M'AS TROUVÉS"},
      {13, 5, "ÇA VA TE COUTER", "ÇA VA TE COUTER"},
      {13, 6, "FROID AUX YEUX MOI ?", "FROID AUX YEUX MOI ?"},
      {13, 7, "T'EN VEUX ENCORE ?", "T'EN VEUX ENCORE ?"},
      {13, 8, " ÇA T'AS FAIS MAL ?", " ÇA T'AS FAIS MAL ?"},
      {13, 9, " ÇA T'apprendras", " ÇA T'apprendras"},
      {13, 10, " HORS D'ACTION", " HORS D'ACTION"},
  };
  // The same table is checked for both sides, since with r = 1 the side makes no difference to a
  // kind's own line.
  for (T side : {T::PlyrTurn, T::CompTurn}) {
    for (const Row& row : rows) {
      for (int pv : {1, 2}) {
        SCOPED_TRACE(std::string(SideName(side)) + ", kind " + std::to_string(row.kind) + ", q " +
                     std::to_string(row.q) + ", PV " + std::to_string(pv));
        // A fresh quiet state is built for each side, row and variant, so no field set for an
        // earlier row carries over.
        MatchState s = Quiet();
        s.TableKind = row.kind;
        s.PlayVariant = pv;
        // r = 1 neither replaces the line nor reaches the fallback.
        EXPECT_EQ(Play(s, side, row.q, 1), pv == 1 ? row.pv1 : row.pv2);
      }
    }
  }
}

// Covers the second draw r: a low or mid r replaces the kind's line with one of two common lines,
// and a kind with no line of its own falls back on r.
TEST(PlayQuotes, TheSecondDrawReplacesAnyLineAndFallsBackWhenThereIsNone) {
  struct Row {
    T side;
    CardCode kind;  // 37 has a line; 12 and 17 have none
    int q, r;
    const char* pv1;
    const char* pv2;
  };
  // The replacing lines swap between variants. With r = 2, variant 1 says " PRENEZ DONC ÇA" and
  // variant 2 says "COMME ÇA? ". In the fallback rows the same pairs are swapped the other way.
  const Row rows[] = {
      {T::PlyrTurn, 37, 1, 2, " PRENEZ DONC ÇA", "COMME ÇA? "},
      {T::PlyrTurn, 37, 1, 5, " VOYONS SI C'EST BON", " ILS SONT SURPRIS?"},
      {T::CompTurn, 37, 1, 2, " PRENEZ DONC ÇA", "COMME ÇA? "},
      {T::CompTurn, 37, 1, 5, " VOYONS SI C'EST BON", " ILS SONT SURPRIS?"},
      // Side 1's check with q = 2 and r = 5: the second draw replaces the taunt.
      {T::PlyrTurn, 13, 2, 5, " VOYONS SI C'EST BON", " ILS SONT SURPRIS?"},
      {T::PlyrTurn, 12, 1, 2, " PRENEZ DONC ÇA", "COMME ÇA? "},
      {T::CompTurn, 17, 1, 5, " VOYONS SI C'EST BON", " ILS SONT SURPRIS?"},
      // No line: side 1 falls back by r up to 4 and above, on 1..8.
      {T::PlyrTurn, 12, 1, 1, "COMME ÇA? ", " PRENEZ DONC ÇA"},
      {T::PlyrTurn, 17, 1, 3, "COMME ÇA? ", " PRENEZ DONC ÇA"},
      {T::PlyrTurn, 12, 1, 4, "COMME ÇA? ", " PRENEZ DONC ÇA"},
      {T::PlyrTurn, 12, 1, 6, " ILS SONT SURPRIS?", " VOYONS SI C'EST BON"},
      {T::PlyrTurn, 12, 1, 8, " ILS SONT SURPRIS?", " VOYONS SI C'EST BON"},
      // Side 2 by r up to 5 and above, on 1..10.
      {T::CompTurn, 12, 1, 4, "COMME ÇA? ", " PRENEZ DONC ÇA"},
      {T::CompTurn, 12, 1, 6, " ILS SONT SURPRIS?", " VOYONS SI C'EST BON"},
      {T::CompTurn, 17, 1, 10, " ILS SONT SURPRIS?", " VOYONS SI C'EST BON"},
  };
  // Each row is checked in both variants against the matching column, with q and r taken from the
  // row.
  for (const Row& row : rows) {
    for (int pv : {1, 2}) {
      SCOPED_TRACE(std::string(SideName(row.side)) + ", kind " + std::to_string(row.kind) + ", r " +
                   std::to_string(row.r) + ", PV " + std::to_string(pv));
      MatchState s = Quiet();
      s.TableKind = row.kind;
      s.PlayVariant = pv;
      // For example, side 1 with kind 12 and r = 6: 6 is above 4 on the 1..8 range, so the text is
      // " ILS SONT SURPRIS?" in variant 1 and " VOYONS SI C'EST BON" in variant 2.
      EXPECT_EQ(Play(s, row.side, row.q, row.r), pv == 1 ? row.pv1 : row.pv2);
    }
  }
}

// ---- Idle quotes ----------------------------------------------------------------------------------

std::string Idle(const MatchState& s, T side, int q) {
  // An idle quote takes a single draw, q on 1..20, and no second draw.
  Draws d{{q, 20}};
  std::string text = IdleQuote(s, side, d.chance);
  d.ExpectAllTaken();
  return text;
}

// Index 0 is nullptr so that each line sits at the index equal to its q. The draw never yields 0,
// so that entry is never compared.
const char* const IdleLines[21] = {
    nullptr,
    " M'EN VAIS AU BANC",          // 1
    " M'EN VAIS AU BANC",          // 2
    " M'EN VAIS AU BANC",          // 3
    " Débarque de la Patinoire",   // 4
    " JE SUIS BLESSÉ ! ? !",       // 5
    " JE SUIS DÉBORDÉ",            // 6
    "Mon BÂTON est BRISÉ",         // 7
    " DENT qui BRANLE",            // 8
    " Laissons-les S'approchers",  // 9
    " TROP ÉSSOUFFLÉ",             // 10
    "  C'EST PAS FAISABLE",        // 11
    " JE RESTE DERRIÈRE",          // 12
    " Peut Pas Me LIBÉRER",        // 13
    "  JE SUIS TROP LOIN",         // 14
    "  ON NOUS SURVEILLE",         // 15
    " JE SUIS DÉBORDÉ",            // 16
    " JE RESTE DERRIÈRE",          // 17
    " Peut Pas Me LIBÉRER",        // 18
    "  JE SUIS TROP LOIN",         // 19
    " TROP OCCUPÉ !",              // 20
};

// Indexed the same way as IdleLines. These replace the idle line at the same q when the other
// side's check is on the table.
const char* const CheckComplaints[21] = {
    nullptr,
    "Pénalize-Le Maintenant !",       // 1
    "Il Veut Ma Peau !",              // 2
    "Coup salaud celui-là !",         // 3
    "Donne-lui deux Minutes",         // 4
    "Arbitre ! Tu Fais Rien ?",       // 5
    "C'est illégal ça, Arbitre !",    // 6
    "Bâton Au Visage !",              // 7
    "L'Arbitre est Aveugle ?",        // 8
    " Il À Fait Trébucher !",         // 9
    "T'as vu ce qu'il a fait ?",      // 10
    "Pénalize-Le, Je suis Blessé !",  // 11
    "C'est illégal ça, Arbitre !",    // 12
    " Il À Fait Trébucher !",         // 13
    "Il Veut Ma Peau !",              // 14
    "Donne-lui deux Minutes",         // 15
    "Arbitre ! Tu Fais Rien ?",       // 16
    "Envoi-Le Au Cachot !",           // 17
    "Envoi-Le Au Cachot !",           // 18
    "Envoi-Le Au Cachot !",           // 19
    "Envoi-Le Au Cachot !",           // 20
};

// For each side and each q, three states are compared: the quiet table, a check by the other side,
// and a check by the speaking side itself.
TEST(IdleQuotes, EveryLineAndTheComplaintsAfterTheOtherSidesCheck) {
  for (T side : {T::PlyrTurn, T::CompTurn}) {
    // Works out which side is the other one, so that the check can be put on the table as played
    // against the speaker.
    const T other = side == T::PlyrTurn ? T::CompTurn : T::PlyrTurn;
    for (int q = 1; q <= 20; ++q) {
      SCOPED_TRACE(std::string(SideName(side)) + ", q " + std::to_string(q));
      MatchState s = Quiet();
      EXPECT_EQ(Idle(s, side, q), IdleLines[q]);
      // Only TableKind and CardSide change from the quiet state. The complaint therefore depends
      // on who played the check, not on the check alone.
      s.TableKind = kind::CHK;
      s.CardSide = other;
      EXPECT_EQ(Idle(s, side, q), CheckComplaints[q]) << "the other side's check";
      // With the speaker's own check, the plain idle line at the same q comes back. The complaint
      // is only given in answer to the other side.
      s.CardSide = side;
      EXPECT_EQ(Idle(s, side, q), IdleLines[q]) << "the side's own check";
    }
  }
}

// A due face-off gives one of three lines by q: 1..8, 9..12 and 13..20, as the rows show at each
// boundary.
TEST(IdleQuotes, AFaceOffDueOverridesEveryOtherLine) {
  const struct {
    int q;
    const char* text;
  } rows[] = {
      {1, " La Rondelle Peut Tomber"},  {8, " La Rondelle Peut Tomber"}, {9, " Besoin d'un autre Bâton"},
      {12, " Besoin d'un autre Bâton"}, {13, " Je Suis En ROUTE"},       {20, " Je Suis En ROUTE"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("q " + std::to_string(row.q));
    MatchState s = Quiet();
    // Slot 1 of the next options is what makes the face-off due. The check below shows that a
    // face-off code in slot 2 does not.
    s.NextOptions[1] = FaceOffCode;
    EXPECT_EQ(Idle(s, T::PlyrTurn, row.q), row.text);
    // Side 1 plays the check and side 2 speaks, which would give side 2 a complaint in the
    // previous test. The face-off line must still win.
    s.TableKind = kind::CHK;
    s.CardSide = T::PlyrTurn;
    EXPECT_EQ(Idle(s, T::CompTurn, row.q), row.text) << "even after the other side's check";
  }
  // A face-off further down the options is not one that is due.
  MatchState s = Quiet();
  // With the face-off only in slot 2, q = 1 gives the plain " M'EN VAIS AU BANC" line again.
  s.NextOptions[2] = FaceOffCode;
  EXPECT_EQ(Idle(s, T::PlyrTurn, 1), IdleLines[1]);
}

// ---- Praise quotes --------------------------------------------------------------------------------

std::string Praise(const MatchState& s, T side, int q) {
  // A praise quote, like an idle quote, takes a single draw, q on 1..20.
  Draws d{{q, 20}};
  std::string text = PraiseQuote(s, side, d.chance);
  d.ExpectAllTaken();
  return text;
}

// Indexed by q with a null entry at 0. This is the line given when no table kind, zone, power play
// or face-off replaces it.
const char* const PraiseLines[21] = {
    nullptr,
    "Tu Rêves de Rondelles ?",      // 1
    "Mettez Les En Rogne !",        // 2
    "T'as Pris Soin De Ça !",       // 3
    "Ça Semble Simple !",           // 4
    "BEAU TRUC CELUI-LÀ !",         // 5
    "T'AS APPRIS ÇA OÙ ?",          // 6
    " Content que t'es avec nous",  // 7
    "Talentueux sur Patins !",      // 8
    "Magie Dans Ton Bâton !",       // 9
    "T'es en Pleine Forme",         // 10
    "T'AS BIEN JOUÉS !",            // 11
    "BIEN PENSÉ MON GARS",          // 12
    "C'EST BIEN FAIT, ÇA",          // 13
    "PAS MAL MON VIEUX",            // 14
    "COUP RÉUSSI !",                // 15
    " TU EST DOUÉ !",               // 16
    " TU CONNAIS !",                // 17
    "T'AS DU TALENT !",             // 18
    " RESPECT MÉRITÉ",              // 19
    " CHAPEAU, MON AMI !",          // 20
};

TEST(PraiseQuotes, EveryLine) {
  for (T side : {T::PlyrTurn, T::CompTurn}) {
    for (int q = 1; q <= 20; ++q) {
      SCOPED_TRACE(std::string(SideName(side)) + ", q " + std::to_string(q));
      // Quiet() has no penalty, a neutral puck, no face-off and BRK on the table, so each q should
      // give PraiseLines[q] on both sides.
      EXPECT_EQ(Praise(Quiet(), side, q), PraiseLines[q]);
    }
  }
}

// Certain kinds on the table replace the praise line, some only in one variant: kind 15 or 16 does
// so only in variant 2, and kind 15 in variant 1 keeps PraiseLines[1].
TEST(PraiseQuotes, TheCardOnTheTableReplacesTheLine) {
  struct Row {
    CardCode kind;
    int pv, q;
    const char* text;
  };
  // Kind 27 splits at q 10/11 in both variants. After a check (13), q 1..3 and q 4..16 go in pairs
  // of lines, q 4 and q 17 share a line, and q 18..20 give the last one.
  const Row rows[] = {
      {27, 1, 1, " HORS DE PORTÉE"},
      {27, 2, 10, " HORS DE PORTÉE"},
      {27, 1, 11, "Peut Pas L'atteindre"},
      {27, 2, 20, "Peut Pas L'atteindre"},
      {15, 2, 1, " Je Vais Y ALLER"},
      {16, 2, 20, " Je Vais Y ALLER"},
      {15, 1, 1, "Tu Rêves de Rondelles ?"},
      {11, 2, 3, "Si Seulement J'arrivais à ..."},
      {40, 2, 3, "Si Seulement J'arrivais à ..."},
      {43, 2, 3, "Si Seulement J'arrivais à ..."},
      {43, 1, 3, "T'as Pris Soin De Ça !"},
      // After a check, by q (either variant).
      {13, 1, 1, "L'Arbitre Te Regardes !"},
      {13, 2, 3, "L'Arbitre Te Regardes !"},
      {13, 1, 4, "Pas d'Arbitre En Vue !"},
      {13, 1, 5, "L'Arbitre À Tout Vu !"},
      {13, 1, 6, "L'Arbitre À Tout Vu !"},
      {13, 1, 7, "Jette un Oeil sur L'Arbitre"},
      {13, 1, 8, "Jette un Oeil sur L'Arbitre"},
      {13, 1, 9, "T'as Oublié L'Arbitre ?"},
      {13, 1, 10, "T'as Oublié L'Arbitre ?"},
      {13, 1, 11, " L'Arbitre ?  Où Ça ?"},
      {13, 1, 12, " L'Arbitre ?  Où Ça ?"},
      {13, 1, 13, "Que Fait L'Arbitre ?"},
      {13, 1, 14, "Que Fait L'Arbitre ?"},
      {13, 1, 15, "L'Arbitre s'en Moque?"},
      {13, 1, 16, "L'Arbitre s'en Moque?"},
      {13, 2, 17, "Pas d'Arbitre En Vue !"},
      {13, 1, 18, "Bonne Mise En Échec !"},
      {13, 1, 19, "Bonne Mise En Échec !"},
      {13, 1, 20, "Bonne Mise En Échec !"},
  };
  // Side 1 speaks in every row, so the expected text depends only on the kind, the variant and q.
  for (const Row& row : rows) {
    SCOPED_TRACE("kind " + std::to_string(row.kind) + ", PV " + std::to_string(row.pv) + ", q " +
                 std::to_string(row.q));
    MatchState s = Quiet();
    s.TableKind = row.kind;
    s.PlayVariant = row.pv;
    EXPECT_EQ(Praise(s, T::PlyrTurn, row.q), row.text);
  }
}

// The puck's zone and the power play as the speaking side sees them, applied in order: a later rule that
// applies replaces an earlier one.
TEST(PraiseQuotes, ThePowerPlayThePucksZoneAndAFaceOffReplaceTheLineInOrder) {
  using Z = PuckZoneWord;
  using P = PenaltyStateWord;
  // A row fixes the speaker, the side layout, the penalty state, the puck's zone and whether a
  // face-off is due. what names the case for the trace.
  struct Row {
    const char* what;
    T side;
    SideLayoutWord layout;
    P penalty;
    Z zone;
    bool faceOff;
    int q;
    const char* text;
  };
  const auto ODD = SideLayoutWord::ODD;
  const auto EVEN = SideLayoutWord::EVEN;
  // Under ODD, RIGHTzone is side 1's attacking zone and LEFTzone its own, and EVEN swaps them. So
  // side 1 under EVEN in LEFTzone is on its attack, and side 2 under ODD in LEFTzone is on its
  // attack.
  const Row rows[] = {
      {"side 1's power play in its attacking zone", T::PlyrTurn, ODD, P::comPunis, Z::RIGHTzone, false, 5,
       " SUR LA LIGNE BLEU"},
      {"side 1's power play in its attacking zone", T::PlyrTurn, ODD, P::comPunis, Z::RIGHTzone, false, 6,
       "Me Diriges Vers le Filet"},
      {"side 1's power play in its attacking zone", T::PlyrTurn, EVEN, P::comPunis, Z::LEFTzone, false, 13,
       "Me Diriges Vers le Filet"},
      {"then the power play's own line", T::PlyrTurn, ODD, P::comPunis, Z::RIGHTzone, false, 14,
       "Avantage Numérique !"},
      {"side 2's power play in its attacking zone", T::CompTurn, ODD, P::pyrPunis, Z::LEFTzone, false, 1,
       " SUR LA LIGNE BLEU"},
      {"side 2's power play in its attacking zone", T::CompTurn, EVEN, P::pyrPunis, Z::RIGHTzone, false, 6,
       "Me Diriges Vers le Filet"},
      {"a power play at centre ice", T::PlyrTurn, ODD, P::comPunis, Z::NEUTzone, false, 7, " Préparons NOUS"},
      {"a power play at centre ice", T::CompTurn, ODD, P::pyrPunis, Z::NEUTzone, false, 8, " Ça peut être FACILE"},
      {"a power play at centre ice", T::CompTurn, EVEN, P::pyrPunis, Z::NEUTzone, false, 14, "Avantage Numérique !"},
      {"a power play in the side's own zone", T::PlyrTurn, ODD, P::comPunis, Z::LEFTzone, false, 10,
       "T'es en Pleine Forme"},
      {"a power play in the side's own zone", T::PlyrTurn, ODD, P::comPunis, Z::LEFTzone, false, 3,
       " Evacuez Notre Zone !"},
      {"a power play in the side's own zone", T::PlyrTurn, ODD, P::comPunis, Z::LEFTzone, false, 14,
       "Sortez La RONDELLE"},
      {"the other side's power play", T::PlyrTurn, ODD, P::pyrPunis, Z::NEUTzone, false, 14, "PAS MAL MON VIEUX"},
      {"the other side's power play", T::CompTurn, ODD, P::comPunis, Z::LEFTzone, false, 15, "COUP RÉUSSI !"},
      {"the puck in side 1's own zone", T::PlyrTurn, ODD, P::finiPuni, Z::LEFTzone, false, 1, " Evacuez Notre Zone !"},
      {"the puck in side 1's own zone", T::PlyrTurn, EVEN, P::finiPuni, Z::RIGHTzone, false, 7,
       " Evacuez Notre Zone !"},
      {"the puck in side 1's own zone", T::PlyrTurn, ODD, P::finiPuni, Z::LEFTzone, false, 8,
       "Talentueux sur Patins !"},
      {"the puck in side 1's own zone", T::PlyrTurn, ODD, P::finiPuni, Z::LEFTzone, false, 13, "C'EST BIEN FAIT, ÇA"},
      {"the puck in side 1's own zone", T::PlyrTurn, ODD, P::finiPuni, Z::LEFTzone, false, 14, "Sortez La RONDELLE"},
      {"the puck in side 2's own zone", T::CompTurn, ODD, P::finiPuni, Z::RIGHTzone, false, 20, "Sortez La RONDELLE"},
      {"the puck in side 2's own zone", T::CompTurn, EVEN, P::finiPuni, Z::LEFTzone, false, 2, " Evacuez Notre Zone !"},
      {"the puck in the attacking zone", T::CompTurn, ODD, P::finiPuni, Z::LEFTzone, false, 2, "Mettez Les En Rogne !"},
      {"a face-off due", T::PlyrTurn, ODD, P::finiPuni, Z::NEUTzone, true, 1, "SERAI LÀ BIENTÔT"},
      {"a face-off due", T::PlyrTurn, ODD, P::finiPuni, Z::NEUTzone, true, 7, "SERAI LÀ BIENTÔT"},
      {"a face-off due", T::CompTurn, ODD, P::finiPuni, Z::NEUTzone, true, 8, "PATINS À VOIRE !"},
      {"a face-off due", T::CompTurn, ODD, P::finiPuni, Z::NEUTzone, true, 11, "PATINS À VOIRE !"},
      {"a face-off due", T::PlyrTurn, ODD, P::finiPuni, Z::NEUTzone, true, 12, " PRÉPAREZ Vous les Gars"},
      {"a face-off due over the power play", T::PlyrTurn, ODD, P::comPunis, Z::LEFTzone, true, 20,
       " PRÉPAREZ Vous les Gars"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.what) + ", q " + std::to_string(row.q));
    // Each row starts from the quiet state and changes only the layout, penalty, zone and
    // face-off, so BRK stays on the table.
    MatchState s = Quiet();
    s.SideLayout = row.layout;
    s.PenaltyState = row.penalty;
    s.PuckZone = row.zone;
    // As in the idle test, only option slot 1 carries the face-off that counts as due.
    if (row.faceOff) s.NextOptions[1] = FaceOffCode;
    EXPECT_EQ(Praise(s, row.side, row.q), row.text);
  }
  // A check on the table gives way to the power play's line.
  MatchState s = Quiet();
  // Without the penalty, q = 18 after a check would give "Bonne Mise En Échec !". With comPunis
  // and the puck at centre ice, q 18 is past 14, so the power play's line replaces it.
  s.TableKind = kind::CHK;
  s.PenaltyState = P::comPunis;
  EXPECT_EQ(Praise(s, T::PlyrTurn, 18), "Avantage Numérique !");
}

// ---- Bench messages -------------------------------------------------------------------------------

const BenchTeams Teams{"Les Pingouins", "Vorqs Jouteurs", T::PlyrTurn};

// A bench message takes a single draw, i on 1..28. The teams default to side 1 at home.
BenchMessageChoice Bench(const MatchState& s, T side, int i, const BenchTeams& teams = Teams) {
  Draws d{{i, 28}};
  // The choice carries the message number actually said as well as its text. That number can
  // differ from the drawn i, as with 17 or with a repeated draw.
  BenchMessageChoice out = BenchMessage(s, teams, side, d.chance);
  d.ExpectAllTaken();
  return out;
}

// A level match with no goal, shot nor penalty, side 1 at home.
TEST(BenchMessages, EveryMessageOfEachSide) {
  struct Row {
    int i;
    int number1;
    const char* side1;
    int number2;
    const char* side2;
  };
  // Side 1 is at home, so side 2 speaks message 11 as the visitor. Messages 21..28 put the
  // speaking side's own team name into the text.
  const Row rows[] = {
      {1, 1, " on est à égalité. Il faut démontrer ce qu'on peut faire! Débarras?", 1,
       " on est à égalité. Il faut démontrer ce qu'on peut faire! Débarras?"},
      {2, 2, " Toi prends soin de ce problème! Débarras?", 2, " Toi prends soin de ce problème! Débarras?"},
      {3, 3, " c'est toi le Capitaine. TU répares ce gâchis!  Débarras?", 3,
       " c'est toi le Capitaine. TU répares ce gâchis!  Débarras?"},
      {4, 4, " en tant que Capitaine c'est ta décision! Quoi, Débarras?", 4,
       " en tant que Capitaine c'est ta décision! Quoi, Débarras?"},
      {5, 5, " Capitaine, on peut rien faire! Prends les choses en main!  Débarras?", 5,
       " Capitaine, on peut rien faire! Prends les choses en main!  Débarras?"},
      {6, 6, " on comptes sur toi, Capitaine. Faits quelque chose!  Débarras?", 6,
       " on comptes sur toi, Capitaine. Faits quelque chose!  Débarras?"},
      {7, 7, " notre équipe est perplexe Capitaine. Quoi maintenant?  Débarras?", 7,
       " notre équipe est perplexe Capitaine. Quoi maintenant?  Débarras?"},
      {8, 8, " Capitaine! Avec un peu de chance... Que faire?  Débarras?", 8,
       " Capitaine! Avec un peu de chance... Que faire?  Débarras?"},
      {9, 9, " reste pas grand chose à faire Capitaine! Et maintenant?  Débarras?", 9,
       " reste pas grand chose à faire Capitaine! Et maintenant?  Débarras?"},
      {10, 10, " pas de choix. Il faut se regroupers!  Débarras?", 10,
       " pas de choix. Il faut se regroupers!  Débarras?"},
      {11, 11, " Il faut montrer à nos partisans qu'on peut réussir!  Débarras?", 11,
       " ces spectateurs nous aiment pas beaucoup!  Débarras?"},
      {12, 12, " montrons-leur ce que c'est que le hockey!  Débarras?", 12,
       " montrons-leur ce que c'est que le hockey!  Débarras?"},
      {13, 13, "il faudra de la patience et jouer avec intelligence!  Débarras...?", 13,
       "il faudra de la patience et jouer avec intelligence!  Débarras...?"},
      {14, 14, "notre jeu de puissance pourrait engendrer leur défaite!  Débarras...?", 14,
       "notre jeu de puissance pourrait engendrer leur défaite!  Débarras...?"},
      {15, 15, "nous devons détruire le blanchissage de leur gardien!  Débarras...?", 15,
       "nous devons détruire le blanchissage de leur gardien!  Débarras...?"},
      {16, 16, "le jeu de puissance pourrait être la cause de la victoire!  Débarras...?", 16,
       "le jeu de puissance pourrait être la cause de la victoire!  Débarras...?"},
      // Side 1 says message 16 for 17; side 2 has none and keeps its default, message 9.
      {17, 16, "le jeu de puissance pourrait être la cause de la victoire!  Débarras...?", 9,
       " reste pas grand chose à faire Capitaine! Et maintenant?  Débarras?"},
      {18, 18, "nous devons lancer plus souvent au filet pour compter!  Débarras...?", 18,
       "nous devons lancer plus souvent au filet pour compter!  Débarras...?"},
      {19, 19, "continuons de les empêchers de lancer sur notre filet!   Débarras...?", 19,
       "continuons de les empêchers de lancer sur notre filet!   Débarras...?"},
      {20, 20, "nous devons compter un But le plus rapidement possible !   Débarras...?", 20,
       "nous devons compter un But le plus rapidement possible !   Débarras...?"},
      {21, 21, " Les Pingouins a un problème!  Prends soin de cela. Débarras?", 21,
       " Vorqs Jouteurs a un problème!  Prends soin de cela. Débarras?"},
      {22, 22, " tu est Capitaine de Les Pingouins c'est ta décision! ...Débarras?", 22,
       " tu est Capitaine de Vorqs Jouteurs c'est ta décision! ...Débarras?"},
      {23, 23, " Capitaine, Les Pingouins peut rien! Prends cela en main!  Débarras?", 23,
       " Capitaine, Vorqs Jouteurs peut rien! Prends cela en main!  Débarras?"},
      {24, 24, "Les Pingouins est perplexe capitaine Que faire maintenant?  Débarras?", 24,
       "Vorqs Jouteurs est perplexe capitaine Que faire maintenant?  Débarras?"},
      {25, 25, " Capitaine, Les Pingouins a besoin de chance... Que faire?  Débarras?", 25,
       " Capitaine, Vorqs Jouteurs a besoin de chance... Que faire?  Débarras?"},
      {26, 26, " peu de choses que Les Pingouins peut faire. Et maintenant?  Débarras?", 26,
       " peu de choses que Vorqs Jouteurs peut faire. Et maintenant?  Débarras?"},
      {27, 27, " on a pas de choix. Les Pingouins doit se regrouper!  Débarras?", 27,
       " on a pas de choix. Vorqs Jouteurs doit se regrouper!  Débarras?"},
      {28, 28, " on est à égalité. Montre-leur ce que Les Pingouins peut faire! Débarras?", 28,
       " on est à égalité. Montre-leur ce que Vorqs Jouteurs peut faire! Débarras?"},
  };
  // A default MatchState gives a level match with no goals, shots or penalties, so only i and the
  // side choose the message.
  for (const Row& row : rows) {
    SCOPED_TRACE("message " + std::to_string(row.i));
    // The same draw is checked for both sides, since for several i the two sides differ in text or
    // in the number said.
    const BenchMessageChoice one = Bench(MatchState{}, T::PlyrTurn, row.i);
    EXPECT_EQ(one.text, row.side1);
    EXPECT_EQ(one.number, row.number1);
    const BenchMessageChoice two = Bench(MatchState{}, T::CompTurn, row.i);
    EXPECT_EQ(two.text, row.side2);
    EXPECT_EQ(two.number, row.number2);
  }
}

TEST(BenchMessages, TheMessagesThatReadTheMatch) {
  // set is a plain function pointer, so each row's lambda must capture nothing. home defaults to
  // side 1 and is overridden only by rows that need another home side or none.
  struct Row {
    const char* what;
    T side;
    int i;
    void (*set)(MatchState&);
    const char* text;
    int number;
    T home = T::PlyrTurn;
  };
  // Shot thresholds in the rows: the speaker's own shots praise at 7 and not at 6. The other
  // team's shots turn to "essayons" at 9 when that team is at home and at 6 when it visits.
  const Row rows[] = {
      {"side 1 ahead", T::PlyrTurn, 1, [](MatchState& s) { s.PlyrScore = 2, s.CompScore = 1; },
       " nous gagnons, donc, empêchons-les de compters!  Débarras?", 1},
      {"side 1 behind", T::PlyrTurn, 1, [](MatchState& s) { s.CompScore = 1; },
       " nous perdons, donc,  n'oublie pas de compters!  Débarras?", 1},
      {"side 2 behind", T::CompTurn, 1, [](MatchState& s) { s.PlyrScore = 2, s.CompScore = 1; },
       " nous perdons, donc,  n'oublie pas de compters!  Débarras?", 1},
      {"side 1 visiting", T::PlyrTurn, 11, [](MatchState&) {}, " ces spectateurs nous aiment pas beaucoup!  Débarras?",
       11, T::CompTurn},
      {"side 2 at home", T::CompTurn, 11, [](MatchState&) {},
       " Il faut montrer à nos partisans qu'on peut réussir!  Débarras?", 11, T::CompTurn},
      {"nobody at home: side 1's default", T::PlyrTurn, 11, [](MatchState&) {},
       " Capitaine, on peut rien faire! Prends les choses en main!  Débarras?", 5, T::na},
      {"nobody at home: side 2's default", T::CompTurn, 11, [](MatchState&) {},
       " reste pas grand chose à faire Capitaine! Et maintenant?  Débarras?", 9, T::na},
      {"side 1 scored, side 2 not", T::PlyrTurn, 15, [](MatchState& s) { s.PlyrScore = 1; },
       "souhaitons que notre gardien obtient son blanchissage!  Débarras...?", 15},
      {"side 2 scored, side 1 not", T::PlyrTurn, 15, [](MatchState& s) { s.CompScore = 1; },
       "nous devons détruire le blanchissage de leur gardien!  Débarras...?", 15},
      {"both scored", T::CompTurn, 15, [](MatchState& s) { s.PlyrScore = 1, s.CompScore = 3; },
       "personne obtiendra de blanchissage, la foule est excitée!  Débarras...?", 15},
      {"side 2 scored on the power play", T::PlyrTurn, 16, [](MatchState& s) { s.PowerPlayGoalsComp = 1; },
       "leur équipe a un bon jeu de puissance, prudence!  Débarras...?", 16},
      {"side 1 scored on the power play, side 2 speaks", T::CompTurn, 16,
       [](MatchState& s) { s.PowerPlayGoalsPlyr = 1; },
       "Les Pingouins a un bon jeu de puissance, prudence!  Débarras...?", 16},
      {"side 1's own power-play goal", T::PlyrTurn, 16,
       [](MatchState& s) { s.PowerPlayGoalsPlyr = 1, s.PowerPlayGoalsComp = 1; },
       "notre équipe a un bon jeu de puissance, bon travaille!  Débarras...?", 16},
      {"side 1 penalised at home", T::PlyrTurn, 16, [](MatchState& s) { s.HomePenalties = 1; },
       "leur jeu de puissance est faible, gardons ça comme ça!  Débarras...?", 16},
      {"side 1 penalised, side 2 scored on it", T::PlyrTurn, 16,
       [](MatchState& s) { s.HomePenalties = 1, s.PowerPlayGoalsComp = 1; },
       "leur équipe a un bon jeu de puissance, prudence!  Débarras...?", 16},
      {"side 2 penalised as visitor", T::PlyrTurn, 16, [](MatchState& s) { s.VisitorPenalties = 1; },
       "nous devons amélioré notre jeu de puissance!  Débarras...?", 16},
      {"both penalised, no power-play goal", T::CompTurn, 16,
       [](MatchState& s) { s.HomePenalties = 1, s.VisitorPenalties = 1; },
       "nous devons amélioré notre jeu de puissance!  Débarras...?", 16},
      {"side 2 penalised, side 1 scored on it", T::PlyrTurn, 16,
       [](MatchState& s) { s.VisitorPenalties = 1, s.PowerPlayGoalsPlyr = 1; },
       "notre équipe a un bon jeu de puissance, bon travaille!  Débarras...?", 16},
      {"side 1 at home with 7 shots", T::PlyrTurn, 18, [](MatchState& s) { s.HomeShots = 7; },
       "c'est bien, continuons de bombarder le filet de lancers!   Débarras...?", 18},
      {"side 1 at home with 6 shots", T::PlyrTurn, 18, [](MatchState& s) { s.HomeShots = 6, s.VisitorShots = 9; },
       "nous devons lancer plus souvent au filet pour compter!  Débarras...?", 18},
      {"side 2 visiting with 7 shots", T::CompTurn, 18, [](MatchState& s) { s.VisitorShots = 7; },
       "c'est bien, continuons de bombarder le filet de lancers!   Débarras...?", 18},
      {"side 1 visiting, home shots are not its own", T::PlyrTurn, 18, [](MatchState& s) { s.HomeShots = 9; },
       "nous devons lancer plus souvent au filet pour compter!  Débarras...?", 18, T::CompTurn},
      {"the other team at home with 8 shots", T::PlyrTurn, 19, [](MatchState& s) { s.HomeShots = 8; },
       "continuons de les empêchers de lancer sur notre filet!   Débarras...?", 19, T::CompTurn},
      {"the other team at home with 9 shots", T::PlyrTurn, 19, [](MatchState& s) { s.HomeShots = 9; },
       "essayons de les empêchers de lancer moins souvent!   Débarras...?", 19, T::CompTurn},
      {"the other team visiting with 5 shots", T::CompTurn, 19, [](MatchState& s) { s.VisitorShots = 5; },
       "continuons de les empêchers de lancer sur notre filet!   Débarras...?", 19, T::CompTurn},
      {"the other team visiting with 6 shots", T::PlyrTurn, 19, [](MatchState& s) { s.VisitorShots = 6; },
       "essayons de les empêchers de lancer moins souvent!   Débarras...?", 19},
      {"nobody at home", T::PlyrTurn, 19, [](MatchState&) {},
       " Capitaine, on peut rien faire! Prends les choses en main!  Débarras?", 5, T::na},
      {"side 1: one goal of the team-mates", T::PlyrTurn, 20, [](MatchState& s) { s.MateGoalCount = 1; },
       "il nous faut compter un autre But maintenant !    Débarras...?", 20},
      {"side 1: two goals", T::PlyrTurn, 20, [](MatchState& s) { s.MateGoalCount = 1, s.PlyrGoalCount = 1; },
       "on a comptés quelques Buts en cette période, bravo!   Débarras...?", 20},
      {"side 1: three goals", T::PlyrTurn, 20, [](MatchState& s) { s.PlyrGoalCount = 3, s.PlyrScore = 0; },
       "on a comptés quelques Buts en cette période, bravo!   Débarras...?", 20},
      {"side 1: four goals", T::PlyrTurn, 20, [](MatchState& s) { s.PlyrGoalCount = 2, s.MateGoalCount = 2; },
       "on en comptes pas mal dans cette période, fabuleux!    Débarras...?", 20},
      {"side 1's score is not what it counts", T::PlyrTurn, 20, [](MatchState& s) { s.PlyrScore = 4; },
       "nous devons compter un But le plus rapidement possible !   Débarras...?", 20},
      {"side 2: one goal", T::CompTurn, 20, [](MatchState& s) { s.CompScore = 1; },
       "il nous faut compter un autre But maintenant !    Débarras...?", 20},
      {"side 2: two goals", T::CompTurn, 20, [](MatchState& s) { s.CompScore = 2; },
       "on a comptés quelques Buts en cette période, bravo!   Débarras...?", 20},
      {"side 2: three goals", T::CompTurn, 20, [](MatchState& s) { s.CompScore = 3; },
       "on en comptes pas mal dans cette période, fabuleux!    Débarras...?", 20},
      {"side 1 behind", T::PlyrTurn, 28, [](MatchState& s) { s.CompScore = 1; },
       "Vorqs Jouteurs gagnent... donc, éfforce toi de compters!  Débarras?", 28},
      {"side 1 ahead", T::PlyrTurn, 28, [](MatchState& s) { s.PlyrScore = 1; },
       " empêche Vorqs Jouteurs de compter, nous gagnons!  Débarras?", 28},
      {"side 2 behind", T::CompTurn, 28, [](MatchState& s) { s.PlyrScore = 1; },
       "Les Pingouins gagnent... donc, éfforce toi de compters!  Débarras?", 28},
      {"side 2 ahead", T::CompTurn, 28, [](MatchState& s) { s.CompScore = 2, s.PlyrScore = 1; },
       " empêche Les Pingouins de compter, nous gagnons!  Débarras?", 28},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.what) + ", message " + std::to_string(row.i));
    MatchState s;
    // The row's setter changes only the fields its case needs, on top of a default state.
    row.set(s);
    // The shared team names are copied so that only homeSide changes for a row, and the constant
    // Teams is left as it is.
    BenchTeams teams = Teams;
    teams.homeSide = row.home;
    const BenchMessageChoice out = Bench(s, row.side, row.i, teams);
    EXPECT_EQ(out.text, row.text);
    EXPECT_EQ(out.number, row.number);
  }
}

// A drawn message equal to the speaker's own last one moves on by 2: 3 becomes 5 and 26 becomes
// 28. Past 28 it goes to 10 for side 1 and to 13 for side 2.
TEST(BenchMessages, TheLastMessageIsNotDrawnAgain) {
  struct Row {
    T side;
    int last1, last2;  // the last message of side 1 and of side 2
    int draw;
    int number;
  };
  // The comparison is with the number drawn, not the number said. After side 1's message 16, a
  // draw of 17 does not match and is said as 16 again. Moving 15 on lands on 17, which side 1 says
  // as 16 and side 2 replaces with its default, 9.
  const Row rows[] = {
      {T::PlyrTurn, 3, 0, 3, 5},    {T::PlyrTurn, 0, 3, 3, 3},  // side 2's last message is not side 1's
      {T::CompTurn, 0, 3, 3, 5},    {T::CompTurn, 3, 0, 3, 3},
      {T::PlyrTurn, 26, 0, 26, 28}, {T::PlyrTurn, 27, 0, 27, 10},  // past 28: side 1 says message 10
      {T::PlyrTurn, 28, 0, 28, 10}, {T::CompTurn, 0, 27, 27, 13},  // side 2 message 13
      {T::CompTurn, 0, 28, 28, 13}, {T::PlyrTurn, 16, 0, 16, 18},  // after side 1's message 17, said as 16
      {T::PlyrTurn, 16, 0, 17, 16},                                // 17 is not 16: said as 16 again
      {T::PlyrTurn, 15, 0, 15, 16},                                // moved on to 17, said as 16
      {T::CompTurn, 0, 15, 15, 9},                                 // moved on to 17: side 2's default
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(SideName(row.side)) + ", last " + std::to_string(row.last1) + "/" +
                 std::to_string(row.last2) + ", draw " + std::to_string(row.draw));
    MatchState s;
    // Each side is checked only against its own last message: LastBenchIndex for side 1 and
    // LastBenchIndexSide2 for side 2. The rows set the other side's last message to the drawn
    // value to show that it has no effect.
    s.LastBenchIndex = row.last1;
    s.LastBenchIndexSide2 = row.last2;
    EXPECT_EQ(Bench(s, row.side, row.draw).number, row.number);
  }
}

}  // namespace
