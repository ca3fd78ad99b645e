// The names on the cards: one size per card size, broken between words, never shrunk to fit; and every
// kind of play with a picture of its own.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

#include <cstdlib>

#include "art/card_kinds.h"
#include "art/card_titles.h"
#include "art/catalogue.h"
#include "art_fixture.h"
#include "review_sheet.h"

namespace {

struct CardTitles : arttest::QtArt {};

using art::cards::TitleBox;

TEST_F(CardTitles, NamesBreakBetweenWordsAndAtAHyphenOnlyWhenAWordCannotFit) {
  struct Case {
    const char* name;
    QStringList lines;
  };
  const Case cases[] = {
      {"Lancer du Revers", {"Lancer du", "Revers"}},
      {"Dégagement", {"Dégagement"}},
      {"Double-Échec", {"Double-Échec"}},
      {"Rejeter Zone-Neutre", {"Rejeter", "Zone-Neutre"}},
      {"Rejeter Zone-Offensive", {"Rejeter Zone-", "Offensive"}},
      {"Zone-Offensive", {"Zone-", "Offensive"}},
      {"Passe de Deux Zones", {"Passe de", "Deux Zones"}},
  };
  const TitleBox face = art::cards::faceTitle();
  for (const Case& c : cases)
    EXPECT_EQ(art::cards::titleLines(QString::fromUtf8(c.name), face.font, face.box.width()), c.lines) << c.name;
}

// Every name sits in its box at the one size of its card size: at most the box's lines, none wider than
// the box, and a word broken at its hyphen only when it is wider than the box on its own.
void expectAllFit(const TitleBox& title, const char* art::cards::Kind::*name) {
  const QFontMetricsF m(title.font);
  for (const art::cards::Kind& k : art::cards::Kinds) {
    const QString text = QString::fromUtf8(k.*name);
    const QStringList lines = art::cards::titleLines(text, title.font, title.box.width());
    EXPECT_LE(lines.size(), title.maxLines) << k.key;
    EXPECT_LE(m.height() * static_cast<double>(lines.size()), title.box.height()) << k.key;
    for (const QString& line : lines) {
      EXPECT_LE(m.horizontalAdvance(line), title.box.width()) << k.key << ": " << line.toStdString();
      if (!line.endsWith('-')) continue;
      for (const QString& word : text.split(' ')) {
        if (!word.startsWith(line.split(' ').last())) continue;
        EXPECT_GT(m.horizontalAdvance(word), title.box.width()) << k.key << " breaks " << word.toStdString();
      }
    }
  }
}

TEST_F(CardTitles, EveryNameFitsItsBoxAtOneSize) {
  const TitleBox face = art::cards::faceTitle(), small = art::cards::smallTitle();
  ASSERT_EQ(QFontInfo(face.font).family(), QStringLiteral("DejaVu Sans Condensed"));
  expectAllFit(face, &art::cards::Kind::french);
  expectAllFit(small, &art::cards::Kind::shortFrench);
  // The small cards' names are read at their real size.
  EXPECT_GE(small.font.pixelSize(), 11);
  EXPECT_GE(face.font.pixelSize(), 16);
}

// The picture panel of a face, as colours.
QImage panel(int cardIndex) {
  QImage face = arttest::pictureImage(art::picture("FrmPeriod.CardDeck", cardIndex));
  return face.copy(14, 68, 102, 102).convertToFormat(QImage::Format_RGB32);
}

double share(const QImage& a, const QImage& b) {
  int differ = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      differ += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 90;
    }
  return static_cast<double>(differ) / (a.width() * a.height());
}

// No two kinds share a picture: the shots above all, which used to differ only by an arrow.
TEST_F(CardTitles, EveryKindHasAPictureOfItsOwn) {
  std::vector<QImage> panels;
  for (int i = 1; i <= art::cards::KindCount; ++i) panels.push_back(panel(i));
  for (size_t i = 0; i < panels.size(); ++i)
    for (size_t j = i + 1; j < panels.size(); ++j) {
      EXPECT_GT(share(panels[i], panels[j]), 0.12) << "cards " << i + 1 << " and " << j + 1;
    }
}

}  // namespace
