#pragma once
// The computer opponent's marks, which the game once kept in the Tags of controls the computer does not
// otherwise use: each is a closed vocabulary with its exact spelling.
#include <array>
#include <string_view>

#include "shared/words.h"

namespace game {

// What the computer means to do next (LblCScr.Tag): an icing or a wrap-around when its chance comes, a
// dump or a penalty card in its defending zone, or checks only (and offside) after the user's entry.
enum class CompIntentWord { none, ICGnxt, WAnxt, xDumpNZx, xDumpOZx, xPTYx, NZnoPtyNZ, OZnoPtyOZ };
template <>
struct Spelling<CompIntentWord> {
  static constexpr std::array<std::string_view, 8> words{"",         "ICGnxt",   "WAnxt",     "xDumpNZx",
                                                         "xDumpOZx", "xPTYx",    "NZnoPtyNZ", "OZnoPtyOZ"};
};

// The computer's hand holds back this time (imgICmpCard(9).Tag): its captain, or its team-mates.
enum class CompVetoWord { none, ComDontPlay, ComTMnoPlay };
template <>
struct Spelling<CompVetoWord> {
  static constexpr std::array<std::string_view, 3> words{"", "ComDontPlay", "ComTMnoPlay"};
};

// The choice's call on its candidates (FrameDiscard.Tag): two or more chain candidates, hold back, play.
enum class ChoiceCallWord { none, TwoPlus, STOP, PLAY };
template <>
struct Spelling<ChoiceCallWord> {
  static constexpr std::array<std::string_view, 4> words{"", "2PLUS", "STOP", "PLAY"};
};

// What the captain holds for the next step (FrameNextOps.Tag): a recover or one face-off card, two or more
// face-off cards, or a burn of the captain's own card owed after a face-off it let go.
enum class CaptainHoldWord { none, CP1, CP1Twice, Comp1discard };
template <>
struct Spelling<CaptainHoldWord> {
  static constexpr std::array<std::string_view, 4> words{"", "CP#1", "CP#1=2", "Comp1discard"};
};

// The team-mates' mood for this step (FrmPeriod.ImgREFwho(41).Tag): a face-off is among the options, they
// stand down this time (and keep what they could use from their burn), or side 2's hold a usable card they
// do not play.
enum class MateMoodWord { none, NoFaceOff, TakeItEasy, Garbage };
template <>
struct Spelling<MateMoodWord> {
  static constexpr std::array<std::string_view, 4> words{"", "NoFaceOff", "TakeItEasy", "Garbage"};
};

}  // namespace game
