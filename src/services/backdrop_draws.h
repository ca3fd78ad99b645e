#pragma once
// The backdrop's choices as functions of their draws, and where its 24 figures stand: the drawing (black,
// white, silver, tiled), the tile and its ground colour, the kind of figures with their picture and scale,
// the layout that says which slots show, and the 7 x 7 grid whose border cells hold the slots.
#include <string>

#include "forms/types.h"

namespace game {

// What a draw of 1..12 paints: the ground first, then the silver picture over it; or the tiled backdrop.
struct BackdropDrawing {
  bool tiled = false;
  forms::Color ground = 0;  // black or white when not tiled
  bool silver = false;
};
BackdropDrawing BackdropDrawingFor(int draw12);

// The tile (1..11) for a draw of 1..22, and the ground colour under it for a draw of 1..17.
int TileFor(int draw22);
forms::Color TileGroundFor(int draw17);

enum class FigureKind { Stars, Players, Trophies, TrophiesNormal };
const char* FigureKindName(FigureKind kind);
FigureKind FigureKindFor(int draw9);

// Trophies: the aluminium one or the white one (draw 1..6), then the scale (draw 1..15); 0 keeps the
// picture's natural size, and the kind becomes "TrophiesNormal".
bool AluminiumTrophyFor(int draw6);
double TrophyScaleFor(int draw15);

// Players: the variant "A" or "B" (draw 1..6), the pair of ImgWplyrs (draw 1..18: its even index; "B" takes
// the odd one after it), the scale word "60" or "70" (draw 1..6).
const char* PlayerVariantFor(int draw6);
int PlayerPairFor(int draw18);
const char* PlayerScaleFor(int draw6);

// Stars: which of ImgStar1..6 (draw 1..12).
int StarFor(int draw12);

// The layouts and the slots (1..24) each one leaves visible.
enum class FigureLayout { BigCorners, ThreePerSide, Even, Skip, Edges, FourCorners, Inside };
const char* FigureLayoutName(FigureLayout layout);
FigureLayout FigureLayoutFor(int draw14);
bool SlotShown(FigureLayout layout, int slot);

// The border cell of a slot on a form of the given size in pixels: slots 1 to 7 the top row from the
// left, 8 to 13 down the right column, 14 to 19 the bottom row back from the sixth column, 20 to 24 up the
// left column.
struct GridCell {
  int left, top, width, height;
};
GridCell SlotCell(int slot, int formWidth, int formHeight);
// A figure of the given size centred in its slot's cell: its left and top.
struct FigurePlace {
  int left, top;
};
FigurePlace FigurePlaceIn(const GridCell& cell, int figureWidth, int figureHeight);

}  // namespace game
