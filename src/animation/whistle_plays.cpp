// The two plays that end in a whistle. The icing ("Dégagement"): the puck cleared the length of the ice
// along the top or bottom boards and around behind the far net, where a skater of that end takes it and
// the referee calls it. The puck out of the rink (" HORS Patinoire"): over the boards, with the referee's
// call and a whistle; after a slap shot the puck runs sideways over the end boards on the path mover.
#include <array>

#include "animation/board_courses.h"
#include "animation/net_and_stoppage_routines.h"
#include "art/rink_geometry.h"
#include "board/carried_puck.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using F = FrameControl;
using P = PlayCodeWord;
using R = PathDirWord;

// ---- The referee's call ---------------------------------------------------------------------------

struct RefereeCall {
  // The words put in the call's label, with no wrapping.
  const char* caption;
  int fontSize, labelTop, labelHeight, labelWidth;
  // Picks the referee's picture looking right or looking left.
  bool looksRight;
  // Lefts of the referee figure, the label and the bubble; only the label's Top changes from call
  // to call.
  int figureLeft, labelLeft, bubbleLeft;
};

// Every call puts the referee figure and the bubble at these same Tops, so calls differ in their
// Lefts only.
constexpr int CallFigureTop = 1320, CallBubbleTop = 180;

// Places and fills the referee, the label and the bubble but leaves them hidden or shown as they
// were; ShowCall turns them on or off together.
void SetUpCall(Board& b, const RefereeCall& call) {
  forms::Label& label = b.LblPtyWhat;
  label.setWordWrap(false);
  label.move(call.labelLeft, call.labelTop, call.labelWidth, call.labelHeight);
  label.setCaption(call.caption);
  label.setFontSize(call.fontSize);
  b.ImgJoueurREF.setPicture(call.looksRight ? library::RefLookR() : library::RefLookL());
  b.ImgJoueurREF.move(call.figureLeft, CallFigureTop);
  b.ShapePty.move(call.bubbleLeft, CallBubbleTop);
}

// The referee, the label and the bubble always come and go together, so no one of them is left on
// the ice alone.
void ShowCall(Board& b, bool on) {
  b.ImgJoueurREF.setVisible(on);
  b.LblPtyWhat.setVisible(on);
  b.ShapePty.setVisible(on);
}

// True only for the top or bottom end-zone dot of the asked end. Neutral-zone and centre dots give
// false at both ends, so a caller testing each end in turn leaves the tooltip as it was for them.
bool IsEndDot(FaceOffSpotCode spot, bool right) {
  return right ? spot == FaceOffSpotCode::FORightTop || spot == FaceOffSpotCode::FORightBtm
               : spot == FaceOffSpotCode::FOLeftTop || spot == FaceOffSpotCode::FOLeftBtm;
}

// ---- Icing ------------------------------------------------------------------------------------------

constexpr RefereeCall IcingCallLeft{"Dégagement", 12, 620, 400, 1500, true, 1920, 2360, 2200};
// The two icing calls share caption and font size; they differ in which way the referee looks and
// in the three Lefts.
constexpr RefereeCall IcingCallRight{"Dégagement", 12, 620, 400, 1500, false, 5400, 4240, 4080};

// Which route the icing takes, by the dump or pass it follows (and the play's variant after a dump from
// the neutral zone or a pass); 0 = either variant.
struct RouteChoice {
  // The icing code and the play before it, taken from LastPlayCode.
  P icing, before;
  // 0 matches any PlayVariant; 1 or 2 matches that variant alone.
  int variant;
  // Stored in PathDir by SetUpIcing and looked up there by AnimIcing.
  R route;
};

// The first matching row wins. For example IcingLeft after DOZciLeft in variant 2 gives
// Top2LeftNet. After a pass into the right end, variant 1 takes the top route and variant 2 the
// bottom, the other way round from the dumps.
constexpr std::array<RouteChoice, 16> RouteChoices{{
    {P::IcingLeft, P::DOZciLeft, 1, R::Bot2LeftNet},      {P::IcingLeft, P::DOZciLeft, 2, R::Top2LeftNet},
    {P::IcingLeft, P::DOZBtm10to0, 0, R::Bot2LeftNet},    {P::IcingLeft, P::DOZTop10to0, 0, R::Top2LeftNet},
    {P::IcingLeft, P::NzPSSBluLeft, 1, R::Bot2LeftNet},   {P::IcingLeft, P::NzPSSBluLeft, 2, R::Top2LeftNet},
    {P::IcingLeft, P::PASSLft, 1, R::Bot2LeftNet},        {P::IcingLeft, P::PASSLft, 2, R::Top2LeftNet},
    {P::IcingRight, P::DOZciRght, 1, R::Bot2RghtNet},     {P::IcingRight, P::DOZciRght, 2, R::Top2RghtNet},
    {P::IcingRight, P::DOZ0to10Btm, 0, R::Bot2RghtNet},   {P::IcingRight, P::DOZ0to10tp, 0, R::Top2RghtNet},
    {P::IcingRight, P::NzPSSBluRght, 1, R::Top2RghtNet},  {P::IcingRight, P::NzPSSBluRght, 2, R::Bot2RghtNet},
    {P::IcingRight, P::PASSRght, 1, R::Top2RghtNet},      {P::IcingRight, P::PASSRght, 2, R::Bot2RghtNet},
}};

// The first frame: an icing after a dump along the boards is seen from frame 19, after a dump from the
// neutral zone or a pass from frame 26.
int IcingFirstFrame(P before) {
  switch (before) {
    case P::DOZBtm10to0: case P::DOZ0to10Btm: case P::DOZTop10to0: case P::DOZ0to10tp: return 19;
    case P::DOZciRght: case P::DOZciLeft: case P::NzPSSBluLeft: case P::NzPSSBluRght: case P::PASSRght:
    case P::PASSLft: return 26;
    // A play before with no first frame makes AnimIcing rest the puck on the face-off dot instead
    // of gliding.
    default: return 0;
  }
}

// The four routes, one point a frame from frame 19 (100 ms a frame).
constexpr auto TopToLeftNet = Then(Then(std::to_array<Spot>({{19, 6240, 720}, {26, 4880, 120}, {29, 4260, 60}}),
                                        TopBoardsToLeftCorner(30)),
                                   std::to_array<Spot>({{49, 140, 1260}, {56, 140, 2940}}));
// Along the bottom boards at Top 3400 from frame 26, round the corner from frame 43 to 46, then up
// the end boards at Left 140 to Top 1540 by frame 50.
constexpr auto BottomToLeftNet = std::to_array<Spot>({{19, 6240, 2640}, {26, 4560, 3400}, {27, 4320, 3400},
                                                       {28, 4080, 3380}, {43, 420, 3080}, {44, 270, 2910},
                                                       {45, 160, 2700}, {46, 140, 2460}, {50, 140, 1540}});
// Starts nearer the left end and runs the same shape the other way: bottom boards, the corner at
// frames 43 to 46, then up the right end boards at Left 7700.
constexpr auto BottomToRightNet = std::to_array<Spot>({{19, 1560, 2380}, {26, 3360, 3400}, {27, 3600, 3400},
                                                        {28, 3840, 3380}, {43, 7420, 3080}, {44, 7570, 2910},
                                                        {45, 7680, 2700}, {46, 7700, 2460}, {50, 7700, 1540}});
// Along the top boards at Top 120 from frame 24 to 40, round the corner by frame 46, then down the
// right end boards at Left 7700 to Top 3100 by frame 54.
constexpr auto TopToRightNet = std::to_array<Spot>({{19, 1560, 480}, {24, 2860, 120}, {26, 3360, 120}, {40, 6720, 120},
                                                     {41, 6960, 160}, {42, 7200, 240}, {43, 7420, 360},
                                                     {44, 7560, 560}, {45, 7680, 760}, {46, 7700, 1020},
                                                     {54, 7700, 3100}});

// Four sound rows, "PokMP" at frames 19, 28 and 39 and "PokICG" at the whistle frame, put before
// the glide's own rows. They leave the puck's visibility as it is.
template <auto Spots, int Whistle>
constexpr auto RouteRows() {
  constexpr std::array<KeyFrame, 4> sounds{{{19, F::Puck, Keep, Keep, Keep, Show::Keep, "PokMP"},
                                            {28, F::Puck, Keep, Keep, Keep, Show::Keep, "PokMP"},
                                            {39, F::Puck, Keep, Keep, Keep, Show::Keep, "PokMP"},
                                            {Whistle, F::Puck, Keep, Keep, Keep, Show::Keep, "PokICG"}}};
  return Join(sounds, Glide<F::Puck, Spots>());
}

// Each whistle comes a few frames before the route's last spot: 52 against 56 here, 48 against 50
// on the bottom routes, 52 against 54 on the top route to the right net.
constexpr auto TopToLeftRows = RouteRows<TopToLeftNet, 52>();
constexpr auto BottomToLeftRows = RouteRows<BottomToLeftNet, 48>();
constexpr auto BottomToRightRows = RouteRows<BottomToRightNet, 48>();
constexpr auto TopToRightRows = RouteRows<TopToRightNet, 52>();

// How the puck is seen to reach the skater of the end, against the end's rest marker.
enum class Reach { PassedAboveAndLeft, PassedAboveAndRight, PassedBelow };

struct IcingRoute {
  // Matched against PathDir, which SetUpIcing fills from RouteChoices.
  R route;
  // Picks the end marker that the first frame hides and that Reached tests the puck against.
  bool leftNet;
  Reach reach;
  // One frame past the route's last spot: 57 after 56, 51 after 50, 55 after 54.
  int endFrame;
  // A view over the constexpr rows above, which live for the whole program.
  std::span<const KeyFrame> rows;
};

// The top routes come down the end boards and finish below the marker; the bottom routes come up
// past it, above and to the outside of it.
constexpr std::array<IcingRoute, 4> IcingRoutes{{
    {R::Top2LeftNet, true, Reach::PassedBelow, 57, TopToLeftRows},
    {R::Bot2LeftNet, true, Reach::PassedAboveAndLeft, 51, BottomToLeftRows},
    {R::Top2RghtNet, false, Reach::PassedBelow, 55, TopToRightRows},
    {R::Bot2RghtNet, false, Reach::PassedAboveAndRight, 51, BottomToRightRows},
}};

// Returns the first route that matches; none gives R::na, which matches no IcingRoute, so
// AnimIcing rests the puck on the dot.
R RouteFor(P icing, P before, int variant) {
  for (const RouteChoice& c : RouteChoices)
    if (c.icing == icing && c.before == before && (c.variant == 0 || c.variant == variant)) return c.route;
  return R::na;
}

// Compares the puck with the end's rest marker by their corners on screen, where a larger Top is
// lower.
bool Reached(const IcingRoute& route, const forms::Shape& puck, const forms::Shape& marker) {
  switch (route.reach) {
    // The bottom route to the left net climbs at Left 140, inside the marker's 220, so the puck
    // ends above it and to its left.
    case Reach::PassedAboveAndLeft: return marker.top() > puck.top() && marker.left() > puck.left();
    // On the right, the puck climbs at Left 7700, beyond the marker's 7600.
    case Reach::PassedAboveAndRight: return marker.top() > puck.top() && puck.left() > marker.left();
    // Falls through to the test below: the puck has come down past the marker.
    case Reach::PassedBelow: break;
  }
  return puck.top() > marker.top();
}

// Where the face-off will be: an end-zone or neutral-zone dot, or centre ice.
art::rink::Point DotOf(FaceOffSpotCode spot) {
  switch (spot) {
    case FaceOffSpotCode::FOLeftTop: return art::rink::EndZoneSpots[0];
    case FaceOffSpotCode::FOLeftBtm: return art::rink::EndZoneSpots[1];
    case FaceOffSpotCode::FORightTop: return art::rink::EndZoneSpots[2];
    case FaceOffSpotCode::FORightBtm: return art::rink::EndZoneSpots[3];
    case FaceOffSpotCode::NZTL: return art::rink::NeutralZoneSpots[0];
    case FaceOffSpotCode::NZBL: return art::rink::NeutralZoneSpots[1];
    case FaceOffSpotCode::NZTR: return art::rink::NeutralZoneSpots[2];
    case FaceOffSpotCode::NZBR: return art::rink::NeutralZoneSpots[3];
    // Centre ice, and any code not listed above.
    default: return art::rink::CentreSpot;
  }
}

// An icing after a play that gives it no route: the whistle has gone, the puck waits on the face-off dot
// with the skater and the call, and the stage pause follows at once.
void RestOnTheDot(const PlayStage& stage, forms::Shape& marker) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Shape& puck = b.ShpePuckXample2;
  const art::rink::Point dot = DotOf(s.FaceOffSpot);
  // Centres the puck on the dot. For example, a dot at x 3840 with a puck 120 wide gives Left
  // 3780.
  puck.move(dot.x - puck.width() / 2, dot.y - puck.height() / 2);
  ShowThePuck(stage.match(), stage.rink(), puck);
  marker.setVisible(false);
  b.ImgJoueur.setVisible(true);
  ShowCall(b, true);
  // AnimIcing only rests on the dot on a first frame, so clearing the flag keeps later frames from
  // doing it again.
  stage.SetFirstFrame(false);
  b.TimerPukZoom2.setEnabled(false);
  // With the frame clock off, the stage pause takes over at once; nothing glides.
  stage.PauseStage();
}

void SetUpIcing(const PlayStage& stage, bool left) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  // SpotY is lane × 100 + 300. For example, lane 5 puts the skater at Top 800 and the marker 1200
  // lower, at Top 2000.
  const int lane = Draw(14);
  s.TmpPickB = lane;
  s.SpotY = lane * 100 + 300;
  // Only the ICG table places the skater and the end's rest marker here; other tables keep where
  // they are.
  if (s.TableKind == kind::ICG) {
    b.ImgJoueur.setPicture(library::Pose(left ? 14 : 58));
    b.ImgJoueur.move(left ? 120 : 7100, s.SpotY);
    stage.Marker(left ? PuckMarker::Left : PuckMarker::Right).move(left ? 220 : 7600, s.SpotY + 1200);
  }
  // PathDir here holds the icing route, not a direction for the path mover.
  s.PathDir = RouteFor(s.PlayCode, s.LastPlayCode, s.PlayVariant);
  SetUpCall(b, left ? IcingCallLeft : IcingCallRight);
  // An end-zone dot names the zone in the referee's tooltip; neutral and centre dots leave it as
  // it was.
  if (IsEndDot(s.FaceOffSpot, true)) b.ImgJoueurREF.setToolTipText("Face-Off in Right Zone");
  if (IsEndDot(s.FaceOffSpot, false)) b.ImgJoueurREF.setToolTipText("Face-Off in Left Zone");
  s.DirX = s.DirY = R::na;
  // Clears the lane kept in TmpPickB along with the other picks, now that SpotY holds it.
  s.TmpPickA = s.TmpPickB = 0;
  b.ShpePuckXample2.zOrder(0);
}

// ---- Out of the rink ------------------------------------------------------------------------------

struct OutCall {
  std::initializer_list<P> codes;
  RefereeCall call;
};

// Grouped by where the referee stands: the shots, rebounds and slaps at one end share a call, and
// the two flights from each zone share another.
const std::array<OutCall, 4> OutCalls{{
    {{P::OORLft, P::OORRbdLft, P::OORSlapLft}, {" HORS Patinoire", 14, 400, 705, 1800, false, 2000, 800, 780}},
    {{P::OORLftFrDZ, P::OORNZfrRght, P::OORNZfrRght2}, {" HORS Patinoire", 14, 400, 705, 1800, true, 3760, 4120, 4080}},
    {{P::OORRghtFrDZ, P::OORNZfrLft, P::OORNZfrLft2}, {" HORS Patinoire", 14, 400, 705, 1800, false, 3540, 2240, 2220}},
    {{P::OORRght, P::OORRbdRght, P::OORSlapRght}, {" HORS Patinoire", 14, 400, 705, 1800, true, 5320, 5440, 5400}},
}};

// Over the boards, frames 20 to 30 (19 to 31 from the defensive zone).
constexpr auto OverTopLeft = std::to_array<Spot>(
    {{20, 3060, 1200}, {21, 2880, 1080}, {22, 2700, 940}, {23, 2520, 800}, {29, 1460, 20}, {30, 1280, -120}});
// Each frame's Left and OverTopLeft's add up to 7740; Top ends at −120, above the rink.
constexpr auto OverTopRight = std::to_array<Spot>(
    {{20, 4680, 1200}, {21, 4860, 1080}, {22, 5040, 940}, {23, 5220, 800}, {29, 6320, 20}, {30, 6500, -120}});
// The four neutral-zone flights are all built from OverTopRight, so changing it moves them too.
constexpr auto FromNeutralUpRight = Shifted(OverTopRight, -2300, 0);
constexpr auto FromNeutralUpLeft = Mirrored(FromNeutralUpRight, 7680);
constexpr auto FromNeutralDownLeft = Flipped(FromNeutralUpLeft, 3480);
constexpr auto FromNeutralDownRight = Flipped(Shifted(FromNeutralUpRight, 100, 0), 3480);
// Off the goalie and out over the left end boards at Left 0, down here and up in the next. The
// right net's rebounds are built from these two with Mirrored.
constexpr auto ReboundLeftDown = std::to_array<Spot>(
    {{20, 1160, 1700}, {21, 1080, 1800}, {22, 960, 1900}, {29, 120, 2500}, {30, 0, 2540}});
constexpr auto ReboundLeftUp = std::to_array<Spot>(
    {{20, 1160, 1700}, {21, 1080, 1600}, {22, 960, 1500}, {29, 120, 900}, {30, 0, 840}});
constexpr auto ReboundRightUp = Mirrored(ReboundLeftUp, 7920);
constexpr auto ReboundRightDown = Mirrored(ReboundLeftDown, 7920);
// Only two spots each, at frames 19 and 31, which is why these flights start a frame early and end
// a frame late.
constexpr auto FromDefenceLeft = std::to_array<Spot>({{19, 5650, 2910}, {31, 2980, 3380}});
constexpr auto FromDefenceRight = std::to_array<Spot>({{19, 2130, 590}, {31, 4800, 120}});

// One row at the first spot's frame shows the puck, followed by the glide's rows.
template <auto Spots>
constexpr auto FlightRows() {
  constexpr std::array<KeyFrame, 1> shown{{{Spots.front().frame, F::Puck, Keep, Keep, Keep, Show::On}}};
  return Join(shown, Glide<F::Puck, Spots>());
}

constexpr auto OverTopLeftRows = FlightRows<OverTopLeft>();
constexpr auto OverTopRightRows = FlightRows<OverTopRight>();
constexpr auto NeutralUpRightRows = FlightRows<FromNeutralUpRight>();
constexpr auto NeutralUpLeftRows = FlightRows<FromNeutralUpLeft>();
constexpr auto NeutralDownLeftRows = FlightRows<FromNeutralDownLeft>();
constexpr auto NeutralDownRightRows = FlightRows<FromNeutralDownRight>();
constexpr auto ReboundLeftDownRows = FlightRows<ReboundLeftDown>();
constexpr auto ReboundLeftUpRows = FlightRows<ReboundLeftUp>();
constexpr auto ReboundRightUpRows = FlightRows<ReboundRightUp>();
constexpr auto ReboundRightDownRows = FlightRows<ReboundRightDown>();
constexpr auto FromDefenceLeftRows = FlightRows<FromDefenceLeft>();
constexpr auto FromDefenceRightRows = FlightRows<FromDefenceRight>();

// The frame at which AnimOutOfRink brings back the call, hides the skater and blows the whistle.
constexpr int WhistleFrame = 31;

// By PlayVariant 1 and 2; only the rebounds differ.
constexpr std::array<std::array<KeyframedPlay, 8>, 2> Flights{{
    {{{P::OORLft, false, 20, 31, Keep, OverTopLeftRows},
      {P::OORRght, false, 20, 31, Keep, OverTopRightRows},
      {P::OORNZfrLft, false, 20, 31, Keep, NeutralUpRightRows},
      {P::OORNZfrRght2, false, 20, 31, Keep, NeutralUpLeftRows},
      {P::OORNZfrRght, false, 20, 31, Keep, NeutralDownLeftRows},
      {P::OORNZfrLft2, false, 20, 31, Keep, NeutralDownRightRows},
      {P::OORRbdLft, false, 20, 31, Keep, ReboundLeftDownRows},
      {P::OORRbdRght, false, 20, 31, Keep, ReboundRightUpRows}}},
    {{{P::OORLft, false, 20, 31, Keep, OverTopLeftRows},
      {P::OORRght, false, 20, 31, Keep, OverTopRightRows},
      {P::OORNZfrLft, false, 20, 31, Keep, NeutralUpRightRows},
      {P::OORNZfrRght2, false, 20, 31, Keep, NeutralUpLeftRows},
      {P::OORNZfrRght, false, 20, 31, Keep, NeutralDownLeftRows},
      {P::OORNZfrLft2, false, 20, 31, Keep, NeutralDownRightRows},
      {P::OORRbdLft, false, 20, 31, Keep, ReboundLeftUpRows},
      {P::OORRbdRght, false, 20, 31, Keep, ReboundRightDownRows}}},
}};
// Start at frame 19, one earlier than the other flights, to match their first spot.
constexpr std::array<KeyframedPlay, 2> DefenceFlights{{
    {P::OORLftFrDZ, false, 19, 32, Keep, FromDefenceLeftRows},
    {P::OORRghtFrDZ, false, 19, 32, Keep, FromDefenceRightRows},
}};

// SlapOverTheBoards draws one of these into ZoomTickMs, which AnimOutOfRink later uses as the
// short frame.
constexpr std::array<int, 3> SlapSteps{230, 280, 340};
// Indexed by the draw at the whistle frame minus one.
constexpr std::array<const char*, 3> Whistles{"PokICG", "PokOS", "PokTLP"};

// After a slap shot: the puck runs sideways over the end boards on the path mover, from the end's marker
// when the slap was deflected, else from the shooter's spot; each stage draws its step again.
void SlapOverTheBoards(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const bool right = s.PlayCode == P::OORSlapRght;
  // The stage pause empties this tag after each slap stage, so the step is drawn once per stage
  // and kept for the rest of it.
  if (b.ImgJoueurREF.tag() != "OOORfromSlap") {
    s.ZoomTickMs = DrawOneOf(SlapSteps);
    b.ImgJoueurREF.setTag("OOORfromSlap");
  }
  // The second sound gives way to the first when QuickDelay is under 150 (120, say), or to the
  // third otherwise.
  if (s.PlaySoundFile == "PokOOR2.wav") s.PlaySoundFile = s.QuickDelay < 150 ? "PokOOR1.wav" : "PokOOR3.wav";
  forms::Shape& marker = stage.Marker(right ? PuckMarker::Right : PuckMarker::Left);
  forms::Shape& puck = b.ShpePuckXample2;
  // A deflected slap leaves from the end's rest marker; otherwise the puck leaves from a fixed
  // shooter's spot at Top 1700.
  if (s.GameFlags[flag::DeflectedSlap]) puck.move(marker.left(), marker.top());
  else puck.move(right ? 6000 : 1560, 1700);
  ShowCall(b, false);
  b.ImgJoueur.setVisible(true);
  // A sideways direction, so the path mover carries the puck across the end boards.
  s.PathDir = right ? R::LRght : R::RLeft;
  ShowThePuck(stage.match(), stage.rink(), puck);
  marker.setVisible(false);
  // The stage pause clock stops and the path mover clock, every 100 ms, takes the puck over.
  b.TimerPukZoom1.setEnabled(false);
  b.TimerGdPck.setInterval(100);
  b.TimerGdPck.setEnabled(true);
  stage.SoundOfFile({"PokOOR1", "PokOOR3"});
}

}  // namespace

void AnimIcing(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const bool left = s.PlayCode == P::IcingLeft;
  // Any other code leaves the board as it is.
  if (!left && s.PlayCode != P::IcingRight) return;
  // Set-up runs only while SpotX is 666; this routine sets it to 777 on every call, so later
  // frames do not set up again.
  if (stage.FirstFrame() && s.SpotX == 666) SetUpIcing(stage, left);

  // PathDir R::na, or any value not listed, leaves route null.
  const IcingRoute* route = nullptr;
  for (const IcingRoute& r : IcingRoutes)
    if (r.route == s.PathDir) route = &r;
  forms::Shape& puck = b.ShpePuckXample2;
  if (route) {
    forms::Shape& endMarker = stage.Marker(route->leftNet ? PuckMarker::Left : PuckMarker::Right);
    // Checked on every frame before stepping: once the puck passes the marker, the skater, the
    // marker's puck and the call take its place.
    if (Reached(*route, puck, endMarker)) {
      puck.setVisible(false);
      b.ImgJoueur.setVisible(true);
      ShowThePuck(stage.match(), stage.rink(), endMarker);
      ShowCall(b, true);
    }
  }
  s.SpotX = 777;
  const int firstFrame = IcingFirstFrame(s.LastPlayCode);
  // With no route or no first frame there is nothing to glide; only the first frame rests the
  // puck, and later calls return here.
  if (!route || firstFrame == 0) {
    if (stage.FirstFrame()) RestOnTheDot(stage, stage.Marker(left ? PuckMarker::Left : PuckMarker::Right));
    return;
  }
  // The glide starts with the end's marker, skater and call hidden and the moving puck shown.
  if (stage.FirstFrame()) {
    stage.Marker(route->leftNet ? PuckMarker::Left : PuckMarker::Right).setVisible(false);
    b.ImgJoueur.setVisible(false);
    ShowCall(b, false);
    ShowThePuck(stage.match(), stage.rink(), puck);
  }
  PlayFrames(stage, {s.PlayCode, false, firstFrame, route->endFrame, Keep, route->rows});
  // Every icing frame lasts 100 ms, whatever PlayFrames left.
  b.TimerPukZoom2.setInterval(100);
}

void AnimOutOfRink(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const P code = s.PlayCode;
  const OutCall* call = nullptr;
  // The last group holding the code wins; each code appears in one group only.
  for (const OutCall& c : OutCalls)
    for (P c2 : c.codes)
      if (c2 == code) call = &c;
  if (!call) return;
  // The call is placed once, on the first frame. Only end-zone and neutral-zone dots set a
  // tooltip; centre ice keeps the old one.
  if (stage.FirstFrame()) {
    SetUpCall(b, call->call);
    const FaceOffSpotCode spot = s.FaceOffSpot;
    if (IsEndDot(spot, true)) b.ImgJoueurREF.setToolTipText("Mise-au-Jeu Zone Droite");
    if (IsEndDot(spot, false)) b.ImgJoueurREF.setToolTipText("Mise-au-Jeu Zone Gauche");
    if (spot == FaceOffSpotCode::NZTL || spot == FaceOffSpotCode::NZBL || spot == FaceOffSpotCode::NZTR ||
        spot == FaceOffSpotCode::NZBR)
      b.ImgJoueurREF.setToolTipText("Mise-au-Jeu Zone Neutre");
  }
  // The slaps have no keyframes; they leave before the flight tables are searched.
  if (code == P::OORSlapLft || code == P::OORSlapRght) {
    SlapOverTheBoards(stage);
    return;
  }

  // Variant 2 takes the second table and any other variant the first. The flights from the
  // defensive zone are in neither and come from DefenceFlights.
  const KeyframedPlay* play = PlayOf(Flights[s.PlayVariant == 2 ? 1 : 0], code);
  if (!play) play = PlayOf(DefenceFlights, code);
  if (!play) return;
  // The flight's pace goes with its sound: the long frame for the second sound, the short one for the
  // others; with no sound of its own the frame clock keeps its interval.
  int interval = b.TimerPukZoom2.interval();
  if (s.PlaySoundFile == "PokOOR2.wav") interval = s.ZoomTickAltMs;
  if (s.PlaySoundFile == "PokOOR1.wav" || s.PlaySoundFile == "PokOOR3.wav") interval = s.ZoomTickMs;
  PlayFrames(stage, *play);
  b.TimerPukZoom2.setInterval(interval);

  // Frames 21 and 22 only play their sounds when the named sound file is the one in use.
  if (s.ZoomFrame == 21) stage.SoundOfFile({"PokOOR2"});
  if (s.ZoomFrame == 22) stage.SoundOfFile({"PokOOR1", "PokOOR3"});
  // Frame 19 is reached only by the flights from the defensive zone.
  if (s.ZoomFrame == 19) ShowCall(b, false);
  // The skater shows as the flight starts, with the call hidden until the whistle.
  if (s.ZoomFrame == 20) {
    b.ImgJoueur.setVisible(true);
    ShowCall(b, false);
  }
  if (s.ZoomFrame == WhistleFrame) {
    b.ImgJoueur.setVisible(false);
    ShowCall(b, true);
    // The draw is kept in TmpPickB and picks one of the three whistle sounds.
    s.TmpPickB = Draw(3);
    stage.Sound(Whistles[static_cast<std::size_t>(s.TmpPickB - 1)]);
  }
}

}  // namespace game
