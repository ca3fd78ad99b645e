// The Next Options icons stay as they were drawn when their pictures were kept: each icon, at the screen's
// density and at twice it, against its kept picture. Counting marks tells an icon's play from another's,
// but not a skater turned round or a puck moved to the other side of him; a kept picture does.
//
// After an intended change of the icons' drawing, remake the kept pictures and look at them before they
// go in: RDX_WRITE_ICON_REFERENCES=1 build/test/tests/test_game --gtest_filter='OptionIcons.*'
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "art/catalogue.h"
#include "art/skater_poses.h"
#include "art_fixture.h"
#include "forms/picture.h"

namespace {

namespace fs = std::filesystem;

struct OptionIcons : arttest::QtArt {};

// A pixel differs when one of its channels, alpha included, is off by more than the smoothing of an
// edge drawn again may move it (and the kept picture's rounding in and out of premultiplied colour);
// a share of differing pixels past this is a changed icon.
constexpr int ChannelSlack = 8;
constexpr double MostDiffering = 0.01;

QImage imageOf(const forms::Bitmap& b) {
  return QImage(reinterpret_cast<const uchar*>(b.pixels.data()), b.width, b.height, b.width * 4,
                QImage::Format_ARGB32_Premultiplied)
      .copy();
}

bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > ChannelSlack)
      return true;
  return false;
}

// The share of the icon's pixels that differ, and a picture of where: red where they do, the icon faded
// elsewhere.
double differing(const QImage& drawn, const QImage& kept, QImage& where) {
  where = QImage(drawn.size(), QImage::Format_ARGB32_Premultiplied);
  int count = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* a = reinterpret_cast<const std::uint32_t*>(drawn.constScanLine(y));
    const auto* b = reinterpret_cast<const std::uint32_t*>(kept.constScanLine(y));
    auto* out = reinterpret_cast<std::uint32_t*>(where.scanLine(y));
    for (int x = 0; x < drawn.width(); ++x) {
      const bool off = differs(a[x], b[x]);
      count += off;
      out[x] = off ? 0xFFFF0000u : (a[x] >> 2 & 0x3F3F3F3Fu);
    }
  }
  return static_cast<double>(count) / (drawn.width() * drawn.height());
}

fs::path keptPicture(int number, int scale) {
  return fs::path(RDX_ICON_REFERENCES) / (std::to_string(number) + "@" + std::to_string(scale) + "x.png");
}

// Every icon of the Next Options at 1x and 2x; its kept picture missing, of another size, or differing in
// more than 1 % of its pixels fails it. A failing icon leaves its drawing and a map of the differing pixels
// (in red) beside the review pages, under option_icons/.
TEST_F(OptionIcons, EveryIconAsKept) {
  const bool write = std::getenv("RDX_WRITE_ICON_REFERENCES") != nullptr;
  if (write) fs::create_directories(RDX_ICON_REFERENCES);
  int pictures = 0;
  for (const art::poses::PoseInfo& pose : art::poses::colourPoses())
    for (int scale : {1, 2}) {
      ++pictures;
      const std::string what = "icon " + std::to_string(pose.number) + " at " + std::to_string(scale) + "x";
      const forms::Picture icon = art::picture("HockeyRXForm.ImgNxtOppz", pose.number);
      ASSERT_TRUE(icon) << what;
      const QImage drawn = imageOf(icon->at(scale));
      const QString file = QString::fromStdString(keptPicture(pose.number, scale).string());
      if (write) {
        EXPECT_TRUE(drawn.save(file, "PNG", 0)) << what << ": " << file.toStdString();
        continue;
      }
      const QImage kept = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      ASSERT_FALSE(kept.isNull()) << what << ": no kept picture " << file.toStdString();
      ASSERT_EQ(kept.size(), drawn.size()) << what;
      QImage where;
      const double share = differing(drawn, kept, where);
      EXPECT_LE(share, MostDiffering) << what << ": " << share * 100 << " % of its pixels differ";
      if (share > MostDiffering) {
        const fs::path dir = arttest::reviewDir("option_icons");
        const std::string stem = std::to_string(pose.number) + "@" + std::to_string(scale) + "x";
        drawn.save(QString::fromStdString((dir / (stem + ".png")).string()));
        where.save(QString::fromStdString((dir / (stem + "-differs.png")).string()));
      }
    }
  if (write) GTEST_SKIP() << "wrote " << pictures << " kept pictures into " << RDX_ICON_REFERENCES;
  // No kept picture of an icon the Next Options no longer has.
  const auto kept = std::distance(fs::directory_iterator(RDX_ICON_REFERENCES), fs::directory_iterator());
  EXPECT_EQ(kept, pictures);
}

}  // namespace
