/*
 * Form3 is a full-screen, black, input-less backdrop window. On load it records whether the screen
 * is larger than 800 × 600, fills the screen and centres its controls. It then paints a drawn
 * backdrop, either a ground colour with an optional silver picture or a tile repeated across
 * Drawing. Over that it lays up to 24 figures (stars, trophies or players), each a copy of the
 * newstar(0) template, set in grid cells. The draws are turned into choices by the backdrop_draws
 * helpers, and a resize keeps the form pinned to the full screen.
 */
#include "services/backdrop.h"

#include <cmath>
#include <string>

#include "services/backdrop_draws.h"
#include "shared/design_pictures.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

namespace {

// The tile with its ground colour showing through its transparent parts, as the picture box that holds it
// shows it; drawn at whatever density the screen asks for.
forms::Picture groundedTile(const forms::Picture& tile, forms::Color ground) {
  // The colour is read with red in the low byte and blue at bits 16–23.
  const std::uint32_t r = ground & 0xFF, g = (ground >> 8) & 0xFF, b = (ground >> 16) & 0xFF;
  return std::make_shared<forms::PictureData>(
      tile->width, tile->height, tile->name + "+ground", [tile, r, g, b](int scale) {
        forms::Bitmap out = tile->at(scale);
        for (std::uint32_t& px : out.pixels) {
          // Alpha sits in the top byte, and keep is the transparent share out of 255.
          const std::uint32_t a = px >> 24, keep = 255 - a;
          // The ground is added to each channel weighted by keep. A fully opaque pixel keeps its
          // channels, while a fully transparent pixel with zero channels becomes the ground
          // colour.
          const std::uint32_t pr = ((px >> 16) & 0xFF) + r * keep / 255, pg = ((px >> 8) & 0xFF) + g * keep / 255,
                              pb = (px & 0xFF) + b * keep / 255;
          // Alpha is forced to 255 and red is written at bits 16–23.
          px = 0xFF000000u | (pr << 16) | (pg << 8) | pb;
        }
        return out;
      });
}

}  // namespace

Form3::Form3() : FormOf(text(GameForm::Form3)) {
  setBackdrop(true);
  setBackColor(forms::colors::Black);
  setScaleMode(forms::ScaleMode::Pixels);
  // It never takes input: a click beside the other windows lands on nothing.
  setEnabled(false);
  Drawing.setBorderStyle(0);
  Drawing.setBackColor(forms::colors::Black);
  Drawing.setScaleMode(forms::ScaleMode::Pixels);
  Drawing.setAutoRedraw(true);
  // All the source pictures start hidden; the backdrop copies from them rather than showing them.
  picSource.setVisible(false);
  picSource.setBorderStyle(0);
  picSource.setAutoSize(true);
  PicSilver.setVisible(false);
  ImgSilver.setVisible(false);
  ImgChxBack.forEach([](forms::Image& i) { i.setVisible(false); });
  ImgWplyrs.forEach([](forms::Image& i) { i.setVisible(false); });
  for (forms::Image* i : {&ImgStar1, &ImgStar2, &ImgStar3, &ImgStar4, &ImgStar5, &ImgStar6, &ImgTrophyWht,
                          &ImgTrophyAlum, &ImgStr40})
    i->setVisible(false);
  newstar.forEach([](forms::Image& i) { i.setVisible(false); });
  ImgPixVar.forEach([](forms::Image& i) { i.setVisible(false); });

  imgBack.setStretch(true);
  imgBack.move(0, 0, 200, 200);
  ImgPix.setStretch(true);
  ImgPix.move(0, 0, 200, 200);
  LabelBack.move(0, 0, 20, 200);
  for (forms::Control* c : {static_cast<forms::Control*>(&imgBack), static_cast<forms::Control*>(&ImgPix),
                            static_cast<forms::Control*>(&LabelBack), static_cast<forms::Control*>(&ProgressBar)})
    c->setVisible(false);
  ImgCDclock.move(0, 0, 32, 32);
  LblCntDwnClock.move(0, 0, 32, 26);
  LblCntDwnClock.setForeColor(forms::colors::Red);
  LblCntDwnClock.setFont({"Times New Roman", 15.75, true});
  LblCntDwnClock.setAlignment(forms::Alignment::Center);
  LblCntDwnClock.setTransparent(true);
  LblCntDwnClock.setCaption("./");
  ProgressBar.move(0, 0, 200, 14);
  ApplyDesignPictures(*this);
}

void Form3::Form_Load() {
  auto& screen = forms::runtime().screen();
  // A screen that is larger in only one dimension, such as 1024 × 600, leaves IsLargeScreen as it
  // was.
  if (screen.widthPx() > 800 && screen.heightPx() > 600) session().IsLargeScreen = true;
  else if (screen.widthPx() <= 800 && screen.heightPx() <= 600) session().IsLargeScreen = false;
  move(0, 0, screen.width, screen.height);
  session().FormLoadedFlags.Form3Loaded = true;
  setBackColor(forms::colors::Black);
  // The form loads hidden and is laid out and painted before it is shown.
  hide();
  LayOut();
  DessineDosNow();
}

void Form3::Form_Resize() {
  auto& screen = forms::runtime().screen();
  // Any move or size off the full screen is snapped back before the layout.
  if (left() != 0 || top() != 0 || width() != screen.width || height() != screen.height)
    move(0, 0, screen.width, screen.height);
  LayOut();
}

void Form3::Form_Unload(int&) { session().FormLoadedFlags.Form3Loaded = false; }

void Form3::LayOut() {
  const double w = widthPx(), h = heightPx();
  Drawing.move(0, 0, w, h);
  // The back image is centred and floored; for example, a width of 1024 with a 200-wide image
  // gives left 412.
  imgBack.move(std::floor((w - imgBack.width()) / 2), std::floor((h - imgBack.height()) / 2));
  LabelBack.move(imgBack.left(), imgBack.top());
  ImgPix.move(imgBack.left(), imgBack.top());
  // The clock sits 32 above the back image, and the progress bar 200 below its top.
  ImgCDclock.move(std::floor((w - ImgCDclock.width()) / 2), imgBack.top() - 32);
  LblCntDwnClock.move(ImgCDclock.left(), ImgCDclock.top() + 6);
  ProgressBar.move(std::floor((w - ProgressBar.width()) / 2), imgBack.top() + 200);
}

void Form3::TileBitmap(forms::PictureBox& destination, int destWidth, int destHeight, const forms::Picture& source,
                       int tileWidth, int tileHeight) {
  // A null source or a non-positive tile size paints nothing.
  if (!source || tileWidth <= 0 || tileHeight <= 0) return;
  // The inclusive bounds cover a partial last column and row; for example, a width of 1000 with
  // 64-wide tiles paints i from 0 to 15, 1024 in all.
  for (int i = 0; i <= destWidth / tileWidth; ++i)
    for (int j = 0; j <= destHeight / tileHeight; ++j)
      destination.paintPicture(source, i * tileWidth, j * tileHeight, tileWidth, tileHeight);
}

void Form3::DessineDosNow() {
  const BackdropDrawing drawing = BackdropDrawingFor(Draw(12));
  const int w = static_cast<int>(widthPx()), h = static_cast<int>(heightPx());
  Drawing.cls();
  if (!drawing.tiled) {
    Drawing.setBackColor(drawing.ground);
    if (drawing.silver) {
      const forms::Picture& silver = PicSilver.picture();
      // The silver picture is stretched to the full width with its aspect kept: height = silver
      // height × w / silver width.
      if (silver) Drawing.paintPicture(silver, 0, 0, w, std::round(silver->height * double(w) / silver->width));
    }
  } else {
    const forms::Picture& tile = ImgChxBack(TileFor(Draw(22))).picture();
    const forms::Color ground = TileGroundFor(Draw(17));
    if (tile) {
      picSource.setBackColor(ground);
      picSource.setPicture(groundedTile(tile, ground));
      // The grounded tile sits off-screen in picSource, so it never shows, and is tiled from
      // there.
      picSource.move(-tile->width - 10, -tile->height - 10);
      TileBitmap(Drawing, w, h, picSource.picture(), tile->width, tile->height);
    }
    // Only the tiled branch refreshes Drawing.
    Drawing.refresh();
  }
  PlaceBackdropFigures();
}

forms::Image& Form3::starPicture(int n) {
  forms::Image* stars[6] = {&ImgStar1, &ImgStar2, &ImgStar3, &ImgStar4, &ImgStar5, &ImgStar6};
  // n runs from 1 to 6.
  return *stars[n - 1];
}

void Form3::PlaceBackdropFigures() {
  // Stars are used unless the period form is loaded, in which case the kind is drawn.
  FigureKind kind = session().FormLoadedFlags.FrmPeriodLoaded ? FigureKindFor(Draw(9)) : FigureKind::Stars;
  forms::Image& tpl = newstar(0);
  auto natural = [&tpl](const forms::Picture& p) {
    tpl.setStretch(false);
    tpl.setPicture(p);
  };
  auto scaled = [&tpl](double scale) {
    const double w = tpl.width(), h = tpl.height();
    tpl.setStretch(true);
    tpl.move(tpl.left(), tpl.top(), std::round(w * scale), std::round(h * scale));
  };
  if (kind == FigureKind::Trophies) {
    natural(AluminiumTrophyFor(Draw(6)) ? ImgTrophyAlum.picture() : ImgTrophyWht.picture());
    const double scale = TrophyScaleFor(Draw(15));
    // A scale of 0 or less keeps the trophy at natural size, under TrophiesNormal, which the slots
    // do not stretch.
    if (scale > 0) scaled(scale);
    else kind = FigureKind::TrophiesNormal;
  } else if (kind == FigureKind::Players) {
    const char* variant = PlayerVariantFor(Draw(6));
    // The tag takes the variant here and is overwritten by the scale below.
    LblCntDwnClock.setTag(variant);
    const int pair = PlayerPairFor(Draw(18));
    // Variant A uses the drawn pair index, and any other variant the next image.
    natural(ImgWplyrs(std::string(variant) == "A" ? pair : pair + 1).picture());
    const char* scale = PlayerScaleFor(Draw(6));
    LblCntDwnClock.setTag(scale);
    scaled(std::string(scale) == "60" ? 0.6 : 0.7);
  } else {
    natural(starPicture(StarFor(Draw(12))).picture());
  }
  ImgCDclock.setTag(FigureKindName(kind));

  // Only Players and Trophies are stretched to the template's scaled size.
  const bool stretched = kind == FigureKind::Players || kind == FigureKind::Trophies;
  for (int slot = 1; slot <= 24; ++slot) {
    forms::Image& figure = newstar(slot);
    // Each slot is parked at left -600 until the layout places it.
    figure.setLeft(-600);
    figure.setStretch(stretched);
    figure.setPicture(tpl.picture());
    if (stretched) figure.move(-600, figure.top(), tpl.width(), tpl.height());
    figure.setVisible(true);
    figure.zOrder(0);
  }
  const FigureLayout layout = FigureLayoutFor(Draw(14));
  ImgSilver.setTag(FigureLayoutName(layout));
  const int w = static_cast<int>(widthPx()), h = static_cast<int>(heightPx());
  for (int slot = 1; slot <= 24; ++slot) {
    forms::Image& figure = newstar(slot);
    // The layout decides which slots are visible; every slot is still moved into its cell.
    figure.setVisible(SlotShown(layout, slot));
    const FigurePlace place = FigurePlaceIn(SlotCell(slot, w, h), static_cast<int>(tpl.width()),
                                            static_cast<int>(tpl.height()));
    figure.move(place.left, place.top);
  }
  // The count-down's clock stays over the figures.
  ImgCDclock.zOrder(0);
  LblCntDwnClock.zOrder(0);
}

void Form3::UndoItBack() {
  // picSource is centred on the form, and Drawing and the form return to plain black.
  picSource.move((widthPx() - picSource.width()) / 2, (heightPx() - picSource.height()) / 2);
  Drawing.cls();
  Drawing.refresh();
  Drawing.setBackColor(forms::colors::Black);
  setBackColor(forms::colors::Black);
}

}  // namespace game
