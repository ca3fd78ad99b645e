// The backdrop: its draws (drawing, tile, ground, figures, layout), the 7 x 7 grid of its figure slots,
// the tiling to the edges, and the backdrop as the program loads it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "services/backdrop.h"
#include "services/backdrop_draws.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace {

using game::FigureKind;
using game::FigureLayout;

// Draws 1 to 8 give an untiled drawing on a plain ground (1 to 3 black, 4 to 8 white) and draws 9
// to 12 a tiled one; the silver figures come only with draws 2, 3, 6 and 7.
TEST(BackdropDraws, TheDrawingByItsDrawOfTwelve) {
  constexpr forms::Color Black = 0, White = 0x00FFFFFF;
  struct Row {
    int draw;
    bool tiled;
    forms::Color ground;
    bool silver;
  };
  const Row rows[] = {{1, false, Black, false}, {2, false, Black, true},  {3, false, Black, true},
                      {4, false, White, false}, {5, false, White, false}, {6, false, White, true},
                      {7, false, White, true},  {8, false, White, false}, {9, true, 0, false},
                      {10, true, 0, false},     {11, true, 0, false},     {12, true, 0, false}};
  for (const Row& r : rows) {
    const game::BackdropDrawing d = game::BackdropDrawingFor(r.draw);
    EXPECT_EQ(d.tiled, r.tiled) << r.draw;
    // A tiled row's ground is never compared, so the 0 in those rows is only a filler; a tiled
    // ground comes from its own draw, tested next.
    if (!r.tiled) {
      EXPECT_EQ(d.ground, r.ground) << r.draw;
    }
    EXPECT_EQ(d.silver, r.silver) << r.draw;
  }
}

TEST(BackdropDraws, TheTileAndItsGround) {
  // Draws 12 to 22 fold back onto tiles 1 to 11, so draw 15 gives tile 4 and draw 22 gives tile
  // 11.
  for (int draw = 1; draw <= 22; ++draw) EXPECT_EQ(game::TileFor(draw), draw > 11 ? draw - 11 : draw) << draw;
  const forms::Color grounds[17] = {0x00EAD9B9, 0x00FBF3EE, 0x00FEFED3, 0x00DDBF8E, 0x00FDDBB1, 0x00FFB800,
                                    0x00FFFFFF, 0x00FBD27C, 0x00B6ABB0, 0x00B5B5B5, 0x00FCB07E, 0x00E9E9E9,
                                    0x00E0E0E0, 0x00FCEDC0, 0x00FDE9CA, 0x00FEF2DE, 0x00FFE7D0};
  // The grounds are indexed by draw minus one, so draw 1 reads grounds[0].
  for (int draw = 1; draw <= 17; ++draw) EXPECT_EQ(game::TileGroundFor(draw), grounds[draw - 1]) << draw;
}

TEST(BackdropDraws, TheFiguresByTheirDraws) {
  const FigureKind kinds[9] = {FigureKind::Players, FigureKind::Players, FigureKind::Stars,
                               FigureKind::Trophies, FigureKind::Players, FigureKind::Stars,
                               FigureKind::Trophies, FigureKind::Stars,   FigureKind::Players};
  for (int draw = 1; draw <= 9; ++draw) EXPECT_EQ(game::FigureKindFor(draw), kinds[draw - 1]) << draw;
  const bool aluminium[6] = {false, true, false, false, true, true};
  for (int draw = 1; draw <= 6; ++draw) EXPECT_EQ(game::AluminiumTrophyFor(draw), aluminium[draw - 1]) << draw;
  // Draws 13 to 15 give a scale of 0, so only draws 1 to 12 give a scale above zero.
  const double scales[15] = {0.7, 0.8, 0.9, 0.7, 0.6, 0.9, 0.8, 0.9, 0.6, 0.6, 0.8, 0.7, 0, 0, 0};
  for (int draw = 1; draw <= 15; ++draw) EXPECT_EQ(game::TrophyScaleFor(draw), scales[draw - 1]) << draw;
  const char* variants[6] = {"B", "B", "A", "B", "A", "A"};
  for (int draw = 1; draw <= 6; ++draw) EXPECT_STREQ(game::PlayerVariantFor(draw), variants[draw - 1]) << draw;
  // Each of the even pairs 0 to 16 comes from exactly two of the 18 draws, for example 10 from
  // draws 3 and 6.
  const int pairs[18] = {0, 2, 10, 8, 4, 10, 6, 0, 4, 12, 2, 14, 8, 16, 6, 12, 14, 16};
  for (int draw = 1; draw <= 18; ++draw) EXPECT_EQ(game::PlayerPairFor(draw), pairs[draw - 1]) << draw;
  const char* playerScales[6] = {"60", "70", "70", "60", "70", "60"};
  for (int draw = 1; draw <= 6; ++draw) EXPECT_STREQ(game::PlayerScaleFor(draw), playerScales[draw - 1]) << draw;
  // Each star 1 to 6 comes from exactly two of the 12 draws; draw 9 gives star 5, which the load
  // test below relies on.
  const int stars[12] = {1, 6, 3, 4, 1, 2, 3, 2, 5, 5, 4, 6};
  for (int draw = 1; draw <= 12; ++draw) EXPECT_EQ(game::StarFor(draw), stars[draw - 1]) << draw;
}

TEST(BackdropDraws, TheLayoutsAndTheSlotsTheyShow) {
  // Each of the seven layouts comes from exactly two of the 14 draws, for example Edges from draws
  // 6 and 14.
  const char* names[14] = {"BigCorners", "3PerSide", "EVEN", "Skip",     "3PerSide", "Edges",    "4Corners",
                           "BigCorners", "Skip",     "Inside", "4Corners", "EVEN",   "Inside", "Edges"};
  for (int draw = 1; draw <= 14; ++draw)
    EXPECT_STREQ(game::FigureLayoutName(game::FigureLayoutFor(draw)), names[draw - 1]) << draw;
  struct Row {
    FigureLayout layout;
    std::set<int> shown;
  };
  std::set<int> bigCorners, even, skip;
  // BigCorners shows every slot but the middle of each side (slots 4, 10, 16 and 22), which leaves
  // 20; even slots go to EVEN and odd ones to Skip.
  for (int slot = 1; slot <= 24; ++slot) {
    if (slot != 4 && slot != 10 && slot != 16 && slot != 22) bigCorners.insert(slot);
    (slot % 2 ? skip : even).insert(slot);
  }
  const Row rows[] = {
      {FigureLayout::BigCorners, bigCorners},
      {FigureLayout::ThreePerSide, {1, 4, 7, 10, 13, 16, 19, 22}},
      {FigureLayout::Even, even},
      {FigureLayout::Skip, skip},
      {FigureLayout::Edges, {1, 2, 6, 7, 8, 12, 13, 14, 18, 19, 20, 24}},
      {FigureLayout::FourCorners, {1, 7, 13, 19}},
      {FigureLayout::Inside, {3, 4, 5, 9, 10, 11, 15, 16, 17, 21, 22, 23}},
  };
  for (const Row& r : rows) {
    std::set<int> shown;
    for (int slot = 1; slot <= 24; ++slot)
      if (game::SlotShown(r.layout, slot)) shown.insert(slot);
    EXPECT_EQ(shown, r.shown) << game::FigureLayoutName(r.layout);
  }
}

// The border cells of a 7 x 7 grid, clockwise from the top-left corner; cells of whole pixels.
TEST(BackdropDraws, TheSlotsAreTheBorderCellsClockwise) {
  // A slot's place in the grid, in columns and rows counted from 0.
  struct Cell {
    int column, row;
  };
  // Entry 0 is empty so that the slot number indexes directly: slots 1 to 7 run along the top, 8
  // to 13 down the right, 14 to 19 back along the bottom and 20 to 24 up the left.
  const Cell cells[25] = {{},     {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, 1},
                          {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {3, 6}, {2, 6},
                          {1, 6}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}};
  // Cells are whole pixels from integer division, so at 1366 x 771 a cell is 195 x 110 and the
  // leftover pixel on each axis stays past the last cell.
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{800, 600}, std::pair{1366, 771}}) {
    for (int slot = 1; slot <= 24; ++slot) {
      const game::GridCell c = game::SlotCell(slot, w, h);
      EXPECT_EQ(c.width, w / 7);
      EXPECT_EQ(c.height, h / 7);
      EXPECT_EQ(c.left, cells[slot].column * (w / 7)) << slot << " at " << w;
      EXPECT_EQ(c.top, cells[slot].row * (h / 7)) << slot << " at " << h;
    }
  }
  // Slot 13 is the bottom-right corner (6, 6); at 1024 x 768 a cell is 146 x 109, so a 48 x 48
  // figure is centred at left 876 + 49 = 925 and top 654 + 30 = 684.
  const game::FigurePlace p = game::FigurePlaceIn(game::SlotCell(13, 1024, 768), 48, 48);
  EXPECT_EQ(p.left, 6 * 146 + (146 - 48) / 2);
  EXPECT_EQ(p.top, 6 * 109 + (109 - 48) / 2);
}

// A width that is no multiple of the tile is covered to its edge: the last column runs past it.
TEST(Backdrop, TilesCoverTheSurfaceToItsEdges) {
  harness::Harness h;
  auto& backdrop = game::Form3::get();
  backdrop.Drawing.cls();
  // On a 100 x 50 surface with 48-pixel tiles, columns start at 0, 48 and 96 and rows at 0 and 48,
  // giving six draws; the last column reaches 144, past the edge.
  game::Form3::TileBitmap(backdrop.Drawing, 100, 50, forms::solidPicture(48, 48, 0xFF102030), 48, 48);
  std::set<std::pair<double, double>> at;
  for (const forms::DrawOp& op : backdrop.Drawing.drawing()) at.insert({op.dest.x, op.dest.y});
  EXPECT_EQ(at, (std::set<std::pair<double, double>>{{0, 0}, {48, 0}, {96, 0}, {0, 48}, {48, 48}, {96, 48}}));
}

// Loaded at start-up: full-screen, hidden, with stars (the end-of-period form is not loaded yet) placed
// by the drawn layout in their grid cells.
TEST(Backdrop, LoadsHiddenFullScreenWithStarsInTheirCells) {
  struct Case {
    int layoutDraw;
    int figures;
  };
  // Layout draw 7 is 4Corners (4 shown), 1 is BigCorners (20) and 10 is Inside (12).
  for (const Case c : {Case{7, 4}, Case{1, 20}, Case{10, 12}}) {
    harness::Harness h;
    // The draws are taken in this order: the drawing (4 of 12, white and untiled), the star (9 of
    // 12, star 5), then the layout (of 14).
    h.scriptDraw(4, 12);   // white ground
    h.scriptDraw(9, 12);   // ImgStar5
    h.scriptDraw(c.layoutDraw, 14);
    auto& backdrop = game::Form3::get();
    backdrop.show();
    backdrop.hide();
    // A mismatch means a draw was asked for over a range other than the scripted one.
    EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front();
    EXPECT_TRUE(game::session().FormLoadedFlags.Form3Loaded);
    EXPECT_FALSE(backdrop.visible());
    EXPECT_EQ(backdrop.width(), h.rt().screen().width);
    EXPECT_EQ(backdrop.Drawing.backColor(), 0x00FFFFFFu);
    EXPECT_EQ(backdrop.ImgCDclock.tag(), "Stars");
    int shown = 0;
    const int w = static_cast<int>(backdrop.widthPx()), hgt = static_cast<int>(backdrop.heightPx());
    for (int slot = 1; slot <= 24; ++slot) {
      const auto& figure = backdrop.newstar(slot);
      // Every slot gets the star picture and its place in its cell, shown or not; the layout
      // decides only which are visible.
      EXPECT_EQ(figure.picture(), backdrop.ImgStar5.picture());
      const game::FigurePlace place = game::FigurePlaceIn(game::SlotCell(slot, w, hgt), 48, 48);
      EXPECT_EQ(figure.left(), place.left);
      EXPECT_EQ(figure.top(), place.top);
      if (figure.visible()) ++shown;
    }
    EXPECT_EQ(shown, c.figures) << c.layoutDraw;
  }
}

// Trophies and players are stretched to their scale; a tiled backdrop is one copy per tile.
TEST(Backdrop, ScaledFiguresAndTheTiledDrawing) {
  harness::Harness h;
  auto& backdrop = game::Form3::get();
  backdrop.show();
  backdrop.hide();
  // With this flag set, a figure kind is drawn instead of stars: the script's fourth value 4 gives
  // Trophies.
  game::session().FormLoadedFlags.FrmPeriodLoaded = true;
  // Draw 9 is tiled; 4 is Trophies, 5 is an aluminium trophy, the next 5 is scale 0.6, and 14 is
  // Edges.
  h.script({9, 7, 3, 4, 5, 5, 14});  // tiled, tile 7, ground 3; trophies, aluminium, scale 0.6; layout 14
  backdrop.DessineDosNow();
  EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front();
  EXPECT_EQ(backdrop.ImgCDclock.tag(), "Trophies");
  EXPECT_EQ(backdrop.ImgSilver.tag(), "Edges");
  const auto& figure = backdrop.newstar(1);
  EXPECT_EQ(figure.picture(), backdrop.ImgTrophyAlum.picture());
  EXPECT_TRUE(figure.stretch());
  // A 72 x 96 trophy at 0.6 is 43.2 x 57.6, rounded to 43 x 58.
  EXPECT_EQ(figure.width(), std::round(72 * 0.6));
  EXPECT_EQ(figure.height(), std::round(96 * 0.6));
  const int tile = backdrop.ImgChxBack(7).picture()->width;
  // One column and one row more than the whole tiles that fit, so the tiling reaches the right and
  // bottom edges as in the tiling test above.
  const std::size_t columns = 1024 / tile + 1, rows = 768 / tile + 1;
  EXPECT_EQ(backdrop.Drawing.drawing().size(), columns * rows);
  const forms::Bitmap& corner = backdrop.Drawing.drawing().front().picture->at(1);
  // A full alpha byte in the tile's bitmap shows it was laid over an opaque ground.
  EXPECT_EQ(corner.pixels.front() >> 24, 0xFFu) << "the ground shows through the tile";
}

}  // namespace
