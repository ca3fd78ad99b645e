#pragma once
// The six pages of rules of the help form, each drawn onto a square page of PageSide pixels.
#include <QPainter>

namespace art::help {

void pagePrinciples(QPainter& p);  // "Débuter": ImgPlayPgeUn
void pageStepByStep(QPainter& p);  // "Pas à Pas": ImgPlayPgeDeux
void pagePlay(QPainter& p);        // "Jouer": ImgPlayPgeTrois
void pageExample(QPainter& p);     // "Exemple": ImgPlayPgeQuatre
void pageSeries(QPainter& p);      // "Séries": ImgPlayOff
void pagePenalties(QPainter& p);   // "Pénalités": ImgPTYPge

}  // namespace art::help
