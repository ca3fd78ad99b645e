/*
 * Maps each random draw of the backdrop to what it paints, which figures it sets around the border
 * and where each figure stands. Most choices read a fixed table of value groups, so several draws
 * share an outcome. The two layout functions work together: SlotShown filters the 24 border slots,
 * and SlotCell and FigurePlaceIn turn a kept slot into pixels on a 7 x 7 grid.
 */
#include "services/backdrop_draws.h"

#include <algorithm>
#include <array>

#include "shared/draws.h"

namespace game {

namespace {

constexpr forms::Color White = 0x00FFFFFF;
constexpr forms::Color Black = 0x00000000;

template <class T, std::size_t N>
const T& Among(const std::array<CaseGroup<T>, N>& table, int draw) {
  return FirstCase(table, draw);
}

}  // namespace

BackdropDrawing BackdropDrawingFor(int draw12) {
  // Draws 9 to 12 tile the backdrop. Draws 1 to 3 paint a black ground and 4 to 8 a white one.
  // Silver is laid over the ground on draws 2, 3, 6 and 7, so draw 6 gives white with silver.
  if (draw12 >= 9) return {true, 0, false};
  const bool silver = draw12 == 2 || draw12 == 3 || draw12 == 6 || draw12 == 7;
  return {false, draw12 <= 3 ? Black : White, silver};
}

// Draws 12 to 22 fold back onto 1 to 11, so every tile but 11 has two draws: 15 gives tile 4.
int TileFor(int draw22) { return draw22 > 11 ? draw22 - 11 : draw22; }

forms::Color TileGroundFor(int draw17) {
  static constexpr std::array<forms::Color, 17> Grounds{
      0x00EAD9B9, 0x00FBF3EE, 0x00FEFED3, 0x00DDBF8E, 0x00FDDBB1, 0x00FFB800, White,      0x00FBD27C, 0x00B6ABB0,
      0x00B5B5B5, 0x00FCB07E, 0x00E9E9E9, 0x00E0E0E0, 0x00FCEDC0, 0x00FDE9CA, 0x00FEF2DE, 0x00FFE7D0};
  // A draw outside 1 to 17 is clamped to the first or last colour. Draw 7 reads index 6, which is
  // white.
  return Grounds[static_cast<std::size_t>(std::clamp(draw17, 1, 17) - 1)];
}

const char* FigureKindName(FigureKind kind) {
  switch (kind) {
    case FigureKind::Stars: return "Stars";
    case FigureKind::Players: return "Players";
    case FigureKind::Trophies: return "Trophies";
    case FigureKind::TrophiesNormal: return "TrophiesNormal";
  }
  // This is reached only by a value outside the enumerators.
  return "";
}

FigureKind FigureKindFor(int draw9) {
  static constexpr std::array<CaseGroup<FigureKind>, 3> Kinds{{
      {{Val(3), Val(6), Val(8)}, FigureKind::Stars},
      {{Val(1), Val(2), Val(5), Val(9)}, FigureKind::Players},
      {{Val(4), Val(7)}, FigureKind::Trophies},
  }};
  // The table never yields TrophiesNormal. Trophies are drawn on two of the nine draws.
  return Among(Kinds, draw9);
}

bool AluminiumTrophyFor(int draw6) { return draw6 == 2 || draw6 == 5 || draw6 == 6; }

double TrophyScaleFor(int draw15) {
  static constexpr std::array<CaseGroup<double>, 5> Scales{{
      {{Val(1), Val(4), Val(12)}, 0.7},
      {{Val(2), Val(7), Val(11)}, 0.8},
      {{Val(3), Val(6), Val(8)}, 0.9},
      {{Val(5), Val(9), Val(10)}, 0.6},
      {{Val(13), Val(14), Val(15)}, 0.0},
  }};
  // Draws 13 to 15 give a scale of 0.0, one chance in five.
  return Among(Scales, draw15);
}

const char* PlayerVariantFor(int draw6) { return draw6 == 3 || draw6 == 5 || draw6 == 6 ? "A" : "B"; }

int PlayerPairFor(int draw18) {
  static constexpr std::array<CaseGroup<int>, 9> Pairs{{
      {{Val(1), Val(8)}, 0},
      {{Val(2), Val(11)}, 2},
      {{Val(3), Val(6)}, 10},
      {{Val(4), Val(13)}, 8},
      {{Val(5), Val(9)}, 4},
      {{Val(7), Val(15)}, 6},
      {{Val(10), Val(16)}, 12},
      {{Val(12), Val(17)}, 14},
      {{Val(14), Val(18)}, 16},
  }};
  // Each even index from 0 to 16 is reached by two of the 18 draws.
  return Among(Pairs, draw18);
}

const char* PlayerScaleFor(int draw6) { return draw6 == 1 || draw6 == 4 || draw6 == 6 ? "60" : "70"; }

int StarFor(int draw12) {
  static constexpr std::array<CaseGroup<int>, 6> Stars{{
      {{Val(1), Val(5)}, 1},
      {{Val(2), Val(12)}, 6},
      {{Val(3), Val(7)}, 3},
      {{Val(4), Val(11)}, 4},
      {{Val(6), Val(8)}, 2},
      {{Val(9), Val(10)}, 5},
  }};
  // Each of the six stars is reached by two of the 12 draws.
  return Among(Stars, draw12);
}

const char* FigureLayoutName(FigureLayout layout) {
  switch (layout) {
    case FigureLayout::BigCorners: return "BigCorners";
    case FigureLayout::ThreePerSide: return "3PerSide";
    case FigureLayout::Even: return "EVEN";
    case FigureLayout::Skip: return "Skip";
    case FigureLayout::Edges: return "Edges";
    case FigureLayout::FourCorners: return "4Corners";
    case FigureLayout::Inside: return "Inside";
  }
  return "";
}

FigureLayout FigureLayoutFor(int draw14) {
  static constexpr std::array<CaseGroup<FigureLayout>, 7> Layouts{{
      {{Val(1), Val(8)}, FigureLayout::BigCorners},
      {{Val(2), Val(5)}, FigureLayout::ThreePerSide},
      {{Val(3), Val(12)}, FigureLayout::Even},
      {{Val(4), Val(9)}, FigureLayout::Skip},
      {{Val(6), Val(14)}, FigureLayout::Edges},
      {{Val(7), Val(11)}, FigureLayout::FourCorners},
      {{Val(10), Val(13)}, FigureLayout::Inside},
  }};
  // Each of the seven layouts is reached by two of the 14 draws.
  return Among(Layouts, draw14);
}

bool SlotShown(FigureLayout layout, int slot) {
  // Each side of the border has six slots from its corner on: 1..6, 7..12, 13..18, 19..24.
  const int onSide = (slot - 1) % 6;  // 0 is the corner
  switch (layout) {
    // BigCorners hides the fourth slot of each side (slots 4, 10, 16 and 22), so 20 slots show.
    case FigureLayout::BigCorners: return onSide != 3;
    // ThreePerSide keeps each corner and the slot three past it, 8 slots in all. Together with the
    // next corner, that makes three per side.
    case FigureLayout::ThreePerSide: return onSide == 0 || onSide == 3;
    case FigureLayout::Even: return slot % 2 == 0;
    case FigureLayout::Skip: return slot % 2 == 1;
    // Edges keeps each corner and the slot on either side of it: slot 6 sits next to corner 7.
    case FigureLayout::Edges: return onSide == 0 || onSide == 1 || onSide == 5;
    case FigureLayout::FourCorners: return onSide == 0;
    // Inside keeps the three middle slots of each side, 12 in all, and never a corner.
    case FigureLayout::Inside: return onSide >= 2 && onSide <= 4;
  }
  return false;
}

GridCell SlotCell(int slot, int formWidth, int formHeight) {
  // The cell size is truncated. A form 1920 wide gives cells of 274, so the right column starts at
  // 1644 and the last 2 pixels stay empty.
  const int w = formWidth / 7, h = formHeight / 7;
  int column = 0, row = 0;
  // The corners are slots 1, 7, 13 and 19. Slot 16 lands at column 3, row 6, and slot 22 lands at
  // column 0, row 3.
  if (slot <= 7) column = slot - 1, row = 0;
  else if (slot <= 13) column = 6, row = slot - 7;
  else if (slot <= 19) column = 19 - slot, row = 6;
  else column = 0, row = 25 - slot;
  return {column * w, row * h, w, h};
}

FigurePlace FigurePlaceIn(const GridCell& cell, int figureWidth, int figureHeight) {
  // A figure larger than its cell gets a negative offset and hangs out evenly on both sides.
  return {cell.left + (cell.width - figureWidth) / 2, cell.top + (cell.height - figureHeight) / 2};
}

}  // namespace game
