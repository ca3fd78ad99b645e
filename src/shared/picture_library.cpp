/*
 * Maps each library picture to a named image list of the art catalogue, most by index. For team
 * backs, referee frames, the Period card, the referee's looks, the card back and the pack, a
 * picture placed in MatchPictures wins, and an empty slot falls back to the catalogue's. The ice
 * does the same from its own store, which SetIce fills. Both stores come from the forms runtime's
 * service lookup.
 */
#include "shared/picture_library.h"

#include "art/carrying_poses.h"
#include "art/catalogue.h"
#include "forms/runtime.h"

namespace game::library {

forms::Picture CardFace(CardIndex index) { return art::picture("FrmPeriod.CardDeck", index); }
forms::Picture PlainFace(CardIndex index) { return art::picture("HockeyRXForm.ChxClrCrds", index); }
forms::Picture SmallCard(CardIndex index) { return art::picture("HockeyRXForm.SmPlyrCrds", index); }
forms::Picture Pose(int n) { return art::picture("FrmPeriod.ImgHRA", n); }
forms::Picture PoseBW(int n) { return art::picture("FrmPeriod.ImgHRABL", n); }
forms::Picture PoseCarrying(int n, bool blackAndWhite, forms::Color rim) {
  return art::CarryingPose(n, blackAndWhite, rim);
}
forms::Picture OptionIcon(int n) { return art::picture("HockeyRXForm.ImgNxtOppz", n); }
forms::Picture DealRim() { return art::picture("HockeyRXForm.ImgDealRim"); }
// Pose n's picture is compared with each item of the same list, and the first equal one gives its
// tag; an empty pose or no match gives an empty string.
std::string PoseTag(int n) {
  const forms::Picture pose = Pose(n);
  if (!pose) return {};
  for (const art::ListItem& item : art::imageList("FrmPeriod.ImgHRA"))
    if (item.picture == pose) return item.tag;
  return {};
}
namespace {

forms::Picture chosen(const forms::Picture& match, std::string_view name, int index = -1) {
  return match ? match : art::picture(name, index);
}

}  // namespace

MatchPictures& matchPictures() { return forms::runtime().service<MatchPictures>(); }

namespace {

struct IceStore {
  forms::Picture picture;
};

IceStore& iceStore() { return forms::runtime().service<IceStore>(); }

}  // namespace

forms::Picture TeamBack(int n) {
  // Only 1..4 read the store, whose slot 0 is unused; any other n goes straight to the catalogue,
  // so the array is never read out of range.
  const bool drawn = n >= 1 && n <= 4;
  return chosen(drawn ? matchPictures().teamBacks[static_cast<std::size_t>(n)] : nullptr, "FrmPeriod.ImgBWCteams", n);
}
forms::Picture Button(int n) { return art::picture("FrmPeriod.ImgBtnz", n); }
forms::Picture RefereeFrame(int n) {
  // Frames 34..41 map to slots 0..7; frame 36, for one, reads slot 2.
  const bool drawn = n >= 34 && n <= 41;
  return chosen(drawn ? matchPictures().refereeFrames[static_cast<std::size_t>(n - 34)] : nullptr,
                "FrmPeriod.ImgREFwho", n);
}
forms::Picture PeriodCard() { return chosen(matchPictures().periodCard, "FrmPeriod.ImgPeriod"); }
forms::Picture RefLookL() { return chosen(matchPictures().refLookL, "FrmPeriod.ImgRefLookL"); }
forms::Picture RefLookR() { return chosen(matchPictures().refLookR, "FrmPeriod.ImgRefLookR"); }
forms::Picture Ice() { return chosen(iceStore().picture, "FrmPeriod.ImgIce"); }
// An empty picture here makes Ice fall back to the catalogue's rink again.
void SetIce(forms::Picture ice) { iceStore().picture = std::move(ice); }
forms::Picture CardBack() { return chosen(matchPictures().cardBack, "FrmPeriod.imgBack"); }
forms::Picture Pack() { return chosen(matchPictures().pack, "FrmPeriod.imgPack"); }
forms::Picture LeftNet() { return art::picture("FrmPeriod.ImgYMnet", 18); }
forms::Picture RightNet() { return art::picture("FrmPeriod.ImgXMnet", 18); }

}  // namespace game::library
