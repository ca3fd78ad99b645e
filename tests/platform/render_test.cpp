/*
 * Checks the pixels that forms and controls paint through the Qt platform. Each form class places
 * its controls in twips through px and sets their looks in its constructor, and each test fetches
 * one with get(), shows it, then takes snapshots at device pixel ratios 1 and 2 and reads colours
 * at points given in form pixels at ratio 1. Pictures made by finePicture log every scale they are
 * drawn at in the shared scalesAsked list, which a test clears before each snapshot. Forms are
 * unloaded at the end of a ratio's pass wherever that pass changes them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/qt/qt_platform.h"
#include "support/render.h"

namespace {

using namespace forms;

// Turns form pixels into twips, the unit move and setPoints take here, by multiplying by
// TwipsPerPixel.
constexpr double px(double v) { return v * TwipsPerPixel; }

// Pixels are pushed row by row, y in the outer loop, so the colour for (x, y) lands at index y * w
// + x of a buffer that starts empty and ends with w * h entries.
Picture makePicture(int w, int h, const std::function<std::uint32_t(int, int)>& at) {
  Bitmap b{w, h, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.pixels.push_back(at(x, y));
  return std::make_shared<PictureData>(std::move(b));
}

constexpr Color Turf = rgb(0, 80, 0);
constexpr Color Orange = rgb(255, 128, 0);

// One of everything the painter knows, laid out so that each check has a pixel of its own.
class Specimen : public FormOf<Specimen> {
 public:
  // The form is 800 by 600 form pixels, and the probes below read points inside it, scaled by the
  // ratio.
  Specimen() : FormOf("Specimen") {
    move(0, 0, px(800), px(600));
    setBackColor(Turf);

    LblBack.move(px(10), px(10), px(120), px(60));
    LblBack.setBackColor(colors::Yellow);
    LblBack.setCaption("Gauche");
    LblRight.move(px(140), px(10), px(120), px(25));
    LblRight.setBackColor(colors::White);
    LblRight.setAlignment(Alignment::Right);
    LblRight.setCaption("Droite");
    LblCentre.move(px(140), px(40), px(120), px(25));
    LblCentre.setAlignment(Alignment::Center);
    LblCentre.setBorderStyle(1);
    LblCentre.setCaption("Centre");
    LblWrap.move(px(270), px(10), px(150), px(60));
    LblWrap.setBackColor(colors::White);
    LblWrap.setBorderStyle(1);
    LblWrap.setWordWrap(true);
    LblWrap.setFontName("Times New Roman");
    LblWrap.setFontSize(10);
    LblWrap.setCaption("Une longue phrase qui passe à la ligne toute seule, sans se faire prier.");
    LblOff.move(px(430), px(10), px(110), px(25));
    LblOff.setCaption("Désactivé");
    LblOff.setEnabled(false);
    LblBig.move(px(550), px(10), px(240), px(60));
    LblBig.setTransparent(true);
    LblBig.setForeColor(colors::White);
    LblBig.setFont(Font{"Arial", 20, true, true, false});
    LblBig.setCaption("Mise au jeu !");

    // Only a position is given, so the 40 by 30 picture keeps its natural size, covering 10..50 by
    // 80..110; the probe at (30, 95) falls inside it.
    ImgNatural.move(px(10), px(80));
    ImgNatural.setPicture(solidPicture(40, 30, 0xFFFF0000));
    ImgStretch.move(px(60), px(80), px(80), px(60));
    ImgStretch.setStretch(true);
    ImgStretch.setPicture(solidPicture(4, 4, 0xFF0000FF));
    // ShpUnder and ImgHole share the origin (150, 80). The picture's transparent square at its
    // pixels 20..40 covers form pixels 170..190 by 100..120, where the magenta shape should show
    // at (180, 110), while (153, 83) hits an opaque white pixel.
    ShpUnder.move(px(150), px(80), px(60), px(60));
    ShpUnder.setOpaque(true);
    ShpUnder.setBackColor(colors::Magenta);
    ImgHole.move(px(150), px(80));
    ImgHole.setPicture(makePicture(60, 60, [](int x, int y) {
      return x >= 20 && x < 40 && y >= 20 && y < 40 ? 0x00000000u : 0xFFFFFFFFu;
    }));
    // ImgBack and LblGlass cover the same rectangle, so the transparent label must let the
    // stretched orange picture show at (310, 132).
    ImgBack.move(px(220), px(80), px(100), px(60));
    ImgBack.setStretch(true);
    ImgBack.setPicture(solidPicture(2, 2, 0xFFFF8000));
    LblGlass.move(px(220), px(80), px(100), px(60));
    LblGlass.setTransparent(true);
    LblGlass.setCaption("Verre");

    // Six shapes in columns 100 pixels apart, each 90 by 70 at row 170. The probes take index 1 as
    // a square, 3 as a circle and 4 as a rounded rectangle. The square's side is the smaller
    // dimension, 70, centred in 110..200, so it spans about 120..190 and (113, 205) lies outside
    // it.
    for (int i = 0; i < 6; ++i) {
      Shape& s = Shapes[i];
      s.move(px(10 + i * 100), px(170), px(90), px(70));
      s.setShape(static_cast<ShapeKind>(i));
    }
    Shapes[0].setOpaque(true);
    Shapes[0].setBackColor(colors::Cyan);
    Shapes[1].setFillStyle(FillStyle::Solid);
    Shapes[1].setFillColor(colors::Red);
    Shapes[2].setOpaque(true);
    Shapes[2].setBackColor(colors::White);
    Shapes[2].setFillStyle(FillStyle::Cross);
    Shapes[2].setFillColor(colors::Blue);
    Shapes[3].setFillStyle(FillStyle::Solid);
    Shapes[3].setFillColor(rgb(0, 200, 0));
    Shapes[3].setBorderWidth(3);
    Shapes[3].setBorderColor(rgb(0, 0, 128));
    Shapes[4].setOpaque(true);
    Shapes[4].setBackColor(colors::Yellow);
    Shapes[4].setBorderStyle(LineStyle::Dash);
    Shapes[5].setBorderWidth(4);
    Shapes[5].setBorderColor(colors::White);
    Shapes[5].setFillStyle(FillStyle::DiagonalCross);
    Shapes[5].setFillColor(colors::Yellow);

    // A one-pixel red line on row 265; the probe at (100, 265) must land on it at both ratios.
    LinH.setPoints(px(10), px(265), px(200), px(265));
    LinH.setBorderColor(colors::Red);
    LinDash.setPoints(px(10), px(275), px(200), px(275));
    LinDash.setBorderStyle(LineStyle::Dash);
    LinDiag.setPoints(px(210), px(260), px(300), px(300));
    LinDiag.setBorderWidth(3);
    LinDiag.setBorderColor(colors::White);
    LinV.setPoints(px(310), px(260), px(310), px(300));
    LinV.setBorderWidth(2);
    LinV.setBorderColor(colors::Yellow);

    FraTeam.move(px(330), px(260), px(150), px(100));
    FraTeam.setCaption("Équipe");
    // The label's coordinates are relative to the frame: it starts at form x 430 and would end at
    // 550, past the frame's right edge at 480. The probes expect red at 470 and the form's colour
    // at 490.
    LblInFrame.move(px(100), px(40), px(120), px(30));
    LblInFrame.setBackColor(colors::Red);
    LblInFrame.setCaption("Débordé");

    PicBoard.move(px(10), px(310), px(300), px(160));
    // In pixel scale mode, the fillRect and paintPicture coordinates below are plain pixels, not
    // twips.
    PicBoard.setScaleMode(ScaleMode::Pixels);
    PicBoard.setBackColor(rgb(0, 0, 128));
    PicBoard.fillRect(10, 10, 50, 30, Orange);
    // An 8 by 8 picture with 4 by 4 blocks, enlarged to 64 by 64, so each block becomes 32 pixels;
    // the probes at 113 and 114 sit on either side of a block edge, which must stay sharp.
    PicBoard.paintPicture(makePicture(8, 8, [](int x, int y) { return (x / 4 + y / 4) % 2 ? 0xFFFFFFFFu : 0xFF000000u; }),
                          70, 10, 64, 64);
    // The last four numbers take columns 15..29 and rows 0..9 of the 30 by 10 source, its green
    // half, so only green should reach the 30 by 30 target.
    PicBoard.paintPicture(makePicture(30, 10, [](int x, int) { return x < 15 ? 0xFFFF0000u : 0xFF00FF00u; }), 150, 10,
                          30, 30, 15, 0, 15, 10);
    // Left unconverted because the parent box uses pixel scale. At 200 pixels wide from x 200, the
    // label runs past the box's 300 pixel width and must be clipped there, as the probe at (315,
    // 420) expects.
    LblInBox.move(200, 100, 200, 40);
    LblInBox.setBackColor(colors::Cyan);
    LblInBox.setCaption("Dans la boîte");

    // PicOver spans 500..560 and LblUnder spans 480..540, so they overlap in 500..540; the probe
    // at (520, 110) expects the picture box on top.
    PicOver.move(px(500), px(80), px(60), px(60));
    PicOver.setBackColor(colors::Cyan);
    LblUnder.move(px(480), px(100), px(60), px(20));
    LblUnder.setBackColor(colors::Magenta);

    CmdOk.move(px(500), px(260), px(100), px(30));
    CmdOk.setCaption("&Valider");
    CmdPic.move(px(610), px(250), px(100), px(46));
    CmdPic.setGraphical(true);
    // A graphical button paints its back colour, read by the probe at (615, 255).
    CmdPic.setBackColor(Orange);
    CmdPic.setPicture(solidPicture(16, 16, 0xFF004080));
    CmdPic.setCaption("Photo");
    OptHome.move(px(500), px(300), px(120), px(20));
    OptHome.setCaption("Domicile");
    OptHome.setValue(true);
    OptAway.move(px(500), px(322), px(120), px(20));
    OptAway.setCaption("Visiteur");
    ChkSound.move(px(630), px(300), px(120), px(20));
    ChkSound.setCaption("Son");
    ChkSound.setValue(1);
    TxtName.move(px(500), px(350), px(150), px(24));
    TxtName.setText("Canadiens");
    CboTeam.move(px(660), px(350), px(130), px(24));
    for (const char* team : {"Bruins", "Nordiques", "Rangers"}) CboTeam.addItem(team);
    CboTeam.setListIndex(1);
    LstPlayers.move(px(500), px(380), px(150), px(90));
    for (const char* p : {"Béliveau", "Lafleur", "Richard", "Plante", "Gretzky", "Lemieux", "Orr"}) LstPlayers.addItem(p);
    LstPlayers.setListIndex(2);
    HsbSpeed.move(px(660), px(380), px(130), px(18));
    HsbSpeed.setMax(100);
    HsbSpeed.setValue(30);
    PrgLoad.move(px(660), px(410), px(130), px(18));
    PrgLoad.setValue(60);
    SbrInfo.move(0, px(575), px(800), px(25));
    SbrInfo.setPanelText(1, "Période 2");
    SbrInfo.setPanelText(2, "Pointage 3 - 1");
  }

  Label LblBack{this, "LblBack"};
  Label LblRight{this, "LblRight"};
  Label LblCentre{this, "LblCentre"};
  Label LblWrap{this, "LblWrap"};
  Label LblOff{this, "LblOff"};
  Label LblBig{this, "LblBig"};
  Image ImgNatural{this, "ImgNatural"};
  Image ImgStretch{this, "ImgStretch"};
  Shape ShpUnder{this, "ShpUnder"};
  Image ImgHole{this, "ImgHole"};
  Image ImgBack{this, "ImgBack"};
  Label LblGlass{this, "LblGlass"};
  // The six elements share the name "Shapes" and differ by the index given as the third argument.
  Shape Shapes[6]{{this, "Shapes", 0}, {this, "Shapes", 1}, {this, "Shapes", 2},
                  {this, "Shapes", 3}, {this, "Shapes", 4}, {this, "Shapes", 5}};
  Line LinH{this, "LinH"};
  Line LinDash{this, "LinDash"};
  Line LinDiag{this, "LinDiag"};
  Line LinV{this, "LinV"};
  Frame FraTeam{this, "FraTeam"};
  // The frame, not the form, is this label's parent, which is what makes its position relative to
  // the frame and clipped by it.
  Label LblInFrame{&FraTeam, "LblInFrame"};
  PictureBox PicBoard{this, "PicBoard"};
  Label LblInBox{&PicBoard, "LblInBox"};
  PictureBox PicOver{this, "PicOver"};
  Label LblUnder{this, "LblUnder"};  // declared after the picture box, yet under it
  CommandButton CmdOk{this, "CmdOk"};
  CommandButton CmdPic{this, "CmdPic"};
  OptionButton OptHome{this, "OptHome"};
  OptionButton OptAway{this, "OptAway"};
  CheckBox ChkSound{this, "ChkSound"};
  TextBox TxtName{this, "TxtName"};
  ComboBox CboTeam{this, "CboTeam"};
  ListBox LstPlayers{this, "LstPlayers"};
  ScrollBar HsbSpeed{this, "HsbSpeed"};
  ProgressBar PrgLoad{this, "PrgLoad"};
  // Built with 2, matching the two panels, 1 and 2, that the constructor gives text.
  StatusBar SbrInfo{this, "SbrInfo", 2};
};

// Pictures that draw at whatever scale they are asked for, noting the scales: a chequer of single device
// pixels (which no enlargement of a coarser drawing could show) and a picture red on its left half and
// green on its right.
std::vector<int>& scalesAsked() {
  // A function-local static, so the list outlives each drawing and each test; readers must clear
  // it before counting.
  static std::vector<int> asked;
  return asked;
}

// The picture gets a drawing callback rather than fixed pixels. Each call logs its scale and
// builds a bitmap scale times larger on both sides, handing at device pixel coordinates: 20 by 20
// at scale 2 yields a 40 by 40 bitmap with x and y running 0..39.
Picture finePicture(int w, int h, std::function<std::uint32_t(int x, int y, int scale)> at) {
  return std::make_shared<PictureData>(w, h, "fine", [w, h, at](int scale) {
    scalesAsked().push_back(scale);
    Bitmap b{w * scale, h * scale, {}};
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) b.pixels.push_back(at(x, y, scale));
    return b;
  });
}

class Fine : public FormOf<Fine> {
 public:
  Fine() : FormOf("Fine") {
    move(0, 0, px(120), px(60));
    setBackColor(Turf);
    ImgChequer.move(px(10), px(10));
    // The parity of device x + y alternates on every device pixel, a pattern that enlarging a
    // scale-1 drawing cannot produce.
    ImgChequer.setPicture(finePicture(20, 20, [](int x, int y, int) { return (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u; }));
    PicPart.move(px(40), px(10), px(60), px(40));
    PicPart.setScaleMode(ScaleMode::Pixels);
    // Comparing x with 15 * scale keeps the red and green split at picture column 15 at any scale.
    // The source rectangle 15, 0, 15, 10 is in picture pixels, so only the green half should
    // appear.
    PicPart.paintPicture(finePicture(30, 10, [](int x, int, int scale) { return x < 15 * scale ? 0xFFFF0000u : 0xFF00FF00u; }),
                         0, 0, 30, 30, 15, 0, 15, 10);
  }
  Image ImgChequer{this, "ImgChequer"};
  PictureBox PicPart{this, "PicPart"};
};

// A shape and a shrunk picture that change between frames: what the painter keeps from one frame must
// not show in the next.
class Changing : public FormOf<Changing> {
 public:
  Changing() : FormOf("Changing") {
    move(0, 0, px(160), px(50));
    setBackColor(Turf);
    ShpSpot.move(px(10), px(10), px(40), px(30));
    ShpSpot.setShape(ShapeKind::Oval);
    ShpSpot.setFillStyle(FillStyle::Solid);
    ShpSpot.setFillColor(colors::Red);
    ImgSmall.move(px(120), px(10), px(20), px(15));
    ImgSmall.setStretch(true);
    // A 40 by 30 picture shrunk into 20 by 15 form pixels, covering 120..140 by 10..25.
    ImgSmall.setPicture(solidPicture(40, 30, 0xFFFFFF00u));
  }
  Shape ShpSpot{this, "ShpSpot"};
  Image ImgSmall{this, "ImgSmall"};
  Image ImgWhole{this, "ImgWhole"};
};

// A picture box with two pictures laid over it, one with a window of its own, and a panel that asks the
// player first.
class Layers : public FormOf<Layers> {
 public:
  // PicBox covers 10..90. ImgUnder, at 20..40, is a plain picture that the box hides; ImgOver, at
  // 60..80, gets a window of its own and zOrder(0), and must show over the box. FraAsk begins
  // hidden, so it dims nothing until a test shows it.
  Layers() : FormOf("Layers") {
    move(0, 0, px(200), px(100));
    setBackColor(Turf);
    PicBox.move(px(10), px(10), px(80), px(80));
    PicBox.setBackColor(colors::Blue);
    for (Image* i : {&ImgUnder, &ImgOver}) i->setStretch(true);
    ImgUnder.move(px(20), px(20), px(20), px(20));
    ImgUnder.setPicture(solidPicture(4, 4, 0xFFFF0000u));
    ImgOver.move(px(60), px(20), px(20), px(20));
    ImgOver.setPicture(solidPicture(4, 4, 0xFFFFFF00u));
    ImgOver.setOwnWindow(true);
    ImgOver.zOrder(0);
    FraAsk.move(px(120), px(20), px(60), px(60));
    FraAsk.setBorderStyle(0);
    FraAsk.setBackColor(colors::White);
    FraAsk.setDimsBehind(true);
    FraAsk.setVisible(false);
  }
  Image ImgUnder{this, "ImgUnder"};
  Image ImgOver{this, "ImgOver"};
  PictureBox PicBox{this, "PicBox"};
  Frame FraAsk{this, "FraAsk"};
};

// x and y are form pixels at ratio 1; the test multiplies them by the ratio and truncates.
struct Probe {
  const char* what;
  int x, y;
  Color expected;
};

// Points well inside the parts they check, so that they hold at any pixel ratio.
const std::vector<Probe> probes = {
    {"an opaque label shows its back colour", 70, 45, colors::Yellow},
    {"the form's own back colour", 795, 150, Turf},
    {"a picture at its natural size", 30, 95, colors::Red},
    {"a stretched picture fills the control", 135, 135, colors::Blue},
    {"transparent picture pixels show the shape under them", 180, 110, colors::Magenta},
    {"opaque picture pixels cover it", 153, 83, colors::White},
    {"a transparent label shows what lies under it", 310, 132, Orange},
    {"a rectangle fills with its back colour", 55, 205, colors::Cyan},
    {"a square takes the smaller side, centred: outside it", 113, 205, Turf},
    {"a square's fill", 155, 205, colors::Red},
    {"a circle's fill at its centre", 355, 205, rgb(0, 200, 0)},
    {"a circle leaves the corners of its control", 312, 173, Turf},
    {"a rounded rectangle fills with its back colour", 455, 205, colors::Yellow},
    {"a one-pixel line on its row", 100, 265, colors::Red},
    {"a child inside its frame", 470, 315, colors::Red},
    {"a child clipped by its frame's edge", 490, 315, Turf},
    {"a picture box fill in pixel scale", 27, 327, Orange},
    {"a picture painted from part of its source", 177, 337, colors::Green},
    {"an enlarged picture keeps its pixels sharp", 113, 340, colors::Black},
    {"...on both sides of an edge", 114, 340, colors::White},
    {"a picture box's child clipped by the box", 315, 420, Turf},
    {"a picture box's back colour", 290, 460, rgb(0, 0, 128)},
    {"a windowed control lies over a windowless one declared after it", 520, 110, colors::Cyan},
    {"the windowless one shows beside it", 485, 110, colors::Magenta},
    {"a graphical button shows its back colour", 615, 255, Orange},
};

// Each test gets its own Runtime, and text is switched to real text before any form is built.
struct RenderTest : ::testing::Test {
  Runtime rt;
  RenderTest() { review::useRealText(); }
};

TEST_F(RenderTest, SpecimenPixelsAtEveryRatio) {
  Specimen& f = Specimen::get();
  f.show();
  for (double ratio : {1.0, 2.0}) {
    Bitmap shot = review::snapshot(f, "specimen", ratio);
    // The snapshot covers the whole 800 pixel width times the ratio: 800 at 1 and 1600 at 2.
    ASSERT_EQ(shot.width, static_cast<int>(800 * ratio));
    for (const Probe& p : probes) {
      // At ratio 2, the probe (113, 340) becomes device pixel (226, 680).
      int x = static_cast<int>(p.x * ratio), y = static_cast<int>(p.y * ratio);
      EXPECT_EQ(review::colorAt(shot, x, y), p.expected) << p.what << " at ratio " << ratio;
      // Alpha 255 means the form left no see-through pixel at any probed point.
      EXPECT_EQ(review::alphaAt(shot, x, y), 255) << p.what;
    }
  }
}

TEST_F(RenderTest, PicturesAreDrawnAsFineAsTheScreen) {
  Fine& f = Fine::get();
  f.show();
  for (int ratio : {1, 2}) {
    scalesAsked().clear();
    Bitmap shot = review::snapshot(f, "fine", ratio);
    // Two fine pictures, each drawn exactly once per snapshot at the ratio, gives {1, 1} and then
    // {2, 2}.
    EXPECT_EQ(scalesAsked(), (std::vector<int>{ratio, ratio})) << "each picture drawn once, at the ratio " << ratio;
    // Device pixels side by side at the chequer's corner, ten picture pixels from the form's corner.
    EXPECT_EQ(review::colorAt(shot, 10 * ratio, 10 * ratio), colors::Black) << ratio;
    // At ratio 2 the chequer's corner is device pixel (20, 20), where at gets (0, 0) and returns
    // black; (21, 20) has odd parity and gives white, and (21, 21) gives black again.
    EXPECT_EQ(review::colorAt(shot, 10 * ratio + 1, 10 * ratio), colors::White) << ratio;
    EXPECT_EQ(review::colorAt(shot, 10 * ratio + 1, 10 * ratio + 1), colors::Black) << ratio;
    // Part of a picture is taken in the picture's own pixels, however fine it was drawn.
    EXPECT_EQ(review::colorAt(shot, 45 * ratio, 15 * ratio), colors::Green) << ratio;
    EXPECT_EQ(review::colorAt(shot, 68 * ratio, 38 * ratio), colors::Green) << ratio;
  }
}

TEST_F(RenderTest, WhatChangesBetweenFramesShowsInTheNext) {
  for (int ratio : {1, 2}) {
    Changing& f = Changing::get();
    f.show();
    Bitmap before = review::snapshot(f, "changing", ratio);
    // The oval spans 10..50 by 10..40 with its centre at (30, 25), which starts red.
    EXPECT_EQ(review::colorAt(before, 30 * ratio, 25 * ratio), colors::Red) << ratio;
    EXPECT_EQ(review::colorAt(before, 130 * ratio, 17 * ratio), colors::Yellow) << ratio;
    f.ShpSpot.setFillColor(colors::Blue);
    // The spot now spans about 60..100 with its centre near (80, 25), so its old place must show
    // the form's colour again, not a leftover red oval.
    f.ShpSpot.move(px(60) + 7, px(10));  // half a pixel further
    // The shrunk image gets a new cyan picture; the old yellow drawing must not be reused.
    f.ImgSmall.setPicture(solidPicture(40, 30, 0xFF00FFFFu));
    Bitmap after = review::snapshot(f, "changing-after", ratio);
    EXPECT_EQ(review::colorAt(after, 30 * ratio, 25 * ratio), Turf) << ratio;
    EXPECT_EQ(review::colorAt(after, 80 * ratio, 25 * ratio), colors::Blue) << ratio;
    EXPECT_EQ(review::colorAt(after, 130 * ratio, 17 * ratio), colors::Cyan) << ratio;
    // Unloaded at the end of each pass, so the next ratio fetches the form with get() and shows it
    // again.
    f.unload();
  }
}

TEST_F(RenderTest, AReleasedPictureIsDrawnAgainForTheNextFrame) {
  // Drawn yellow the first time and cyan after, at its own size and shrunk: what the painter kept of the
  // first drawing must not show, nor be read, once the picture gave its pixels back.
  int drawings = 0;
  // The callback is called per drawing: the first call after drawings is reset gives yellow, later
  // calls give cyan. The buffer holds 1200 * scale * scale entries, which is 40 * 30 pixels at
  // scale 1.
  const Picture picture = std::make_shared<PictureData>(40, 30, "released", [&drawings](int scale) {
    const std::uint32_t argb = drawings++ == 0 ? 0xFFFFFF00u : 0xFF00FFFFu;
    return Bitmap{40 * scale, 30 * scale, std::vector<std::uint32_t>(static_cast<size_t>(1200 * scale * scale), argb)};
  });
  for (int ratio : {1, 2}) {
    drawings = 0;
    Changing& f = Changing::get();
    // Hidden so that only the two images of the shared picture are read.
    f.ShpSpot.setVisible(false);
    f.ImgWhole.move(px(60), px(5));
    f.ImgWhole.setPicture(picture);
    f.ImgSmall.setPicture(picture);
    f.show();
    Bitmap before = review::snapshot(f, "released", ratio);
    // ImgWhole spans 60..100 by 5..35 at natural size. Because both images are yellow, a single
    // drawing served them both; a second drawing would have come out cyan.
    EXPECT_EQ(review::colorAt(before, 80 * ratio, 20 * ratio), colors::Yellow) << ratio;
    EXPECT_EQ(review::colorAt(before, 130 * ratio, 17 * ratio), colors::Yellow) << ratio;
    // Once the picture gives its pixels back, the next snapshot must call the callback again, so
    // both images turn cyan.
    picture->release();
    Bitmap after = review::snapshot(f, "released-after", ratio);
    EXPECT_EQ(review::colorAt(after, 80 * ratio, 20 * ratio), colors::Cyan) << ratio;
    EXPECT_EQ(review::colorAt(after, 130 * ratio, 17 * ratio), colors::Cyan) << ratio;
    // Released again so that, with drawings reset to 0, the next ratio draws afresh in yellow
    // instead of reusing the cyan pixels.
    picture->release();
    f.unload();
  }
}

TEST_F(RenderTest, TextShowsOnOpaqueAndDisabledLabels) {
  Specimen& f = Specimen::get();
  f.show();
  Bitmap shot = review::snapshot(f, "specimen-text");
  // Antialiased text is counted by its darkest pixels, near the ink's colour.
  auto inkIn = [&shot](int x0, int y0, int x1, int y1, Color ink) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Color c = review::colorAt(shot, x, y);
        // A pixel counts when its summed red, green and blue distance from the ink is under 90;
        // the comparison's bool adds 0 or 1. Pure yellow against black is 510 apart and never
        // counts.
        n += std::abs(redOf(c) - redOf(ink)) + std::abs(greenOf(c) - greenOf(ink)) + std::abs(blueOf(c) - blueOf(ink)) < 90;
      }
    return n;
  };
  // Black text on the yellow label's first line, none below it.
  EXPECT_GT(inkIn(10, 10, 130, 28, colors::Black), 10);
  // The label spans rows 10..70; a single line of caption leaves rows 35..70 free of ink.
  EXPECT_EQ(inkIn(10, 35, 130, 70, colors::Black), 0);
  // Right-aligned text keeps to the right half.
  EXPECT_GT(inkIn(200, 10, 260, 35, colors::Black), 10);
  EXPECT_EQ(inkIn(140, 10, 190, 35, colors::Black), 0);
  // A disabled caption is etched in grey and white, never in its fore colour.
  EXPECT_GT(inkIn(430, 10, 540, 35, rgb(128, 128, 128)), 10);
  EXPECT_EQ(inkIn(430, 10, 540, 35, colors::Black), 0);
  // The wrapped label's text reaches its third line.
  EXPECT_GT(inkIn(272, 50, 418, 68, colors::Black), 5);
}

TEST_F(RenderTest, HiddenAndUnloadedFormsStayOffTheScreen) {
  Specimen& f = Specimen::get();
  f.show();
  f.LblBack.setVisible(false);
  Bitmap form = review::snapshot(f, "specimen-hidden-label");
  // Hiding the label alone shows the form's back colour where it was.
  EXPECT_EQ(review::colorAt(form, 70, 45), Turf);
  // renderScreen draws the whole screen, not one form; (795, 150) lies on the shown form.
  Bitmap shown = platform::qt::renderScreen();
  EXPECT_EQ(review::colorAt(shown, 795, 150), Turf);
  f.hide();
  Bitmap hidden = platform::qt::renderScreen();
  // Once the form is hidden, nothing covers (795, 150), and the screen shows black there.
  EXPECT_EQ(review::colorAt(hidden, 795, 150), colors::Black);
}

// A picture with a window of its own stands over a picture box, as a windowed control does; a panel that
// asks the player first is painted over the board dimmed behind it, and the board is as bright as ever
// once it is gone.
TEST_F(RenderTest, OwnWindowsAndPanelsThatDimTheBoard) {
  Layers& f = Layers::get();
  f.show();
  for (double ratio : {1.0, 2.0}) {
    // Tags every failure in the loop with the ratio.
    SCOPED_TRACE(ratio);
    Bitmap shot = review::snapshot(f, "layers", ratio);
    auto at = [&](int x, int y) { return review::colorAt(shot, static_cast<int>(x * ratio), static_cast<int>(y * ratio)); };
    EXPECT_EQ(at(30, 30), colors::Blue) << "a plain picture lies under the box";
    EXPECT_EQ(at(70, 30), colors::Yellow) << "its own window stands over it";
    // (100, 50) lies between PicBox, which ends at 90, and the hidden FraAsk, which starts at 120.
    EXPECT_EQ(at(100, 50), Turf);
  }
  f.FraAsk.setVisible(true);
  // Showing a frame set to dim behind it is what raises modalUp.
  EXPECT_TRUE(f.FraAsk.modalUp());
  Bitmap asking = review::snapshot(f, "layers-asking");
  EXPECT_EQ(review::colorAt(asking, 150, 50), colors::White) << "the panel itself is not dimmed";
  const Color dimmed = review::colorAt(asking, 100, 50);
  // Turf's green is 80, so the dimmed board must fall below 60 but stay above 0.
  EXPECT_LT(greenOf(dimmed), greenOf(Turf) * 3 / 4) << "the board behind it is";
  EXPECT_GT(greenOf(dimmed), 0) << "and stays readable";
  // The blue box under the panel must also lose at least a quarter of its brightness: below 191.
  EXPECT_LT(blueOf(review::colorAt(asking, 30, 30)), 255 * 3 / 4);

  // A form that asks first dims the screen behind it.
  f.FraAsk.setVisible(false);
  EXPECT_FALSE(f.FraAsk.modalUp());
  Specimen& back = Specimen::get();
  back.show();
  // The Layers form is given z order 0 while Specimen is also shown, and it is expected on top at
  // (100, 50).
  f.zOrder(0);
  f.setDimsBehind(true);
  Bitmap screen = platform::qt::renderScreen();
  EXPECT_EQ(review::colorAt(screen, 100, 50), Turf) << "the asking form's own pixels";
  // Layers is only 200 pixels wide, so (795, 150) shows Specimen alone, which must be dimmed.
  EXPECT_LT(greenOf(review::colorAt(screen, 795, 150)), greenOf(Turf) * 3 / 4) << "the form behind it";
  f.setDimsBehind(false);
  // Turning dimming off restores the full colour behind at once.
  EXPECT_EQ(review::colorAt(platform::qt::renderScreen(), 795, 150), Turf);
}

}  // namespace
