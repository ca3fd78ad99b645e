// Captions as the classic toolkit drew them: blanks that open a caption and leave no room on their line
// for its first word push that word to the next line; a form that only refuses input keeps its captions
// in their colours.
#include <gtest/gtest.h>

#include <string>

#include "forms/forms.h"
#include "platform/qt/qt_platform.h"
#include "support/render.h"

namespace {

using namespace forms;

constexpr double px(double v) { return v * TwipsPerPixel; }

class Panel : public FormOf<Panel> {
 public:
  Panel() : FormOf("Panel") {
    move(0, 0, px(400), px(200));
    setBackColor(colors::White);
    for (Label* l : {&Blanks, &Word}) {
      l->setBackColor(colors::White);
      l->setForeColor(colors::Red);
      l->setWordWrap(true);
      l->setAlignment(Alignment::Center);
      l->setFont({"Times New Roman", 8.25, false});
    }
    Blanks.move(px(10), px(10), px(160), px(120));
    Blanks.setCaption(std::string(53, ' ') + "Jouez du hockey sur glace avec un jeu de cartes.");
    Word.move(px(200), px(10), px(160), px(120));
    Word.setCaption("Jouez du hockey sur glace avec un jeu de cartes.");
  }
  Label Blanks{this, "Blanks"};
  Label Word{this, "Word"};
};

// Whether a band of rows of a label holds red ink.
bool RedIn(const Bitmap& b, int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t p = b.pixels[static_cast<std::size_t>(y * b.width + x)];
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF;
      if (r > 150 && g < 120) return true;
    }
  return false;
}

TEST(CaptionBlanks, LeadingBlanksTakeTheirLineAndADisabledFormKeepsItsColours) {
  platform::qt::ensureGuiApplication();
  Runtime rt;
  rt.setTextMeasurer(platform::qt::makeTextMeasurer());
  auto& f = Panel::get();
  f.show();
  f.setEnabled(false);
  const Bitmap b = platform::qt::renderForm(f);
  EXPECT_TRUE(RedIn(b, 200, 10, 160, 12)) << "without blanks the text starts on the first line, in red";
  EXPECT_FALSE(RedIn(b, 10, 10, 160, 12)) << "the blanks fill the first line";
  EXPECT_TRUE(RedIn(b, 10, 22, 160, 14)) << "the first word opens the second line";
}

}  // namespace
