// The opponent's place on the menu holds one control at a time for the player, the window and the game
// alike: what the window shows there (the editor it lays over a focused box counts), what a click there
// finds, and what " Nouveau MATCH" reads are the same control, on every road that changes that place.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "menu/match_start.h"
#include "support/presses.h"

namespace {

using game::MatchModeWord;
using game::session;

struct OpponentPlace : menutest::MatchStartInWindow {
  // The middle of the opponent's place, where the friend's box, the list, the opponent's name and the
  // warning all stand when they show: on the screen, in pixels.
  harness::ScreenPoint place() const {
    const forms::RectF form = menu->rectOnScreen();
    const forms::RectF frame = menu->Frame1.rectInForm();
    return {form.x + frame.x + 4200.0 / forms::TwipsPerPixel, form.y + frame.y + 4360.0 / forms::TwipsPerPixel};
  }

  // What the game's window shows at a point: the editor it lays over the focused box where it covers the
  // point, else the control it paints last there (in the painter's order: windowless controls under
  // windowed ones, a panel that asks first over its siblings).
  const forms::Control* shownAt(harness::ScreenPoint at) {
    screen->syncWithModel();
    const QPoint inWindow = screen->view().toWindow(QPointF(at.x, at.y)).toPoint();
    if (QWidget* editor = screen->editing().editor(); editor && screen->childAt(inWindow) == editor)
      return h.rt().focused();
    const forms::Control* top = nullptr;
    for (const forms::Form* form : h.rt().paintOrder()) {
      const forms::RectF r = form->rectOnScreen();
      if (!r.contains(at.x, at.y)) continue;
      top = form;
      paintedOver(*form, at.x - r.x, at.y - r.y, form->clientRectInForm(), top);
    }
    return top;
  }
  static void paintedOver(const forms::Container& container, double x, double y, const forms::RectF& clip,
                          const forms::Control*& top) {
    std::vector<const forms::Control*> order, up;
    for (const forms::Control* child : container.paintingOrder())
      if (child->visible()) (child->dimsBehind() ? up : order).push_back(child);
    order.insert(order.end(), up.begin(), up.end());
    for (const forms::Control* c : order) {
      const forms::RectF r = c->rectInForm().intersected(clip);
      if (!r.contains(x, y)) continue;
      top = c;
      if (const auto* inner = dynamic_cast<const forms::Container*>(c))
        paintedOver(*inner, x, y, inner->clientRectInForm().intersected(clip), top);
    }
  }

  // The opponent list opened by its arrow, nothing picked.
  void openList() {
    const QPointF arrow =
        platform::qt::comboArrowRect(menu->Combo1, platform::qt::screenRectOf(menu->Combo1)).center();
    clickAt(screen.get(), screen->view().toWindow(arrow));
    ASSERT_TRUE(screen->editing().dropDown()->isVisible());
  }
  // A match against the computer played from the menu on the classic board, and the menu back after it.
  void afterAComputerMatch() {
    againstTheComputer();
    click(menu->LblChoiceNG);
    ASSERT_TRUE(started());
    ASSERT_EQ(session().MatchMode, MatchModeWord::none);
    backAfterTheMatch();
  }

  // The words the window shows for a control in the opponent's place: the editor's text over a focused box.
  std::string wordsOf(const forms::Control* shown) {
    if (auto* editor = qobject_cast<QLineEdit*>(screen->editing().editor()); editor && shown == h.rt().focused())
      return editor->text().toStdString();
    if (shown == &menu->TxtNamePlyr2) return menu->TxtNamePlyr2.text();
    if (shown == &menu->Combo1) return menu->Combo1.text();
    if (const auto* label = dynamic_cast<const forms::Label*>(shown)) return label->caption();
    return {};
  }

  // What stands in the opponent's place: the window's picture of it, which must be what the forms layer's
  // own hit test finds there. Named for the messages.
  const forms::Control* onTop(const std::string& at) {
    const forms::Control* shown = shownAt(place());
    const forms::Runtime::Hit hit = h.rt().hitTest(place().x, place().y);
    EXPECT_EQ(shown, hit.control) << at << ": the window shows " << (shown ? shown->path() : "nothing")
                                  << ", a click finds " << (hit.control ? hit.control->path() : "nothing");
    return shown;
  }
};

// With the friend's box open, "NOM ÉQUIPES" draws new names and puts the list back in the opponent's place:
// the box it closes is not the player's to leave, so no warning refuses its name, nothing comes back over
// the list after a warning's time, and the press plays the computer team the list shows.
TEST_F(OpponentPlace, NomEquipesOverTheFriendsBoxLeavesTheListAloneThere) {
  nameTeams();
  openFriendsBox();
  ASSERT_EQ(onTop("the friend's box open"), &menu->TxtNamePlyr2);
  nameTeams(4);
  EXPECT_FALSE(menu->LblAvertir.visible()) << "no warning for a box the player did not leave";
  EXPECT_EQ(h.rt().focused(), &menu->TxtNamePlyr) << "the player's box takes the keys, as the editor opens";
  EXPECT_EQ(onTop("NOM ÉQUIPES"), &menu->Combo1);
  EXPECT_EQ(menu->Combo1.text(), "Vorqs Jouteurs");
  h.advance(3000);
  EXPECT_FALSE(menu->TxtNamePlyr2.visible()) << "the box does not come back";
  EXPECT_EQ(onTop("3 s later"), &menu->Combo1);
  click(menu->LblChoiceNG);
  ASSERT_TRUE(started());
  EXPECT_EQ(session().ComputerTeamName, "Vorqs Jouteurs");
  EXPECT_NE(session().MatchMode, MatchModeWord::HUMvsHUM);
}

// "NOM ÉQUIPES" pressed while a warning refuses the friend's name or the list's: the warning's red words are
// gone from the window's picture of the opponent's place, at once and after the warning's time, so that no
// part of them shows round the list put back there.
TEST_F(OpponentPlace, NomEquipesTakesTheWarningsRedWordsOffTheOpponentsPlace) {
  struct Road {
    const char* warning;
    void (*refuse)(OpponentPlace&);  // from the menu just named
  };
  const Road roads[] = {
      {"the friend's name",
       [](OpponentPlace& t) { t.openFriendsBox(); t.typeName("Essoreurs"); t.key(Qt::Key_Tab); }},
      {"the list's name",
       [](OpponentPlace& t) { t.click(t.menu->Combo1); t.typeName("Castors"); t.click(t.menu->LblChoiceNG); }},
  };
  const auto shot = [this] {
    screen->syncWithModel();
    return screen->grab().toImage();
  };
  // The red ink in the window's picture, where the warning stands.
  const auto redAt = [this](const QImage& picture, const QRectF& where) {
    const QRect r = screen->view().toWindow(where).toAlignedRect().intersected(picture.rect());
    int red = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb px = picture.pixel(x, y);
        red += qRed(px) > 160 && qGreen(px) < 90 && qBlue(px) < 90;
      }
    return red;
  };
  for (const Road& road : roads) {
    session().CombatMode = true;
    session().MatchMode = MatchModeWord::HUMvsHUM;
    fresh();
    nameTeams();
    const QImage before = shot();
    road.refuse(*this);
    h.advance(1500);
    ASSERT_TRUE(menu->LblAvertir.visible()) << road.warning;
    const QRectF warning = platform::qt::screenRectOf(menu->LblAvertir);
    const int ground = redAt(before, warning);
    ASSERT_GT(redAt(shot(), warning), ground + 40) << road.warning << ": its words are red";
    nameTeams(4);
    EXPECT_EQ(redAt(shot(), warning), ground) << road.warning << ", NOM ÉQUIPES pressed";
    EXPECT_EQ(onTop("NOM ÉQUIPES over the warning for " + std::string(road.warning)), &menu->Combo1);
    h.advance(3000);
    EXPECT_EQ(redAt(shot(), warning), ground) << road.warning << ", the warning's time out";
  }
}

// Every road that changes what stands in the opponent's place, then " Nouveau MATCH" pressed: the match
// that starts, or the warning that refuses it, is what stood on top at the press. Each road starts on a
// menu of its own opened from " Contre Un Copain" (the combat option on), "NOM ÉQUIPES" pressed once: the
// player's team "100Desseins", "Essoreurs" in the list.
TEST_F(OpponentPlace, EveryRoadStartsWhatStandsOnTop) {
  enum class Top { Box, List, Name, Warning };
  struct Row {
    const char* road;
    void (*walk)(OpponentPlace&);  // from the menu just named
    Top top;
    const char* shows;     // the words standing in the place at the press
    const char* opponent;  // the match's side 2, or nullptr: refused
    MatchModeWord mode;
    const char* warning;   // what refuses it
  };
  using T = OpponentPlace;
  const char* second = "S.V.P. Entrez Nom d'Équipe #2";
  const char* choose = "Choisir Une Équipe pour Jouer Contre";
  const auto COM = MatchModeWord::COMvsCOM;
  const auto HUM = MatchModeWord::HUMvsHUM;
  const auto none = MatchModeWord::none;
  const Row rows[] = {
      {"NOM ÉQUIPES, the friend's box open", [](T& t) { t.openFriendsBox(); t.nameTeams(4); }, Top::List,
       "Vorqs Jouteurs", "Vorqs Jouteurs", COM, nullptr},
      {"NOM ÉQUIPES, the friend's box open, then 3 s",
       [](T& t) { t.openFriendsBox(); t.nameTeams(4); t.h.advance(3000); }, Top::List, "Vorqs Jouteurs",
       "Vorqs Jouteurs", COM, nullptr},
      {"NOM ÉQUIPES, the friend's box open with a good name",
       [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.nameTeams(4); t.h.advance(3000); }, Top::List,
       "Vorqs Jouteurs", "Vorqs Jouteurs", COM, nullptr},
      {"NOM ÉQUIPES, the list shown", [](T& t) { t.nameTeams(4); }, Top::List, "Vorqs Jouteurs", "Vorqs Jouteurs",
       COM, nullptr},
      {"NOM ÉQUIPES, the friend's name taken",
       [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.key(Qt::Key_Tab); t.nameTeams(4); }, Top::List,
       "Vorqs Jouteurs", "Vorqs Jouteurs", COM, nullptr},

      {"Tab, an empty name", [](T& t) { t.openFriendsBox(); t.typeName(""); t.key(Qt::Key_Tab); }, Top::Warning,
       second, nullptr, none, second},
      {"Tab, JOUEUR DEUX", [](T& t) { t.openFriendsBox(); t.key(Qt::Key_Tab); }, Top::Warning, second, nullptr, none,
       second},
      {"Tab, a computer team's name", [](T& t) { t.openFriendsBox(); t.typeName("Essoreurs"); t.key(Qt::Key_Tab); },
       Top::Warning, second, nullptr, none, second},
      {"Tab, a good name", [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.key(Qt::Key_Tab); },
       Top::Name, "Les Copains", "Les Copains", HUM, nullptr},
      {"Enter, an empty name", [](T& t) { t.openFriendsBox(); t.typeName(""); t.key(Qt::Key_Return); }, Top::Box,
       "", nullptr, none, second},
      {"Enter, JOUEUR DEUX", [](T& t) { t.openFriendsBox(); t.key(Qt::Key_Return); }, Top::Box, "JOUEUR DEUX",
       nullptr, none, second},
      {"Enter, a computer team's name",
       [](T& t) { t.openFriendsBox(); t.typeName("Essoreurs"); t.key(Qt::Key_Return); }, Top::Box, "Essoreurs",
       nullptr, none, second},
      {"Enter, a good name", [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.key(Qt::Key_Return); },
       Top::Box, "Les Copains", "Les Copains", HUM, nullptr},
      {"a press on the rink, an empty name",
       [](T& t) { t.openFriendsBox(); t.typeName(""); t.click(t.menu->Image1); }, Top::Box, "", nullptr, none,
       second},
      {"a press on the rink, JOUEUR DEUX", [](T& t) { t.openFriendsBox(); t.click(t.menu->Image1); }, Top::Box,
       "JOUEUR DEUX", nullptr, none, second},
      {"a press on the rink, a computer team's name",
       [](T& t) { t.openFriendsBox(); t.typeName("Essoreurs"); t.click(t.menu->Image1); }, Top::Box, "Essoreurs",
       nullptr, none, second},
      {"a press on the rink, a good name",
       [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.click(t.menu->Image1); }, Top::Box,
       "Les Copains", "Les Copains", HUM, nullptr},

      {"the friend's warning, its 3 s out",
       [](T& t) { t.openFriendsBox(); t.typeName("Essoreurs"); t.key(Qt::Key_Tab); t.h.advance(3000); }, Top::Box,
       "JOUEUR DEUX", nullptr, none, second},
      {"the friend's warning, 1.5 s into it",
       [](T& t) { t.openFriendsBox(); t.typeName("Essoreurs"); t.key(Qt::Key_Tab); t.h.advance(1500); },
       Top::Warning, second, nullptr, none, second},
      {"NOM ÉQUIPES 1.5 s into the friend's warning",
       [](T& t) {
         t.openFriendsBox(); t.typeName("Essoreurs"); t.key(Qt::Key_Tab); t.h.advance(1500); t.nameTeams(4);
       },
       Top::List, "Vorqs Jouteurs", "Vorqs Jouteurs", COM, nullptr},
      {"NOM ÉQUIPES 1.5 s into the friend's warning, then 3 s",
       [](T& t) {
         t.openFriendsBox(); t.typeName("Essoreurs"); t.key(Qt::Key_Tab); t.h.advance(1500); t.nameTeams(4);
         t.h.advance(3000);
       },
       Top::List, "Vorqs Jouteurs", "Vorqs Jouteurs", COM, nullptr},
      {"a name typed in the list", [](T& t) { t.click(t.menu->Combo1); t.typeName("Castors"); }, Top::List,
       "Castors", nullptr, none, choose},
      {"NOM ÉQUIPES 1.5 s into the list's warning",
       [](T& t) {
         t.click(t.menu->Combo1); t.typeName("Castors"); t.click(t.menu->LblChoiceNG); t.h.advance(1500);
         t.nameTeams(4);
       },
       Top::List, "Vorqs Jouteurs", "Vorqs Jouteurs", COM, nullptr},

      {"the list opened and closed by Escape", [](T& t) { t.openList(); t.key(Qt::Key_Escape); }, Top::List,
       "Essoreurs", "Essoreurs", COM, nullptr},
      {"the list opened and closed by a press on the rink", [](T& t) { t.openList(); t.click(t.menu->Image1); },
       Top::List, "Essoreurs", "Essoreurs", COM, nullptr},

      {"the help, the friend's box open", [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.viaHelp(); },
       Top::Box, "Les Copains", "Les Copains", HUM, nullptr},
      {"the card viewer, the friend's box open",
       [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.viaCardViewer(); }, Top::Box, "Les Copains",
       "Les Copains", HUM, nullptr},
      {"the exit screen's Annuler, the friend's box open",
       [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.viaExitScreen(); }, Top::Box, "Les Copains",
       "Les Copains", HUM, nullptr},
      {"the exit screen's Annuler, the friend's box open on JOUEUR DEUX",
       [](T& t) { t.openFriendsBox(); t.viaExitScreen(); }, Top::Box, "JOUEUR DEUX", nullptr, none, second},
      {"the help, the list shown", [](T& t) { t.viaHelp(); }, Top::List, "Essoreurs", "Essoreurs", COM, nullptr},
      {"the card viewer, the friend's name taken",
       [](T& t) { t.openFriendsBox(); t.typeName("Les Copains"); t.key(Qt::Key_Tab); t.viaCardViewer(); },
       Top::Name, "Les Copains", "Les Copains", HUM, nullptr},

      {"after a friend's match", [](T& t) { t.afterAFriendsMatch(); }, Top::List, "Railleurs Rusé",
       "Railleurs Rusé", COM, nullptr},
      {"after a friend's match, the friend's box open again",
       [](T& t) { t.afterAFriendsMatch(); t.openFriendsBox(); t.typeName("Les Amis"); }, Top::Box, "Les Amis",
       "Les Amis", HUM, nullptr},
      {"after a match against the computer, on the classic board", [](T& t) { t.afterAComputerMatch(); }, Top::List,
       "Railleurs Rusé", "Railleurs Rusé", none, nullptr},
  };
  for (const Row& r : rows) {
    session().NewGamePending = false;
    session().CombatMode = true;
    session().MatchMode = HUM;
    fresh();
    nameTeams();
    r.walk(*this);
    const forms::Control* expected[] = {&menu->TxtNamePlyr2, &menu->Combo1, &menu->LblNmeTeamCom, &menu->LblAvertir};
    const forms::Control* shown = onTop(r.road);
    EXPECT_EQ(shown, expected[static_cast<int>(r.top)]) << r.road << ": " << (shown ? shown->path() : "nothing")
                                                        << " on top";
    EXPECT_EQ(wordsOf(shown), r.shows) << r.road;
    click(menu->LblChoiceNG);
    if (!r.opponent) {
      EXPECT_FALSE(started()) << r.road;
      if (session().FormLoadedFlags.MenuPage2Loaded) expectWarning(r.warning, r.road);
      continue;
    }
    if (!started()) {
      ADD_FAILURE() << r.road << ": no match started";
      continue;
    }
    EXPECT_EQ(session().ComputerTeamName, r.opponent) << r.road;
    EXPECT_EQ(session().MatchMode, r.mode) << r.road;
    if (r.mode == HUM) {
      EXPECT_EQ(session().Player2TeamName, r.opponent) << r.road;
    }
  }
}

}  // namespace
