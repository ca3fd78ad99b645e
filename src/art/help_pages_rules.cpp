// Help pages 4 to 6: a worked example with the stoppages, the road to the séries, and the penalties.
#include <QLinearGradient>

#include "art/help_layout.h"
#include "art/help_pages.h"
#include "art/screen_kit.h"

namespace art::help {

namespace {

// The example's puck path on a rink seen from above: the numbers match the steps under it.
void examplePath(QPainter& p, const QRectF& r) {
  sk::miniRink(p, r);
  // Maps fractions of the rink rectangle to points, so (0.5, 0.5) is the centre of r whatever its
  // size.
  auto at = [&](qreal fx, qreal fy) { return QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy); };
  // Four stops: the centre face-off, then three points moving toward the right-hand end, where the
  // last one sits at 92.5 % of the width.
  const QPointF stops[] = {at(0.5, 0.5), at(0.7, 0.3), at(0.83, 0.4), at(0.925, 0.5)};
  p.save();
  p.setPen(QPen(sk::withAlpha(ShotInk, 220), 2.2, Qt::DashLine, Qt::RoundCap));
  // Three dashed segments, each joining a stop to the next one; save/restore keeps this dashed pen
  // from leaking into the badges.
  for (int i = 0; i < 3; ++i) p.drawLine(stops[i], stops[i + 1]);
  p.restore();
  sk::puck(p, stops[0] + QPointF(0, 1), 6);
  // Stops 1 to 3 get badges 2 to 4, so the numbers on the rink match steps 2 to 4 listed on the
  // example page.
  for (int i = 1; i < 4; ++i) numberBadge(p, stops[i] + QPointF(0, -13), i + 1, ShotInk, 8);
  // Badge 1 sits two pixels higher than the others, clear of the puck drawn at the first stop.
  numberBadge(p, stops[0] + QPointF(0, -15), 1, ShotInk, 8);
}

// One bar of the deck chart: the card's label and how many copies it has.
struct DeckRow {
  const char* name;
  int count;
};

// The most frequent kinds of the 144-card deck.
constexpr DeckRow DeckRows[] = {
    {"Mise au Jeu", 18},   {"PASSE", 15},
    {"Mise en Échec", 12}, {"Reprends Possession", 10},
    {"Interception", 8},   {"Comptes", 7},
    {"Lancer Frappé", 7},  {"Lancer du Poignet", 7},
    {"Zone-Offensive", 6}, {"Dévier et Comptes", 5},
};

// Draws one 16 px row for each entry of DeckRows and returns the height used, 10 × 16 = 160, which
// the caller passes to Column::space. Bar lengths are scaled against 18, the largest count, so a
// count above 18 would run past barMax.
qreal deckChart(QPainter& p, const QPointF& at, qreal width) {
  // The name column is 116 px wide and 30 px stay free at the right for the count label (4 px gap
  // plus 26 px box). With the 212 px width used on the séries page, barMax = 212 − 116 − 30 = 66.
  const qreal nameW = 116, rowH = 16, barMax = width - nameW - 30;
  p.save();
  qreal y = at.y();
  for (const DeckRow& row : DeckRows) {
    // Set on every row because the bold font chosen for the count further down would otherwise
    // carry into the next name.
    p.setFont(kit::sans(11));
    p.setPen(QColor(28, 32, 44));
    p.drawText(QRectF(at.x(), y, nameW - 6, rowH), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(row.name));
    // Example with barMax 66: PASSE, 15 cards, gives 66 × 15 / 18 = 55 px, and Mise au Jeu fills
    // the full 66 px.
    qreal w = barMax * row.count / 18.0;
    QRectF bar(at.x() + nameW, y + 3, w, rowH - 6);
    // The gradient spans the bar itself, so every bar goes from light to full colour over its own
    // length, short or long.
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, AttackInk.lighter(150));
    g.setColorAt(1, AttackInk);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(bar, 3, 3);
    p.setFont(kit::sans(11, true));
    p.setPen(AttackInk.darker(130));
    p.drawText(QRectF(bar.right() + 4, y, 26, rowH), Qt::AlignLeft | Qt::AlignVCenter, QString::number(row.count));
    y += rowH;
  }
  p.restore();
  return y - at.y();
}

// Three turns of the punished team: the first two are lost, the third is played.
qreal penaltyTrack(QPainter& p, const QPointF& at, qreal width) {
  // The three labels are drawn in order into the three boxes.
  const char* labels[] = {"1er tour~: pénalité attribuée", "2e tour~: au banc", "3e tour~: de retour"};
  const qreal gap = 16, h = 34;
  // Three equal boxes separated by two 16 px gaps; for a width of 600 each box is (600 − 32) / 3 ≈
  // 189 px.
  const qreal w = (width - 2 * gap) / 3;
  for (int i = 0; i < 3; ++i) {
    QRectF box(at.x() + i * (w + gap), at.y(), w, h);
    // The first two boxes are the lost turns, drawn in ShotInk with a cross; the third, in
    // DefenceInk with a tick, is the turn that is played.
    bool lost = i < 2;
    QColor c = lost ? ShotInk : DefenceInk;
    p.save();
    p.setPen(QPen(c, 1.2));
    p.setBrush(sk::mix(c, Qt::white, 0.88));
    // The half-pixel inset keeps the 1.2 px outline inside the box.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    QPointF mark(box.left() + 15, box.center().y());
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (lost) {
      p.drawLine(mark + QPointF(-5, -5), mark + QPointF(5, 5));
      p.drawLine(mark + QPointF(-5, 5), mark + QPointF(5, -5));
    } else {
      p.drawLine(mark + QPointF(-6, 0), mark + QPointF(-2, 4));
      p.drawLine(mark + QPointF(-2, 4), mark + QPointF(6, -5));
    }
    p.restore();
    // The label starts 28 px in, past the mark centred at 15 px, and is centred vertically by
    // splitting the free height (h − text height) above and below.
    paragraph(p, QPointF(box.left() + 28, box.top() + (h - textHeight(w - 32, labels[i], 11)) / 2), w - 32,
              QString::fromUtf8(labels[i]), 11, c.darker(140));
    // Arrows only between boxes, inside the gap with 3 px of margin on each side.
    if (i < 2) sk::arrow(p, QRectF(box.right() + 3, box.center().y() - 5, gap - 6, 10), true, StopInk);
  }
  // The height returned is always 34, whatever the labels measure.
  return h;
}

// A two-column table: what the penalty card answers, and who goes to the box.
qreal whoIsPunished(QPainter& p, const QPointF& at, qreal width) {
  // One table row: the text of the answered card, who goes to the box, and whether that is the
  // player, which picks the colour.
  struct Row {
    const char* answered;
    const char* punished;
    bool you;
  };
  const Row rows[] = {{"Sa _Mise en Échec_ ou sa carte _Reprends Possession_", "*l'adversaire*", false},
                      {"Son entrée en _Zone-Neutre_ ou en _Zone-Offensive_", "*vous*", true},
                      {"Son _Échappé_ (Accrochage, Obstruction, Trébucher)",
                       "*vous*, et il peut tenter un tir "
                       "de pénalité",
                       true}};
  // The left column takes 58 % of the width and the right one the rest.
  const qreal leftW = width * 0.58;
  qreal y = at.y();
  p.save();
  p.setFont(kit::sans(11, true));
  p.setPen(StopInk);
  p.drawText(QRectF(at.x() + 6, y, leftW, 15), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Votre carte de pénalité répond à…"));
  p.drawText(QRectF(at.x() + leftW + 6, y, width - leftW, 15), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Au banc"));
  p.restore();
  // The header is 15 px tall plus 2 px of space; its rule is drawn at 16.5 px further down.
  y += 17;
  for (int i = 0; i < 3; ++i) {
    const Row& row = rows[i];
    qreal h1 = textHeight(leftW - 12, QString::fromUtf8(row.answered), 11);
    qreal h2 = textHeight(width - leftW - 12, QString::fromUtf8(row.punished), 11);
    // Each row takes the height of its taller column plus 6 px, 3 above the text and 3 below.
    qreal h = std::max(h1, h2) + 6;
    // Even rows get a light PenaltyInk tint and odd rows a fully transparent fill, which gives
    // alternating stripes.
    p.fillRect(QRectF(at.x(), y, width, h), i % 2 ? QColor(255, 255, 255, 0) : sk::mix(PenaltyInk, Qt::white, 0.9));
    paragraph(p, QPointF(at.x() + 6, y + 3), leftW - 12, QString::fromUtf8(row.answered), 11, QColor(28, 32, 44),
              PenaltyInk.darker(130));
    paragraph(p, QPointF(at.x() + leftW + 6, y + 3), width - leftW - 12, QString::fromUtf8(row.punished), 11,
              row.you ? ShotInk : DefenceInk, PenaltyInk);
    y += h;
  }
  p.save();
  p.setPen(QPen(sk::withAlpha(PenaltyInk, 140), 1));
  // Drawing at 16.5 puts the 1 px rule on a pixel centre so it stays sharp; the second rule closes
  // the table under the last row.
  p.drawLine(QPointF(at.x(), at.y() + 16.5), QPointF(at.x() + width, at.y() + 16.5));
  p.drawLine(QPointF(at.x(), y), QPointF(at.x() + width, y));
  p.restore();
  return y - at.y();
}

}  // namespace

void pageExample(QPainter& p) {
  // pageFrame draws page 4's frame and titles and returns the rectangle left for the body.
  QRectF body = pageFrame(p, 4, "Exemple", "Un but en trois cartes, puis les arrêts de jeu", ShotInk);

  // The rink is 96 px high and inset 60 px on each side; the column of steps starts 8 px below it.
  examplePath(p, QRectF(body.left() + 60, body.top(), body.width() - 120, 96));
  Column c(p, body.left(), body.top() + 104, body.width(), ShotInk);
  c.step(1, "*Vous~:* _Mise au Jeu_ au centre~; vous gagnez la rondelle.");
  c.step(2, "*Vous~:* _Zone-Offensive_~; vous patinez dans la zone adverse.");
  c.step(3, "*Vous~:* _Lancer du Poignet_~; c'est votre troisième carte, le tour passe.");
  c.aside("*L'adversaire* n'a ni ARRÊT, ni Retour de Lancer, ni Interception~: il jette une carte.");
  c.step(4,
         "*Vous~:* «~CARTES NEUVES~», puis _Comptes_~: *BUT~!* La mise au jeu revient au centre et "
         "l'adversaire commence.");
  c.space(2);
  c.heading("Les arrêts de jeu");
  c.bullet(
      "*Hors-Jeu* répond à un Échappé, à une entrée en Zone-Offensive ou à une passe vers la zone "
      "attaquée.");
  c.bullet("*Dégagement* répond à un Rejeter Zone-Offensive lancé de trop loin.");
  c.bullet("*Hors Patinoire*~: la rondelle passe par-dessus la bande, après un Rejeter ou un Lancer Frappé.");
  c.bullet("*Passe de Deux Zones* répond à une passe qui finit en zone neutre.");
  c.text(
      "Après un arrêt de jeu, un but ou une pénalité, il faut une _Mise au Jeu_~: au centre après un but, "
      "sinon au point le plus proche de l'arrêt. Pas de Mise au Jeu en main~? Jetez une carte.",
      11);
}

void pageSeries(QPainter& p) {
  QRectF body = pageFrame(p, 5, "Séries", "Le paquet, les adversaires et les conseils du coach", AttackInk);

  // The left column has a fixed width of 212 px, and the right column starts 18 px to its right.
  const qreal leftW = 212;
  Column left(p, body.left(), body.top(), leftW, AttackInk);
  left.heading("Le paquet de 144 cartes");
  // The chart is painted straight onto the page at the column's current y, then space() moves the
  // column down by the chart's height plus 4 px.
  left.space(deckChart(p, QPointF(body.left(), left.y()), leftW) + 4);
  left.text("Une seule de chaque~: Tir de Pénalité, les six pénalités et la carte Période.", 11);

  Column right(p, body.left() + leftW + 18, body.top(), body.width() - leftW - 18, DefenceInk);
  right.heading("Conseils du coach");
  right.bullet("Gardez une _Mise au Jeu_~: il en faut une après chaque arrêt de jeu.", 11);
  right.bullet("Un lancer sans _Comptes_ ne marque pas~: gardez vos cartes de but.", 11);
  right.bullet("_Mise en Échec_ et _Reprends Possession_ reprennent la rondelle presque partout.", 11);
  right.bullet("Une pénalité coûte deux tours~: choisissez bien contre quoi la jouer.", 11);
  right.bullet("Vous menez~? La carte _Période_ termine l'exercice sur-le-champ.", 11);

  // The lower section starts under whichever of the two columns ended lower.
  Column c(p, body.left(), std::max(left.y(), right.y()) + 4, body.width(), AttackInk);
  c.heading("Les adversaires");
  c.cardTags({"Étourdis Infâme", "Railleurs Rusé", "Essoreurs", "Vorqs Jouteurs"}, PeriodInk);
  c.text(
      "Quatre équipes, quatre attitudes~: chacune a ses cartes préférées et son moment pour jouer la carte "
      "Période.",
      11);
  c.heading("Les options du menu");
  c.bullet("*Vitesse de Jeu Rapide*~: «~OUI~» pour les pros, «~NON~» pour apprendre à un rythme plus calme.", 11);
  c.bullet("*Mode Combat Ordinateur*~: les deux mains sont à l'écran et l'ordinateur joue la seconde.", 11);
  c.bullet("*AMI Joueur 2*~: deux joueurs, chacun son tour, sur le même écran.", 11);
  c.bullet(
      "À l'entracte, votre fiche «~Gagné~», «~Perdu~» et «~Exercices Joués~» se garde d'une partie à "
      "l'autre.",
      11);
}

void pagePenalties(QPainter& p) {
  QRectF body = pageFrame(p, 6, "Pénalités", "Le banc, le tir de pénalité et le débarras", PenaltyInk);

  Column c(p, body.left(), body.top(), body.width(), PenaltyInk);
  c.cardTags({"Double-Échec", "Coup de Coude", "Accrochage", "Obstruction", "Rudesse", "Trébucher"}, PenaltyInk);
  c.heading("Qui va au banc~?");
  // Same pattern as the deck chart: the table is drawn at c.y(), then its returned height plus a
  // margin advances the column.
  c.space(whoIsPunished(p, QPointF(body.left(), c.y()), body.width()) + 6);
  c.heading("La boîte à pénalités");
  // penaltyTrack always returns 34, so the column moves down by 39 px here.
  c.space(penaltyTrack(p, QPointF(body.left(), c.y()), body.width()) + 5);
  c.text(
      "L'équipe punie passe ses deux prochains tours. Un but, ou un tir de pénalité, met fin à la pénalité "
      "plus tôt.");
  c.heading("Tir de Pénalité");
  c.text(
      "Fauché pendant votre Échappé~? Répondez à la pénalité par _Tir de Pénalité_ plutôt que par la Mise au Jeu, "
      "puis jouez _Comptes_. Le gardien peut répondre _ARRÊT_ ou _Frappe le Poteau_.");
  c.heading("Le débarras");
  c.text(
      "*Clic droit* sur une carte, avant d'en jouer une~: «~DÉBARRAS~». «~OUI~» la jette et termine votre "
      "tour, «~NON~» la garde. Des cartes jetées l'une après l'autre sans que rien ne se joue (de 8 à 13 selon "
      "l'exercice) valent à l'équipe qui pouvait jouer une pénalité pour avoir retardé le jeu.");
}

}  // namespace art::help
