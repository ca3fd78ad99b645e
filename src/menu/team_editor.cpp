// The menu's name editor and the start of a match: the human team's name, the opponent among the four
// computer teams or a friend at the same screen, the friend's team name, and " Nouveau MATCH", which hands
// the match to the count-down and closes the menu.
#include <array>
#include <string>
#include <string_view>

#include "board/rink_table.h"
#include "menu/menu_page2.h"
#include "services/side_screens.h"
#include "shared/game_forms.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr const char* HumanDefault = "MON  ÉQUIPE";
constexpr const char* FriendDefault = "JOUEUR DEUX";
constexpr const char* OpponentDefault = "ÉQUIPE ADVERSAIRE";
constexpr const char* FriendItem = "AMI Joueur 2";
constexpr double OutOfSight = 4800;

constexpr std::array<const char*, 4> ComputerTeams = {"Étourdis Infâme", "Vorqs Jouteurs", "Railleurs Rusé",
                                                      "Essoreurs"};

// Letters folded to lower case, the accented capitals of French (two bytes in UTF-8) included, so that a
// team name typed in capitals is still the team's.
std::string Folded(const std::string& text) {
  std::string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const auto next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 32);
      ++i;
    }
  }
  return out;
}

// The blanks a player does not read around a name: spaces, tabs and the no-break spaces of French typing.
constexpr std::array<std::string_view, 4> Blanks = {" ", "\t", "\u00A0", "\u202F"};

// The length of the blank that stands first (or last) in a text; 0 when none does.
std::size_t BlankAt(std::string_view text, bool first) {
  for (std::string_view blank : Blanks)
    if (first ? text.starts_with(blank) : text.ends_with(blank)) return blank.size();
  return 0;
}

// A name as the player reads it: without the blanks around it (a name of blanks alone is empty).
std::string Trimmed(const std::string& name) {
  std::string_view rest = name;
  while (const std::size_t n = BlankAt(rest, true)) rest.remove_prefix(n);
  while (const std::size_t n = BlankAt(rest, false)) rest.remove_suffix(n);
  return std::string(rest);
}

// Two names a player reads as one: whatever their case and the blanks around them.
bool SameName(const std::string& a, const std::string& b) { return Folded(Trimmed(a)) == Folded(Trimmed(b)); }

// The computer team a name stands for, as a player reads it; empty when it is none of them.
std::string ComputerTeamOf(const std::string& name) {
  for (const char* team : ComputerTeams)
    if (SameName(team, name)) return team;
  return {};
}

// A friend's team name the menu cannot take: none, the box's default, a computer team's.
bool MissingFriend(const std::string& name) {
  return Trimmed(name).empty() || SameName(name, FriendDefault) || !ComputerTeamOf(name).empty();
}

// By the form's own state, whatever its flag says.
void unloadLoadedForm(GameForm form) {
  if (forms::Form* f = FindForm(form); f && f->loaded()) f->unload();
}

void selectAll(forms::TextBox& box) {
  box.setSelStart(0);
  box.setSelLength(999);
}

// A name box writes its name as large as its room allows, `largest` points at most: the room is the box
// within its sunken border, the text's margins and the caret, 5 pixels at each side.
void FitNameInBox(forms::TextBox& box, double largest) {
  constexpr double Inset = 5;
  const forms::SizeF room{box.width() / forms::TwipsPerPixel - 2 * Inset, box.height() / forms::TwipsPerPixel};
  box.setFontSize(
      forms::fittingSize(forms::runtime().textMeasurer(), box.font(), box.text(), room, false, largest, 7.5, 0.75));
}

}  // namespace

bool IsComputerTeam(const std::string& name) { return !ComputerTeamOf(name).empty(); }

// A refused field stands out of sight behind the red warning; 3000 ms later it is back (the last warning
// gets the full time).
void MenuPage2::warn(const std::string& text, double top, const char* field) {
  TimerAvertir.setEnabled(false);
  const std::string which = field;
  if (which == "TxtPyer1") TxtNamePlyr.setTop(OutOfSight);
  else if (which == "TxtPyer2") TxtNamePlyr2.setTop(OutOfSight);
  else Combo1.setTop(OutOfSight);
  LblAvertir.setCaption(text);
  LblAvertir.move(3120, top);
  LblAvertir.setVisible(true);
  LblAvertir.zOrder(0);
  LblAvertir.setTag(which);
  TimerAvertir.setEnabled(true);
}

void MenuPage2::TimerAvertir_Timer() {
  TimerAvertir.setEnabled(false);
  LblAvertir.setVisible(false);
  const std::string field = LblAvertir.tag();
  if (field == "TxtPyer1") {
    TxtNamePlyr.setTop(90);
    TxtNamePlyr.setVisible(true);
  } else if (field == "TxtPyer2") {
    TxtNamePlyr2.setTop(4160);
    TxtNamePlyr2.setVisible(true);
  } else if (field == "Combo") {
    Combo1.setTop(4160);
    Combo1.setVisible(true);
  }
  LblAvertir.setTag("");
}

// The editor puts the list alone in the opponent's place: the friend's box closes unchecked (see its
// Validate), and a warning standing there for the box or the list ends, so that nothing comes back over
// the list once the warning's time is out.
void MenuPage2::ShowTeamEditor() {
  LblNmeTeamPyr.setVisible(false);
  LblNmeTeamCom.setVisible(false);
  TxtNamePlyr2.setVisible(false);
  if (const std::string field = LblAvertir.tag(); field == "TxtPyer2" || field == "Combo") {
    TimerAvertir.setEnabled(false);
    LblAvertir.setVisible(false);
    LblAvertir.setTag("");
    TxtNamePlyr2.setTop(4160);
    Combo1.setTop(4160);
  }
  TxtNamePlyr.setVisible(true);
  if (IsComputerTeam(session().ComputerTeamName)) Combo1.setText(session().ComputerTeamName);
  Combo1.setVisible(true);
  selectAll(TxtNamePlyr);
  TxtNamePlyr.setFocus();
}

// Each click proposes a newly drawn name, except right after a typed name was accepted.
void MenuPage2::LblPyrName_Click() {
  HidePanels({.ice = true, .cardBacks = true, .options = true});
  LblNmeTeamPyr.setVisible(false);
  LblNmeTeamCom.setVisible(false);
  PickNewNames();
  TxtNamePlyr.setText(session().PlayerTeamName);
  ShowTeamName(LblNmeTeamPyr, session().PlayerTeamName);
  LblNmeTeamPyr.move(3200, 100);
  session().SoundToPlay = "PokFO2Crwd";
  SonsHear();
  ShowTeamEditor();
}

void MenuPage2::TxtNamePlyr_Change() {
  FitNameInBox(TxtNamePlyr, 11);
  TxtNamePlyr.setHeight(390);
  session().PlayerTeamName = TxtNamePlyr.text();
  ShowTeamName(LblNmeTeamPyr, TxtNamePlyr.text());
}

void MenuPage2::TxtNamePlyr2_Change() {
  FitNameInBox(TxtNamePlyr2, 12);
  TxtNamePlyr2.setHeight(400);
  session().Player2TeamName = TxtNamePlyr2.text();
  ShowTeamName(LblNmeTeamCom, TxtNamePlyr2.text());
  session().ComputerTeamName = TxtNamePlyr2.text();
}

void MenuPage2::TxtNamePlyr_Validate(int& cancel) {
  LblAvertir.move(3120, 60);
  TxtNamePlyr.move(3010, 90);
  const std::string name = TxtNamePlyr.text();
  if (!Trimmed(name).empty() && !SameName(name, HumanDefault) && !IsComputerTeam(name)) {
    // The name stands as the player reads it, in the label and the store alike.
    if (Trimmed(name) != name) TxtNamePlyr.setText(Trimmed(name));
    session().PlayerNameKept = true;
    LblNmeTeamPyr.move(3200, 100);
    TxtNamePlyr.setVisible(false);
    LblNmeTeamPyr.setVisible(true);
    return;
  }
  refuseHumanName(name);
  cancel = 1;
}

// The box goes back to its default, wholly selected, out of sight behind the warning.
void MenuPage2::refuseHumanName(const std::string& name) {
  warn(IsComputerTeam(name) ? "Ce Nom d`Équipe est Déjà Pris" : "S.V.P. Entrez Votre Nom d'Équipe", 60, "TxtPyer1");
  TxtNamePlyr.setText(HumanDefault);
  selectAll(TxtNamePlyr);
}

void MenuPage2::TxtNamePlyr2_Validate(int& cancel) {
  // Closed by the editor, the box still holds the focus until the player's box takes it: the player has
  // not left it with a name, so there is none to check.
  if (!TxtNamePlyr2.visible()) return;
  LblAvertir.move(3120, 4160);
  TxtNamePlyr2.move(3010, 4160);
  const std::string name = TxtNamePlyr2.text();
  const bool missing = MissingFriend(name);
  if (!missing && !SameName(name, TxtNamePlyr.text())) {
    if (Trimmed(name) != name) TxtNamePlyr2.setText(Trimmed(name));
    session().CombatMode = true;
    session().MatchMode = MatchModeWord::HUMvsHUM;
    LblNmeTeamCom.move(3200, 4160);
    TxtNamePlyr2.setVisible(false);
    LblNmeTeamCom.setVisible(true);
    return;
  }
  warn(missing ? "S.V.P. Entrez Nom d'Équipe #2" : "Ce Nom d`Équipe est Déjà Pris", 4160, "TxtPyer2");
  TxtNamePlyr2.setText(FriendDefault);
  selectAll(TxtNamePlyr2);
  cancel = 1;
}

void MenuPage2::Combo1_Click() {
  Session& s = session();
  const std::string team = ComputerTeamOf(Combo1.text());
  if (!team.empty()) {
    s.ComputerTeamName = team;
    ShowTeamName(LblNmeTeamCom, team);
    LblNmeTeamCom.move(3200, 4160);
    Combo1.setVisible(false);
    LblNmeTeamCom.setVisible(true);
    s.OpponentNameKept = true;
    TimerCaVa.setEnabled(true);
    s.MatchMode = s.CombatMode ? MatchModeWord::COMvsCOM : MatchModeWord::none;
    if (s.CombatMode) paintChoice(2, 6);
    else paintChoice(6, 2);
    return;
  }
  if (SameName(Combo1.text(), FriendItem)) {
    TxtNamePlyr2.move(3010, 4160);
    Combo1.setVisible(false);
    TxtNamePlyr2.setVisible(true);
    selectAll(TxtNamePlyr2);
    TxtNamePlyr2.setFocus();
    return;
  }
  Combo1.setLeft(3010);
  Combo1.setText(OpponentDefault);
  warn("Choisir Une Équipe pour Jouer Contre", 4160, "Combo");
}

// What stands in the opponent's place as " Nouveau MATCH" is pressed, the front one first: the field a
// warning stands for, the list, the friend's box, then the label that took the place of the list or the
// box once its choice was made. The stores and the list's text may hold an older choice (the menu's
// activation copies the stored names into them): only what shows counts.
MenuPage2::Opponent MenuPage2::shownOpponent() const {
  const std::string warned = LblAvertir.visible() ? LblAvertir.tag() : "";
  const auto byList = [this]() -> Opponent {
    if (const std::string team = ComputerTeamOf(Combo1.text()); !team.empty()) return {Opponent::Computer, team};
    if (SameName(Combo1.text(), FriendItem)) return {Opponent::Friend, TxtNamePlyr2.text()};
    return {};
  };
  if (warned == "Combo") return byList();
  if (warned == "TxtPyer2") return {Opponent::Friend, TxtNamePlyr2.text()};
  if (Combo1.visible()) return byList();
  if (TxtNamePlyr2.visible()) return {Opponent::Friend, TxtNamePlyr2.text()};
  if (LblNmeTeamCom.visible()) {
    if (const std::string team = ComputerTeamOf(LblNmeTeamCom.caption()); !team.empty())
      return {Opponent::Computer, team};
    return {Opponent::Friend, LblNmeTeamCom.caption()};
  }
  return {};
}

// The match is the one the menu shows at the press: the player's name, and the opponent standing in its
// place; every name is checked here, however the player left its field, and stored as the player reads it.
void MenuPage2::LblChoiceNG_Click() {
  Session& s = session();
  for (GameForm form : {GameForm::FormViewCrds, GameForm::frmUpdate, GameForm::FormSortie, GameForm::FrmHlpRDXI})
    unloadLoadedForm(form);

  const std::string human = Trimmed(TxtNamePlyr.text());
  // The press leaves the focus in the box, whose own check then never runs: a computer team's name typed
  // there is refused here as leaving the box refuses it.
  if (IsComputerTeam(human)) {
    TxtNamePlyr.move(3010, 90);
    refuseHumanName(human);
    return;
  }
  if (human.empty() || (SameName(human, HumanDefault) && !s.NewGamePending)) {
    ShowTeamEditor();
    return;
  }
  const Opponent opponent = shownOpponent();
  if (opponent.kind == Opponent::None) {
    warn("Choisir Une Équipe pour Jouer Contre", 4160, "Combo");
    Combo1.setVisible(false);
    return;
  }
  if (opponent.kind == Opponent::Friend) {
    const std::string second = Trimmed(opponent.name);
    if (MissingFriend(second) || SameName(second, human)) {
      Combo1.setVisible(false);
      LblNmeTeamCom.setVisible(false);
      TxtNamePlyr2.setLeft(3010);
      warn("S.V.P. Entrez Nom d'Équipe #2", 4160, "TxtPyer2");
      TxtNamePlyr2.setText(FriendDefault);
      selectAll(TxtNamePlyr2);
      return;
    }
    s.CombatMode = true;
    s.MatchMode = MatchModeWord::HUMvsHUM;
    s.Player2TeamName = s.ComputerTeamName = second;
  } else {
    // A computer team on the board: on the two-sided board while the combat option stands.
    s.ComputerTeamName = opponent.name;
    s.MatchMode = s.CombatMode ? MatchModeWord::COMvsCOM : MatchModeWord::none;
  }
  s.PlayerTeamName = human;
  if (s.CombatMode) {
    settings().ShrinkCardsOff = true;
    settings().CardTipsOff = true;
    settings().PlainCardFronts = false;
  }

  // The zone-play counters, the computer's burned cards and the match style start again with the next
  // rink's own match state.
  if (s.NewGamePending) s.PracticeTag = PracticeWord::none;
  // The first start and a start after an ended match lock the menu down alike until it goes.
  if (Combo1.visible()) {
    Combo1.setVisible(false);
    LblNmeTeamCom.setVisible(true);
  }
  if (TxtNamePlyr.visible()) {
    TxtNamePlyr.setVisible(false);
    LblNmeTeamPyr.setVisible(true);
  }
  LblChoiceNG.setEnabled(false);
  ImgVCE(0).setVisible(false);
  for (forms::Control* c : {static_cast<forms::Control*>(&LblCardTbl), static_cast<forms::Control*>(&LblPyrName),
                            static_cast<forms::Control*>(&LblJeuInstr), static_cast<forms::Control*>(&LblXitVrai)})
    c->setEnabled(false);
  if (settings().IceAged) {
    if (s.FormLoadedFlags.RinkArcEnCielLoaded) unloadLoadedForm(GameForm::RinkArcEnCiel);
  } else if (s.FormLoadedFlags.RinkFormAGELoaded) {
    unloadLoadedForm(GameForm::RinkFormAGE);
  }
  setEnabled(false);
  LblVwCrdz.setVisible(false);

  // The ice chosen in the menu, or the random rink it shows, becomes the match's.
  if (s.IceTag.empty()) library::SetIce(Image1.picture());
  PrepareBackdropForNewMatch();
  StartCountDown();
  unload();
}

}  // namespace game
