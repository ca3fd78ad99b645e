#include "computer/mate_turn.h"

#include <algorithm>

namespace game {

namespace {

using namespace kind;

bool IsOneOf(CardCode code, std::initializer_list<CardCode> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// One pass of the team-mates' step, on a copy of the match state.
class MateStep {
 public:
  MateStep(const MatchState& state, const MateTurnContext& context, forms::Chance& chance)
      : s_(state), c_(context), chance_(chance), side1_(context.side != TurnCode::CompTurn),
        first_(MatesFirstSlot(context.side)) {
    out_.step = context.step;
  }

  MateTurn Run() {
    Prepare();
    MarkUsable();
    PenaltyCardMark();
    if (!side1_) EntryWords();
    FaceOffMood();
    TakeItEasy();
    AfterOwnBreakaway();
    NoPenaltyIntent();
    AnswerFaceOffOrInterception();
    if (PeriodCard()) return Finish(MateTurn::End::PeriodCard);
    if (Bench()) return Finish(MateTurn::End::Bench);
    PassHold();
    WrapAroundCard();
    RandomPick();
    return Finish(down_ ? MateTurn::End::PutDown : MateTurn::End::NoCard);
  }

 private:
  int Own() const { return side1_ ? s_.PlyrScore : s_.CompScore; }
  int Other() const { return side1_ ? s_.CompScore : s_.PlyrScore; }
  TurnCode Self() const { return c_.side; }
  TurnCode OtherSide() const { return side1_ ? TurnCode::CompTurn : TurnCode::PlyrTurn; }
  // The other side serving a penalty: the team-mates then keep their Period card and their breakaway habit.
  PenaltyStateWord OtherPunished() const { return side1_ ? PenaltyStateWord::comPunis : PenaltyStateWord::pyrPunis; }
  bool InOwnAttackingZone() const {
    const bool odd = s_.SideLayout == SideLayoutWord::ODD;
    const PuckZoneWord attacking = (odd == side1_) ? PuckZoneWord::RIGHTzone : PuckZoneWord::LEFTzone;
    return s_.PuckZone == attacking;
  }
  HandSlot Slot(int index) const { return first_ + index - 1; }
  bool Holds(CardCode code) const { return Lowest(code) != 0; }
  HandSlot Lowest(CardCode code) const {
    for (int i = 1; i <= 8; ++i)
      if (s_.HandCodes[Slot(i)] == code) return Slot(i);
    return 0;
  }
  HandSlot Highest(CardCode code) const {
    for (int i = 8; i >= 1; --i)
      if (s_.HandCodes[Slot(i)] == code) return Slot(i);
    return 0;
  }
  bool OptionsHold(CardCode code, int last = 10) const {
    for (int n = 1; n <= last; ++n)
      if (s_.NextOptions[n] == code) return true;
    return false;
  }
  int Draw(int n) { return chance_.uniform(n); }
  // Cells from..to receive different values 1..n.
  void DistinctCells(int from, int to, int n) {
    for (int k = from; k <= to; ++k) {
      int v = 0;
      do v = Draw(n);
      while (std::find(cells_.begin() + from, cells_.begin() + k, v) != cells_.begin() + k);
      cells_[static_cast<std::size_t>(k)] = v;
    }
  }
  bool InCells(int v, int from, int to) const {
    return std::find(cells_.begin() + from, cells_.begin() + to + 1, v) != cells_.begin() + to + 1;
  }

  void Prepare() {
    if (side1_) s_.PlyrTurnDone = true;
    else s_.CompMatesPhase = true;
    s_.PassVeto = false;
    s_.CardPlayedNow = false;
  }

  // The scoring cards are never usable by side 2's team-mates, nor by side 1's with two people at the
  // screen. Entries 11..16 are not looked at.
  int SetUsable(bool excludeScoring) {
    int marked = 0;
    for (int i = 1; i <= 8; ++i) {
      const CardCode code = s_.HandCodes[Slot(i)];
      if (excludeScoring && (code == DS || code == SCRS)) continue;
      if (OptionsHold(code)) usable_[static_cast<std::size_t>(i)] = true;
    }
    for (int i = 1; i <= 8; ++i) marked += usable_[static_cast<std::size_t>(i)] ? 1 : 0;
    return marked;
  }
  bool ExcludeScoring() const { return !side1_ || c_.mode == MatchModeWord::HUMvsHUM; }

  void MarkUsable() { count_ = SetUsable(ExcludeScoring()); }

  void PenaltyCardMark() {
    for (int i = 1; i <= 8; ++i)
      if (s_.HandCodes[Slot(i)] >= PTYCC && s_.HandCodes[Slot(i)] <= PTYTRP) s_.PtyCardMark = true;
  }

  // Side 2's caller may have put a team-mates' card down already, or asked them to burn rather than play.
  void EntryWords() {
    const CombatCompStepWord w = c_.step;
    if (w == CombatCompStepWord::ComTMusedCard) down_ = true;
    if (w == CombatCompStepWord::ComTeamDiscard || w == CombatCompStepWord::ComTeamDiscardXXX) down_ = false;
    if (w == CombatCompStepWord::ComTMusedCard || w == CombatCompStepWord::ComTeamDiscard ||
        w == CombatCompStepWord::ComTeamDiscardXXX) {
      count_ = 0;
      s_.PtyCardMark = false;
      usable_.fill(false);
    }
    if (c_.mode == MatchModeWord::COMvsCOM) s_.CompVetoMark = CompVetoWord::none;
  }

  void FaceOffMood() {
    if (count_ == 0) return;
    s_.MateMood = OptionsHold(FO) ? MateMoodWord::NoFaceOff : MateMoodWord::none;
  }

  // Two different draws of ten and a third on either: the team-mates stand down, 2 times in 10.
  void TakeItEasy() {
    if (count_ > 0 && s_.MateMood == MateMoodWord::none) {
      DistinctCells(1, 2, 10);
      if (InCells(Draw(10), 1, 2)) {
        count_ = 0;
        if (side1_) s_.MateMood = MateMoodWord::TakeItEasy;
      }
    }
    if (!side1_) s_.MateMood = MateMoodWord::none;
  }

  // After the side's own breakaway or offensive-zone card, level or behind, its team-mates let the
  // captain go on 4 times in 10.
  void AfterOwnBreakaway() {
    if (!IsOneOf(s_.TableKind, {BRK, OZ}) || count_ == 0 || s_.CardSide != Self() ||
        s_.PenaltyState == OtherPunished() || s_.CardsThisTurn == 0 || Other() < Own())
      return;
    DistinctCells(1, 4, 10);
    if (InCells(Draw(10), 1, 4)) count_ = 0;
  }

  // After the other side's neutral-zone or offensive-zone card, team-mates holding a penalty card may
  // keep to checks (and offsides in the attacking zone) rather than risk it.
  void NoPenaltyIntent() {
    if (s_.CardSide != OtherSide() || !IsOneOf(s_.TableKind, {NZ, OZ}) || !s_.PtyCardMark || count_ == 0) return;
    DistinctCells(1, 5, 10);
    const int d = Draw(10);
    CompIntentWord intent = CompIntentWord::none;
    if (s_.TableKind == NZ && ((InCells(d, 1, 5) && Own() >= Other()) || Own() < Other()))
      intent = CompIntentWord::NZnoPtyNZ;
    if (s_.TableKind == OZ && ((!InCells(d, 1, 3) && Own() >= Other()) || Own() < Other()))
      intent = CompIntentWord::OZnoPtyOZ;
    if (intent == CompIntentWord::NZnoPtyNZ) {
      for (int n = 1; n <= 16; ++n) s_.NextOptions[n] = CHK;
    } else if (intent == CompIntentWord::OZnoPtyOZ) {
      s_.NextOptions[1] = CHK;
      for (int n = 2; n <= 16; ++n) s_.NextOptions[n] = OS;
      usable_.fill(false);
    }
    // The count grows by the marks set again, without a fresh start.
    if (intent != CompIntentWord::none) count_ += SetUsable(ExcludeScoring());
    s_.PtyCardMark = false;
  }

  // A lone answer is weighed at one of three levels, drawn by a random order of 1..3: rank 0..2.
  int DrawRank() {
    DistinctCells(1, 3, 3);
    const int d = Draw(3);
    for (int k = 1; k <= 3; ++k)
      if (d == cells_[static_cast<std::size_t>(k)]) return k - 1;
    return 0;
  }
  // Withheld on a low draw in the first way to play, on a high one in the second; a recover (levels 50,
  // 60, 70) a point less often than a check (40, 50, 60).
  bool Withheld(int rank, bool recover, int e) const {
    if (s_.PlayVariant == 1) return e <= (recover ? 5 : 6) - rank;
    if (s_.PlayVariant == 2) return e >= (recover ? 6 : 5) + rank;
    return false;
  }

  // Side 2's face-off or interception is answered with a check or a recover the team-mates hold.
  void AnswerFaceOffOrInterception() {
    if (!IsOneOf(s_.TableKind, {FO, ITCP}) || count_ == 0 || s_.CardSide != OtherSide()) return;
    bool check = Holds(CHK), recover = Holds(RCVR);
    if (check != recover) {
      const int rank = DrawRank();
      if (Withheld(rank, recover, Draw(10))) {
        check = recover = false;
        count_ = 0;
      }
    } else if (check && recover) {
      DistinctCells(1, 4, 10);
      const int d = Draw(10);
      if (Own() >= Other() && InCells(d, 1, 4)) recover = false;
      else check = false;
    }
    if (count_ == 0) return;
    if (check) PutDown(Lowest(CHK));
    if (recover && !down_) PutDown(Lowest(RCVR));
  }

  bool PeriodCard() {
    if (count_ != 0 || s_.PenaltyState == OtherPunished() || s_.OptionsZone == OptionsZoneWord::OZ) return false;
    const HandSlot slot = Highest(PeriodCardCode);
    if (slot == 0 || down_) return false;
    cells_[1] = Draw(100);
    if (cells_[1] >= 50) cells_[2] = 0;
    int threshold = 0;
    if (Own() >= Other() && cells_[2] < Own()) threshold = 40 + 10 * Draw(6);
    if (threshold == 0 || s_.CardsDrawn < threshold || Own() < 1 || Own() < Other()) return false;
    out_.slot = slot;
    down_ = true;
    s_.CardPlayedNow = true;
    return true;
  }

  // Nothing to do before the captain's first card: 3 times in 6 a bench message hands the decision back.
  // On the two-sided board the computer's team-mates say none: their captain burns instead, 73 times in 120.
  bool Bench() {
    if (count_ != 0 || s_.CardsThisTurn != 0) return false;
    DistinctCells(1, 3, 6);
    const bool hit = InCells(Draw(6), 1, 3);
    if (!side1_ && c_.mode == MatchModeWord::COMvsCOM) {
      const int a = Draw(9);
      const int n = a <= 3 ? 6 : a <= 6 ? 10 : 8;
      const int b = Draw(n);
      if (!IsOneOf(b, {2, 3, 5, 7, 8, 9, 10})) return false;
      CombatCompStepWord& w = out_.step;
      const CombatCompStepWord before = w;
      if (w == CombatCompStepWord::ComTeamDiscardXXX || w == CombatCompStepWord::ComDontPlay)
        w = CombatCompStepWord::Com1DisOnlyXXX;
      else if (w != CombatCompStepWord::Com1DisOnlyXXX)
        w = CombatCompStepWord::Com1DiscardOnly;
      if (w != before) s_.CompMatesPhase = false;
      return false;
    }
    if (!hit) return false;
    if (side1_) s_.PlyrTurnDone = false;
    else s_.CompMatesPhase = false;
    s_.MateMood = MateMoodWord::none;
    out_.bench = BenchMessage(s_, c_.teams, Self(), chance_);
    (side1_ ? s_.LastBenchIndex : s_.LastBenchIndexSide2) = out_.bench.number;
    return true;
  }

  // A lone pass in the attacking zone is weighed before it goes; with three or more usable cards the veto
  // stays for the next choice.
  void PassHold() {
    if (count_ == 0 || !Holds(PSS) || s_.TableKind == FO || s_.CardSide != Self() || !InOwnAttackingZone() ||
        !OptionsHold(PSS))
      return;
    s_.PassVeto = true;
    const bool loose = IsOneOf(s_.TableKind, {ITCP, OZ, PSS, RCVR});
    if (count_ == 1) {
      if (loose) {
        cells_[1] = Draw(5);
        if (Draw(5) == cells_[1]) count_ = 0;
      } else if (cells_[1] == 0) {
        count_ = 0;
      }
      s_.PassVeto = false;
    } else if (count_ == 2) {
      int passes = 0;
      for (int i = 1; i <= 8; ++i) passes += s_.HandCodes[Slot(i)] == PSS ? 1 : 0;
      if (passes >= 2) {
        if (loose) {
          cells_[1] = Draw(3);
          if (Draw(3) != cells_[1]) count_ = 0;
        } else {
          count_ = 0;
        }
      }
      s_.PassVeto = false;
    }
  }

  void WrapAroundCard() {
    HandSlot chosen = 0;
    if (IsOneOf(s_.TableKind, {HP, RBD}) && count_ > 0 && s_.CardSide == OtherSide() && OptionsHold(WA, 16))
      chosen = Highest(WA);
    if (chosen != 0 && count_ > 0 && InOwnAttackingZone() && !down_) PutDown(chosen);
  }

  void RandomPick() {
    if (count_ == 0 || down_) return;
    for (int n = 0; n < 30; ++n) {
      const int i = Draw(8);
      if (usable_[static_cast<std::size_t>(i)]) {
        PutDown(Slot(i));
        return;
      }
    }
  }

  void PutDown(HandSlot slot) {
    if (slot == 0) return;
    out_.slot = slot;
    down_ = true;
    s_.CardPlayedNow = true;
  }

  MateTurn Finish(MateTurn::End end) {
    out_.end = end;
    out_.usable = count_;
    out_.cells = cells_;
    out_.after = std::move(s_);
    return std::move(out_);
  }

  MatchState s_;
  const MateTurnContext& c_;
  forms::Chance& chance_;
  const bool side1_;
  const HandSlot first_;
  MateTurn out_;
  std::array<bool, 9> usable_{};
  std::array<int, 6> cells_{};
  int count_ = 0;
  bool down_ = false;
};

}  // namespace

MateTurn ChooseMateTurn(const MatchState& state, const MateTurnContext& context, forms::Chance& chance) {
  return MateStep(state, context, chance).Run();
}

}  // namespace game
