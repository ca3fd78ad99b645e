// The menu's name editor and the start of a match: the rules on both names and the opponent, their red
// warning and its own timer, the mode the choices set, and " Nouveau MATCH".
#include <gtest/gtest.h>

#include <string>

#include "menu/menu_fixture.h"
#include "services/frm_period.h"
#include "shared/game_forms.h"
#include "support/presses.h"

namespace {

using game::MatchModeWord;
using game::MenuPage2;
using game::session;
using game::settings;
using menutest::MenuFixture;

// Fixture helpers that drive the menu the way a user would, on top of MenuFixture's menu and
// harness.
struct TeamEditor : MenuFixture {
  // Leaving a text box asks it to validate; true when it let the focus go.
  bool leave(forms::TextBox& box) {
    // The box's validate handler turns this into a nonzero value when it refuses the name; a zero
    // left unchanged means the focus may move on.
    int cancel = 0;
    box.onValidate(cancel);
    return cancel == 0;
  }
  // Each list entry equal to the item is selected in turn through userSelect, so the list's own
  // click handling runs. An item that is not in the list selects nothing.
  void pick(const std::string& item) {
    for (int i = 0; i < menu->Combo1.listCount(); ++i)
      if (menu->Combo1.list(i) == item) menu->Combo1.userSelect(i);
  }
  // Focuses the box and selects far past any text it can hold, so the typed keys replace the whole
  // name. Typing goes through the key path, so the box's length limit applies, unlike setText.
  void typeInto(forms::TextBox& box, const std::string& text) {
    h.rt().setFocus(&box);
    box.setSelStart(0);
    box.setSelLength(999);
    h.type(text);
  }
};

// Missing names (empty or the default "MON  ÉQUIPE") and every computer team's name are refused.
// The comparison ignores case: "ESSOREURS" matches "Essoreurs".
TEST_F(TeamEditor, TheHumanNameIsRefusedWhenMissingOrAComputerTeams) {
  struct Row {
    const char* typed;
    const char* warning;  // nullptr: accepted
  };
  const Row rows[] = {
      {"", "S.V.P. Entrez Votre Nom d'Équipe"},
      {"MON  ÉQUIPE", "S.V.P. Entrez Votre Nom d'Équipe"},
      {"Essoreurs", "Ce Nom d`Équipe est Déjà Pris"},
      {"Étourdis Infâme", "Ce Nom d`Équipe est Déjà Pris"},
      {"Vorqs Jouteurs", "Ce Nom d`Équipe est Déjà Pris"},
      {"Railleurs Rusé", "Ce Nom d`Équipe est Déjà Pris"},
      {"ESSOREURS", "Ce Nom d`Équipe est Déjà Pris"},
      {"ÉTOURDIS INFÂME", "Ce Nom d`Équipe est Déjà Pris"},
      {"Les Castors", nullptr},
  };
  // Each row reopens the editor and clears PlayerNameKept, so a kept name can only come from this
  // row's validation.
  for (const Row& r : rows) {
    menu->ShowTeamEditor();
    session().PlayerNameKept = false;
    menu->TxtNamePlyr.setText(r.typed);
    // setText alone already updates the session name and the label, before any validation.
    EXPECT_EQ(session().PlayerTeamName, r.typed) << "every change is the name";
    EXPECT_EQ(menu->LblNmeTeamPyr.caption(), r.typed);
    const bool left = leave(menu->TxtNamePlyr);
    if (!r.warning) {
      EXPECT_TRUE(left);
      EXPECT_TRUE(session().PlayerNameKept);
      EXPECT_FALSE(menu->TxtNamePlyr.visible());
      EXPECT_TRUE(menu->LblNmeTeamPyr.visible());
      // An accepted name hides the box and shows the label in its place, at top 100.
      EXPECT_EQ(menu->LblNmeTeamPyr.top(), 100);
      continue;
    }
    // A refused name keeps the focus and shows a warning tagged "TxtPyer1", the field it names.
    // The box is reset to the default, wholly selected, and moved to 4800, which also resets the
    // session name.
    EXPECT_FALSE(left) << r.typed << ": the focus stays";
    EXPECT_FALSE(session().PlayerNameKept);
    EXPECT_EQ(menu->LblAvertir.caption(), r.warning) << r.typed;
    EXPECT_TRUE(menu->LblAvertir.visible());
    EXPECT_EQ(menu->LblAvertir.left(), 3120);
    EXPECT_EQ(menu->LblAvertir.top(), 60);
    EXPECT_EQ(menu->LblAvertir.tag(), "TxtPyer1");
    EXPECT_EQ(menu->TxtNamePlyr.text(), "MON  ÉQUIPE");
    EXPECT_EQ(menu->TxtNamePlyr.selText(), "MON  ÉQUIPE") << "wholly selected";
    EXPECT_EQ(menu->TxtNamePlyr.top(), 4800) << "out of sight behind the warning";
    EXPECT_EQ(session().PlayerTeamName, "MON  ÉQUIPE");
    // Lets the warning's 3000 ms run out, so the next row starts with no warning showing.
    h.advance(3000);
  }
}

// The second box refuses names differently from the first. The default and the computer teams'
// names (case ignored, as in "railleurs rusé") get the #2 prompt. Only the first player's name
// gets "Déjà Pris".
TEST_F(TeamEditor, TheSecondNameIsRefusedWhenMissingAComputerTeamsOrTheFirstOne) {
  struct Row {
    const char* typed;
    const char* warning;
  };
  const Row rows[] = {
      {"", "S.V.P. Entrez Nom d'Équipe #2"},
      {"JOUEUR DEUX", "S.V.P. Entrez Nom d'Équipe #2"},
      {"Essoreurs", "S.V.P. Entrez Nom d'Équipe #2"},
      {"railleurs rusé", "S.V.P. Entrez Nom d'Équipe #2"},
      {"Les Castors", "Ce Nom d`Équipe est Déjà Pris"},
      {"Les Copains", nullptr},
  };
  // Set once, so the row "Les Castors" collides with the first name.
  menu->TxtNamePlyr.setText("Les Castors");
  for (const Row& r : rows) {
    againstTheComputer();
    // The box is shown directly, without picking "AMI Joueur 2" from the list.
    menu->TxtNamePlyr2.setVisible(true);
    menu->TxtNamePlyr2.setText(r.typed);
    // The second name is written both as Player2TeamName and as ComputerTeamName, since the friend
    // takes the computer team's place.
    EXPECT_EQ(session().Player2TeamName, r.typed);
    EXPECT_EQ(session().ComputerTeamName, r.typed);
    EXPECT_EQ(menu->LblNmeTeamCom.caption(), r.typed);
    const bool left = leave(menu->TxtNamePlyr2);
    if (!r.warning) {
      EXPECT_TRUE(left);
      // An accepted friend's name turns on CombatMode with HUMvsHUM, and its label takes the place
      // at 3200, 4160.
      EXPECT_TRUE(session().CombatMode);
      EXPECT_EQ(session().MatchMode, MatchModeWord::HUMvsHUM);
      EXPECT_FALSE(menu->TxtNamePlyr2.visible());
      EXPECT_TRUE(menu->LblNmeTeamCom.visible());
      EXPECT_EQ(menu->LblNmeTeamCom.left(), 3200);
      EXPECT_EQ(menu->LblNmeTeamCom.top(), 4160);
      continue;
    }
    // A refusal leaves CombatMode off. The warning sits at top 4160 under the tag "TxtPyer2", and
    // the reset to "JOUEUR DEUX" reaches ComputerTeamName too.
    EXPECT_FALSE(left) << r.typed;
    EXPECT_FALSE(session().CombatMode);
    EXPECT_EQ(menu->LblAvertir.caption(), r.warning) << r.typed;
    EXPECT_EQ(menu->LblAvertir.top(), 4160);
    EXPECT_EQ(menu->LblAvertir.tag(), "TxtPyer2");
    EXPECT_EQ(menu->TxtNamePlyr2.text(), "JOUEUR DEUX");
    EXPECT_EQ(session().ComputerTeamName, "JOUEUR DEUX");
    h.advance(3000);
  }
}

// The warning keeps its own timer (the end-of-period screen's stays as it was): 3000 ms after the last
// warning the field it names is back.
TEST_F(TeamEditor, TheWarningLivesThreeSecondsThenTheFieldIsBack) {
  // The period screen's timer must stay off throughout: the warning never borrows it.
  auto& revanche = game::FrmPeriod::get().TimerRevanche;
  menu->ShowTeamEditor();
  menu->TxtNamePlyr.setText("");
  // First warning at 0 ms. The list's warning follows 2000 ms later for text that is not in the
  // list.
  leave(menu->TxtNamePlyr);
  EXPECT_FALSE(revanche.enabled());
  h.advance(2000);
  menu->Combo1.setText("Les Zèbres");
  menu->Combo1_Click();
  EXPECT_EQ(menu->LblAvertir.caption(), "Choisir Une Équipe pour Jouer Contre");
  EXPECT_EQ(menu->LblAvertir.tag(), "Combo");
  // The list text is reset to its default and moved to 4800, though still visible.
  EXPECT_EQ(menu->Combo1.text(), "ÉQUIPE ADVERSAIRE");
  EXPECT_EQ(menu->Combo1.left(), 3010);
  EXPECT_EQ(menu->Combo1.top(), 4800);
  EXPECT_TRUE(menu->Combo1.visible());
  // 4999 ms after the first warning but only 2999 after the second, the warning still shows, so
  // each warning restarts the timer.
  h.advance(2999);
  EXPECT_TRUE(menu->LblAvertir.visible()) << "the last warning gets the full time";
  h.advance(1);
  // At the timeout the label hides, its tag clears and the list returns to 4160. The name box
  // stays at 4800 because the tag named "Combo".
  EXPECT_FALSE(menu->LblAvertir.visible());
  EXPECT_EQ(menu->Combo1.top(), 4160);
  EXPECT_EQ(menu->LblAvertir.tag(), "");
  EXPECT_EQ(menu->TxtNamePlyr.top(), 4800) << "only the field the warning names comes back";
  EXPECT_FALSE(revanche.enabled());
}

TEST_F(TeamEditor, PickingTheOpponentSetsTheModeOrOpensTheFriendsBox) {
  struct Row {
    const char* item;
    bool combat;
    MatchModeWord mode;
  };
  // With combat off the mode becomes none, with it on COMvsCOM, whichever computer team is picked.
  const Row rows[] = {{"Essoreurs", false, MatchModeWord::none},
                      {"Vorqs Jouteurs", true, MatchModeWord::COMvsCOM},
                      {"Étourdis Infâme", false, MatchModeWord::none},
                      {"Railleurs Rusé", true, MatchModeWord::COMvsCOM}};
  for (const Row& r : rows) {
    menu->ShowTeamEditor();
    // No entry selected, so every pick is a change of selection.
    menu->Combo1.setListIndex(-1);
    session().OpponentNameKept = false;
    session().CombatMode = r.combat;
    // MatchMode starts as the opposite of the expected result, so the value checked can only come
    // from the pick.
    session().MatchMode = r.combat ? MatchModeWord::none : MatchModeWord::HUMvsHUM;
    pick(r.item);
    EXPECT_EQ(session().ComputerTeamName, r.item);
    EXPECT_EQ(menu->LblNmeTeamCom.caption(), r.item);
    EXPECT_TRUE(menu->LblNmeTeamCom.visible());
    EXPECT_FALSE(menu->Combo1.visible());
    EXPECT_TRUE(session().OpponentNameKept);
    EXPECT_EQ(session().MatchMode, r.mode) << r.item;
    // "Mode Combat Ordinateur" shows the mode: OUI (2) or NON (6).
    EXPECT_EQ(menu->LblPatinoireVar(r.combat ? 2 : 6).foreColor(), 16744448u) << r.item;
    EXPECT_EQ(menu->LblPatinoireVar(r.combat ? 6 : 2).foreColor(), 8421504u) << r.item;
  }
  // Picking the friend entry, after a first name, hides the list and shows the second box at 3010,
  // 4160, the list's place, with the focus in it.
  menu->ShowTeamEditor();
  menu->TxtNamePlyr.setText("Les Castors");
  pick("AMI Joueur 2");
  EXPECT_FALSE(menu->Combo1.visible());
  EXPECT_TRUE(menu->TxtNamePlyr2.visible());
  EXPECT_EQ(menu->TxtNamePlyr2.left(), 3010);
  EXPECT_EQ(menu->TxtNamePlyr2.top(), 4160);
  EXPECT_EQ(h.rt().focused(), &menu->TxtNamePlyr2);
}

TEST_F(TeamEditor, ANameLongerThanElevenLettersCannotBeTyped) {
  menu->ShowTeamEditor();
  typeInto(menu->TxtNamePlyr, "Les Grands Castors");
  // "Les Grands " is exactly eleven characters, trailing space included, and the rest of the
  // typing is dropped.
  EXPECT_EQ(menu->TxtNamePlyr.text(), "Les Grands ");
  EXPECT_EQ(session().PlayerTeamName, "Les Grands ");
}

// The name link plays a sound, draws a non-empty name and opens the editor with the box focused
// and wholly selected. Only the box and the list show; both name labels and the second box are
// hidden.
TEST_F(TeamEditor, NameTeamsDrawsNewNamesAndOpensTheEditor) {
  h.click("MenuPage2", "LblPyrName");
  EXPECT_EQ(h.sounds().back(), "PokFO2Crwd");
  EXPECT_FALSE(session().PlayerTeamName.empty());
  EXPECT_EQ(menu->TxtNamePlyr.text(), session().PlayerTeamName);
  EXPECT_EQ(menu->LblNmeTeamPyr.caption(), session().PlayerTeamName);
  EXPECT_TRUE(menu->TxtNamePlyr.visible() && menu->Combo1.visible());
  EXPECT_FALSE(menu->LblNmeTeamPyr.visible() || menu->LblNmeTeamCom.visible() || menu->TxtNamePlyr2.visible());
  EXPECT_EQ(h.rt().focused(), &menu->TxtNamePlyr);
  EXPECT_EQ(menu->TxtNamePlyr.selStart(), 0);
  EXPECT_EQ(menu->TxtNamePlyr.selText(), menu->TxtNamePlyr.text()) << "wholly selected";
}

TEST_F(TeamEditor, NouveauMatchWithoutAHumanNameOpensTheEditorAndStartsNothing) {
  struct Row {
    const char* name;
    bool pending;
    bool starts;
  };
  // Of the four rows, only the default name with NewGamePending set starts a match.
  const Row rows[] = {{"", false, false}, {"", true, false}, {"MON  ÉQUIPE", false, false}, {"MON  ÉQUIPE", true, true}};
  for (const Row& r : rows) {
    reopen();
    againstTheComputer();
    session().NewGamePending = r.pending;
    menu->TxtNamePlyr.setText(r.name);
    menu->Combo1.setText("Essoreurs");
    menu->Combo1.setVisible(true);
    // The box is hidden before the click, so the visibility check afterwards proves the click
    // opened the editor.
    menu->TxtNamePlyr.setVisible(false);
    h.click("MenuPage2", "LblChoiceNG");
    EXPECT_EQ(session().FormLoadedFlags.FormCountDownLoaded, r.starts) << r.name << " " << r.pending;
    // A start unloads the menu: it is looked at only while it is there.
    ASSERT_EQ(!session().FormLoadedFlags.MenuPage2Loaded, r.starts) << r.name << " " << r.pending;
    if (r.starts) return;
    EXPECT_TRUE(menu->TxtNamePlyr.visible()) << "the editor opens";
  }
}

// A press on " Nouveau MATCH" leaves the focus in the box the player typed in: the start checks that name
// itself, with the box's own warning and default, and starts nothing.
TEST_F(TeamEditor, NouveauMatchRefusesAComputerTeamsNameTypedInABox) {
  struct Row {
    bool friendsBox;
    const char* typed;
    const char* warning;
    double warningTop;
    const char* tag;
    const char* reset;
  };
  const Row rows[] = {
      {false, "Essoreurs", "Ce Nom d`Équipe est Déjà Pris", 60, "TxtPyer1", "MON  ÉQUIPE"},
      {false, "essoreurs", "Ce Nom d`Équipe est Déjà Pris", 60, "TxtPyer1", "MON  ÉQUIPE"},
      {true, "Essoreurs", "S.V.P. Entrez Nom d'Équipe #2", 4160, "TxtPyer2", "JOUEUR DEUX"},
  };
  // Clicks where the control is on top, so the press reaches what a user would hit. The test fails
  // if the control has no such point.
  const auto press = [this](forms::Control& c) {
    const auto at = harness::PointOnTop(h.rt(), c);
    ASSERT_TRUE(at) << c.path();
    harness::Perform(h.rt(), harness::Gesture::Click, *at);
  };
  for (const Row& r : rows) {
    reopen();
    againstTheComputer();
    menu->Combo1.setText("Essoreurs");
    menu->ShowTeamEditor();
    forms::TextBox& box = r.friendsBox ? menu->TxtNamePlyr2 : menu->TxtNamePlyr;
    // The second box exists only after a first name and the friend entry, so both come first.
    if (r.friendsBox) {
      typeInto(menu->TxtNamePlyr, "Les Castors");
      pick("AMI Joueur 2");
      ASSERT_TRUE(box.visible());
    }
    press(box);
    box.setSelStart(0);
    box.setSelLength(999);
    h.type(r.typed);
    press(menu->LblChoiceNG);
    // Still loaded means no match started, since a start unloads the menu.
    ASSERT_TRUE(session().FormLoadedFlags.MenuPage2Loaded) << r.typed << ": the match started";
    EXPECT_FALSE(session().FormLoadedFlags.FormCountDownLoaded) << r.typed;
    EXPECT_TRUE(menu->LblAvertir.visible()) << r.typed;
    EXPECT_EQ(menu->LblAvertir.caption(), r.warning) << r.typed;
    EXPECT_EQ(menu->LblAvertir.top(), r.warningTop) << r.typed;
    EXPECT_EQ(menu->LblAvertir.tag(), r.tag) << r.typed;
    EXPECT_EQ(box.text(), r.reset) << r.typed;
    EXPECT_EQ(box.selText(), r.reset) << r.typed << ": wholly selected";
    EXPECT_EQ(box.top(), 4800) << r.typed << ": out of sight behind the warning";
    h.advance(3000);
    // Back in place, the first box sits at 90, not the accepted label's 100.
    EXPECT_EQ(box.top(), r.friendsBox ? 4160 : 90) << r.typed << ": back in place";
    EXPECT_TRUE(box.visible()) << r.typed;
  }
}

// The player leaves the name box for another window, presses there and comes back: the box has the focus
// again, so that a press on the opponent list still checks the name typed in it.
TEST_F(TeamEditor, BackFromAnotherWindowTheBoxStillChecksItsName) {
  const auto press = [this](forms::Control& c) {
    const auto at = harness::PointOnTop(h.rt(), c);
    ASSERT_TRUE(at) << c.path();
    harness::Perform(h.rt(), harness::Gesture::Click, *at);
  };
  menu->ShowTeamEditor();
  // A computer team's name is typed but never validated before leaving for the other window.
  typeInto(menu->TxtNamePlyr, "Essoreurs");
  press(menu->LblCardTbl);
  ASSERT_TRUE(session().FormLoadedFlags.FormViewCrdsLoaded);
  // Quitting the card window and waiting 1500 ms lets it unload before the list is pressed.
  press(h.control("FormViewCrds", "CmdQuit"));
  h.advance(1500);
  ASSERT_FALSE(session().FormLoadedFlags.FormViewCrdsLoaded);
  // Pressing the list must run the box's validation, which refuses the name and keeps the focus.
  press(menu->Combo1);
  EXPECT_TRUE(menu->LblAvertir.visible());
  EXPECT_EQ(menu->LblAvertir.caption(), "Ce Nom d`Équipe est Déjà Pris");
  EXPECT_EQ(menu->TxtNamePlyr.text(), "MON  ÉQUIPE");
  EXPECT_EQ(h.rt().focused(), &menu->TxtNamePlyr) << "the focus stays in the box";
}

TEST_F(TeamEditor, NouveauMatchRefusesAnOpponentOrASecondNameMissing) {
  struct Row {
    const char* opponent;
    const char* second;
    const char* warning;
    const char* tag;
  };
  // The list's warning appears for its default or unlisted text. With the friend entry, every
  // second name here gets the #2 prompt, "Les Castors" included.
  const Row rows[] = {
      {"ÉQUIPE ADVERSAIRE", "", "Choisir Une Équipe pour Jouer Contre", "Combo"},
      {"Les Zèbres", "", "Choisir Une Équipe pour Jouer Contre", "Combo"},
      {"AMI Joueur 2", "JOUEUR DEUX", "S.V.P. Entrez Nom d'Équipe #2", "TxtPyer2"},
      {"AMI Joueur 2", "", "S.V.P. Entrez Nom d'Équipe #2", "TxtPyer2"},
      {"AMI Joueur 2", "Essoreurs", "S.V.P. Entrez Nom d'Équipe #2", "TxtPyer2"},
      {"AMI Joueur 2", "Les Castors", "S.V.P. Entrez Nom d'Équipe #2", "TxtPyer2"},
  };
  for (const Row& r : rows) {
    reopen();
    againstTheComputer();
    menu->TxtNamePlyr.setText("Les Castors");
    // The second box is filled while hidden; the start checks it anyway.
    menu->TxtNamePlyr2.setText(r.second);
    menu->Combo1.setText(r.opponent);
    menu->Combo1.setVisible(true);
    h.click("MenuPage2", "LblChoiceNG");
    EXPECT_FALSE(session().FormLoadedFlags.FormCountDownLoaded);
    ASSERT_TRUE(session().FormLoadedFlags.MenuPage2Loaded) << r.opponent << " / " << r.second;
    EXPECT_EQ(menu->LblAvertir.caption(), r.warning);
    EXPECT_EQ(menu->LblAvertir.tag(), r.tag);
    EXPECT_EQ(menu->LblAvertir.top(), 4160);
    // In every row the list hides but keeps its text. The field the tag names is the one moved to
    // 4800.
    EXPECT_FALSE(menu->Combo1.visible());
    EXPECT_EQ(menu->Combo1.text(), r.opponent) << "the list keeps its text";
    if (std::string(r.tag) == "TxtPyer2") {
      EXPECT_EQ(menu->TxtNamePlyr2.text(), "JOUEUR DEUX");
      EXPECT_EQ(menu->TxtNamePlyr2.top(), 4800);
    } else {
      EXPECT_EQ(menu->Combo1.top(), 4800);
    }
    EXPECT_FALSE(session().CombatMode);
  }
}

TEST_F(TeamEditor, AFriendsMatchStartsWithTwoPeopleAndTheSecondName) {
  againstTheComputer();
  // The helper names a friend and starts from the menu. The checks cover the whole start: names,
  // mode, card settings and progress style.
  harness::NameFriendAtMenu(h, "Les Copains");
  EXPECT_FALSE(session().FormLoadedFlags.MenuPage2Loaded) << "the menu unloads itself";
  EXPECT_TRUE(session().FormLoadedFlags.FormCountDownLoaded);
  EXPECT_TRUE(session().CombatMode);
  EXPECT_EQ(session().MatchMode, MatchModeWord::HUMvsHUM);
  EXPECT_EQ(session().ComputerTeamName, "Les Copains");
  EXPECT_EQ(session().Player2TeamName, "Les Copains");
  EXPECT_TRUE(settings().ShrinkCardsOff && settings().CardTipsOff);
  EXPECT_FALSE(settings().PlainCardFronts);
  EXPECT_EQ(session().ProgressStyle, "Play-Again");
}

// The mode follows the combat option and the computer team the list shows, whatever word the last match left.
TEST_F(TeamEditor, TheStartSetsTheModeByTheCombatModeAndTheOpponent) {
  struct Row {
    bool combat;
    MatchModeWord before;
    const char* opponent;
    MatchModeWord after;
  };
  // The word before the start never matters: combat off gives none, and combat on gives COMvsCOM
  // against a computer team.
  const Row rows[] = {
      {false, MatchModeWord::COMvsCOM, "Essoreurs", MatchModeWord::none},
      {true, MatchModeWord::none, "Essoreurs", MatchModeWord::COMvsCOM},
      {true, MatchModeWord::COMvsCOM, "Essoreurs", MatchModeWord::COMvsCOM},
      {true, MatchModeWord::HUMvsHUM, "Essoreurs", MatchModeWord::COMvsCOM},
  };
  for (const Row& r : rows) {
    // The previous row's start unloaded the menu, so it is shown again and the pointer taken anew.
    if (!session().FormLoadedFlags.MenuPage2Loaded) game::menuScreens().ShowMenu();
    menu = &MenuPage2::get();
    session().CombatMode = r.combat;
    session().MatchMode = r.before;
    session().ComputerTeamName = r.opponent;
    // The card settings start as the opposite of the expected result, so the start must set them.
    settings().ShrinkCardsOff = settings().CardTipsOff = false;
    settings().PlainCardFronts = true;
    menu->TxtNamePlyr.setText("Les Castors");
    menu->Combo1.setText(r.opponent);
    menu->Combo1.setVisible(true);
    // Unloads any countdown left from the previous row, so each start begins without one.
    if (auto* cd = game::FindForm(game::GameForm::FormCountDown); cd && cd->loaded()) cd->unload();
    h.click("MenuPage2", "LblChoiceNG");
    EXPECT_FALSE(session().FormLoadedFlags.MenuPage2Loaded);
    EXPECT_EQ(session().MatchMode, r.after);
    // With combat on, shrinking and tips are turned off and plain fronts turned off; with it off,
    // the reverse.
    EXPECT_EQ(settings().ShrinkCardsOff, r.combat);
    EXPECT_EQ(settings().CardTipsOff, r.combat);
    EXPECT_EQ(settings().PlainCardFronts, !r.combat);
  }
}

}  // namespace
