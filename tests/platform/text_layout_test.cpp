// The reading of a form's texts that every review picture goes through: what it names and what it leaves
// alone (hidden texts, blank or empty ones, texts covered whole, the blank parts of a laid-out caption), and
// how it reads their ink against what stands behind them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/qt/qt_platform.h"
#include "support/render.h"
#include "support/text_contrast.h"
#include "support/text_layout.h"

namespace {

using namespace forms;

// Converts pixels to the twips that move and the size setters take, so every placement below reads
// in pixels: px(10) is 10 * TwipsPerPixel.
constexpr double px(double v) { return v * TwipsPerPixel; }

// A 400 x 300 pixel form where each table row needs only one change. It has two labels side by
// side, two in a borderless frame, one under a picture box, one over a stretched white image, and
// a wide centred label. The frame's labels are placed relative to the frame, so LblInFrame at (10,
// 10) is named at (210, 20).
class Sheet : public FormOf<Sheet> {
 public:
  Sheet() : FormOf("Sheet") {
    move(0, 0, px(400), px(300));
    // Every label but LblWide is made transparent here, and LblWide further down, so each
    // caption's ink is read against what stands behind it.
    for (Label* l : {&LblA, &LblB, &LblInFrame, &LblInFrame2, &LblUnder, &LblOnPicture}) l->setTransparent(true);
    LblA.move(px(10), px(10), px(100), px(20));
    LblA.setCaption("Première");
    LblB.move(px(10), px(40), px(100), px(20));
    LblB.setCaption("Deuxième");
    FraBox.move(px(200), px(10), px(150), px(100));
    FraBox.setBorderStyle(0);
    LblInFrame.move(px(10), px(10), px(100), px(20));
    LblInFrame.setCaption("Dans le cadre");
    LblInFrame2.move(px(10), px(50), px(100), px(20));
    LblInFrame2.setCaption("Encore");
    PicOver.move(px(200), px(150), px(150), px(100));
    LblUnder.move(px(210), px(160), px(100), px(20));
    LblUnder.setCaption("Sous la boîte");
    ImgBack.move(px(10), px(150), px(150), px(100));
    ImgBack.setStretch(true);
    // A 4 x 4 bitmap of one repeated value, stretched over the image's 150 x 100 box, makes the
    // white ground that LblOnPicture's ink rows are read against.
    Bitmap white{4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF)};
    ImgBack.setPicture(std::make_shared<PictureData>(std::move(white)));
    LblOnPicture.move(px(20), px(160), px(120), px(20));
    LblOnPicture.setCaption("Sur l'image");
    LblWide.move(px(10), px(70), px(180), px(60));
    LblWide.setAlignment(Alignment::Center);
    LblWide.setTransparent(true);
    // The leading newline leaves the caption's first line empty. The row that puts LblB at (60,
    // 69) falls in that line's band and expects no fault, so only the inked second line can meet
    // another text.
    LblWide.setCaption("\nAu milieu");
  }
  // Members are built in this order before the constructor body runs; FraBox comes before the two
  // labels that take it as parent.
  Label LblA{this, "LblA"};
  Label LblB{this, "LblB"};
  Frame FraBox{this, "FraBox"};
  Label LblInFrame{&FraBox, "LblInFrame"};
  Label LblInFrame2{&FraBox, "LblInFrame2"};
  PictureBox PicOver{this, "PicOver"};
  Label LblUnder{this, "LblUnder"};
  Image ImgBack{this, "ImgBack"};
  Label LblOnPicture{this, "LblOnPicture"};
  Label LblWide{this, "LblWide"};
};

// One row of the overlap table: a name for failure messages, a change made to the shown form, and
// pieces of the one expected fault.
struct Row {
  const char* what;
  std::function<void(Sheet&)> change;
  std::vector<std::string> fault;  // what the one fault it names says, in parts; empty when none
};

TEST(TextLayout, NamesTextsThatMeetOrRunOutAndNoOthers) {
  // In the second row LblB, moved to (20, 14), lands inside LblA's 100 x 20 box at (10, 10).
  // LblInFrame moved to left 120 stands at 320 in the form, and its 100-pixel box ends past
  // FraBox's right edge at 350.
  const std::vector<Row> rows{
      {"texts apart, one over a picture", [](Sheet&) {}, {}},
      {"one written over another", [](Sheet& f) { f.LblB.move(px(20), px(14)); },
       {"Sheet.LblA (10, 10, ", " and Sheet.LblB (20, 14, ", " overlap"}},
      {"the other one hidden", [](Sheet& f) { f.LblB.move(px(20), px(14)); f.LblB.setVisible(false); }, {}},
      {"blank", [](Sheet& f) { f.LblB.move(px(20), px(14)); f.LblB.setCaption("   "); }, {}},
      {"empty", [](Sheet& f) { f.LblB.move(px(20), px(14)); f.LblB.setCaption(""); }, {}},
      {"of no size", [](Sheet& f) { f.LblB.move(px(20), px(14), 0, 0); }, {}},
      {"two in a frame", [](Sheet& f) { f.LblInFrame2.setTop(px(14)); },
       {"Sheet.LblInFrame (210, 20, ", " and Sheet.LblInFrame2 (210, 24, ", " overlap"}},
      {"two in a hidden frame", [](Sheet& f) { f.LblInFrame2.setTop(px(14)); f.FraBox.setVisible(false); }, {}},
      {"both under a picture box", [](Sheet& f) { f.LblA.move(px(215), px(165)); }, {}},
      {"on a caption's blank first line", [](Sheet& f) { f.LblB.move(px(60), px(69)); }, {}},
      {"beside a centred caption, in its label",
       [](Sheet& f) {
         // LblB at (12, 88), 40 wide, lies inside LblWide's box (10, 70, 180 x 60) but left of its
         // centred line. No fault is expected, so what counts is a caption's inked span, not its
         // label's box.
         f.LblB.move(px(12), px(88), px(40), px(20));
         f.LblB.setCaption("Oui");
       },
       {}},
      {"on the centred caption", [](Sheet& f) { f.LblB.move(px(80), px(88), px(60), px(20)); },
       {"Sheet.LblB (80, 88, ", " and Sheet.LblWide (", " overlap"}},
      {"wider than its own label", [](Sheet& f) { f.LblB.setWidth(px(30)); },
       {"Sheet.LblB (10, 40, ", " is cut by its own label (10, 40, 30 x 20)"}},
      {"a line more than its own label holds", [](Sheet& f) { f.LblB.setCaption("Deux\nTrois"); },
       {"Sheet.LblB (10, 40, ", " is cut by its own label (10, 40, 100 x 20)"}},
      {"running out of its frame", [](Sheet& f) { f.LblInFrame.setLeft(px(120)); },
       {"Sheet.LblInFrame (320, 20, ", " runs out of Sheet.FraBox (200, 10, 150 x 100)"}},
      {"against the window's edge", [](Sheet& f) { f.LblA.setLeft(0); },
       {"Sheet.LblA (0, 10, ", " runs to the edge of its form"}},
  };
  for (const Row& row : rows) {
    // A Runtime is made for each row, and the form is got and shown inside it before the row's
    // change, so each change acts on a shown form.
    Runtime rt;
    review::useRealText();
    Sheet& f = Sheet::get();
    f.show();
    row.change(f);
    const std::vector<std::string> faults = layout::textFaults(f);
    // A row with no pieces expects no fault, any other row exactly one. Because this is an ASSERT,
    // a wrong count stops before faults[0] is read, and the message lists every fault found.
    ASSERT_EQ(faults.size(), row.fault.empty() ? 0u : 1u) << row.what << ": " << ::testing::PrintToString(faults);
    // Each piece is looked for anywhere in the fault, so pieces can stop short of sizes measured
    // from the text: "Sheet.LblA (10, 10, " leaves out LblA's width and height.
    for (const std::string& part : row.fault)
      EXPECT_NE(faults[0].find(part), std::string::npos) << row.what << ": " << faults[0];
  }
}

// The sheet's words are black on the form's light grey, and its picture is white: each row changes one
// thing and names the one caption that then reads short, or none.
struct InkRow {
  const char* what;
  std::function<void(Sheet&)> change;
  // A prefix that the one fault must start with, or nullptr when the row expects no fault.
  const char* faint;  // the caption named, or nothing
};

TEST(TextContrast, NamesCaptionsThatReadShortOnWhatStandsBehindThem) {
  // In the frame rows, with FraBox's setDimsBehind on, LblA's grey outside the frame goes unnamed
  // while the same grey on LblInFrame is named.
  const std::vector<InkRow> rows{
      {"black words on light grounds", [](Sheet&) {}, nullptr},
      {"grey on the form's grey", [](Sheet& f) { f.LblA.setForeColor(rgb(150, 150, 150)); }, "Sheet.LblA ("},
      {"a picture behind pale words", [](Sheet& f) { f.LblOnPicture.setForeColor(rgb(200, 200, 255)); },
       "Sheet.LblOnPicture ("},
      {"the same words on a plate of their own",
       [](Sheet& f) {
         f.LblOnPicture.setForeColor(rgb(200, 200, 255));
         f.LblOnPicture.setTransparent(false);
         f.LblOnPicture.setBackColor(rgb(20, 20, 60));
       },
       nullptr},
      // Middle grey on white: 3.9:1, short for small words, enough for large ones.
      {"small words at 3.9:1", [](Sheet& f) { f.LblOnPicture.setForeColor(rgb(128, 128, 128)); },
       "Sheet.LblOnPicture ("},
      {"large words at 3.9:1",
       [](Sheet& f) {
         f.LblOnPicture.setForeColor(rgb(128, 128, 128));
         f.LblOnPicture.setFont({"Arial", 14, true});
       },
       nullptr},
      {"greyed words, out of use", [](Sheet& f) { f.LblA.setForeColor(rgb(150, 150, 150)); f.LblA.setEnabled(false); },
       nullptr},
      {"faint words in a frame that asks first, over the rest",
       [](Sheet& f) {
         f.LblA.setForeColor(rgb(150, 150, 150));
         f.FraBox.setDimsBehind(true);
       },
       nullptr},
      {"faint words in that frame",
       [](Sheet& f) {
         f.LblInFrame.setForeColor(rgb(150, 150, 150));
         f.FraBox.setDimsBehind(true);
       },
       "Sheet.LblInFrame ("},
  };
  for (const InkRow& row : rows) {
    Runtime rt;
    review::useRealText();
    Sheet& f = Sheet::get();
    f.show();
    row.change(f);
    const std::vector<std::string> faults =
        layout::contrastFaults(f, platform::qt::renderForm(f), platform::qt::renderFormGround(f));
    ASSERT_EQ(faults.size(), row.faint ? 1u : 0u) << row.what << ": " << ::testing::PrintToString(faults);
    if (row.faint) {
      // rfind from position 0 can only match at the start, so this checks that faint is a prefix
      // of the fault.
      EXPECT_EQ(faults[0].rfind(row.faint, 0), 0u) << row.what << ": " << faults[0];
    }
  }
}

}  // namespace
