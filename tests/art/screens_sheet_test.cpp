// The backdrop, side-screen and help pictures: every one the screens ask for exists at the size its
// control gives, draws exactly that size, keeps real transparency where the screen shows a colour through
// it, and is laid out on contact sheets for a person to review.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/registry.h"
#include "platform/qt/qt_platform.h"

namespace {

// Builds one registry per suite in SetUpTestSuite and deletes it in TearDownTestSuite. family()
// dereferences the pointer, so it may only be called while the suite runs. Size lookups by name go
// through art::picture instead.
class ScreensArt : public ::testing::Test {
 protected:
  // The GUI application comes first; the three adders then fill the same registry one after
  // another.
  static void SetUpTestSuite() {
    platform::qt::ensureGuiApplication();
    family_ = new art::Registry;
    art::addBackdropPictures(*family_);
    art::addScreenPictures(*family_);
    art::addHelpPages(*family_);
  }
  // The pointer is reset after delete, so it never points at freed memory between suites.
  static void TearDownTestSuite() {
    delete family_;
    family_ = nullptr;
  }
  static const art::Registry& family() { return *family_; }

  // The same folder rule as the other art tests: RDX_TEST_OUTPUT when set and not empty, else the
  // /tmp folder, created on every call.
  static std::filesystem::path outputDir() {
    const char* env = std::getenv("RDX_TEST_OUTPUT");
    std::filesystem::path dir = env && *env ? env : "/tmp/rondelix-review";
    std::filesystem::create_directories(dir);
    return dir;
  }

 private:
  static art::Registry* family_;
};

// The static member is defined here, out of the class, and stays null until SetUpTestSuite runs.
art::Registry* ScreensArt::family_ = nullptr;

// Name, first and last index (-1, -1 for a single control) and size in pixels, as the screens lay the
// controls out (twips / 15).
struct Expected {
  // A first of -1 marks a single control. Any first of 0 or more is an inclusive index range.
  const char* name;
  int first, last;
  int width, height;
};

// first = last = 0, as for ImgBckChamps, checks the single indexed entry 0, which is a different
// lookup from -1.
constexpr Expected Sizes[] = {
    // Backdrop and loading.
    {"Form3.PicSilver", -1, -1, 325, 325},
    {"Form3.ImgCDclock", -1, -1, 32, 32},
    {"Form3.imgBack", -1, -1, 200, 200},
    {"Form3.ImgPix", -1, -1, 200, 200},
    {"Form3.ImgPixVar", 1, 3, 200, 200},
    {"FormPix.Imgprogress", 1, 20, 200, 200},
    // Launcher.
    {"Form1.PicTopBrdr", -1, -1, 322, 20},
    {"Form1.Image1", -1, -1, 325, 325},
    {"Form1.ImgLtsPlay", -1, -1, 64, 39},
    {"Form1.ImgPlayComp", -1, -1, 80, 43},
    {"Form1.ImgPlayFriend", -1, -1, 80, 43},
    // End-of-period screen.
    {"FrmPeriod.PicTopBrdr", -1, -1, 521, 20},
    {"FrmPeriod.Imgrnk", -1, -1, 475, 108},
    {"FrmPeriod.ImgBluBck", -1, -1, 524, 325},
    {"FrmPeriod.ImgSvgrdeP", -1, -1, 105, 43},
    {"FrmPeriod.Image3", -1, -1, 197, 40},
    {"FrmPeriod.ImgCadre1", -1, -1, 250, 45},
    {"FrmPeriod.Image2", -1, -1, 133, 40},
    {"FrmPeriod.ImgCadre2", -1, -1, 250, 45},
    {"FrmPeriod.ImgPlayEncore", -1, -1, 57, 57},
    // Exit screen and updater.
    {"FormSortie.Imgsky", -1, -1, 144, 147},
    {"frmUpdate.PicTopBrdr", -1, -1, 322, 20},
    {"frmUpdate.ImgRedPyer", -1, -1, 20, 20},
    {"frmUpdate.ImgUpdater", -1, -1, 99, 33},
    {"frmUpdate.ImgBtn", -1, -1, 99, 33},
    {"frmUpdate.Image2", -1, -1, 32, 32},
    {"frmUpdate.ImgBack", -1, -1, 325, 325},
    // Main menu, about box, séries panel.
    {"MenuPage2.PicTopBrdr", -1, -1, 569, 20},
    {"MenuPage2.ImgBackMain", -1, -1, 569, 325},
    {"MenuPage2.ImgNow", -1, -1, 200, 200},
    {"MenuPage2.ImgAbt", 1, 3, 200, 200},
    {"MenuPage2.ImgBckPOffs", -1, -1, 355, 325},
    {"MenuPage2.ImgBckChamps", 0, 0, 173, 244},
    {"MenuPage2.ImgTnyStar", 0, 1, 30, 29},
    // Card viewer.
    {"FormViewCrds.CmdView", -1, -1, 33, 232},
    {"FormViewCrds.CmdStop", -1, -1, 33, 232},
    {"FormViewCrds.ImagePrd1", -1, -1, 32, 32},
    {"FormViewCrds.ImagePrd2", -1, -1, 32, 32},
    // Help form.
    {"FrmHlpRDXI.ImgPlayPgeUn", -1, -1, 497, 497},
    {"FrmHlpRDXI.ImgPlayPgeDeux", -1, -1, 497, 497},
    {"FrmHlpRDXI.ImgPlayPgeTrois", -1, -1, 497, 497},
    {"FrmHlpRDXI.ImgPlayPgeQuatre", -1, -1, 497, 497},
    {"FrmHlpRDXI.ImgPlayOff", -1, -1, 497, 497},
    {"FrmHlpRDXI.ImgPTYPge", -1, -1, 497, 497},
    {"FrmHlpRDXI.PicTopBrdr", -1, -1, 569, 20},
    {"FrmHlpRDXI.Image12", -1, -1, 15, 15},
};

// Pictures whose size is left to the drawing (tiles, skins, buttons whose controls stretch them).
constexpr Expected FreeSizes[] = {
    {"Form3.ImgChxBack", 1, 11, 0, 0},      {"Form3.ImgSilver", -1, -1, 0, 0},
    {"Form1.Image2", -1, -1, 0, 0},         {"MenuPage2.ImgVCE", 0, 1, 0, 0},
    {"MenuPage2.ImgFrntCrds", 0, 1, 0, 0},  {"MenuPage2.ImgAbtTop", -1, -1, 0, 0},
    {"MenuPage2.ImgSkin1a", -1, -1, 0, 0},  {"MenuPage2.ImgSkin1b", -1, -1, 0, 0},
    {"MenuPage2.ImgSKINice", -1, -1, 0, 0}, {"MenuPage2.ImgSkinCrdBcks", -1, -1, 0, 0},
    {"MenuPage2.ImgSkinOPS", -1, -1, 0, 0}, {"FrmHlpRDXI.Image1", -1, -1, 0, 0},
    {"FrmHlpRDXI.Image2", -1, -1, 0, 0},    {"FrmHlpRDXI.Image8", -1, -1, 0, 0},
};

// When first < 0, only -1 is returned and last is ignored. Otherwise both ends are included; e.g.
// {1, 3} gives 1, 2, 3.
std::vector<int> indexes(const Expected& e) {
  std::vector<int> out;
  if (e.first < 0) return {-1};
  for (int i = e.first; i <= e.last; ++i) out.push_back(i);
  return out;
}

// Unlike the rink tests' label, the full name with its form prefix is kept, so the messages name
// the form too.
std::string label(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

TEST_F(ScreensArt, EveryPictureTheScreensNameExistsAtItsSize) {
  for (const Expected& e : Sizes) {
    for (int i : indexes(e)) {
      forms::Picture p = art::picture(e.name, i);
      ASSERT_TRUE(p) << label(e.name, i);
      EXPECT_EQ(p->width, e.width) << label(e.name, i);
      EXPECT_EQ(p->height, e.height) << label(e.name, i);
    }
  }
  // Pictures whose size is left to the drawing are only checked to exist.
  for (const Expected& e : FreeSizes)
    for (int i : indexes(e)) EXPECT_TRUE(art::picture(e.name, i)) << label(e.name, i);
}

// Every definition must have a draw function; the ASSERT stops the test before a null one is
// called. The drawn image must match the declared size exactly.
TEST_F(ScreensArt, EachDrawingHasExactlyItsDeclaredSize) {
  for (const art::PictureDef& d : family().pictures) {
    ASSERT_TRUE(d.draw) << label(d.name, d.index);
    QImage img = d.draw();
    EXPECT_EQ(img.size(), d.size) << label(d.name, d.index);
  }
}

// After sorting, equal labels sit side by side, so adjacent_find finds the first pair. Name and
// index together form the key, so one name with several indices is allowed.
TEST_F(ScreensArt, NoNameIsRegisteredTwice) {
  std::vector<std::string> seen;
  for (const art::PictureDef& d : family().pictures) seen.push_back(label(d.name, d.index));
  std::sort(seen.begin(), seen.end());
  auto dup = std::adjacent_find(seen.begin(), seen.end());
  EXPECT_EQ(dup, seen.end()) << (dup == seen.end() ? "" : *dup);
}

// Counts fully transparent and fully opaque pixels.
std::pair<int, int> alphaSpread(const QImage& img) {
  // Converted to ARGB32 so that every pixel's alpha is read from one known format.
  QImage a = img.convertToFormat(QImage::Format_ARGB32);
  int clear = 0, solid = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      int alpha = qAlpha(a.pixel(x, y));
      clear += alpha == 0;
      // Any pixel with alpha above zero counts here, so clear + solid equals the number of pixels.
      solid += alpha > 0;
    }
  return {clear, solid};
}

// The backdrop's ground colour shows through the tiles, the count-down bar through the loading pictures,
// the about box's drawn colour through its pictures, and the help's coloured squares through its
// decorations.
TEST_F(ScreensArt, PicturesOverAColourKeepRealTransparency) {
  // Only the name and index range are used; the sizes are left at zero.
  const Expected seeThrough[] = {{"Form3.ImgChxBack", 1, 11, 0, 0},   {"FormPix.Imgprogress", 1, 20, 0, 0},
                                 {"MenuPage2.ImgAbt", 1, 3, 0, 0},    {"FrmHlpRDXI.Image1", -1, -1, 0, 0},
                                 {"FrmHlpRDXI.Image2", -1, -1, 0, 0}, {"FrmHlpRDXI.Image8", -1, -1, 0, 0}};
  for (const Expected& e : seeThrough)
    for (int i : indexes(e)) {
      forms::Picture p = art::picture(e.name, i);
      ASSERT_TRUE(p) << label(e.name, i);
      // The view borrows p's buffer, which stays alive as long as p does, until the end of this
      // iteration.
      QImage img(reinterpret_cast<const uchar*>(p->pixels().data()), p->width, p->height,
                 QImage::Format_ARGB32_Premultiplied);
      auto [clear, drawn] = alphaSpread(img);
      // For a 200 x 200 picture more than 4000 pixels must be fully clear and more than 2000
      // covered.
      EXPECT_GT(clear, p->width * p->height / 10) << label(e.name, i) << " hides the colour behind it";
      EXPECT_GT(drawn, p->width * p->height / 20) << label(e.name, i) << " is nearly empty";
    }
}

// Lays the family out on contact sheets: each picture at its real size over a checkerboard (so that
// transparency shows), with its name, index and size under it.
TEST_F(ScreensArt, ContactSheets) {
  // Each sheet is drawn on a 2000-pixel canvas and cropped to its used height when it is finished.
  const int sheetWidth = 1500, margin = 12, labelHeight = 30, maxHeight = 2000;
  QFont font("DejaVu Sans Condensed");
  font.setPixelSize(11);
  std::vector<QImage> sheets;
  QImage sheet;
  QPainter painter;
  int x = margin, y = margin, rowHeight = 0;
  // Does nothing while no sheet is open. Otherwise it ends painting and keeps a copy as tall as
  // the last row plus the margin, at most maxHeight.
  auto finish = [&] {
    if (!painter.isActive()) return;
    painter.end();
    sheets.push_back(sheet.copy(0, 0, sheetWidth, std::min(maxHeight, y + rowHeight + margin)));
  };
  // The canvas and painter are reused; the cursor goes back to the top-left margin.
  auto start = [&] {
    sheet = QImage(sheetWidth, maxHeight, QImage::Format_ARGB32);
    sheet.fill(QColor(70, 74, 82));
    painter.begin(&sheet);
    painter.setFont(font);
    x = margin;
    y = margin;
    rowHeight = 0;
  };
  start();
  for (const art::PictureDef& d : family().pictures) {
    QImage img = d.draw();
    // Cells are at least 150 pixels wide, so the name and size lines fit. The height includes the
    // 30-pixel label.
    int w = std::max(img.width(), 150), h = img.height() + labelHeight;
    // Wrapping to a new row comes first, so the height check below sees the row where the picture
    // will actually go.
    if (x + w > sheetWidth - margin) {
      x = margin;
      y += rowHeight + margin;
      rowHeight = 0;
    }
    // A picture that would run past the bottom closes this sheet and starts the next one at the
    // top.
    if (y + h > maxHeight - margin) {
      finish();
      start();
    }
    // cx and cy are multiples of 8, so (cx + cy) / 8 alternates by one from square to square and
    // makes a checkerboard.
    for (int cy = 0; cy < img.height(); cy += 8)
      for (int cx = 0; cx < img.width(); cx += 8)
        painter.fillRect(x + cx, y + cy, std::min(8, img.width() - cx), std::min(8, img.height() - cy),
                         ((cx + cy) / 8) % 2 ? QColor(200, 200, 200) : QColor(235, 235, 235));
    painter.drawImage(x, y, img);
    painter.setPen(Qt::white);
    painter.drawText(QRect(x, y + img.height() + 2, w, 14), Qt::AlignLeft,
                     QString::fromStdString(label(d.name, d.index)));
    painter.setPen(QColor(190, 200, 210));
    painter.drawText(QRect(x, y + img.height() + 15, w, 14), Qt::AlignLeft,
                     QString("%1 x %2").arg(img.width()).arg(img.height()));
    x += w + margin;
    rowHeight = std::max(rowHeight, h);
  }
  finish();
  // At least one sheet always exists, because the first is started before the loop and finished
  // after it.
  ASSERT_FALSE(sheets.empty());
  for (size_t i = 0; i < sheets.size(); ++i) {
    // The sheet files are numbered from 1.
    auto path = outputDir() / ("screens_sheet_" + std::to_string(i + 1) + ".png");
    EXPECT_TRUE(sheets[i].save(QString::fromStdString(path.string()))) << path;
  }
  // The help pages are read, not glanced at: each also goes to its own file at its real size.
  for (const art::PictureDef& d : family().pictures)
    if (d.size == QSize(497, 497)) {
      auto path = outputDir() / ("screens_" + d.name + ".png");
      EXPECT_TRUE(d.draw().save(QString::fromStdString(path.string()))) << path;
    }
}

// Copies the borrowed pixels, so the image outlives the picture. A missing picture gives a null
// image.
QImage imageOf(const std::string& name, int index = -1) {
  forms::Picture p = art::picture(name, index);
  if (!p) return {};
  return QImage(reinterpret_cast<const uchar*>(p->pixels().data()), p->width, p->height,
                QImage::Format_ARGB32_Premultiplied)
      .copy();
}

// A label of a mock screen: place and size in twips as the form lays it out, colour as the form gives it.
void mockLabel(QPainter& p, double left, double top, double width, double height, const QString& text,
               const QColor& colour, int px, bool bold, int align = Qt::AlignCenter, bool serif = false) {
  // Twips are divided by 15 to give pixels. Word wrap is added to every alignment, so long texts
  // break inside their box.
  QFont f(serif ? "Liberation Serif" : "Liberation Sans");
  f.setPixelSize(px);
  f.setBold(bold);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRectF(left / 15, top / 15, width / 15, height / 15), align | Qt::TextWordWrap, text);
}

// With a width given, the picture is stretched into width x height twips; otherwise it is drawn at
// its own size with its corner at (left, top).
void mockPicture(QPainter& p, double left, double top, const QImage& img, double width = 0, double height = 0) {
  if (width > 0)
    p.drawImage(QRectF(left / 15, top / 15, width / 15, height / 15), img);
  else
    p.drawImage(QPointF(left / 15, top / 15), img);
}

// The side screens with their labels written over the pictures in the colours the forms give them, to
// check that every text reads on its picture. Pictures of other families stand in as plain shapes.
TEST_F(ScreensArt, ScreensMockSheet) {
  QImage sheet(1200, 1000, QImage::Format_ARGB32);
  sheet.fill(QColor(60, 60, 64));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);

  // The end-of-period screen (7800 x 5600 twips).
  p.save();
  p.translate(10, 10);
  p.fillRect(QRectF(0, 0, 520, 373), Qt::black);
  // The lower part of the screen is laid out relative to a panel 2280 twips down. The shift is
  // undone at 920, and the top part is drawn in screen coordinates.
  p.translate(0, 2280 / 15.0);
  // Negative offsets start the picture 30 twips above and left of the panel, as the form places
  // it.
  mockPicture(p, -30, -30, imageOf("FrmPeriod.ImgBluBck"));
  mockPicture(p, 3120, 120, imageOf("FrmPeriod.ImgSvgrdeP"));
  mockLabel(p, 3120, 225, 1575, 495, "SAUVEGARDE PÉRIODE", Qt::black, 13, true, Qt::AlignCenter, true);
  mockPicture(p, 120, 990, imageOf("FrmPeriod.ImgCadre1"));
  mockPicture(p, 525, 990, imageOf("FrmPeriod.Image3"));
  mockLabel(p, 525, 1220, 2955, 320, "Gagné 7 -Matchs- Perdu 4", QColor(244, 248, 255), 12, true);
  mockPicture(p, 3915, 990, imageOf("FrmPeriod.ImgCadre2"));
  mockPicture(p, 4380, 990, imageOf("FrmPeriod.Image2"));
  mockLabel(p, 4380, 1200, 2060, 320, "Exercices Joués", QColor(244, 248, 255), 13, true);
  mockLabel(p, 6470, 1220, 640, 255, "11", QColor(53, 78, 123), 16, true);
  mockLabel(p, 120, 2200, 1455, 255, "VingtCoeurs", QColor(35, 133, 199), 12, true, Qt::AlignLeft);
  mockLabel(p, 1600, 2180, 520, 255, "3", QColor(35, 133, 199), 12, true);
  mockLabel(p, 120, 2680, 1455, 255, "Essoreurs", QColor(35, 133, 199), 12, true, Qt::AlignLeft);
  mockLabel(p, 1600, 2660, 520, 255, "2", QColor(35, 133, 199), 12, true);
  // A plain rectangle stands in for the button under "Voir MENU".
  p.fillRect(QRectF(2235 / 15.0, 2340 / 15.0, 870 / 15.0, 570 / 15.0), QColor(200, 206, 216));
  mockLabel(p, 2325, 2430, 735, 390, " Voir MENU", QColor(36, 53, 85), 12, true);
  mockPicture(p, 3480, 2160, imageOf("FrmPeriod.ImgPlayEncore"));
  mockLabel(p, 3555, 2265, 735, 615, "Jouer Autre Exercice", Qt::white, 11, true);
  mockLabel(p, 3300, 3120, 1200, 255, "Rondelix", QColor(204, 240, 255), 9, false);
  p.translate(0, -2280 / 15.0);
  // A plain red band stands in for the top border picture.
  p.fillRect(QRectF(0, 0, 521, 20), QColor(255, 0, 0));
  mockLabel(p, 345, 45, 7300, 255, "Rondelix    Période -  ENTRACTE - Période    EXERCICE", Qt::white, 12, true);
  mockPicture(p, 340, 460, imageOf("FrmPeriod.Imgrnk"));
  p.setPen(QPen(QColor(170, 207, 230), 9));
  p.setBrush(Qt::NoBrush);
  // The rounded frame is drawn before the blue fill, and the fill sits inside it, inset by 40 and
  // 80 twips.
  p.drawRoundedRect(QRectF(400 / 15.0, 520 / 15.0, 7000 / 15.0, 1500 / 15.0), 10, 10);
  p.fillRect(QRectF(440 / 15.0, 600 / 15.0, 6945 / 15.0, 1395 / 15.0), QColor(20, 115, 220));
  mockLabel(p, 440, 600, 6945, 1395, "Belle remontée de VingtCoeurs : 3 buts contre 2 !", QColor(216, 241, 252), 22,
            false);
  p.restore();

  // The exit screen (2910 x 2910 twips).
  p.save();
  p.translate(550, 10);
  p.fillRect(QRectF(0, 0, 194, 194), Qt::black);
  p.fillRect(QRectF(360 / 15.0, 450 / 15.0, 2170 / 15.0, 1990 / 15.0), QColor(35, 133, 199));
  // The origin moves into the blue frame. The clip is then set in the new coordinates, so the sky
  // picture is cut to the inner area.
  p.translate(390 / 15.0, 480 / 15.0);
  p.setClipRect(QRectF(0, 0, 2115 / 15.0, 1935 / 15.0));
  mockPicture(p, -20, -20, imageOf("FormSortie.Imgsky"));
  mockLabel(p, 300, 20, 1600, 200, "Rondelix Hockey", QColor(120, 154, 197), 11, false, Qt::AlignLeft);
  mockLabel(p, 660, 220, 855, 200, "Vraiment,", QColor(35, 133, 199), 12, true);
  mockLabel(p, 240, 400, 1695, 200, "Terminer la Partie ?", QColor(35, 133, 199), 12, true);
  p.setPen(Qt::white);
  p.drawLine(QPointF(16, 42.7), QPointF(120, 42.7));
  // Rounded rectangles stand in for the two buttons, without an outline.
  for (double left : {140.0, 1120.0}) {
    QRectF b(left / 15, 1240 / 15.0, 900 / 15.0, 525 / 15.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 190));
    p.drawRoundedRect(b, 8, 8);
  }
  mockLabel(p, 160, 1300, 855, 435, " Quitter VADAD", QColor(243, 251, 254), 12, true);
  mockLabel(p, 1170, 1365, 810, 360, "Annuler", QColor(243, 251, 254), 13, true);
  p.restore();

  // The updater (4800 x 3370 twips).
  p.save();
  p.translate(760, 10);
  // The clip keeps the tall ImgBack, placed 400 twips higher, inside the updater's window.
  p.setClipRect(QRectF(0, 0, 320, 225));
  mockPicture(p, -40, -400, imageOf("frmUpdate.ImgBack"));
  mockPicture(p, 0, 0, imageOf("frmUpdate.PicTopBrdr"));
  mockPicture(p, 0, -10, imageOf("frmUpdate.ImgRedPyer"));
  mockLabel(p, 440, 30, 4000, 195, "Rondelix Hockey Exercice  -  Mise à Jour", Qt::white, 12, true);
  mockLabel(p, 360, 440, 1740, 480, "Version que vous détenez  5.30", QColor(11, 129, 254), 12, true);
  mockLabel(p, 2640, 440, 1740, 480, "Version disponible maintenant  ???", QColor(11, 129, 254), 12, true);
  mockLabel(p, 1080, 1000, 2520, 465, "Vérifier une mise-à-jour pour Rondelix Hockey Exercice", QColor(53, 78, 123), 13,
            false, Qt::AlignCenter, true);
  mockPicture(p, 1620, 1560, imageOf("frmUpdate.ImgUpdater"));
  mockLabel(p, 1740, 1680, 1240, 360, "Mise à Jour", QColor(243, 251, 254), 12, true, Qt::AlignCenter, true);
  mockLabel(p, 0, 2160, 4800, 225, "Si disponible vous serez alors avisé de la télécharger.", QColor(11, 129, 254), 13,
            false, Qt::AlignCenter, true);
  mockLabel(p, 120, 2480, 4575, 255, "OUI - Mise-à-Jour disponible maintenant", QColor(11, 129, 254), 12, true);
  mockPicture(p, 2200, 2760, imageOf("frmUpdate.Image2"));
  p.restore();

  // The launcher once ready (4800 x 3585 twips), choice buttons shown.
  p.save();
  p.translate(10, 400);
  p.setClipRect(QRectF(0, 0, 320, 239));
  p.fillRect(QRectF(0, 0, 320, 239), QColor(224, 224, 224));
  mockPicture(p, -40, 300, imageOf("Form1.Image1"));
  mockPicture(p, 0, 0, imageOf("Form1.PicTopBrdr"));
  mockLabel(p, 420, 45, 4000, 255, "Rondelix Hockey Exercice 5.30", QColor(20, 115, 220), 11, true);
  p.setPen(QColor(120, 120, 120));
  // The half-transparent fill lets the launcher picture show faintly through the two choice
  // panels.
  p.setBrush(QColor(246, 246, 246, 200));
  p.drawRect(QRectF(0, 24, 160, 145));
  p.drawRect(QRectF(160, 24, 160, 145));
  mockLabel(p, 0, 2560, 4815, 200, "Un jeu offert à tous les amateurs de hockey", QColor(143, 217, 248), 11, false);
  mockPicture(p, 840, 2880, imageOf("Form1.ImgPlayFriend"));
  mockLabel(p, 900, 3000, 1095, 540, " Contre Un Copain", QColor(53, 78, 123), 11, true);
  mockPicture(p, 2900, 2880, imageOf("Form1.ImgPlayComp"));
  mockLabel(p, 2960, 3000, 1095, 540, "  Contre Ordinateur", QColor(53, 78, 123), 11, true);
  p.restore();

  // The main menu (8505 x 5265 twips), with a plain stand-in for the menu rink.
  p.save();
  p.translate(350, 400);
  p.fillRect(QRectF(0, 0, 567, 351), Qt::black);
  mockPicture(p, 0, 0, imageOf("MenuPage2.PicTopBrdr"));
  mockLabel(p, 2780, 15, 3000, 270, ",,/      M E N U     \\,,", QColor(120, 120, 120), 15, true, Qt::AlignLeft, true);
  const char* items[] = {"Sortie",      "Instructions",  "Patinoire Choix",
                         "NOM ÉQUIPES", "Dos de Cartes", "Liste de Cartes"};
  const double lefts[] = {20, 700, 2000, 3600, 5460, 7080};
  // The six menu items share one row 340 twips down, each with its own left position in twips.
  for (int i = 0; i < 6; ++i)
    mockLabel(p, lefts[i], 340, 1400, 255, items[i], QColor(120, 154, 197), 12, true, Qt::AlignLeft);
  // Everything below is placed relative to the area under the 560-twip menu band.
  p.translate(0, 560 / 15.0);
  mockPicture(p, 0, 0, imageOf("MenuPage2.ImgBackMain"));
  p.setPen(QPen(QColor(40, 60, 90), 2));
  p.setBrush(QColor(236, 244, 250));
  // A rounded pale rectangle stands in for the menu rink.
  p.drawRoundedRect(QRectF(240 / 15.0, 480 / 15.0, 8025 / 15.0, 3675 / 15.0), 60, 60);
  mockPicture(p, 3690, 1130, imageOf("MenuPage2.ImgVCE", 0));
  mockLabel(p, 3825, 1230, 975, 495, " Voir Séries", Qt::black, 13, false, Qt::AlignCenter, true);
  mockPicture(p, 3650, 1980, imageOf("MenuPage2.ImgVCE", 1));
  mockLabel(p, 3750, 2070, 975, 495, " Nouveau MATCH", Qt::black, 13, false, Qt::AlignCenter, true);
  mockLabel(p, 3200, 100, 2055, 360, "VingtCoeurs", QColor(0, 128, 255), 16, true);
  mockLabel(p, 3200, 4160, 2055, 360, "Essoreurs", QColor(36, 53, 85), 16, true);
  mockLabel(p, 80, 4440, 900, 255, "options", QColor(143, 217, 248), 12, false, Qt::AlignLeft);
  mockLabel(p, 7760, 4440, 900, 255, "à Propos", QColor(143, 217, 248), 12, false, Qt::AlignLeft);
  p.restore();

  p.end();
  EXPECT_TRUE(sheet.save(QString::fromStdString((outputDir() / "screens_mock_screens.png").string())));
}

// The pictures as the backdrop shows them: each tile laid edge to edge over one of its ground colours,
// and each loading picture over the count-down frame with the coloured bar part-way across.
TEST_F(ScreensArt, BackdropPreviewSheet) {
  // One ground colour for each of tiles 1..11, chosen with i − 1.
  const QColor grounds[] = {QColor(0xB9, 0xD9, 0xEA), QColor(0xEE, 0xF3, 0xFB), QColor(0xD3, 0xFE, 0xFE),
                            QColor(0x8E, 0xBF, 0xDD), QColor(0xB1, 0xDB, 0xFD), QColor(0x00, 0xB8, 0xFF),
                            QColor(255, 255, 255),    QColor(0x7C, 0xD2, 0xFB), QColor(0xB0, 0xAB, 0xB6),
                            QColor(0xB5, 0xB5, 0xB5), QColor(0x7E, 0xB0, 0xFC)};
  // Nine bar colours chosen with n % 9, so frames 9 and 18 both use bars[0].
  const QColor bars[] = {QColor(0x5E, 0x69, 0x79), QColor(0x4F, 0x54, 0x88), QColor(0x14, 0x73, 0xDC),
                         QColor(0x35, 0x4E, 0x7B), QColor(0, 0, 0),          QColor(0x01, 0x80, 0xFE),
                         QColor(0x24, 0x35, 0x55), QColor(0xF7, 0xF7, 0x68), QColor(0xC0, 0, 0)};
  QImage sheet(1500, 1400, QImage::Format_ARGB32);
  sheet.fill(QColor(30, 30, 34));
  QPainter p(&sheet);
  for (int i = 1; i <= 11; ++i) {
    forms::Picture t = art::picture("Form3.ImgChxBack", i);
    ASSERT_TRUE(t);
    QImage tile(reinterpret_cast<const uchar*>(t->pixels().data()), t->width, t->height,
                QImage::Format_ARGB32_Premultiplied);
    // Six cells per row, 245 pixels apart across and 250 down; tile 7 starts the second row at
    // (10, 260).
    QRect cell(((i - 1) % 6) * 245 + 10, ((i - 1) / 6) * 250 + 10, 235, 235);
    p.fillRect(cell, grounds[i - 1]);
    // The clip keeps the tiles at the right and bottom edges from spilling past the cell.
    p.setClipRect(cell);
    // Tiles are laid edge to edge from the cell's corner, stepping by the tile's own size.
    for (int y = cell.top(); y < cell.bottom(); y += tile.height())
      for (int x = cell.left(); x < cell.right(); x += tile.width()) p.drawImage(x, y, tile);
    p.setClipping(false);
  }
  forms::Picture frame = art::picture("Form3.imgBack");
  ASSERT_TRUE(frame);
  QImage frameImg(reinterpret_cast<const uchar*>(frame->pixels().data()), 200, 200, QImage::Format_ARGB32_Premultiplied);
  // Seven frames per row, 210 pixels apart, starting at y = 520. Frame 20 sits at column 5, row 2,
  // which is (1060, 940).
  for (int n = 1; n <= 20; ++n) {
    forms::Picture pic = art::picture("FormPix.Imgprogress", n);
    ASSERT_TRUE(pic);
    QImage img(reinterpret_cast<const uchar*>(pic->pixels().data()), 200, 200, QImage::Format_ARGB32_Premultiplied);
    QPoint at(((n - 1) % 7) * 210 + 10, 520 + ((n - 1) / 7) * 210);
    p.drawImage(at, frameImg);
    // The bar is 20 + 9n wide: 29 pixels for frame 1 and the full 200 for frame 20. It is drawn
    // between the frame and the picture, so it shows through the picture's clear pixels.
    p.fillRect(QRect(at, QSize(20 + 9 * n, 200)), bars[n % 9]);
    p.drawImage(at, img);
  }
  p.end();
  EXPECT_TRUE(sheet.save(QString::fromStdString((outputDir() / "screens_backdrop_preview.png").string())));
}

}  // namespace
