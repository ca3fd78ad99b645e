#include "cards/deal_flights.h"

#include <array>
#include <string>

#include "board/turn_kit.h"
#include "shared/globals.h"

namespace game {

namespace {

struct Step {
  int across;
  int down;
};
struct CardSteps {
  Step slow;
  Step fast;
};
// Twips per step of each card image 1..8: cards 1..3 go left and down, cards 4..8 right and down.
constexpr std::array<CardSteps, 9> FlightSteps{{
    {{0, 0}, {0, 0}},
    {{40, 30}, {80, 60}},
    {{30, 50}, {60, 100}},
    {{15, 50}, {30, 100}},
    {{15, 50}, {30, 100}},
    {{30, 50}, {60, 100}},
    {{40, 50}, {80, 100}},
    {{60, 50}, {120, 100}},
    {{60, 20}, {120, 40}},
}};

struct Size {
  double width;
  double height;
};

// The card grows in bands of its Left or its Top from the pack's size to the holder's; the first band
// turns picture stretching on, the last turns it off.
struct SizeBands {
  bool byLeft;   // read from the card's Left while it moves across; else from its Top while it moves down
  bool falling;  // the card moves left: band k holds Left >= limit k
  int count;
  std::array<double, 9> limits;  // rising: band 1 holds <= limit 1, band k holds < limit k
  std::array<Size, 10> sizes;
};

constexpr std::array<Size, 10> SixSizes{{{1020, 1815}, {1212, 2151}, {1404, 2487}, {1596, 2823}, {1788, 3159},
                                          {1980, 3495}}};
constexpr std::array<Size, 10> EightSizes{{{1020, 1815}, {1158, 2055}, {1295, 2295}, {1432, 2535}, {1569, 2775},
                                            {1706, 3015}, {1843, 3255}, {1980, 3495}}};
constexpr std::array<Size, 10> TenSizes{{{1020, 1815}, {1128, 2007}, {1235, 2194}, {1341, 2379}, {1448, 2566},
                                          {1554, 2751}, {1661, 2938}, {1767, 3123}, {1874, 3309}, {1980, 3495}}};

constexpr SizeBands LeftGoingBands{true, true, 6, {2900, 2300, 1700, 1130, 570}, SixSizes};
constexpr SizeBands DownGoingBands{false, false, 6, {900, 1830, 2745, 3660, 4575}, SixSizes};
constexpr SizeBands Card6Bands{true, false, 8, {3900, 4520, 5100, 5680, 6260, 6840, 7420}, EightSizes};
constexpr SizeBands Card7Bands{false, false, 10, {545, 1098, 1647, 2196, 2745, 3294, 3843, 4392, 4941}, TenSizes};
constexpr SizeBands Card8Bands{true, false, 10, {4020, 4688, 5352, 6016, 6680, 7344, 8008, 8672, 9336}, TenSizes};

constexpr std::array<const SizeBands*, 9> BandsOfCard{nullptr,         &LeftGoingBands, &LeftGoingBands,
                                                      &DownGoingBands, &DownGoingBands, &DownGoingBands,
                                                      &Card6Bands,     &Card7Bands,     &Card8Bands};

int BandOf(const SizeBands& bands, double v) {
  const int last = bands.count - 1;
  for (int k = 0; k < last; ++k) {
    double limit = bands.limits[static_cast<std::size_t>(k)];
    bool inside = bands.falling ? v >= limit : (k == 0 ? v <= limit : v < limit);
    if (inside) return k;
  }
  return last;
}

}  // namespace

void DealFlights::DealPCard(FlightLanding landed) {
  if (board.PixDscrd.visible()) board.PixDscrd.setVisible(false);  // it lies in the way of cards 1..3
  StartFlight(landed);
}

void DealFlights::DealPCardR2(FlightLanding landed) {
  if (!board.PixDscrd.visible()) board.PixDscrd.setVisible(true);
  StartFlight(landed);
}

void DealFlights::StartFlight(FlightLanding landed) {
  const int card = state.FlyCardNo, holder = state.FlyHolderNo;
  if (card < 1 || card > 8 || holder < 1 || holder > 8) {  // no such card or holder: nothing flies
    landings_.Landed(landed);
    return;
  }
  const CardSteps& steps = FlightSteps[static_cast<std::size_t>(card)];
  const Step& step = settings().NoviceSpeed ? steps.slow : steps.fast;
  state.Flight = {card, holder, step.across, step.down, FlightLeg::Across, landed};

  board.lblRemain.setCaption(std::to_string(DeckSize - state.CardsDrawn));
  auto& image = board.imgIPyrCard(card);
  image.setVisible(true);
  image.zOrder(0);
  Sonne("PokScardeal");
  board.TimerFlyPCard.setEnabled(true);
}

void DealFlights::TimerFlyPCard_Timer() {
  if (!flying()) {
    board.TimerFlyPCard.setEnabled(false);
    return;
  }
  // One step a tick; a leg that has nothing left to do hands over to the next in the same tick.
  DealFlight& f = state.Flight;
  for (;;) {
    switch (f.leg) {
      case FlightLeg::Across:
        if (StepAcross()) return;
        f.leg = FlightLeg::Down;
        break;
      case FlightLeg::Down:
        if (StepDown()) return;
        f.leg = FlightLeg::Arrival;
        break;
      case FlightLeg::Arrival: {
        const auto& image = board.imgIPyrCard(f.card);
        const auto& holder = board.ImgPCards(f.holder);
        bool across = f.card <= 3 ? image.left() <= holder.left() : image.left() >= holder.left();
        if (image.top() >= holder.top() && across) {
          Arrive();
          return;
        }
        f.leg = FlightLeg::Across;
        break;
      }
    }
  }
}

bool DealFlights::StepAcross() {
  const DealFlight& f = state.Flight;
  auto& image = board.imgIPyrCard(f.card);
  const auto& holder = board.ImgPCards(f.holder);
  if (f.card <= 3 ? image.left() < holder.left() : holder.left() < image.left()) return false;
  Resize(true);
  image.setLeft(image.left() + (f.card <= 3 ? -f.stepAcross : f.stepAcross));
  return true;
}

bool DealFlights::StepDown() {
  const DealFlight& f = state.Flight;
  auto& image = board.imgIPyrCard(f.card);
  if (image.top() > board.ImgPCards(f.holder).top()) return false;
  Resize(false);
  image.setTop(image.top() + f.stepDown);
  return true;
}

void DealFlights::Resize(bool movingAcross) {
  const int card = state.Flight.card;
  const SizeBands& bands = *BandsOfCard[static_cast<std::size_t>(card)];
  if (bands.byLeft != movingAcross) return;
  auto& image = board.imgIPyrCard(card);
  const int band = BandOf(bands, bands.byLeft ? image.left() : image.top());
  const Size& size = bands.sizes[static_cast<std::size_t>(band)];
  if (band == 0) image.setStretch(true);
  image.setWidth(size.width);
  image.setHeight(size.height);
  if (band == bands.count - 1) image.setStretch(false);
}

void DealFlights::Arrive() {
  const DealFlight f = state.Flight;
  board.TimerFlyPCard.setEnabled(false);
  auto& image = board.imgIPyrCard(f.card);
  const auto& holder = board.ImgPCards(f.holder);
  image.move(holder.left(), holder.top());
  if (state.FlyHolderNo <= 7) state.FlyHolderNo += 1;
  if (state.PlyrNeedsCards) {
    state.ShrinkSteps[f.card] = ShrinkStep::Shrink;
    state.NewCardsSettling = true;
    board.TimerShrnkNewCrds.setEnabled(true);
  }
  state.Flight = {};
  landings_.Landed(f.landed);
}

void DealFlights::Abandon() {
  board.TimerFlyPCard.setEnabled(false);
  state.Flight = {};
}

void DealFlights::TimerShrnkNewCrds_Timer() {
  // The cards of one refill turn over together once the last of them has landed.
  if (flying()) return;
  const bool plain = settings().PlainCardFronts;
  auto& cards = board.imgIPyrCard;
  for (int n = 1; n <= 8; ++n) cards(n).setEnabled(false);
  if (!board.PixDscrd.visible()) board.PixDscrd.setVisible(true);

  for (int n = 1; n <= 8; ++n) {
    if (state.ShrinkSteps[n] == ShrinkStep::Shrink) {
      state.ShrinkSteps[n] = ShrinkStep::Shrinking;
      cards(n).setStretch(true);
    }
  }
  for (int n = 1; n <= 8; ++n) {
    if (state.ShrinkSteps[n] != ShrinkStep::Shrinking) continue;
    cards(n).setHeight(cards(n).height() - 300);
    cards(n).setTop(cards(n).top() + 300);
  }
  // Shrunk to a sliver: the card takes the face parked in its holder (with plain faces it already has it).
  for (int n = 1; n <= 8; ++n) {
    if (state.ShrinkSteps[n] != ShrinkStep::Shrinking || cards(n).height() > 300) continue;
    state.ShrinkSteps[n] = ShrinkStep::Enlarge;
    if (!plain) {
      auto& holder = board.ImgPCards(n);
      cards(n).setPicture(holder.picture());
      holder.setPicture(nullptr);
      holder.setVisible(true);
    }
  }
  for (int n = 1; n <= 8; ++n) {
    if (state.ShrinkSteps[n] != ShrinkStep::Enlarge) continue;
    cards(n).setHeight(cards(n).height() + 800);
    cards(n).setTop(cards(n).top() - 800);
  }
  for (int n = 1; n <= 8; ++n) {
    auto& holder = board.ImgPCards(n);
    if (state.ShrinkSteps[n] != ShrinkStep::Enlarge || cards(n).height() < holder.height()) continue;
    cards(n).setHeight(holder.height());
    cards(n).setTop(holder.top());
    state.ShrinkSteps[n] = ShrinkStep::FINIShrink;
    cards(n).setStretch(false);
    if (plain) {
      cards(n).setPicture(holder.picture());
      board.LblPyrCard(n).setVisible(true);
      holder.setPicture(nullptr);
      holder.setVisible(true);
    }
  }
  for (int n = 1; n <= 8; ++n)
    if (cards(n).stretch()) return;

  for (int m = 1; m <= 8; ++m) {
    if (state.PlyrSlotsToFill[m]) continue;
    const auto& holder = board.ImgPCards(m);
    cards(m).move(holder.left(), holder.top(), holder.width(), holder.height());
    if (plain) board.LblPyrCard(m).move(holder.left(), holder.top(), holder.width(), holder.height());
  }
  // The hand and its lights come back only to a side that still plays: not after the turn has passed, nor
  // while the team-mates or a penalty just called have it, nor under the pause panel, whose resume gives
  // them back.
  if (SideMayPlay(state, TurnCode::PlyrTurn) && !state.PausePanelOpen) {
    if (!session().CombatMode) ShowCardLights(state, board);
    for (int n = 1; n <= 8; ++n) cards(n).setEnabled(true);
  }
  state.NewCardsSettling = false;
  board.TimerShrnkNewCrds.setEnabled(false);
}

}  // namespace game
