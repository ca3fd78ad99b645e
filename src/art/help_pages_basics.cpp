// Help pages 1 to 3: the principles, the first match step by step, and the cards zone by zone.

#include "art/help_layout.h"
#include "art/help_pages.h"
#include "art/screen_kit.h"

namespace art::help {

namespace {

// A rounded box with a coloured edge, for flows and side notes.
void noteBox(QPainter& p, const QRectF& r, const QColor& colour) {
  // The half-pixel inset keeps the 1.2 pen inside r.
  p.save();
  p.setPen(QPen(colour, 1.2));
  p.setBrush(sk::mix(colour, Qt::white, 0.9));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
  p.restore();
}

}  // namespace

// The left column is 214 wide and the rink starts at 232, which leaves an 18-unit gap.
void pagePrinciples(QPainter& p) {
  QRectF body = pageFrame(p, 1, "Principes de jeu", "Le hockey sur glace joué avec des cartes", AttackInk);

  Column left(p, body.left(), body.top(), 214, AttackInk);
  left.heading("Le but du jeu");
  left.text(
      "Un *exercice* est une période de 5 à 10~minutes de jeu. L'équipe qui a compté le plus de buts "
      "quand l'horloge affiche *00~:~00* gagne.");

  QRectF rink(body.left() + 232, body.top() + 2, body.width() - 232, 84);
  zoneRink(p, rink);
  // The caption is set at 11 pixels in StopInk. Its height capH is needed to know where the rink
  // side ends.
  qreal capH = paragraph(p, QPointF(rink.left(), rink.bottom() + 4), rink.width(),
                         "Le bout que défend chaque équipe est tiré au sort à chaque exercice.", 11, StopInk);

  // The full-width column starts 6 below whichever side ends lower: the left column or the rink's
  // caption.
  Column c(p, body.left(), std::max(left.y(), rink.bottom() + 4 + capH) + 6, body.width(), AttackInk);
  c.heading("Les cartes");
  c.text(
      "Le paquet compte *144 cartes* de 33~sortes~: patiner, passer, lancer, mettre en échec, arrêter… "
      "Vous êtes le capitaine~: *8 cartes* en main. Vos *équipiers* en tiennent 8~autres et jouent quand "
      "vous leur passez la main.");
  c.space(3);
  c.heading("Un tour de jeu");
  c.bullet("*Double-cliquez* une carte pour la jouer. Les cartes permises s'allument.");
  c.bullet("Jouez jusqu'à *3~cartes* par tour~: tant que vous gardez la rondelle, vous enchaînez votre jeu.");
  c.bullet("L'adversaire répond ensuite à la dernière carte posée sur la glace.");
  c.bullet("Une carte refusée ouvre «~Options Suivantes~», la liste des cartes permises.");
  c.bullet(
      "Rien à jouer~? Passez la main à vos équipiers («~Jouer Équipier~») ou jetez une carte "
      "d'un *clic droit*.");
  c.space(3);
  c.heading("La fin de l'exercice");
  c.text(
      "L'exercice prend fin quand l'horloge arrive à *00~:~00*, quand le paquet est épuisé, ou quand une "
      "équipe joue la carte *«~Période~»*~: un double-clic, puis «~OUI~» à «~UTILISER MAINTENANT?~», "
      "et la partie s'arrête sur-le-champ.");
}

void pageStepByStep(QPainter& p) {
  QRectF body = pageFrame(p, 2, "Pas à pas", "Votre premier match, étape par étape", DefenceInk);

  // The flow of a match at a glance.
  const char* flow[] = {"Brasser", "Répartir", "Mise au jeu", "Jouer 1 à 3 cartes", "Équipiers"};
  qreal x = body.left();
  const qreal gap = 14, h = 26;
  qreal total = 0;
  // Each box needs its label's tag width plus 8. Whatever the five boxes and the four 14-unit gaps
  // leave of the body width is shared equally as `extra`, so the row ends exactly at the body's
  // right edge. If the labels alone are wider than the body, `extra` is negative and every box
  // shrinks by the same amount.
  for (const char* f : flow) total += tagWidth(QString::fromUtf8(f)) + 8;
  qreal extra = (body.width() - total - gap * 4) / 5;
  for (int i = 0; i < 5; ++i) {
    QString label = QString::fromUtf8(flow[i]);
    qreal w = tagWidth(label) + 8 + extra;
    QRectF box(x, body.top(), w, h);
    noteBox(p, box, DefenceInk);
    p.setFont(kit::sans(11, true));
    p.setPen(DefenceInk.darker(130));
    p.drawText(box, Qt::AlignCenter, label);
    // Only the four gaps between boxes get an arrow, inset 3 from each box.
    if (i < 4) sk::arrow(p, QRectF(box.right() + 3, box.center().y() - 5, gap - 6, 10), true, DefenceInk);
    x += w + gap;
  }

  // The steps start 10 below the 26-high flow boxes.
  Column c(p, body.left(), body.top() + h + 10, body.width(), DefenceInk);
  c.step(1,
         "*«~NOM ÉQUIPES~»* — Nommez votre équipe (11~lettres au plus) et choisissez l'adversaire~: "
         "4~équipes, 4~attitudes, ou «~AMI Joueur 2~» pour jouer à deux.");
  c.step(2, "*«~Nouveau MATCH~»* — Le compte à rebours prépare la patinoire.");
  c.step(3,
         "*«~Brasser~»* puis *«~RÉPARTIR CARTES~»* — 8~cartes pour vous, 8 pour vos équipiers. "
         "La première mise au jeu se fait au centre.");
  c.step(4,
         "*«~JOUÉZ,~»* suivi du nom de votre équipe — C'est à vous~: double-cliquez une carte allumée, "
         "jusqu'à 3~cartes.");
  c.step(5, "*«~Jouer Équipier~»* — Vos équipiers jouent la suite du tour avec leurs propres cartes.");
  c.step(6,
         "*«~CARTES NEUVES~»* — Au tour suivant, cliquez ce bouton ou le paquet pour remplacer les "
         "cartes jouées ou jetées.");
  c.step(7,
         "*Clic droit* sur une carte — «~DÉBARRAS~»~: jetez-la au lieu de jouer, avant votre première "
         "carte du tour.");
  c.step(8,
         "*Pause* — Un clic sur l'une des deux bandes de menu de la patinoire~: «~RÉSUMER~» reprend le "
         "match, «~MATCH CANCEL~» l'arrête.");

  c.space(2);
  c.heading("Deux horloges");
  c.text(
      "Le tableau montre le *chrono de jeu*, qui avance à chaque carte. L'*horloge d'exercice* tourne en "
      "temps réel, s'arrête pendant la pause et après un but, et sonne la fin de l'exercice.");

  QRectF tip(body.left(), c.y() + 2, body.width(), 0);
  // The tip box is sized as two lines of 12-pixel text (the height of "x" taken twice) plus 5 of
  // padding above and below.
  qreal th = textHeight(tip.width() - 20, "x", 12) * 2 + 10;
  tip.setHeight(th);
  noteBox(p, tip, kit::Gold.darker(120));
  // The accent passed is gold darkened, so the "Astuces" heading comes out in gold rather than the
  // page's red.
  paragraph(p, tip.topLeft() + QPointF(10, 5), tip.width() - 20,
            "_Astuces~:_ «~i n d i c e s~» et le logo Rondelix donnent des conseils~; un clic sur une pile de "
            "cartes jouées montre la dernière en grand.",
            12, QColor(28, 32, 44), kit::Gold.darker(150));
}

void pagePlay(QPainter& p) {
  QRectF body = pageFrame(p, 3, "Jouer", "Les cartes, zone par zone", ShotInk);

  // The rink is 84 high, of which zoneRink keeps 16 for the zone names.
  QRectF rink(body.left() + 8, body.top(), body.width() - 16, 84);
  zoneRink(p, rink);

  // Three equal columns with 8 between them, so each sits under its own third of the rink.
  const qreal colW = (body.width() - 16) / 3;
  qreal top = rink.bottom() + 8;
  Column dz(p, body.left(), top, colW, DefenceInk);
  dz.text("*Sortir de votre zone* après Mise au Jeu, Interception ou Reprends Possession~:", 11);
  dz.cardTags({"PASSE", "Zone-Neutre", "Rejeter Zone-Neutre", "Rejeter Zone-Offensive"}, DefenceInk);

  Column nz(p, body.left() + colW + 8, top, colW, AttackInk);
  nz.text("*Traverser* la zone neutre~:", 11);
  nz.cardTags({"PASSE", "Zone-Offensive", "Rejeter Zone-Offensive"}, AttackInk);
  nz.text("après une Passe ou une Interception~:", 11);
  nz.cardTags({"Échappé"}, AttackInk);

  Column oz(p, body.left() + 2 * (colW + 8), top, colW, ShotInk);
  oz.text("*Attaquer* le filet~:", 11);
  oz.cardTags({"PASSE", "Lancer du Revers", "Lancer du Poignet", "Lancer Frappé"}, ShotInk);
  oz.text("après Reprends Possession~:", 11);
  oz.cardTags({"Tour du Filet"}, ShotInk);

  // The column resumes 4 below the tallest of the three zone columns.
  Column c(p, body.left(), std::max({dz.y(), nz.y(), oz.y()}) + 4, body.width(), ShotInk);
  c.heading("Après votre lancer");
  c.text(
      "Un lancer ne compte pas tout seul~: enchaînez avec _Comptes_ ou _Dévier et Comptes_, et c'est le "
      "*but~!* L'adversaire, lui, répond à votre lancer par~:");
  // The opponent's replies take the defence colour, apart from the page's red accent.
  c.cardTags({"ARRÊT", "Retour de Lancer", "Frappe le Poteau", "Rater le Filet", "Interception"}, DefenceInk);
  c.heading("Reprendre la rondelle");
  c.text("Contre le jeu de l'adversaire~:");
  c.cardTags({"Mise en Échec", "Interception", "Passe Mal Dirigée", "Reprends Possession"}, DefenceInk);
  c.text(
      "Contre une entrée en Zone-Neutre ou en Zone-Offensive~: une Mise en Échec ou une carte de pénalité "
      "(page~6)~; contre une entrée en Zone-Offensive, aussi le Hors-Jeu.",
      11);
}

}  // namespace art::help
