#include <QPainter>

#include <functional>
#include <string>

#include "art/people.h"
#include "art/registry.h"
#include "art/skater_poses.h"
#include "art/trophies.h"

namespace art {

namespace {

void add(Registry& r, std::string name, int index, std::string key, std::string tag, QSize size,
         std::function<QImage()> draw) {
  r.pictures.push_back({std::move(name), index, std::move(key), std::move(tag), size, std::move(draw)});
}

void addPoses(Registry& r) {
  for (const poses::PoseInfo& info : poses::colourPoses()) {
    add(r, "FrmPeriod.ImgHRA", info.number, info.key, info.tag, poses::PoseSize,
        [n = info.number] { return poses::colourPose(n); });
    // The same plays carrying the puck, for the rink's figures while none of its markers shows it.
    add(r, "FrmPeriod.ImgHRAPuck", info.number, info.key, info.tag, poses::PoseSize,
        [n = info.number] { return poses::colourPose(n, true); });
    // Every colour pose has its twin, so a blink never swaps to a missing picture; 53 and 54 are the
    // line-up's skaters instead (the scorers are never blinked).
    if (info.number == 53 || info.number == 54) continue;
    add(r, "FrmPeriod.ImgHRABL", info.number, info.key, info.tag, poses::PoseSize,
        [n = info.number] { return poses::greyPose(n); });
    add(r, "FrmPeriod.ImgHRABLPuck", info.number, info.key, info.tag, poses::PoseSize,
        [n = info.number] { return poses::greyPose(n, true); });
  }
  for (int n = 52; n <= 55; ++n)
    add(r, "FrmPeriod.ImgHRABL", n, "LINEUP" + std::to_string(n), "", poses::LineUpSize,
        [n] { return poses::greyPose(n); });
}

// A team's skater as the back of a hand's cards on the black board: its darkest parts lifted a little,
// so that the hand never fades into the board while its playable cards flash.
QImage litBack(QImage skater) {
  QImage out = skater.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      auto lift = [](int v) { return v + (255 - v) * 3 / 20; };
      const QRgb c = row[x];
      row[x] = qRgba(lift(qRed(c)), lift(qGreen(c)), lift(qBlue(c)), qAlpha(c));
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The match pictures (`FormPix`) and, in the end-of-period library, the slots they are copied into for
// each match; the slots start with the first team colours, official and referee. The team backs are lit
// for the rink's dark board, wherever they are shown from.
void addTeamsAndOfficials(Registry& r) {
  for (const people::TeamColour& c : people::teamColours()) {
    for (int i = c.firstIndex; i < c.firstIndex + 6; ++i) {
      const char* look = (i - c.firstIndex) % 2 ? "Look-Left" : "Look-Right";
      add(r, "FormPix.ImgStandBy", i, "", std::string(c.name) + "-" + look, people::TeamSize,
          [i] { return litBack(people::teamSkater(i)); });
    }
  }
  struct Slot {
    int index;
    int standBy;
    const char* tip;
  };
  static constexpr Slot teams[] = {{1, 1, "Team1-Look-Right"}, {2, 2, "Team1-Look-Left"},
                                   {3, 29, "Team2-Look-Right"}, {4, 30, "Team2-Look-Left"}};
  for (const Slot& s : teams)
    add(r, "FrmPeriod.ImgBWCteams", s.index, "", s.tip, people::TeamSize,
        [i = s.standBy] { return litBack(people::teamSkater(i)); });

  for (int i = 1; i <= 40; ++i)
    add(r, "FormPix.ImgZRef", i, "", "", people::RefereeFrameSize, [i] { return people::refereeFrame(i); });
  for (int i = 34; i <= 41; ++i)
    add(r, "FrmPeriod.ImgREFwho", i, "", "", people::RefereeFrameSize,
        [i] { return people::refereeFrame(i - 33); });
  for (int i = 1; i <= 20; ++i)
    add(r, "FormPix.ImgRefPix", i, "", "", people::RefereeLookSize, [i] { return people::refereeLook(i); });
  add(r, "FrmPeriod.ImgRefLookR", -1, "", "", people::RefereeLookSize, [] { return people::refereeLook(1); });
  add(r, "FrmPeriod.ImgRefLookL", -1, "", "", people::RefereeLookSize, [] { return people::refereeLook(2); });
}

void addBackdropFigures(Registry& r) {
  for (int i = 0; i <= 17; ++i)
    add(r, "Form3.ImgWplyrs", i, "", i % 2 ? "B" : "A", people::BackdropPlayerSize,
        [i] { return people::backdropPlayer(i); });
  add(r, "Form3.ImgTrophyWht", -1, "", "", trophies::TrophySize, trophies::whiteTrophy);
  add(r, "Form3.ImgTrophyAlum", -1, "", "", trophies::TrophySize, trophies::aluminiumTrophy);
  for (int n = 1; n <= 6; ++n)
    add(r, "Form3.ImgStar" + std::to_string(n), -1, "", "", trophies::StarSize, [n] { return trophies::star(n); });
  add(r, "Form3.ImgStr40", -1, "", "", trophies::SmallStarSize, trophies::smallStar);
}

// A picture drawn at another size.
std::function<QImage()> fitted(std::function<QImage()> draw, QSize size) {
  return [draw = std::move(draw), size] {
    QImage source = draw();
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize scaled = source.size().scaled(size, Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled),
                source);
    return out;
  };
}

// The trophies and stars of the menu's séries panel, the end-of-period screen and the exit screen's
// little player.
void addScreenFigures(Registry& r) {
  add(r, "MenuPage2.ImgTrophy", 1, "", "", {27, 27}, fitted(trophies::whiteTrophy, {27, 27}));
  add(r, "MenuPage2.ImgTrophy", 2, "", "", {27, 27}, fitted(trophies::aluminiumTrophy, {27, 27}));
  // Behind the séries' play-off rows on the dark panel, and the champions' dark names on the ice. The
  // séries trophy carries a pale name plate under each finals and semi-finals row, so that the rows' dark
  // names read on it as well as on the pale highlight that lights a pointed row.
  add(r, "MenuPage2.ImgTrophies1", -1, "", "", {113, 184}, [] {
    QImage trophy = trophies::trophyBehindText(trophies::whiteTrophy(), {113, 184}, {4, 10, 30}, {88, 118, 168});
    QPainter p(&trophy);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(196, 160, 84), 1));
    p.setBrush(QColor(232, 240, 250));
    for (double rowTop : {1000.0, 1320.0, 2100.0, 2420.0, 2800.0, 3120.0})
      p.drawRoundedRect(QRectF(1.5, (rowTop - 585) / 15 + 0.5, 110, 220 / 15.0 - 1), 3, 3);
    return trophy;
  });
  add(r, "MenuPage2.ImgTrophies2", -1, "", "", {72, 96}, [] {
    return trophies::trophyBehindText(trophies::aluminiumTrophy(), {72, 96}, {150, 172, 204}, {252, 253, 255});
  });
  for (int i = 0; i <= 1; ++i)
    add(r, "FrmPeriod.Imgstar", i, "", "", {32, 32}, fitted([] { return trophies::star(1); }, {32, 32}));
  add(r, "FormSortie.ImgShwOff", -1, "", "", {25, 25}, fitted([] { return people::backdropPlayer(0); }, {25, 25}));
}

}  // namespace

void addFigurePictures(Registry& r) {
  addPoses(r);
  addTeamsAndOfficials(r);
  addBackdropFigures(r);
  addScreenFigures(r);
}

}  // namespace art
