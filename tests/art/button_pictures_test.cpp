// The buttons and effects: each picture at the size of the control it lands on, and animation frames
// that really move from one to the next.
#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art_fixture.h"
#include "review_sheet.h"

namespace {

struct ButtonArt : arttest::QtArt {};

struct Expect {
  const char* name;
  int first, last;  // index range; -1, -1 for a single picture
  int width, height;
};

// Sizes in pixels: the twips of the controls that show them, divided by 15, or chosen to fit where the
// forms give no size.
constexpr Expect ButtonPictures[] = {
    {"FrmPeriod.ImgBtnz", 0, 22, 60, 40},
    {"FrmPeriod.ImgBtnz", 23, 28, 100, 19},
    {"FrmPeriod.ImgBtnz", 29, 33, 60, 40},
    {"Form1.ImgBluBtn", 0, 4, 80, 43},
    {"FrmPeriod.ImgFermeA", -1, -1, 11, 11},
    {"FrmPeriod.ImgFermeB", -1, -1, 11, 11},
    {"Form1.ImgXoutA", -1, -1, 11, 11},
    {"Form1.ImgXoutB", -1, -1, 11, 11},
    {"frmUpdate.ImgXoutA", -1, -1, 11, 11},
    {"frmUpdate.ImgXoutB", -1, -1, 11, 11},
    {"FrmPeriod.ImgBtnGrn", -1, -1, 17, 16},
    {"FrmPeriod.ImgBtnYlw", -1, -1, 17, 16},
    {"FrmPeriod.ImgBtnRed", -1, -1, 17, 16},
    {"FrmPeriod.ImgLght", 1, 2, 14, 13},
    {"FrmPeriod.ImgXMnet", 18, 22, 43, 46},
    {"FrmPeriod.ImgYMnet", 18, 22, 43, 46},
    {"HockeyRXForm.ImgAnimCur", 1, 6, 32, 32},
    {"HockeyRXForm.ImgColumn1bck", -1, -1, 14, 120},
    {"HockeyRXForm.ImgColumn2bck", -1, -1, 14, 120},
    {"HockeyRXForm.ImgColumn1wht", -1, -1, 14, 120},
    {"HockeyRXForm.ImgColumn2wht", -1, -1, 14, 120},
    {"HockeyRXForm.ImgRondx", -1, -1, 148, 103},
    {"HockeyRXForm.Rondelix", -1, -1, 148, 103},
    {"HockeyRXForm.ImgPtyCC", -1, -1, 98, 55},
    {"HockeyRXForm.ImgPtyELB", -1, -1, 98, 55},
    {"HockeyRXForm.ImgPtyHOOK", -1, -1, 98, 55},
    {"HockeyRXForm.ImgPtyINT", -1, -1, 98, 55},
    {"HockeyRXForm.ImgPtyRGH", -1, -1, 98, 55},
    {"HockeyRXForm.ImgPtyTRP", -1, -1, 98, 55},
    {"HockeyRXForm.ImgGoalLight", 0, 6, 66, 88},
    {"HockeyRXForm.HStick1", -1, -1, 32, 32},
    {"HockeyRXForm.HStick2", -1, -1, 32, 32},
    {"HockeyRXForm.ImgHum1Bck", -1, -1, 132, 233},
    {"HockeyRXForm.ImgHum2Bck", -1, -1, 132, 233},
    {"HockeyRXForm.ImgCDtime", -1, -1, 32, 32},
};

QImage image(const char* name, int index) { return arttest::pictureImage(art::picture(name, index)); }

TEST_F(ButtonArt, ButtonPicturesHaveTheSizesOfTheirControls) {
  for (const Expect& e : ButtonPictures)
    for (int i = e.first; i <= e.last; ++i) {
      forms::Picture p = art::picture(e.name, i);
      ASSERT_TRUE(p) << e.name << "(" << i << ")";
      EXPECT_EQ(p->width, e.width) << e.name << "(" << i << ")";
      EXPECT_EQ(p->height, e.height) << e.name << "(" << i << ")";
    }
}

TEST_F(ButtonArt, EveryAnimationFrameDiffersFromTheNext) {
  struct Run {
    const char* name;
    int first, last;
  };
  // The glow ranges the button service steps through, the pause stripes, the nets, the cursor, the
  // goal light and the launcher's glow.
  constexpr Run runs[] = {{"FrmPeriod.ImgBtnz", 6, 9},   {"FrmPeriod.ImgBtnz", 10, 13}, {"FrmPeriod.ImgBtnz", 14, 17},
                          {"FrmPeriod.ImgBtnz", 18, 22}, {"FrmPeriod.ImgBtnz", 23, 28}, {"FrmPeriod.ImgBtnz", 30, 33},
                          {"FrmPeriod.ImgXMnet", 18, 22}, {"FrmPeriod.ImgYMnet", 18, 22},
                          {"HockeyRXForm.ImgAnimCur", 1, 6}, {"HockeyRXForm.ImgGoalLight", 1, 6},
                          {"Form1.ImgBluBtn", 0, 4},     {"FrmPeriod.ImgLght", 1, 2}};
  for (const Run& run : runs)
    for (int i = run.first; i < run.last; ++i)
      EXPECT_NE(image(run.name, i), image(run.name, i + 1)) << run.name << " " << i << " and " << i + 1;
  // The goal light rests dark before it turns.
  EXPECT_NE(image("HockeyRXForm.ImgGoalLight", 0), image("HockeyRXForm.ImgGoalLight", 1));
}

// The share of pixels that differ by more than the antialiasing may explain.
double differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  int off = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
              std::abs(qAlpha(p) - qAlpha(q)) > 40)
        ++off;
    }
  return static_cast<double>(off) / (a.width() * a.height());
}

TEST_F(ButtonArt, TheTwoNetsFaceEachOther) {
  // The net of the left-hand end is the right-hand one seen in a mirror.
  for (int f = 18; f <= 22; ++f) {
    QImage right = image("FrmPeriod.ImgXMnet", f), left = image("FrmPeriod.ImgYMnet", f);
    EXPECT_LT(differing(right, left.mirrored(true, false)), 0.03) << f;
    EXPECT_GT(differing(right, left), 0.1) << f;
  }
}

TEST_F(ButtonArt, ButtonReviewSheets) {
  std::vector<arttest::SheetItem> items;
  for (const Expect& e : ButtonPictures)
    for (int i = e.first; i <= e.last; ++i) items.push_back({e.name, i});
  EXPECT_GE(arttest::saveReviewSheets(items, "buttons", 3.0, 1280, 900), 1);
}

}  // namespace
