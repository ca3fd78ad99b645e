#pragma once
// Keyframes typed as the points a play passes through (a frame and a place), every frame between two
// points on the straight line between them: expanded once, at compile time, into the frame player's rows,
// one row a frame. A course that the game gives point by point is typed whole; one that it gives by its
// turning points is typed by them.
#include <array>
#include <cstddef>

#include "animation/frame_player.h"

namespace game {

struct Spot {
  int frame, left, top;
};

template <std::size_t N>
constexpr int FramesOf(const std::array<Spot, N>& spots) {
  return spots.back().frame - spots.front().frame + 1;
}

// The rows of `control` from the first spot's frame to the last's.
template <FrameControl Control, auto Spots>
constexpr auto Glide() {
  std::array<KeyFrame, FramesOf(Spots)> rows{};
  std::size_t k = 0;
  for (std::size_t i = 0; i + 1 < Spots.size(); ++i) {
    const Spot a = Spots[i], b = Spots[i + 1];
    if (b.frame <= a.frame) throw "the spots of a course come in frame order";
    const int span = b.frame - a.frame;
    for (int f = a.frame; f < b.frame; ++f) {
      const int step = f - a.frame;
      rows[k++] = {f, Control, a.left + (b.left - a.left) * step / span, a.top + (b.top - a.top) * step / span};
    }
  }
  rows[k] = {Spots.back().frame, Control, Spots.back().left, Spots.back().top};
  return rows;
}

template <std::size_t A, std::size_t B>
constexpr std::array<KeyFrame, A + B> Join(const std::array<KeyFrame, A>& a, const std::array<KeyFrame, B>& b) {
  std::array<KeyFrame, A + B> rows{};
  for (std::size_t i = 0; i < A; ++i) rows[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) rows[A + i] = b[i];
  return rows;
}

// The same course with every place moved by dx, dy.
template <std::size_t N>
constexpr std::array<Spot, N> Shifted(const std::array<Spot, N>& spots, int dx, int dy) {
  std::array<Spot, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {spots[i].frame, spots[i].left + dx, spots[i].top + dy};
  return out;
}

// The course of the other end: every Left reflected so that the two Lefts of a frame add up to `sum`.
template <std::size_t N>
constexpr std::array<Spot, N> Mirrored(const std::array<Spot, N>& spots, int sum) {
  std::array<Spot, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {spots[i].frame, sum - spots[i].left, spots[i].top};
  return out;
}

// The same course turned upside down: every Top reflected so that the two Tops of a frame add up to `sum`.
template <std::size_t N>
constexpr std::array<Spot, N> Flipped(const std::array<Spot, N>& spots, int sum) {
  std::array<Spot, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {spots[i].frame, spots[i].left, sum - spots[i].top};
  return out;
}

}  // namespace game
