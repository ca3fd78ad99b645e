// " Nouveau MATCH" starts the match the menu shows at the press, played in the game's window: the player's
// name, and the opponent standing in its place (a computer team, or a friend with the second box's name),
// whatever the stores, the list's text or the last match left; names are read as a player reads them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <string>

#include "menu/match_start.h"
#include "platform/qt/qt_platform.h"

namespace {

using game::MatchModeWord;
using game::session;

struct MatchStart : menutest::MatchStartInWindow {};

// A friend's match leaves the mode of two people behind it, and the end of the exercise has the menu draw a
// computer team for the next one: shown in the list, it is the one that plays, on the two-sided board while
// the combat option stands as the friend's match left it.
TEST_F(MatchStart, AfterAFriendsMatchTheComputerTeamShownPlays) {
  afterAFriendsMatch();
  click(menu->LblChoiceNG);
  ASSERT_TRUE(started());
  EXPECT_TRUE(session().CombatMode);
  EXPECT_EQ(session().MatchMode, MatchModeWord::COMvsCOM) << "the computer plays side 2";
  EXPECT_EQ(session().ComputerTeamName, "Railleurs Rusé");
  EXPECT_EQ(session().PlayerTeamName, "100Desseins");
}

// With a computer team shown after a friend's match, the combat option's "NON" answers as it does against
// any computer team: the next match is played against the computer on the classic board.
TEST_F(MatchStart, AfterAFriendsMatchTheCombatOptionSwitchesOff) {
  afterAFriendsMatch();
  click(menu->LblXtraz);
  ASSERT_TRUE(menu->FrameVarOptions.visible());
  click(menu->LblPatinoireVar(6));
  EXPECT_FALSE(session().CombatMode) << "NON is taken";
  EXPECT_NE(menu->LblPatinoireVar(6).toolTipText(), "pas utilisé en mode 2 Joueurs");
  click(menu->ImgXtrazVar);
  ASSERT_FALSE(menu->FrameVarOptions.visible());
  click(menu->LblChoiceNG);
  ASSERT_TRUE(started());
  EXPECT_FALSE(session().CombatMode);
  EXPECT_EQ(session().MatchMode, MatchModeWord::none) << "the computer plays side 2 on the classic board";
  EXPECT_EQ(session().ComputerTeamName, "Railleurs Rusé");
}

// The friend's box holds a name it cannot take; another window opens from the menu and closes, and the menu
// comes back copying the stored names into its boxes and its list, and after a match opening its editor
// again. The box still stands in the opponent's place: the start refuses its name.
TEST_F(MatchStart, AFriendsNameIsCheckedAfterAnotherWindow) {
  struct Row {
    const char* window;
    const char* typed;
    bool afterAMatch;
  };
  const Row rows[] = {{"the card viewer", "essoreurs", false}, {"the exit screen", "essoreurs", false},
                      {"the card viewer", "JOUEUR DEUX", false}, {"the exit screen", "", false},
                      {"the card viewer", "essoreurs", true},  {"the exit screen", "ESSOREURS", true},
                      {"the card viewer", "", true}};
  for (const Row& r : rows) {
    const std::string at =
        std::string(r.window) + ", \"" + r.typed + "\"" + (r.afterAMatch ? ", after a match" : ", first");
    session().NewGamePending = r.afterAMatch;
    fresh();
    nameTeams();
    openFriendsBox();
    typeName(QString::fromStdString(r.typed));
    if (std::string(r.window) == "the card viewer") viaCardViewer();
    else viaExitScreen();
    screen->syncWithModel();
    ASSERT_TRUE(menu->enabled()) << at;
    click(menu->LblChoiceNG);
    EXPECT_FALSE(started()) << at;
    if (!session().FormLoadedFlags.MenuPage2Loaded) continue;
    expectWarning("S.V.P. Entrez Nom d'Équipe #2", at);
    EXPECT_EQ(menu->LblAvertir.tag(), "TxtPyer2") << at;
    EXPECT_EQ(menu->TxtNamePlyr2.text(), "JOUEUR DEUX") << at;
    h.advance(3000);
    EXPECT_TRUE(menu->TxtNamePlyr2.visible()) << at << ": the box is back for the friend's name";
    EXPECT_FALSE(menu->LblNmeTeamCom.visible() || menu->Combo1.visible()) << at;
  }
}

// The friend's name typed in the box is side 2's name in the stores, which the menu copies into its list as
// it comes back after another window: the list, hidden under the box, keeps the friend's item.
TEST_F(MatchStart, TheListKeepsTheFriendsItemUnderTheBoxAfterAnotherWindow) {
  nameTeams();
  openFriendsBox();
  typeName("Les Copains");
  viaCardViewer();
  click(menu->TxtNamePlyr2);
  EXPECT_EQ(menu->Combo1.text(), "AMI Joueur 2");
}

// "NOM ÉQUIPES" draws a computer team as side 2's name while the friend's box keeps the friend's: back in
// the box, the friend's name is the one that plays.
TEST_F(MatchStart, TheFriendsNameInTheBoxIsTheOneThatPlays) {
  nameTeams();
  openFriendsBox();
  typeName("Les Copains");
  nameTeams(4);
  ASSERT_EQ(session().ComputerTeamName, "Vorqs Jouteurs");
  openFriendsBox();
  ASSERT_EQ(menu->TxtNamePlyr2.text(), "Les Copains");
  click(menu->LblChoiceNG);
  ASSERT_TRUE(started());
  EXPECT_EQ(session().MatchMode, MatchModeWord::HUMvsHUM);
  EXPECT_EQ(session().ComputerTeamName, "Les Copains");
  EXPECT_EQ(session().Player2TeamName, "Les Copains");
}

// Blanks around a name do not count, nor its case: the names of the computer teams and the boxes' own are
// refused with their warnings however the player leaves the box, a name of blanks alone is none, and a name
// taken stands without its blanks.
TEST_F(MatchStart, NamesAreReadAsThePlayerReadsThem) {
  struct Row {
    bool friendsBox;
    const char* typed;
    bool byTab;         // else " Nouveau MATCH" is pressed with the focus in the box
    const char* warning;  // nullptr: taken
    const char* stored;
  };
  const char* taken = "Ce Nom d`Équipe est Déjà Pris";
  const char* mine = "S.V.P. Entrez Votre Nom d'Équipe";
  const char* second = "S.V.P. Entrez Nom d'Équipe #2";
  // The boxes take 11 letters: "Essoreurs" is the one computer team a player can type whole, blanks
  // around it included. The friend's rows name the player's team "Castors" first.
  const Row rows[] = {
      {false, "Essoreurs ", true, taken, nullptr},
      {false, " Essoreurs", false, taken, nullptr},
      {false, "ESSOREURS ", false, taken, nullptr},
      {false, "\u00A0essoreurs\u00A0", true, taken, nullptr},
      {false, " ESSOREURS ", false, taken, nullptr},
      {false, "   ", true, mine, nullptr},
      {false, "   ", false, nullptr, nullptr},  // the editor opens, as for an empty name
      {false, "mon  équipe", true, mine, nullptr},
      {false, " Castors ", true, nullptr, "Castors"},
      {false, " Castors ", false, nullptr, "Castors"},
      {true, "essoreurs ", true, second, nullptr},
      {true, " ESSOREURS", false, second, nullptr},
      {true, "  ", true, second, nullptr},
      {true, "joueur deux", false, second, nullptr},
      {true, " CASTORS", true, taken, nullptr},
      {true, "castors ", false, second, nullptr},
      {true, " Copains ", true, nullptr, "Copains"},
      {true, " Copains ", false, nullptr, "Copains"},
  };
  for (const Row& r : rows) {
    const std::string at = std::string(r.friendsBox ? "friend's box" : "player's box") + ", \"" + r.typed + "\", " +
                           (r.byTab ? "Tab" : "the button");
    fresh();
    nameTeams();
    if (r.friendsBox) {
      typeName("Castors");
      openFriendsBox();
    }
    forms::TextBox& box = r.friendsBox ? menu->TxtNamePlyr2 : menu->TxtNamePlyr;
    typeName(QString::fromStdString(r.typed));
    if (r.byTab) key(Qt::Key_Tab);
    else click(menu->LblChoiceNG);
    if (!r.stored) {
      EXPECT_FALSE(started()) << at;
      if (!session().FormLoadedFlags.MenuPage2Loaded) continue;
      if (!r.warning) {
        EXPECT_TRUE(menu->TxtNamePlyr.visible() && h.rt().focused() == &menu->TxtNamePlyr)
            << at << ": the editor opens";
        continue;
      }
      expectWarning(r.warning, at);
      EXPECT_EQ(box.text(), r.friendsBox ? "JOUEUR DEUX" : "MON  ÉQUIPE") << at;
      continue;
    }
    if (r.byTab) {
      EXPECT_FALSE(box.visible()) << at << ": taken";
      EXPECT_EQ((r.friendsBox ? menu->LblNmeTeamCom : menu->LblNmeTeamPyr).caption(), r.stored) << at;
      click(menu->LblChoiceNG);
    }
    ASSERT_TRUE(started()) << at;
    EXPECT_EQ(r.friendsBox ? session().ComputerTeamName : session().PlayerTeamName, r.stored) << at;
    if (r.friendsBox) {
      EXPECT_EQ(session().Player2TeamName, r.stored) << at;
    }
  }
}

// The darkest pixel of a column of the window's picture, between two rows.
int DarkestIn(const QImage& shot, int x, int top, int bottom) {
  int darkest = 255;
  for (int y = top; y < bottom; ++y) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
  return darkest;
}

// Eleven wide capitals fit the name boxes as the player types them, and the labels that stand in their
// place once the names are taken: no letter is cut at either side.
TEST_F(MatchStart, NamesOfElevenWideCapitalsFitTheirBoxesAndLabels) {
  nameTeams();
  for (bool friendsBox : {false, true}) {
    if (friendsBox) openFriendsBox();
    forms::TextBox& box = friendsBox ? menu->TxtNamePlyr2 : menu->TxtNamePlyr;
    const char* side = friendsBox ? "the friend's box" : "the player's box";
    for (const char* name : {"WWWWWWWWWWW", friendsBox ? "WAMMOUTHSQC" : "MAMMOUTHSQC"}) {
      typeName(name);
      ASSERT_EQ(box.text(), name);
      const QImage shot = screen->grab().toImage();
      const QRect text = platform::qt::textBoxTextRect(box, platform::qt::screenRectOf(box)).toAlignedRect();
      for (int x : {text.left(), text.left() + 1, text.right() - 1, text.right()})
        EXPECT_GT(DarkestIn(shot, x, text.top(), text.bottom()), 160) << side << ", " << name << ": cut at x " << x;
    }
    key(Qt::Key_Tab);
    const forms::Label& label = friendsBox ? menu->LblNmeTeamCom : menu->LblNmeTeamPyr;
    ASSERT_TRUE(label.visible()) << side;
    const forms::RectF room = label.rectInForm();
    for (const forms::RectF& words : platform::qt::paintedCaption(label))
      EXPECT_TRUE(words.x >= room.x && words.x + words.width <= room.x + room.width)
          << side << "'s label: the name from " << words.x << " to " << words.x + words.width << " in "
          << room.x << " to " << room.x + room.width;
  }
}

}  // namespace
