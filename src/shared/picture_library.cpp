#include "shared/picture_library.h"

#include "art/catalogue.h"

namespace game::library {

forms::Picture CardFace(CardIndex index) { return art::picture("FrmPeriod.CardDeck", index); }
forms::Picture PlainFace(CardIndex index) { return art::picture("HockeyRXForm.ChxClrCrds", index); }
forms::Picture SmallCard(CardIndex index) { return art::picture("HockeyRXForm.SmPlyrCrds", index); }
forms::Picture Pose(int n) { return art::picture("FrmPeriod.ImgHRA", n); }
forms::Picture PoseBW(int n) { return art::picture("FrmPeriod.ImgHRABL", n); }
forms::Picture TeamBack(int n) { return art::picture("FrmPeriod.ImgBWCteams", n); }
forms::Picture Button(int n) { return art::picture("FrmPeriod.ImgBtnz", n); }
forms::Picture RefereeFrame(int n) { return art::picture("FrmPeriod.ImgREFwho", n); }
forms::Picture PeriodCard() { return art::picture("FrmPeriod.ImgPeriod"); }
forms::Picture RefLookL() { return art::picture("FrmPeriod.ImgRefLookL"); }
forms::Picture RefLookR() { return art::picture("FrmPeriod.ImgRefLookR"); }
forms::Picture Ice() { return art::picture("FrmPeriod.ImgIce"); }
forms::Picture CardBack() { return art::picture("FrmPeriod.imgBack"); }
forms::Picture Pack() { return art::picture("FrmPeriod.imgPack"); }
forms::Picture LeftNet() { return art::picture("FrmPeriod.ImgYMnet", 18); }
forms::Picture RightNet() { return art::picture("FrmPeriod.ImgXMnet", 18); }

}  // namespace game::library
