// The card cursor: the callout's caption and flashing background by mode and side, the six cursor frames
// round the hand in turn, and against the computer the blinking lights and the frame round the playable
// card under the cursor; the frame, the lights and the cursor on a card go to the review folder.
#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "match/turn_fixture.h"
#include "presentation/card_cursor.h"
#include "shared/globals.h"
#include "shared/picture_library.h"
#include "support/render.h"

namespace {

using namespace game;
using forms::Color;
using forms::colors::White;

constexpr Color Blue216 = 16576984, Pale243 = 16710643, Gold = 7130602, Grey = 14737632;

TEST(CursorFrames, SixFramesRoundFromZero) {
  const int want[] = {1, 2, 3, 4, 5, 6, 1};
  for (int f = 0; f <= 6; ++f) EXPECT_EQ(cursor::NextCursorFrame(f), want[f]) << f;
}

TEST(CursorFrames, TheCalloutFlashesOnFramesOneAndFour) {
  for (int f = 0; f <= 6; ++f) {
    const bool flash = f == 1 || f == 4;
    EXPECT_EQ(cursor::CalloutBackground(false, f), flash ? Blue216 : White) << f;
    EXPECT_EQ(cursor::CalloutBackground(true, f), flash ? Pale243 : Blue216) << f;
  }
}

struct Cursor : matchtest::TurnFixture {
  MatchState* s = nullptr;
  void Load(MatchModeWord mode = MatchModeWord::none) {
    Prepare(mode);
    s = &rink->state;
    rink->TimerCardIcoAnim.setEnabled(false);
    s->MateCalloutTag = "On est prêts, Capitaine!";
    s->TwoSidedCalloutTag = "A nous le jeu!";
  }
  void Tick() { rink->TimerCardIcoAnim.onTimer(); }
};

// Against the computer: the first tick after loading shows frame 1 on the eight cards, the callout in
// place with the team-mates' words, white on this first tick and flashing on frames 1 and 4 after.
TEST_F(Cursor, AgainstTheComputerTheCursorCyclesAndTheCalloutFlashes) {
  Load();
  rink->ImgEndTurn.setVisible(true);
  rink->LblEndTurn.setTransparent(true);
  ASSERT_EQ(s->CursorFrame, 0);
  Tick();
  EXPECT_EQ(s->CursorFrame, 1);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(rink->imgIPyrCard(n).mouseIcon(), rink->ImgAnimCur(1).picture()) << n;
    EXPECT_EQ(rink->imgIPyrCard(n).mousePointer(), forms::MousePointer::Custom) << n;
  }
  const auto& callout = rink->LblEndTurn;
  EXPECT_EQ(callout.caption(), "On est prêts, Capitaine!");
  EXPECT_EQ(callout.backColor(), White);
  EXPECT_NE(callout.foreColor(), White) << "the words stay readable on the callout's box";
  EXPECT_EQ(callout.borderStyle(), 1);
  EXPECT_EQ(callout.height(), 480);
  EXPECT_FALSE(callout.transparent());
  EXPECT_EQ(callout.left(), 7480);
  EXPECT_EQ(callout.top(), 1100);
  EXPECT_FALSE(rink->ImgEndTurn.visible());
  EXPECT_EQ(rink->ImgEndTurn.left(), 7460);
  EXPECT_EQ(rink->ImgEndTurn.top(), 1020);
  for (int f = 1; f <= 6; ++f) {
    Tick();
    EXPECT_EQ(callout.backColor(), f == 1 || f == 4 ? Blue216 : White) << f;
    EXPECT_EQ(rink->imgIPyrCard(5).mouseIcon(), rink->ImgAnimCur(f % 6 + 1).picture()) << f;
  }
  for (int f = 1; f <= 6; ++f) EXPECT_TRUE(rink->ImgAnimCur(f).picture()) << f;
  EXPECT_NE(rink->ImgAnimCur(1).picture(), rink->ImgAnimCur(2).picture());
}

// On the two-sided board the side in turn's hand takes the cursor, the callout its team-mates' words;
// no light and no frame.
TEST_F(Cursor, TwoSidedTheHandInTurnAndItsMatesWords) {
  Load(MatchModeWord::HUMvsHUM);
  rink->LblEndTurn.move(7520, 1100);
  const struct {
    TurnCode turn;
    const char* caption;
  } rows[] = {{TurnCode::PlyrTurn, "On est prêts, Capitaine!"}, {TurnCode::CompTurn, "A nous le jeu!"}};
  for (const auto& r : rows) {
    s->TurnSide = r.turn;
    s->CursorFrame = 3;
    s->LightPhase = 1;
    Tick();
    EXPECT_EQ(rink->LblEndTurn.caption(), r.caption) << word(r.turn);
    EXPECT_EQ(rink->LblEndTurn.backColor(), Blue216) << word(r.turn);
    auto& hand = r.turn == TurnCode::PlyrTurn ? rink->Img1Human : rink->Img2Human;
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(hand(n).mouseIcon(), rink->ImgAnimCur(4).picture()) << n;
    Tick();
    EXPECT_EQ(rink->LblEndTurn.backColor(), Pale243) << word(r.turn);
    EXPECT_EQ(s->LightPhase, 1);
  }
  EXPECT_EQ(rink->LblEndTurn.left(), 7520);
  EXPECT_FALSE(rink->ShapeValide.visible());
}

// Against the computer the lights blink in two phases; the playable card under the cursor is framed gold
// then grey; a card that is not playable, or lights that are off, leave no frame while the lights blink.
TEST_F(Cursor, TheLightsBlinkAndThePlayableCardUnderTheCursorIsFramed) {
  Load();
  auto& card = rink->imgIPyrCard(3);
  card.move(HolderRest[3].left, HolderRest[3].top, HolderWidth, HolderHeight);
  s->GameFlags[flag::Playable(3)] = true;
  s->GameFlags[flag::Playable(4)] = false;
  s->CardLightsOn = true;
  s->HoveredSlot = 3;
  s->LightPhase = 0;
  const forms::Picture lit = art::picture("FrmPeriod.ImgLghtGlow", 1), dim = art::picture("FrmPeriod.ImgLghtGlow", 2);
  const struct {
    int slot;
    bool lightsOn;
    int phase;
    bool framed;
    Color border;
  } rows[] = {{3, true, 1, true, Gold}, {3, true, 2, true, Grey}, {4, true, 1, false, 0},
              {3, false, 2, false, 0},  {0, true, 1, false, 0}};
  for (const auto& r : rows) {
    s->HoveredSlot = r.slot;
    s->CardLightsOn = r.lightsOn;
    Tick();
    EXPECT_EQ(s->LightPhase, r.phase) << r.slot;
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(rink->ImgValide(n).picture(), r.phase == 1 ? lit : dim) << n;
    EXPECT_EQ(rink->ShapeValide.visible(), r.framed) << r.slot << r.lightsOn;
    if (!r.framed) continue;
    EXPECT_EQ(rink->ShapeValide.borderColor(), r.border) << r.slot;
    EXPECT_EQ(rink->ShapeValide.left(), card.left());
    EXPECT_EQ(rink->ShapeValide.top(), card.top() - 10);
  }
  EXPECT_NE(lit, dim);
}

// A playable card framed and lit, with the cursor's third frame laid over it for the look.
TEST_F(Cursor, AFramedCardWithTheCursorOnIt) {
  review::useRealText();
  Load();
  for (int n : {3, 4}) {
    auto& card = rink->imgIPyrCard(n);
    card.move(HolderRest[n].left, HolderRest[n].top, HolderWidth, HolderHeight);
    card.setStretch(true);
    card.setPicture(library::CardFace(n + 10));
    card.setVisible(true);
    rink->ImgValide(n).move(card.left(), card.top());
    rink->ImgValide(n).setVisible(true);
    rink->ImgValide(n).zOrder(0);
    s->GameFlags[flag::Playable(n)] = true;
  }
  s->CardLightsOn = true;
  s->HoveredSlot = 3;
  s->CursorFrame = 2;
  Tick();
  auto& pointer = rink->ImgAnimCur(s->CursorFrame);
  pointer.move(rink->imgIPyrCard(3).left() + 900, rink->imgIPyrCard(3).top() + 1500);
  pointer.setVisible(true);
  pointer.zOrder(0);
  rink->ShapeValide.zOrder(0);
  const forms::Bitmap shot = review::snapshot(*rink, "rink_card_cursor_lit");
  const forms::RectF frame = rink->ShapeValide.rectInForm();
  EXPECT_EQ(review::colorAt(shot, static_cast<int>(frame.x) + 1, static_cast<int>(frame.y + frame.height / 2)), Gold);
  Tick();
  pointer.setVisible(false);
  review::snapshot(*rink, "rink_card_cursor_dim");
}

}  // namespace
