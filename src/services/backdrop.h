#pragma once
// The backdrop behind every window: a borderless form as large as the screen, drawn at random (plain black
// or white, the silver picture stretched across it, or a tiled pattern on a coloured ground) and framed by
// 24 figures around its border. It carries the count-down's clock, bar and picture, and the trophies and
// stars that the end-of-period screen borrows. Its scale is the pixel.
#include "forms/forms.h"

namespace game {

class Form3 : public forms::FormOf<Form3> {
 public:
  Form3();

  // The form's persistent drawing: a surface as large as the form, under every figure and the count-down.
  forms::PictureBox Drawing{this, "Drawing"};

  forms::PictureBox picSource{this, "picSource"};  // the tile on its ground colour
  forms::ControlArray<forms::Image> ImgChxBack{this, "ImgChxBack", 1, 11};
  forms::PictureBox PicSilver{this, "PicSilver"};
  forms::Image ImgSilver{this, "ImgSilver"};  // its Tag: the last layout's name

  forms::ControlArray<forms::Image> newstar{&Drawing, "newstar", 0, 24};  // 0: the template
  forms::Image ImgStar1{this, "ImgStar1"};
  forms::Image ImgStar2{this, "ImgStar2"};
  forms::Image ImgStar3{this, "ImgStar3"};
  forms::Image ImgStar4{this, "ImgStar4"};
  forms::Image ImgStar5{this, "ImgStar5"};
  forms::Image ImgStar6{this, "ImgStar6"};
  forms::ControlArray<forms::Image> ImgWplyrs{this, "ImgWplyrs", 0, 17};
  forms::Image ImgTrophyWht{this, "ImgTrophyWht"};
  forms::Image ImgTrophyAlum{this, "ImgTrophyAlum"};
  forms::Image ImgStr40{this, "ImgStr40"};

  // The count-down's place.
  forms::Image imgBack{&Drawing, "imgBack"};
  forms::Image ImgPix{&Drawing, "ImgPix"};
  forms::Label LabelBack{&Drawing, "LabelBack"};
  forms::ControlArray<forms::Image> ImgPixVar{this, "ImgPixVar", 1, 3};
  forms::Image ImgCDclock{&Drawing, "ImgCDclock"};  // its Tag: the figures' kind
  forms::Label LblCntDwnClock{&Drawing, "LblCntDwnClock"};
  forms::ProgressBar ProgressBar{&Drawing, "ProgressBar"};

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;

  // Draws a new random backdrop and places new figures.
  void DessineDosNow();
  // Clears the drawing to black; the figures stay.
  void UndoItBack();
  void PlaceBackdropFigures();
  // Copies the tile from the source's top-left corner to every tile position over the destination, both
  // ends included, so that the last column and row run past a size that is not a multiple of the tile.
  static void TileBitmap(forms::PictureBox& destination, int destWidth, int destHeight, const forms::Picture& source,
                         int tileWidth, int tileHeight);

  // Lays the count-down's controls out: the frame in the middle, the clock above it, the bar below.
  void LayOut();

 private:
  forms::Image& starPicture(int n);
};

}  // namespace game
