#pragma once
// The match's closed vocabularies are enums; each keeps the game's exact spelling in one table, so the
// words still appear byte for byte wherever a screen, a tooltip or a test shows them.
//
//   enum class CompState { waiting, Cplay };
//   template <> struct Spelling<CompState> { static constexpr std::array<std::string_view, 2> words{"waiting", "Cplay"}; };
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace game {

template <class E>
struct Spelling;

template <class E>
concept Spelled = requires { Spelling<E>::words; };

template <Spelled E>
constexpr std::string_view word(E e) {
  return Spelling<E>::words[static_cast<std::size_t>(e)];
}

template <Spelled E>
std::string text(E e) {
  return std::string(word(e));
}

// The value spelled exactly so; none for any other text.
template <Spelled E>
constexpr std::optional<E> fromWord(std::string_view w) {
  const auto& words = Spelling<E>::words;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i] == w) return static_cast<E>(i);
  return std::nullopt;
}

template <Spelled E>
std::ostream& operator<<(std::ostream& out, E e) {
  return out << '"' << word(e) << '"';
}

}  // namespace game
