// The rink under the pointer on a loaded rink: the plain buttons and what they put back, the bare form, the
// hand cards (tips, lights, card cursor, plain faces, the message pulse), the new cards' guard, the outer
// holder's preview on the two-sided board, the team-mate button's face, the rink putting the hand's
// feedback back; and a few moves of the pointer over a dealt hand as a person makes them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "match/turn_fixture.h"
#include "presentation/hover_choices.h"
#include "rink/exercise_watch.h"
#include "services/frm_period.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"
#include "support/presses.h"

namespace {

using namespace game;
using T = TurnCode;

// The ink both resume labels fall back to while the pointer is not on them.
constexpr forms::Color ResumeRest = 5584164;

// Each test runs on the fixture's loaded rink. s() is the shorthand for the rink's match state,
// which the tests set before each move and read after it.
struct RinkHoverTest : matchtest::TurnFixture {
  MatchState& s() { return rink->state; }

  // The pointer moves over a control of the rink, wherever it lies.
  void Over(const char* name, int index = -1) {
    // Looks the control up by name, and by index for control arrays. The cast fails the assertion,
    // with the name, when nothing or a non-control is found. Firing the move directly skips the
    // hit test, unlike PointerOver, so a covered control still gets it.
    auto* c = dynamic_cast<forms::Control*>(rink->find(name, index));
    ASSERT_NE(c, nullptr) << name;
    c->fireMouseMove({});
  }
  // Fires the move on the form itself, the way the pointer reaches the bare form between controls.
  void OverForm() { rink->fireMouseMove({}); }
  // The way to play, switched on the same rink: the handlers read it at each move.
  static void Mode(MatchModeWord mode) {
    // Both words are set because the handlers read both. CombatMode is true for any mode other
    // than none.
    session().CombatMode = mode != MatchModeWord::none;
    session().MatchMode = mode;
  }

  // Side 1's hand place holds a kind.
  void Hold(HandSlot slot, CardCode code) {
    // The code and the key are kept in step. The key comes from the card table, indexed by the
    // code less CardCodeOffset.
    s().HandCodes[slot] = code;
    s().HandKeys[slot] = cardKind(code - CardCodeOffset).key;
  }
  // The pointer moves there as the screen delivers it, the forms' hit test choosing what lies under it.
  void PointerOver(const forms::Control& c) {
    // Asks for a point where c is the topmost control. The assertion fails when c is covered
    // everywhere, so the move below always lands on c through the forms' own hit test.
    const auto at = harness::PointOnTop(h.rt(), c);
    ASSERT_TRUE(at.has_value()) << c.name();
    harness::Perform(h.rt(), harness::Gesture::MoveOver, *at);
  }
  // An exercise of the way to play shuffled and dealt, side 1 at home.
  void Deal(MatchModeWord mode) {
    // Deals in order: choose the way of playing, load a fresh rink, give side 1 home ice, then
    // wait up to 30 s for the shuffle label to be shown and enabled. After that the deck is
    // scripted, shuffle is clicked, and the deal label is clicked once it appears.
    rinktest::RinkFixture::ChooseMode(mode);
    rink = &LoadRink();
    s().MatchStyle = 1;
    GiveHomeIce(T::PlyrTurn);
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    ScriptDeck(rinktest::DeckStarting({31, 54, 55, 64, 83, 138, 71, 68, 8, 9, 85, 86, 139, 2, 106, 69}), 14);
    // One scripted draw per game hint: 23 on the two-sided board and 22 against the computer,
    // matching GameHintCount.
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 5000));
    h.click("HockeyRXForm", "lblPlayerDeal");
  }
  // An exercise against the computer shuffled and dealt, side 1 to play its opening face-off.
  void DealWithSide1ToPlay() {
    ASSERT_NO_FATAL_FAILURE(Deal(MatchModeWord::none));
    // True as soon as any of the eight hand cards both shows a usable picture and carries the
    // playable flag.
    const auto anyUsable = [this] {
      for (int n = 1; n <= 8; ++n)
        if (rinktest::Usable(rink->imgIPyrCard(n)) && s().GameFlags[flag::Playable(n)]) return true;
      return false;
    };
    // Waits up to 60 s for side 1's turn with a usable card, because the deal and face-off run on
    // timers.
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::PlyrTurn && anyUsable(); }, 60000));
    // Both opening marks are still set, so the first hover shows the opening hints and not card
    // names.
    ASSERT_TRUE(s().NoPlayYet && s().NoBurnYet);
  }
  // The kind whose detailed face a picture shows, 0 for none.
  static CardIndex FaceShown(const forms::Image& image) {
    // Compares the picture with each kind's detailed face and returns the first kind that matches.
    // A back or plain face matches none and gives 0.
    for (const CardKind& kind : CardTable)
      if (image.picture() == library::CardFace(kind.index)) return kind.index;
    return 0;
  }
  // Side 1 plays, with nothing keeping its hand out of play.
  void Side1Plays() {
    // Clears every state field that would keep side 1's hand out of play, so the hover handlers
    // reach their normal path.
    s().TurnSide = T::PlyrTurn;
    s().CardsThisTurn = 0;
    s().PlyrNeedsCards = false;
    s().DiscardDone = false;
    s().TeamMatesCalled = false;
    s().PenaltyFresh = false;
  }
};

TEST_F(RinkHoverTest, EveryPlainButtonTellsTheGlowServiceWhatItsRowSays) {
  Prepare();
  auto& glowTimer = FrmPeriod::get().TimerButonAnim;
  // Covers both turns, both discard schemes and all twelve plain buttons. Each pass first sets
  // GlowTarget and GlowStyle to "before" and the timer to 1000 ms, so a handler that leaves a
  // value alone is told apart from one that writes it.
  for (T turn : {T::PlyrTurn, T::CompTurn})
    for (const char* scheme : {"SilverUpA", "NA"})
      for (const char* name : {"LblOverCardz", "LblDiscard", "FrameDiscard", "LblDiscardNo", "LblDiscardYs",
                               "FramePeriodend", "LblPeriodnow", "LblPeriodCardNo", "LblPeriodCardYs", "LblShuffle",
                               "ImgHiYlw", "LblEndTurn"}) {
        s().TurnSide = turn;
        s().DiscardScheme = scheme;
        s().TableKind = 23;
        session().GlowTarget = "before";
        session().GlowStyle = "before";
        glowTimer.setInterval(1000);
        Over(name);
        // The expected result comes from the same table the handler uses, ButtonGlow, with
        // TableKind set to 23 as in the state.
        const GlowChoice want = ButtonGlow(name, scheme, turn, 23);
        // Every listed name must have a target in its row.
        ASSERT_TRUE(want.target) << name;
        EXPECT_EQ(session().GlowTarget, *want.target) << name;
        // A row without a style means the handler leaves "before" in place. Likewise, an interval
        // of 0 means the 1000 ms stays.
        EXPECT_EQ(session().GlowStyle, want.style.value_or("before")) << name;
        EXPECT_EQ(glowTimer.interval(), want.intervalMs ? want.intervalMs : 1000) << name;
      }
}

TEST_F(RinkHoverTest, PlainButtonsPutBackWhatTheirRowsSay) {
  Prepare();
  // Hovering the discard frame must clear the pack's click guard.
  s().PackClickGuard = true;
  Over("FrameDiscard");
  EXPECT_FALSE(s().PackClickGuard) << "the input guard";

  auto& yesNo = rink->ImgPrdCrdyn;
  // Both period-end controls put both yes/no buttons back to Button(2). They are set to 20 and 21
  // first so the reset shows.
  for (const char* frame : {"FramePeriodend", "LblPeriodnow"}) {
    yesNo(0).setPicture(library::Button(20));
    yesNo(1).setPicture(library::Button(21));
    Over(frame);
    EXPECT_EQ(yesNo(0).picture(), library::Button(2)) << frame;
    EXPECT_EQ(yesNo(1).picture(), library::Button(2)) << frame;
  }
  yesNo(0).setPicture(library::Button(20));
  yesNo(1).setPicture(library::Button(21));
  // LblPeriodCardNo puts only button 0 back and leaves button 1 at 21. LblPeriodCardYs does the
  // reverse and leaves button 0 at 20.
  Over("LblPeriodCardNo");
  EXPECT_EQ(yesNo(0).picture(), library::Button(2));
  EXPECT_EQ(yesNo(1).picture(), library::Button(21));
  yesNo(0).setPicture(library::Button(20));
  Over("LblPeriodCardYs");
  EXPECT_EQ(yesNo(0).picture(), library::Button(20));
  EXPECT_EQ(yesNo(1).picture(), library::Button(2));

  // The image is stretched so that any resize by the glow would show up as a changed width.
  rink->ImgShuffle.setStretch(true);
  const auto shuffleWidth = rink->ImgShuffle.width();
  Over("LblShuffle");
  EXPECT_EQ(rink->ImgShuffle.width(), shuffleWidth) << "the glowing shuffle button keeps its size";

  // Hovering the overtime label turns it yellow. The bare form turns it green again.
  Over("LblPrdOT");
  EXPECT_EQ(rink->LblPrdOT.foreColor(), forms::colors::Yellow);

  // The discard pile's two controls both carry the count in their tip, padded by spaces: 14 gives
  // " Pile à Débarras 14 ".
  for (int count : {0, 14}) {
    s().DiscardPileCount = count;
    Over("ImgDscrd");
    Over("PixDscrd");
    const std::string tip = " Pile à Débarras " + std::to_string(count) + " ";
    EXPECT_EQ(rink->ImgDscrd.toolTipText(), tip);
    EXPECT_EQ(rink->PixDscrd.toolTipText(), tip);
  }

  // True when both menu columns show their white pictures (white) or both show their resting bck
  // pictures.
  const auto columns = [this](bool white) {
    return rink->ImgMenuezX2(0).picture() ==
               (white ? art::picture("HockeyRXForm.ImgColumn1wht") : rink->ImgColumn1bck.picture()) &&
           rink->ImgMenuezX2(1).picture() ==
               (white ? art::picture("HockeyRXForm.ImgColumn2wht") : rink->ImgColumn2bck.picture());
  };
  struct Away {
    const char* name;
    int index;
  };
  // Whichever column is hovered lights both columns. Each of the four other controls, ImgScrZoom
  // at indices 1 and 2 included, must put both back to rest.
  for (const Away away :
       {Away{"FrameScrBoard", -1}, Away{"ImgScrZoom", 1}, Away{"ImgScrZoom", 2}, Away{"Rondelix", -1}})
    for (int column : {0, 1}) {
      Over("ImgMenuezX2", column);
      EXPECT_TRUE(columns(true)) << column;
      Over(away.name, away.index);
      EXPECT_TRUE(columns(false)) << away.name << away.index;
    }

  // One resume label is white at a time, and any of the five resume stripes 0..4 rests both
  // labels.
  for (int stripe = 0; stripe <= 4; ++stripe) {
    Over("LblRsumez");
    EXPECT_EQ(rink->LblRsumez.foreColor(), forms::colors::White);
    EXPECT_EQ(rink->LblRsumez2.foreColor(), ResumeRest);
    Over("ImgRsume", stripe);
    EXPECT_EQ(rink->LblRsumez.foreColor(), ResumeRest) << stripe;
    EXPECT_EQ(rink->LblRsumez2.foreColor(), ResumeRest) << stripe;
    Over("LblRsumez2");
    EXPECT_EQ(rink->LblRsumez.foreColor(), ResumeRest);
    EXPECT_EQ(rink->LblRsumez2.foreColor(), forms::colors::White);
  }
}

TEST_F(RinkHoverTest, TheTeamMateButtonNamesTheSideInTurnOnTheTwoSidedBoardOnly) {
  Prepare();
  // The tooltip is preset before each move, so a team name left over from an earlier pass cannot
  // satisfy the expectation.
  for (MatchModeWord mode : {MatchModeWord::none, MatchModeWord::COMvsCOM, MatchModeWord::HUMvsHUM}) {
    Mode(mode);
    rink->LblEndTurn.setToolTipText("your TEAM-MATES");
    s().TurnSide = T::PlyrTurn;
    Over("LblEndTurn");
    const bool twoSided = mode != MatchModeWord::none;
    // On the two-sided board the tip names the side in turn: "Les Pingouins" for PlyrTurn and
    // "Vorqs Jouteurs" for CompTurn. Against the computer the preset text stays.
    EXPECT_EQ(rink->LblEndTurn.toolTipText(), twoSided ? "Les Pingouins" : "your TEAM-MATES") << word(mode);
    s().TurnSide = T::CompTurn;
    Over("LblEndTurn");
    EXPECT_EQ(rink->LblEndTurn.toolTipText(), twoSided ? "Vorqs Jouteurs" : "your TEAM-MATES") << word(mode);
  }
}

TEST_F(RinkHoverTest, TheBareFormPutsTheLightsTheGlowTheColumnsAndTheHintButtonBack) {
  Prepare();
  Side1Plays();
  // Slots 2 and 5 are flagged before slot 5 is hovered, so the lights come on and the bare form
  // has something to put out.
  s().GameFlags[flag::Playable(2)] = s().GameFlags[flag::Playable(5)] = true;
  Over("imgIPyrCard", 5);
  ASSERT_TRUE(s().CardLightsOn);
  Over("ImgMenuezX2", 0);
  Over("LblPrdOT");
  Over("LblShuffle");
  OverForm();
  EXPECT_FALSE(s().CardLightsOn);
  // The bare form hides all eight valid-marks and clears CardLightsOn.
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->ImgValide(n).visible()) << n;
  EXPECT_EQ(session().GlowTarget, "NA");
  EXPECT_EQ(rink->ImgMenuezX2(0).picture(), rink->ImgColumn1bck.picture());
  EXPECT_EQ(rink->ImgMenuezX2(1).picture(), rink->ImgColumn2bck.picture());
  EXPECT_EQ(rink->LblPrdOT.foreColor(), forms::colors::Green);
  // The hint line against the computer goes with the pointer, once the hint button has laid it out.
  if (auto* line = dynamic_cast<forms::Control*>(rink->find("LabelHintsP3"))) {
    line->setVisible(true);
    OverForm();
    EXPECT_FALSE(line->visible());
  }
  // The lights come back at the next hovered card.
  Over("imgIPyrCard", 1);
  EXPECT_TRUE(s().CardLightsOn);
  EXPECT_TRUE(rink->ImgValide(2).visible());
  EXPECT_TRUE(rink->ImgValide(5).visible());
  EXPECT_FALSE(rink->ImgValide(1).visible());
}

TEST_F(RinkHoverTest, AHandCardStartsTheCursorAndLightsThePlayableCardsUntilTheHoldersAreReached) {
  Prepare();
  Side1Plays();
  s().GameFlags[flag::Playable(3)] = s().GameFlags[flag::Playable(7)] = true;
  // The timer is stopped first, so its being enabled proves that the hover started it.
  rink->TimerCardIcoAnim.setEnabled(false);
  Over("imgIPyrCard", 6);
  EXPECT_TRUE(rink->TimerCardIcoAnim.enabled());
  EXPECT_EQ(s().HoveredSlot, 6);
  EXPECT_TRUE(s().CardLightsOn);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(rink->ImgValide(n).visible(), n == 3 || n == 7) << n;
  Over("imgIPyrCard", 7);
  EXPECT_EQ(s().HoveredSlot, 7);
  // Reaching a holder stops the cursor, but HoveredSlot keeps 7 so the timer's last tick still
  // knows its card.
  Over("ImgPCards", 4);
  EXPECT_FALSE(rink->TimerCardIcoAnim.enabled());
  EXPECT_EQ(s().HoveredSlot, 7) << "the cursor's slot stays for its last tick";
}

TEST_F(RinkHoverTest, AHandCardsTipReadsTheHintsThenItsNameAndThePenalisedTeam) {
  Prepare();
  Side1Plays();
  Hold(4, kind::PSS);
  Hold(5, kind::PTYHK);
  // All NextOptions entries are cleared and only entry 10 names PSS, the kind held in slot 4.
  s().NextOptions.fill(1, 16, 0);
  s().NextOptions[10] = kind::PSS;
  ASSERT_TRUE(s().NoPlayYet && s().NoBurnYet) << "the set-up's opening marks";
  // With both opening marks set, the tip is an opening hint, not a name. PSS in slot 4 gets the
  // double-click hint and PTYHK in slot 5 the right-click one.
  Over("imgIPyrCard", 4);
  EXPECT_EQ(rink->imgIPyrCard(4).toolTipText(), "Double-clique pour utiliser");
  Over("imgIPyrCard", 5);
  EXPECT_EQ(rink->imgIPyrCard(5).toolTipText(), "Clique-droit débarras sinon Équipiers");
  // With the opening marks cleared, a card's tip is its name: PSS reads "Passe".
  s().NoPlayYet = s().NoBurnYet = false;
  Over("imgIPyrCard", 4);
  EXPECT_EQ(rink->imgIPyrCard(4).toolTipText(), "Passe");
  // The penalty tip names a team from the table's kind, not only from CardSide. With CardSide at
  // CompTurn, CHK on the table gives "Vorqs Jouteurs" and BRK gives "Les Pingouins".
  s().TableKind = kind::CHK;
  s().CardSide = T::CompTurn;
  Over("imgIPyrCard", 5);
  EXPECT_EQ(rink->imgIPyrCard(5).toolTipText(), "Pénalité à Vorqs Jouteurs");
  s().TableKind = kind::BRK;
  Over("imgIPyrCard", 5);
  EXPECT_EQ(rink->imgIPyrCard(5).toolTipText(), "Pénalité à Les Pingouins");
  // With card tips switched off, the tip is emptied instead of keeping the last text.
  settings().CardTipsOff = true;
  s().TableKind = kind::PSS;
  Over("imgIPyrCard", 4);
  EXPECT_EQ(rink->imgIPyrCard(4).toolTipText(), "");
}

TEST_F(RinkHoverTest, NewCardsTurningOverKeepTheHandsAsTheyAre) {
  Prepare();
  for (MatchModeWord mode : {MatchModeWord::none, MatchModeWord::COMvsCOM, MatchModeWord::HUMvsHUM}) {
    Mode(mode);
    Side1Plays();
    s().GameFlags[flag::Playable(2)] = true;
    rink->TimerShrnkNewCrds.setEnabled(true);
    s().NewCardsSettling = true;
    rink->TimerCardIcoAnim.setEnabled(false);
    // The whole match state is copied, so one comparison proves that none of the three hovers
    // touched it while the new cards are settling.
    const MatchState before = s();
    const std::string tip = rink->imgIPyrCard(2).toolTipText();
    Over("imgIPyrCard", 2);
    Over("Img1Human", 2);
    Over("Img2Human", 2);
    EXPECT_EQ(s(), before) << word(mode);
    EXPECT_FALSE(rink->TimerCardIcoAnim.enabled()) << word(mode);
    EXPECT_EQ(rink->imgIPyrCard(2).toolTipText(), tip) << word(mode);
    EXPECT_FALSE(rink->ImgValide(2).visible()) << word(mode);
  }
}

TEST_F(RinkHoverTest, PlainFacesShowTheDetailedFaceOfAPlayableCardAndOtherwiseTurnTheHandPlain) {
  Prepare();
  Side1Plays();
  settings().PlainCardFronts = true;
  // codes[0] is never used, so codes[n] lines up with hand slots 1..8.
  const CardCode codes[] = {0, kind::BS, kind::CHK, kind::PSS, kind::NZ, kind::OZ, kind::WS, kind::SLP, kind::FO};
  for (int n = 1; n <= 8; ++n) {
    Hold(n, codes[n]);
    rink->imgIPyrCard(n).setPicture(library::Button(0));
  }
  s().GameFlags[flag::Playable(3)] = s().GameFlags[flag::Playable(6)] = true;
  // Slot 6 is playable but waiting to be filled, so hovering it must leave every picture at
  // Button(0).
  s().PlyrSlotsToFill[6] = true;
  Over("imgIPyrCard", 6);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(rink->imgIPyrCard(n).picture(), library::Button(0)) << n;
  // Hovering playable slot 3 swaps in its detailed face, looked up by code less CardCodeOffset.
  // The seven other cards keep Button(0).
  Over("imgIPyrCard", 3);
  EXPECT_EQ(rink->imgIPyrCard(3).picture(), library::CardFace(kind::PSS - CardCodeOffset));
  for (int n : {1, 2, 4, 5, 6, 7, 8}) EXPECT_EQ(rink->imgIPyrCard(n).picture(), library::Button(0)) << n;
  // Hovering non-playable slot 5 turns the hand plain: every card shows its plain face, slot 3
  // included, except slot 6, which is still to fill.
  Over("imgIPyrCard", 5);
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(rink->imgIPyrCard(n).picture(),
              n == 6 ? library::Button(0) : library::PlainFace(codes[n] - CardCodeOffset))
        << n;
}

TEST_F(RinkHoverTest, AHoveredCardWakesTheMessagePulseOnTheBannersInk) {
  struct Row {
    bool shown, running;
    PulseCueWord cue;
    forms::Color ink;
    PulseBaseWord base;
    PulseBaseWord wantBase;
    PulseCueWord wantCue;
    bool wantRunning;
  };
  using B = PulseBaseWord;
  using C = PulseCueWord;
  // Black is the colour value 0.
  const forms::Color blue = forms::rgb(0, 0, 255), black = 0, red = forms::rgb(255, 0, 0);
  const forms::Color green = forms::rgb(0, 255, 0);
  // A shown banner, a stopped timer and cue begin turn the banner's blue, black or red ink into
  // the matching base, set cue GO and start the timer. Green ink keeps an existing base (RED) and
  // starts, but does nothing when there is no base. A hidden banner, a running timer, cue GO or
  // cue none leave all three as they were.
  const Row rows[] = {
      {true, false, C::begin, blue, B::none, B::BLUE, C::GO, true},
      {true, false, C::begin, black, B::RED, B::BLACK, C::GO, true},
      {true, false, C::begin, red, B::BLUE, B::RED, C::GO, true},
      {true, false, C::begin, green, B::RED, B::RED, C::GO, true},
      {true, false, C::begin, green, B::none, B::none, C::begin, false},
      {false, false, C::begin, blue, B::none, B::none, C::begin, false},
      {true, true, C::begin, blue, B::none, B::none, C::begin, true},
      {true, false, C::GO, blue, B::none, B::none, C::GO, false},
      {true, false, C::none, red, B::BLACK, B::BLACK, C::none, false},
  };
  Prepare();
  Side1Plays();
  for (const Row& r : rows) {
    rink->LblPeriodOver.setVisible(r.shown);
    rink->LblPeriodOver.setForeColor(r.ink);
    rink->TimerMSGcolor.setEnabled(r.running);
    s().PulseCueTag = r.cue;
    s().PulseBaseTag = r.base;
    Over("imgIPyrCard", 1);
    // Names the row in any failure message, since the rows share one loop.
    const std::string at = "shown " + std::to_string(r.shown) + ", running " + std::to_string(r.running) + ", " +
                           std::string(word(r.cue)) + ", ink " + std::to_string(r.ink) + ", " + std::string(word(r.base));
    EXPECT_EQ(s().PulseBaseTag, r.wantBase) << at;
    EXPECT_EQ(s().PulseCueTag, r.wantCue) << at;
    EXPECT_EQ(rink->TimerMSGcolor.enabled(), r.wantRunning) << at;
  }
}

TEST_F(RinkHoverTest, TheOuterHolderPreviewsSide1sHoveredCardAgainstTheComputerOnly) {
  struct Row {
    double frameLeft;
    int holder, other;
  };
  Prepare(MatchModeWord::COMvsCOM);
  // Which holder is the outer one depends on where Frame1Human lies. At left 0 and 500 it is
  // holder 1, and at 8000 it is holder 8. The other holder must never change.
  for (const Row r : {Row{0, 1, 8}, Row{500, 1, 8}, Row{8000, 8, 1}}) {
    Side1Plays();
    s().HolderPreviewTag = HolderPreviewWord::none;
    s().TableKind = kind::PSS;
    s().CardSide = T::PlyrTurn;
    rink->Frame1Human.setLeft(r.frameLeft);
    Hold(2, kind::CHK);
    Hold(3, kind::PTYCC);
    auto& holder = rink->ImgPCards(r.holder);
    const forms::Picture otherBefore = rink->ImgPCards(r.other).picture();
    const std::string at = "frame at " + std::to_string(r.frameLeft);
    // Hovering side 1's card 2 shows CHK's detailed face on the holder, marks the preview as a
    // hint, sets the card's name as its tip and starts the cursor on slot 2.
    Over("Img1Human", 2);
    EXPECT_EQ(holder.picture(), library::CardFace(kind::CHK - CardCodeOffset)) << at;
    EXPECT_EQ(s().HolderPreviewTag, HolderPreviewWord::hint) << at;
    EXPECT_EQ(rink->Img1Human(2).toolTipText(), "Mise en Échec") << at;
    EXPECT_TRUE(rink->TimerCardIcoAnim.enabled()) << at;
    EXPECT_EQ(s().HoveredSlot, 2) << at;
    Over("Img1Human", 3);
    EXPECT_EQ(holder.picture(), library::CardFace(kind::PTYCC - CardCodeOffset)) << at << ": the next card shows";
    EXPECT_EQ(s().HolderPreviewTag, HolderPreviewWord::hint) << at;
    EXPECT_EQ(s().HoveredSlot, 3) << at;
    // The hand's background puts the card back on the holder, marks the preview as cardBack and
    // stops the cursor.
    Over("ImgHum1Bck");
    EXPECT_EQ(holder.picture(), rink->imgBack.picture()) << at;
    EXPECT_EQ(s().HolderPreviewTag, HolderPreviewWord::cardBack) << at;
    EXPECT_FALSE(rink->TimerCardIcoAnim.enabled()) << at;
    // A penalty card hovered with RCVR on the table and CardSide at CompTurn still previews its
    // face, and its tip names "Vorqs Jouteurs".
    s().TableKind = kind::RCVR;
    s().CardSide = T::CompTurn;
    Over("Img1Human", 3);
    EXPECT_EQ(holder.picture(), library::CardFace(kind::PTYCC - CardCodeOffset)) << at;
    EXPECT_EQ(rink->Img1Human(3).toolTipText(), "Pénalité à Vorqs Jouteurs") << at;
    Over("Label1Human");
    EXPECT_EQ(holder.picture(), rink->imgBack.picture()) << at;
    EXPECT_EQ(rink->ImgPCards(r.other).picture(), otherBefore) << at;
    // Side 2's cards belong to the computer, so hovering one leaves HoveredSlot at side 1's last
    // card, 3.
    Over("Img2Human", 5);
    EXPECT_EQ(s().HoveredSlot, 3) << at << ": side 2's cards are the computer's";
  }
}

TEST_F(RinkHoverTest, TwoPeopleAtOneScreenGetTheCursorOnEitherHandAndNoPreview) {
  Prepare(MatchModeWord::HUMvsHUM);
  Side1Plays();
  Hold(2, kind::CHK);
  rink->Frame1Human.setLeft(0);
  const forms::Picture holderBefore = rink->ImgPCards(1).picture();
  rink->Img1Human(2).setToolTipText("score");
  Over("Img1Human", 2);
  // With two people at one screen, a hand card's tip is emptied instead of named.
  EXPECT_EQ(rink->Img1Human(2).toolTipText(), "");
  EXPECT_EQ(s().HoveredSlot, 2);
  Over("ImgHum2Bck");
  EXPECT_FALSE(rink->TimerCardIcoAnim.enabled());
  Over("Img2Human", 6);
  EXPECT_TRUE(rink->TimerCardIcoAnim.enabled());
  EXPECT_EQ(s().HoveredSlot, 6);
  Over("ImgHum1Bck");
  Over("Label1Human");
  // Neither back nor label previews anything in this mode: holder 1 keeps its picture and the tag
  // stays none.
  EXPECT_EQ(rink->ImgPCards(1).picture(), holderBefore);
  EXPECT_EQ(s().HolderPreviewTag, HolderPreviewWord::none);
}

TEST_F(RinkHoverTest, LeavingTheHandOrReachingTheRinkPutsTheTeamMateButtonsFaceBackWhileTheSideMayStillCallItsMates) {
  struct Row {
    MatchModeWord mode;
    T turn;
    const char* leftFor;
    bool buttonShown, newCardsShown, handedOver;
    bool faceBack;
  };
  using M = MatchModeWord;
  // The face comes back only when the button is shown, no new cards are shown, the side has not
  // handed over, and the side in turn may still call its mates from the place left for. Against
  // the computer that is PlyrTurn only. HUMvsHUM on CompTurn counts ImgPCards, ImgHum2Bck and the
  // rink, but not ImgHum1Bck. COMvsCOM on PlyrTurn counts ImgPCards but not ImgHum2Bck. COMvsCOM
  // on CompTurn counts the rink.
  const Row rows[] = {
      {M::none, T::PlyrTurn, "ImgPCards", true, false, false, true},
      {M::none, T::PlyrTurn, "ImgHum1Bck", true, false, false, true},
      {M::none, T::PlyrTurn, "ImgPCards", false, false, false, false},
      {M::none, T::PlyrTurn, "ImgPCards", true, true, false, false},
      {M::none, T::PlyrTurn, "ImgPCards", true, false, true, false},
      {M::none, T::CompTurn, "ImgPCards", true, false, false, false},
      {M::none, T::CompTurn, "ImgHum2Bck", true, false, false, false},
      {M::HUMvsHUM, T::CompTurn, "ImgPCards", true, false, false, true},
      {M::HUMvsHUM, T::CompTurn, "ImgHum2Bck", true, false, false, true},
      {M::HUMvsHUM, T::CompTurn, "ImgHum1Bck", true, false, false, false},
      {M::HUMvsHUM, T::CompTurn, "ImgPCards", true, false, true, false},
      {M::COMvsCOM, T::PlyrTurn, "ImgPCards", true, false, false, true},
      {M::COMvsCOM, T::PlyrTurn, "ImgHum2Bck", true, false, false, false},
      {M::none, T::PlyrTurn, "PicBxPUCK", true, false, false, true},
      {M::none, T::PlyrTurn, "PicBxPUCK", true, true, false, false},
      {M::none, T::PlyrTurn, "PicBxPUCK", true, false, true, false},
      {M::none, T::CompTurn, "PicBxPUCK", true, false, false, false},
      {M::HUMvsHUM, T::CompTurn, "PicBxPUCK", true, false, false, true},
      {M::COMvsCOM, T::CompTurn, "PicBxPUCK", true, false, false, true},
      {M::HUMvsHUM, T::CompTurn, "PicBxPUCK", true, false, true, false},
  };
  Prepare();
  for (const Row& r : rows) {
    Mode(r.mode);
    s().TurnSide = r.turn;
    auto& label = rink->LblEndTurn;
    label.setVisible(r.buttonShown);
    rink->LblNewCards.setVisible(r.newCardsShown);
    // One flag drives both hand-over marks, so each row has either both set or neither.
    s().PlyrTurnDone = s().CompMatesPhase = r.handedOver;
    // The label is put in a callout look unlike its face before each move, so each expected field
    // tells apart whether the face was put back.
    label.setCaption("  TU Compteras");
    label.setHeight(435);
    label.setBorderStyle(1);
    label.setTransparent(false);
    label.setBackColor(forms::rgb(216, 241, 252));
    rink->ImgEndTurn.setVisible(false);
    rink->TimerCardIcoAnim.setEnabled(true);
    // ImgPCards is a control array and is hovered at index 4. The other controls are single, hence
    // -1.
    Over(r.leftFor, std::string(r.leftFor) == "ImgPCards" ? 4 : -1);
    const std::string at = std::string(word(r.mode)) + " " + std::string(word(r.turn)) + " " + r.leftFor;
    // In every row, leaving the hand stops the cursor timer, whether or not the face comes back.
    EXPECT_FALSE(rink->TimerCardIcoAnim.enabled()) << at;
    EXPECT_EQ(rink->ImgEndTurn.visible(), r.faceBack) << at;
    EXPECT_EQ(label.caption(), r.faceBack ? " Jouer Équipier" : "  TU Compteras") << at;
    EXPECT_EQ(label.height(), r.faceBack ? 480 : 435) << at;
    EXPECT_EQ(label.borderStyle(), r.faceBack ? 0 : 1) << at;
    EXPECT_EQ(label.transparent(), r.faceBack) << at;
    EXPECT_EQ(label.backColor(), r.faceBack ? forms::colors::White : forms::rgb(216, 241, 252)) << at;
  }
}

TEST_F(RinkHoverTest, TheHoldersPutTheTeamMateButtonAtRestOnTheTwoSidedBoard) {
  struct Row {
    MatchModeWord mode;
    T turn;
    int picture;
  };
  Prepare();
  // On the two-sided board a holder rests the glow at "NA" and sets the button's picture. HUMvsHUM
  // gives 2 on PlyrTurn and 29 on CompTurn, and COMvsCOM on PlyrTurn gives 2.
  for (const Row r : {Row{MatchModeWord::HUMvsHUM, T::PlyrTurn, 2}, Row{MatchModeWord::HUMvsHUM, T::CompTurn, 29},
                      Row{MatchModeWord::COMvsCOM, T::PlyrTurn, 2}}) {
    Mode(r.mode);
    s().TurnSide = r.turn;
    session().GlowTarget = r.turn == T::PlyrTurn ? "EndTurn?" : "EndP2Turn";
    rink->ImgEndTurn.setVisible(true);
    rink->ImgEndTurn.setPicture(library::Button(8));
    Over("ImgPCards", 1);
    EXPECT_EQ(session().GlowTarget, "NA") << word(r.mode) << word(r.turn);
    EXPECT_EQ(rink->ImgEndTurn.picture(), library::Button(r.picture)) << word(r.mode) << word(r.turn);
  }
  // Against the computer the holders leave the glow and the button's picture alone.
  Mode(MatchModeWord::none);
  s().TurnSide = T::PlyrTurn;
  session().GlowTarget = "EndTurn?";
  rink->ImgEndTurn.setVisible(true);
  rink->ImgEndTurn.setPicture(library::Button(8));
  Over("ImgPCards", 1);
  EXPECT_EQ(session().GlowTarget, "EndTurn?");
  EXPECT_EQ(rink->ImgEndTurn.picture(), library::Button(8));
}

// The pointer over a dealt hand as a person moves it: the opening hints and the lights on the first card,
// the cursor, the team-mate button's glow, and the bare form putting the lights out.
TEST_F(RinkHoverTest, ThePointerOverADealtHand) {
  // From a real deal the opening marks are set, so each card's tip follows its playable flag.
  DealWithSide1ToPlay();
  OverForm();
  ASSERT_FALSE(s().CardLightsOn);
  for (int n = 1; n <= 8; ++n) {
    // h.moveOver hovers each of the eight cards in turn.
    h.moveOver("HockeyRXForm", "imgIPyrCard", n);
    const bool playable = s().GameFlags[flag::Playable(n)];
    EXPECT_EQ(rink->imgIPyrCard(n).toolTipText(),
              playable ? "Double-clique pour utiliser" : "Clique-droit débarras sinon Équipiers")
        << n;
    EXPECT_EQ(rink->ImgValide(n).visible(), playable) << n;
    EXPECT_EQ(s().HoveredSlot, n);
    EXPECT_TRUE(rink->TimerCardIcoAnim.enabled()) << n;
  }
  EXPECT_TRUE(s().CardLightsOn);
  // Saves a picture of the lit hand.
  h.renderPng(*rink, "rink_hover_lights");
  h.moveOver("HockeyRXForm", "LblEndTurn");
  // After the hand lit the cards, the team-mate button glows with target "EndTurn?" and style
  // "BluFA".
  EXPECT_EQ(session().GlowTarget, "EndTurn?");
  EXPECT_EQ(session().GlowStyle, "BluFA");
  // The runtime's move onto the form itself rests the glow and puts the lights and valid-marks
  // out.
  forms::runtime().moveOverControl(*rink);
  EXPECT_EQ(session().GlowTarget, "NA");
  EXPECT_FALSE(s().CardLightsOn);
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->ImgValide(n).visible()) << n;
}

// On the two-sided board against the computer side 1's hand shows its team's backs, and the large holder at
// its end is the only face the player sees: the pointer slides along the hand, as the screen delivers the
// moves, and the holder always shows the card under it, the card back once the pointer is on the hand's
// background; side 2's hand, the computer's, changes nothing.
TEST_F(RinkHoverTest, SlidingAlongTheHandPreviewsEachCardUnderThePointer) {
  ASSERT_NO_FATAL_FAILURE(Deal(MatchModeWord::COMvsCOM));
  // Settled means every card of side 1 is usable, it is side 1's turn, and the shrink timer of the
  // new cards has stopped.
  const auto handSettled = [this] {
    for (int n = 1; n <= 8; ++n)
      if (!rinktest::Usable(rink->Img1Human(n))) return false;
    return s().TurnSide == T::PlyrTurn && !rink->TimerShrnkNewCrds.enabled();
  };
  ASSERT_TRUE(h.runUntil(handSettled, 60000));
  for (int n = 1; n <= 8; ++n)
    ASSERT_EQ(rink->Img1Human(n).picture(), library::TeamBack(s().TeamBackPlyr)) << "the hand shows its backs";

  // The outer holder is 1 when the frame's left is under 500, and 8 otherwise.
  const int holderAtSide1 = rink->Frame1Human.left() < 500 ? 1 : 8;
  const int otherHolder = holderAtSide1 == 1 ? 8 : 1;
  auto& holder = rink->ImgPCards(holderAtSide1);
  const forms::Picture otherBefore = rink->ImgPCards(otherHolder).picture();
  // Control rects are in form coordinates. Adding the form's screen origin gives the screen points
  // the gestures take.
  const forms::RectF form = rink->rectOnScreen();
  // Along the middle of each row of the hand, across and back, a few pixels a move.
  const forms::RectF frame = rink->Frame1Human.rectInForm();
  // Cards in one row share a centre, and the set keeps one y per row.
  std::set<double> rows;
  for (int n = 1; n <= 8; ++n) {
    const forms::RectF card = rink->Img1Human(n).rectInForm();
    rows.insert(form.y + card.y + card.height / 2);
  }
  std::vector<double> xs;
  // Starts one pixel inside the frame's left edge and stops one pixel short of its right edge, 3
  // pixels a step. The reversed copy is appended, so each row is crossed there and back.
  for (double x = form.x + frame.x + 1; x < form.x + frame.x + frame.width - 1; x += 3) xs.push_back(x);
  const std::vector<double> back(xs.rbegin(), xs.rend());
  xs.insert(xs.end(), back.begin(), back.end());
  std::set<int> met;
  std::vector<std::string> wrong;
  for (const double y : rows)
    for (const double x : xs) {
      harness::Perform(h.rt(), harness::Gesture::MoveOver, {x, y});
      // Checks against what the hit test really puts under the point, so gaps and overlaps between
      // cards are judged as the screen delivers them.
      const forms::Control* under = h.rt().hitTest(x, y).control;
      for (int n = 1; n <= 8; ++n) {
        if (under != &rink->Img1Human(n)) continue;
        met.insert(n);
        // The holder must show the detailed face of the card under the pointer. A back or a wrong
        // face gives a kind other than that card's code less CardCodeOffset.
        if (const CardIndex face = FaceShown(holder); face != s().HandCodes[n] - CardCodeOffset)
          wrong.push_back("place " + std::to_string(n) + " shows kind " + std::to_string(face));
      }
      if (under == &rink->ImgHum1Bck && holder.picture() != rink->imgBack.picture()) wrong.push_back("the background");
    }
  // All eight cards must have been under the pointer at least once, or the slides missed a card.
  EXPECT_EQ(met.size(), 8u) << "the slides pass over every card";
  // The message, wrong.front() included, is only built when the check fails, and then wrong has an
  // entry.
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " moves show another card, the first over " << wrong.front();
  EXPECT_EQ(rink->ImgPCards(otherHolder).picture(), otherBefore);
  h.renderPng(*rink, "rink_hover_preview_two_sided");

  PointerOver(rink->Label1Human);
  EXPECT_EQ(holder.picture(), rink->imgBack.picture()) << "leaving the hand puts the back up";
  const forms::Picture backUp = holder.picture();
  const forms::RectF theirs = rink->Img2Human(4).rectInForm();
  // The centre of side 2's card 4. Hovering it must leave both holders as they were.
  harness::Perform(h.rt(), harness::Gesture::MoveOver,
                   {form.x + theirs.x + theirs.width / 2, form.y + theirs.y + theirs.height / 2});
  EXPECT_EQ(holder.picture(), backUp);
  EXPECT_EQ(rink->ImgPCards(otherHolder).picture(), otherBefore);
}

// Up from a playable card straight onto the ice, as the screen delivers the moves: the cursor stops, the
// lights and the card's frame go out, the columns and the glow rest, and the team-mate button that flashed
// as a callout shows its plain face again.
TEST_F(RinkHoverTest, FromTheHandUpOntoTheRinkEverythingTheHandLitGoesOut) {
  DealWithSide1ToPlay();
  int playable = 0;
  // Counting down leaves the lowest-numbered card that is both playable and usable. If there is
  // none, the value stays 0 and the assertion below stops the test.
  for (int n = 8; n >= 1; --n)
    if (s().GameFlags[flag::Playable(n)] && rinktest::Usable(rink->imgIPyrCard(n))) playable = n;
  ASSERT_NE(playable, 0);
  // Lights a column and the team-mate glow before the card, so that reaching the rink has all of
  // them to put out.
  PointerOver(rink->ImgMenuezX2(1));
  ASSERT_EQ(rink->ImgMenuezX2(1).picture(), art::picture("HockeyRXForm.ImgColumn2wht"));
  PointerOver(rink->LblEndTurn);
  ASSERT_EQ(session().GlowTarget, "EndTurn?");
  PointerOver(rink->imgIPyrCard(playable));
  // 600 ms lets the cursor timer tick, so the frame appears and the team-mate button flashes as a
  // callout.
  h.advance(600);
  ASSERT_TRUE(s().CardLightsOn);
  ASSERT_TRUE(rink->ShapeValide.visible()) << "the cursor frames the playable card";
  ASSERT_EQ(rink->LblEndTurn.borderStyle(), 1) << "the team-mate button flashes as a callout";
  ASSERT_FALSE(rink->ImgEndTurn.visible());
  ASSERT_EQ(session().GlowTarget, "EndTurn?") << "the hand leaves the glow alone";

  // Straight from the card onto the rink, with no bare-form move in between.
  PointerOver(rink->PicBxPUCK);
  EXPECT_FALSE(rink->TimerCardIcoAnim.enabled());
  EXPECT_EQ(session().GlowTarget, "NA");
  EXPECT_FALSE(s().CardLightsOn);
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->ImgValide(n).visible()) << n;
  EXPECT_FALSE(rink->ShapeValide.visible());
  EXPECT_EQ(rink->ImgMenuezX2(0).picture(), rink->ImgColumn1bck.picture());
  EXPECT_EQ(rink->ImgMenuezX2(1).picture(), rink->ImgColumn2bck.picture());
  const auto plainFace = [this] {
    const auto& label = rink->LblEndTurn;
    return rink->ImgEndTurn.visible() && label.borderStyle() == 0 && label.height() == 480 && label.transparent() &&
           label.backColor() == forms::colors::White && label.caption() == " Jouer Équipier";
  };
  EXPECT_TRUE(plainFace());
  // Another second of timer ticks must not flash the button again, since the cursor timer has
  // stopped.
  h.advance(1000);
  EXPECT_TRUE(plainFace()) << "nothing flashes it again";
}

// The rink puts out the glow, the lights and the cursor's frame; during table hockey it only moves the
// mallet.
TEST_F(RinkHoverTest, TheRinkPutsTheGlowAndTheLightsOutExceptDuringTableHockey) {
  Prepare();
  for (bool tableHockey : {false, true}) {
    // Table hockey is a session switch. It is reset after the loop so it does not carry over to
    // later tests.
    session().AirHockeyOn = tableHockey;
    s().TurnSide = T::PlyrTurn;
    rink->TimerCardIcoAnim.setEnabled(true);
    session().GlowTarget = "EndTurn?";
    s().CardLightsOn = true;
    rink->ImgValide(3).setVisible(true);
    rink->ShapeValide.setVisible(true);
    rink->ImgMenuezX2(0).setPicture(art::picture("HockeyRXForm.ImgColumn1wht"));
    Over("PicBxPUCK");
    // During table hockey the cursor, the glow, the lights, the valid-mark, the frame and the
    // column are all left as they were. Otherwise each one is put out or rested.
    EXPECT_EQ(rink->TimerCardIcoAnim.enabled(), tableHockey) << tableHockey;
    EXPECT_EQ(session().GlowTarget, tableHockey ? "EndTurn?" : "NA") << tableHockey;
    EXPECT_EQ(s().CardLightsOn, tableHockey) << tableHockey;
    EXPECT_EQ(rink->ImgValide(3).visible(), tableHockey) << tableHockey;
    EXPECT_EQ(rink->ShapeValide.visible(), tableHockey) << tableHockey;
    EXPECT_EQ(rink->ImgMenuezX2(0).picture() == rink->ImgColumn1bck.picture(), !tableHockey) << tableHockey;
  }
  session().AirHockeyOn = false;
}

}  // namespace
