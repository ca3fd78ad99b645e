// The plates that carry captions keep them legible: under the place a caption takes on each button, glow
// frame and pause stripe, the caption's colour stands out by the accessibility rules' ratios, and the
// penalty signs write their names large enough to read at a glance.
#include <QImage>
#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "art/button_art.h"
#include "art/catalogue.h"
#include "art_fixture.h"
#include "board/match_part.h"
#include "board/mate_talk.h"
#include "match/turn_fixture.h"
#include "review_sheet.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "support/contrast.h"

namespace {

struct CaptionContrast : arttest::QtArt {};

// The inks the forms write on these plates.
constexpr std::uint32_t Navy = 5584164;       // (36, 53, 85): " Voir MENU", the pause panel's answers
constexpr std::uint32_t White = 0xFFFFFF;     // the rink's "Brasser" and " Jouer Équipier"
constexpr std::uint32_t NearWhite = 16710643; // (243, 251, 254): the exit screen's answers
constexpr std::uint32_t LauncherInk = 0x7B4E35; // (53, 78, 123): the launcher's play buttons at rest

// Where a caption lies on each kind of plate, as fractions of the picture: the middle of a button's body,
// the span of the pause panel's labels across a stripe.
const QRectF ButtonCaption(0.2, 0.25, 0.6, 0.45);
const QRectF StripeCaption(0.14, 0.1, 0.73, 0.8);

struct Plate {
  const char* name;
  int first, last;
  std::uint32_t ink;
  QRectF caption;
};

const Plate Plates[] = {
    {"FrmPeriod.ImgBtnz", 0, 1, Navy, ButtonCaption},         // ivory, at rest and pressed
    {"FrmPeriod.ImgBtnz", 2, 3, White, ButtonCaption},        // the main button
    {"FrmPeriod.ImgBtnz", 2, 5, NearWhite, ButtonCaption},    // the exit screen's plates
    {"FrmPeriod.ImgBtnz", 6, 13, White, ButtonCaption},       // blue and brown glows
    {"FrmPeriod.ImgBtnz", 14, 17, Navy, ButtonCaption},       // silver glow, " Voir MENU"
    {"FrmPeriod.ImgBtnz", 18, 22, White, ButtonCaption},      // the sun glow of the Period card's answers
    // The pause panel's stripes carry its answers in navy (the one under the pointer stands on a plate of
    // its own).
    {"FrmPeriod.ImgBtnz", 23, 28, Navy, StripeCaption},
    {"FrmPeriod.ImgBtnz", 29, 33, White, ButtonCaption},      // side 2's team-mates and the yellow glow
    {"Form1.ImgBluBtn", 0, 4, White, ButtonCaption},
    // The launcher's play buttons at rest, their own pale faces under the navy captions.
    {"Form1.ImgLtsPlay", -1, -1, LauncherInk, ButtonCaption},
    {"Form1.ImgPlayComp", -1, -1, LauncherInk, ButtonCaption},
    {"Form1.ImgPlayFriend", -1, -1, LauncherInk, ButtonCaption},
    // The help's title and logo, in a sky blue (13075747), across its top bar.
    {"FrmHlpRDXI.PicTopBrdr", -1, -1, 13075747, QRectF(0.05, 0.15, 0.9, 0.6)},
    {"FormSortie.ImgLveRnk", -1, -1, NearWhite, ButtonCaption},
    {"FormSortie.ImgCncel", -1, -1, NearWhite, ButtonCaption},
};

std::vector<std::uint32_t> pixelsIn(const forms::Picture& pic, const QRectF& fraction) {
  const int x0 = static_cast<int>(fraction.left() * pic->width), x1 = static_cast<int>(fraction.right() * pic->width);
  const int y0 = static_cast<int>(fraction.top() * pic->height), y1 = static_cast<int>(fraction.bottom() * pic->height);
  std::vector<std::uint32_t> out;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) out.push_back(pic->pixels()[static_cast<size_t>(y * pic->width + x)]);
  return out;
}

TEST_F(CaptionContrast, EveryPlateKeepsItsCaptionLegible) {
  for (const Plate& plate : Plates)
    for (int i = plate.first; i <= plate.last; ++i) {
      forms::Picture pic = art::picture(plate.name, i);
      ASSERT_TRUE(pic) << plate.name << "(" << i << ")";
      contrast::Reading r = contrast::read(contrast::luminanceOf(plate.ink), pixelsIn(pic, plate.caption));
      EXPECT_GE(r.mean, contrast::BodyText) << plate.name << "(" << i << ") under ink " << std::hex << plate.ink;
      EXPECT_GE(r.worstTenth, contrast::LargeText) << plate.name << "(" << i << ") under ink " << std::hex << plate.ink;
    }
}

// The pause panel's five stripes overlap one another under its answers: each is one colour down every
// column, with no rim or highlight along its top or bottom, so that no seam runs through the words.
TEST_F(CaptionContrast, ThePauseStripesStackWithoutASeam) {
  for (int i = 23; i <= 28; ++i) {
    forms::Picture pic = art::picture("FrmPeriod.ImgBtnz", i);
    ASSERT_TRUE(pic) << i;
    for (int x = 0; x < pic->width; ++x) {
      const std::uint32_t top = pic->pixels()[static_cast<size_t>(x)];
      for (int y = 1; y < pic->height; ++y)
        ASSERT_EQ(pic->pixels()[static_cast<size_t>(y * pic->width + x)], top)
            << "stripe " << i << ", column " << x << ", row " << y;
    }
  }
}

// The séries panel's standings write the teams in a bright blue (16744448) and their wins in a sky blue
// (13278287), the same as its title: the panel's ground under the title and each row's band (the labels'
// places, twips / 15 on a picture drawn at the panel's size) reads them at the body-text ratio.
TEST_F(CaptionContrast, TheSeriesStandingsReadOnTheirGround) {
  forms::Picture pic = art::picture("MenuPage2.ImgBckPOffs");
  ASSERT_TRUE(pic);
  const auto area = [&pic](double left, double top, double width, double height) {
    return QRectF(left / 15 / pic->width, top / 15 / pic->height, width / 15 / pic->width, height / 15 / pic->height);
  };
  struct Place {
    std::uint32_t ink;
    QRectF where;
    std::string what;
  };
  std::vector<Place> places{{13278287, area(60, 60, 2240, 300), "the title"}};
  for (int i = 0; i < 9; ++i) {
    places.push_back({16744448, area(180, 580 + 320 * i, 1300, 220), "name " + std::to_string(i + 1)});
    places.push_back({13278287, area(1520, 600 + 320 * i, 200, 220), "wins " + std::to_string(i + 1)});
  }
  for (const Place& p : places) {
    contrast::Reading r = contrast::read(contrast::luminanceOf(p.ink), pixelsIn(pic, p.where));
    EXPECT_GE(r.mean, contrast::BodyText) << p.what;
    EXPECT_GE(r.worstTenth, contrast::LargeText) << p.what;
  }
}

// The séries panel's trophy stands behind the white headings of the play-offs on the dark panel and carries
// a pale plate under each finals and semi-finals row for its dark blue (8080949) name; the champions list's
// stands behind the list's dark blue on the ice: each is solid, and its shading keeps those captions legible.
TEST_F(CaptionContrast, TrophiesStandSolidBehindTheNames) {
  struct Behind {
    const char* name;
    std::uint32_t ink;
    QRectF where;  // fractions of the picture
    const char* what;
    bool onTheTrophy = true;  // else partly over the panel, around the trophy's rim and stem
  };
  // The séries trophy spans 1695 x 2760 twips from (3110, 585) of the panel.
  auto rowOf = [](double top, double height) { return QRectF(0.15, (top - 585) / 2760, 0.7, height / 2760); };
  const Behind behind[] = {
      {"MenuPage2.ImgTrophies1", White, rowOf(705, 240), "FINALES", false},
      {"MenuPage2.ImgTrophies1", White, rowOf(1815, 240), "SEMI  FINALES", false},
      {"MenuPage2.ImgTrophies1", 8080949, rowOf(1000, 220), "finals row 1"},
      {"MenuPage2.ImgTrophies1", 8080949, rowOf(1320, 220), "finals row 2"},
      {"MenuPage2.ImgTrophies1", 8080949, rowOf(2100, 220), "semi-finals row 1"},
      {"MenuPage2.ImgTrophies1", 8080949, rowOf(2420, 220), "semi-finals row 4"},
      {"MenuPage2.ImgTrophies1", 8080949, rowOf(2800, 220), "semi-finals row 2"},
      {"MenuPage2.ImgTrophies1", 8080949, rowOf(3120, 220), "semi-finals row 3"},
      {"MenuPage2.ImgTrophies2", 8080949, QRectF(0, 0, 1, 1), "the champions' names"},
  };
  for (const Behind& b : behind) {
    forms::Picture pic = art::picture(b.name);
    ASSERT_TRUE(pic) << b.name;
    std::vector<std::uint32_t> solid;
    int drawn = 0;
    for (std::uint32_t px : pixelsIn(pic, b.where)) {
      drawn += (px >> 24) != 0;
      if ((px >> 24) == 255) solid.push_back(px);
    }
    if (b.onTheTrophy) {
      EXPECT_GT(solid.size(), drawn * 3 / 4u) << b.name << " is see-through behind " << b.what;
    }
    if (solid.empty()) continue;
    contrast::Reading r = contrast::read(contrast::luminanceOf(b.ink), solid);
    EXPECT_GE(r.mean, contrast::BodyText) << b.name << " behind " << b.what;
    EXPECT_GE(r.worstTenth, contrast::LargeText) << b.name << " behind " << b.what;
  }
  // The pale highlight of a pointed row keeps the dark names legible too.
  EXPECT_GE((contrast::luminanceOf(NearWhite) + 0.05) / (contrast::luminanceOf(8080949) + 0.05), contrast::BodyText);
}

TEST_F(CaptionContrast, PenaltySignsWriteTheirNamesLarge) {
  using art::buttons::Foul;
  for (Foul foul : {Foul::CrossCheck, Foul::Elbow, Foul::Hook, Foul::Interference, Foul::Roughing, Foul::Trip})
    EXPECT_GE(art::buttons::penaltySignFont(QSizeF(98, 55), foul).pixelSize(), 12) << static_cast<int>(foul);
}

// On the two-sided board a hand's playable cards flash between the team's skater and its pale twin, on the
// hand frame's black: both phases of every team's colours stand out from the black by the large-text ratio
// (the figure's solid pixels on average), so that no team's flash fades into the board.
TEST_F(CaptionContrast, FlashingHandsStandOutFromTheBoardInBothPhases) {
  const std::pair<const char*, int> phases[] = {
      {"FrmPeriod.ImgBWCteams", 1}, {"FrmPeriod.ImgBWCteams", 2}, {"FrmPeriod.ImgBWCteams", 3},
      {"FrmPeriod.ImgBWCteams", 4}, {"FrmPeriod.ImgHRABL", 52},   {"FrmPeriod.ImgHRABL", 53},
      {"FrmPeriod.ImgHRABL", 54},   {"FrmPeriod.ImgHRABL", 55},
  };
  const double board = contrast::luminanceOf(0x000000);
  for (const auto& [name, index] : phases) {
    forms::Picture pic = art::picture(name, index);
    ASSERT_TRUE(pic) << name << "(" << index << ")";
    std::vector<std::uint32_t> solid;
    for (std::uint32_t px : pic->pixels())
      if ((px >> 24) == 255) solid.push_back(px);
    ASSERT_FALSE(solid.empty()) << name << "(" << index << ")";
    EXPECT_GE(contrast::read(board, solid).mean, contrast::LargeText) << name << "(" << index << ")";
  }
}

// A playable card's light glows all along the card's edge and leaves the card's face clear.
TEST_F(CaptionContrast, APlayableCardsLightRunsAlongTheWholeEdge) {
  forms::Picture glow = art::picture("HockeyRXForm.ImgValide", 1);
  ASSERT_TRUE(glow);
  ASSERT_EQ(QSize(glow->width, glow->height), QSize(132, 233)) << "the size of the card it lies over";
  auto at = [&](int x, int y) { return glow->pixels()[static_cast<size_t>(y * glow->width + x)]; };
  // Somewhere in the four pixels along the edge, a nearly solid bright green.
  auto lit = [&](int x, int y, int dx, int dy) {
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t px = at(x + i * dx, y + i * dy);
      if ((px >> 24) >= 0xE0 && ((px >> 8) & 0xFF) > 200) return true;
    }
    return false;
  };
  for (int x = 8; x < glow->width - 30; x += 4) {
    EXPECT_TRUE(lit(x, 0, 0, 1)) << "top " << x;
    EXPECT_TRUE(lit(x, glow->height - 1, 0, -1)) << "bottom " << x;
  }
  for (int y = 8; y < glow->height - 8; y += 4) {
    EXPECT_TRUE(lit(0, y, 1, 0)) << "left " << y;
    EXPECT_TRUE(lit(glow->width - 1, y, -1, 0)) << "right " << y;
  }
  EXPECT_EQ(at(glow->width / 2, glow->height / 2) >> 24, 0u) << "the face shows through";
}

// The turn banners ("JOUÉZ, " and a team) pulse from their side's colour towards white and back: at every
// step of a whole fade, in each of the six rhythms, the words stand out from the plate under them by the
// large-text ratio, read off the labels as the rink shows them; a pause and its resume leave the plate.
struct BannerContrast : matchtest::TurnFixture {
  struct Banners : game::MatchPart {
    using MatchPart::MatchPart;
    using MatchPart::ShowRinkBanner;
    using MatchPart::ShowSideBanner;
  };
  static double Ratio(const forms::Label& l) {
    return contrast::ratio(contrast::luminanceOf(forms::resolveColor(l.foreColor())),
                           contrast::luminanceOf(forms::resolveColor(l.backColor())));
  }
  // One fade in a rhythm, from the base colour up past the top and back: the highest level it reached, and
  // the step whose words stood out least.
  struct FadeReading {
    int top = 0;
    double worst = 100;
    int worstLevel = 0;
  };
  FadeReading Fade(const forms::Label& banner, int rhythm) {
    auto& s = rink->state;
    h.scriptDraw(rhythm, 6);
    h.scriptDraw(rhythm, 6);
    FadeReading r;
    bool risen = false;
    for (int tick = 0; tick < 400 && !(risen && s.PulseLevel <= 0); ++tick) {
      rink->presentation.TimerMSGcolor_Timer();
      r.top = std::max(r.top, s.PulseLevel);
      risen = risen || s.PulseLevel > 0;
      if (Ratio(banner) < r.worst) r = {r.top, Ratio(banner), s.PulseLevel};
    }
    return r;
  }
};

TEST_F(BannerContrast, TheTurnBannersReadAtEveryStepOfTheirPulse) {
  using game::MatchModeWord;
  using game::PulseBaseWord;
  using game::TurnCode;
  struct Row {
    const char* what;
    MatchModeWord mode;
    PulseBaseWord rinkBanner;  // none: side 1's banner of the two-sided board
    TurnCode homeSide;
  };
  const Row rows[] = {
      {"the player's banner", MatchModeWord::none, PulseBaseWord::BLUE, TurnCode::PlyrTurn},
      {"the computer's banner", MatchModeWord::none, PulseBaseWord::BLACK, TurnCode::PlyrTurn},
      {"the home side's banner", MatchModeWord::HUMvsHUM, PulseBaseWord::none, TurnCode::PlyrTurn},
      {"the visitors' banner", MatchModeWord::HUMvsHUM, PulseBaseWord::none, TurnCode::CompTurn},
  };
  for (const Row& r : rows) {
    Prepare(r.mode);
    game::GiveHomeIce(r.homeSide);
    Banners banners(game::MatchContext{rink->state, *rink, rink->contracts});
    forms::Label& banner = r.rinkBanner == PulseBaseWord::none ? rink->Label1Human : rink->LblPeriodOver;
    const auto show = [&] {
      rink->state.PulseLevel = 0;
      if (r.rinkBanner == PulseBaseWord::BLUE)
        banners.ShowRinkBanner(14, forms::colors::Blue, "JOUÉZ, Les Pingouins", r.rinkBanner);
      else if (r.rinkBanner == PulseBaseWord::BLACK)
        banners.ShowRinkBanner(14, forms::colors::Black, "JOUÉZ, Vorqs Jouteurs", r.rinkBanner);
      else
        banners.ShowSideBanner(banner, 12, "JOUÉZ, Les Pingouins");
      EXPECT_GE(Ratio(banner), contrast::LargeText) << r.what << " as it shows";
    };
    for (int rhythm = 1; rhythm <= 6; ++rhythm) {
      show();
      const FadeReading fade = Fade(banner, rhythm);
      EXPECT_GE(fade.top, 200) << r.what << ", rhythm " << rhythm;
      EXPECT_GE(fade.worst, contrast::LargeText) << r.what << ", rhythm " << rhythm << ", level " << fade.worstLevel;
    }
    // Paused and resumed near the faded end, the banner keeps the plate of its words.
    show();
    rink->state.PulseLevel = 180;
    rink->state.PulseWay = game::PulseWayWord::PLUS;
    rink->state.PulseCueTag = game::PulseCueWord::none;
    rink->presentation.TimerMSGcolor_Timer();
    rink->FrameRsumes.setVisible(true);
    h.click("HockeyRXForm", "LblRsumez");
    EXPECT_GE(Ratio(banner), contrast::LargeText) << r.what << " after the resume";
    h.chance().clear();
  }
}

// The rink's other pulsing messages fade as the banners do: a team-mate's word from the bench (side 1's
// blue, the computer's black) reads by the body-text ratio as it shows on the ice, and by the large-text
// ratio at every step of a whole fade in each rhythm. The end of the exercise then writes its azure words
// over whatever message stood there, on a plate they read on at the size of a message.
TEST_F(BannerContrast, TheRinkMessagesReadAtEveryStepOfTheirPulseAndAtTheEnd) {
  using game::TurnCode;
  Prepare(game::MatchModeWord::none);
  forms::Label& message = rink->LblPeriodOver;
  for (TurnCode side : {TurnCode::PlyrTurn, TurnCode::CompTurn})
    for (int rhythm = 1; rhythm <= 6; ++rhythm) {
      rink->state.PulseLevel = 0;
      game::ShowBenchMessage(rink->state, *rink, *rink->contracts.screens, side, "On lâche pas !");
      EXPECT_GE(Ratio(message), contrast::BodyText) << word(side) << " as it shows";
      const FadeReading fade = Fade(message, rhythm);
      EXPECT_GE(fade.top, 200) << word(side) << ", rhythm " << rhythm;
      EXPECT_GE(fade.worst, contrast::LargeText) << word(side) << ", rhythm " << rhythm << ", level " << fade.worstLevel;
    }
  h.chance().clear();
  rink->state.PulseLevel = 0;
  game::ShowBenchMessage(rink->state, *rink, *rink->contracts.screens, TurnCode::PlyrTurn, "On lâche pas !");
  rink->match.EndPeriodNow();
  ASSERT_EQ(message.caption(), "La PÉRIODE est Terminée");
  EXPECT_TRUE(message.visible());
  EXPECT_GE(Ratio(message), contrast::BodyText);
}

// The plates, packs, signs and trophies of this file on one page, each over what the game shows it on.
TEST_F(CaptionContrast, LegibilityReviewSheet) {
  std::vector<arttest::SheetItem> items;
  for (int i = 0; i <= 33; ++i) items.push_back({"FrmPeriod.ImgBtnz", i, QColor(0, 0, 0)});
  for (int s = 0; s <= 5; ++s) items.push_back({"FormPix.ImgDckDosvar", s, QColor(0, 0, 0)});
  for (const char* sign : {"HockeyRXForm.ImgPtyCC", "HockeyRXForm.ImgPtyELB", "HockeyRXForm.ImgPtyHOOK",
                           "HockeyRXForm.ImgPtyINT", "HockeyRXForm.ImgPtyRGH", "HockeyRXForm.ImgPtyTRP"})
    items.push_back({sign, -1, QColor(255, 255, 255)});
  items.push_back({"MenuPage2.ImgTrophies1", -1, QColor(20, 38, 80)});
  items.push_back({"MenuPage2.ImgTrophies2", -1, QColor(226, 236, 246)});
  EXPECT_GE(arttest::saveReviewSheets(items, "legible", 3.0, 1800, 1300), 1);
}

}  // namespace
