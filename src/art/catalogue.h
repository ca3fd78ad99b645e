#pragma once
// The catalogue of the game's own pictures, sounds and tunes, reached by the names the forms use.
// Sounds and tunes are found whatever the case of their names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/picture.h"

namespace art {

using Bytes = std::vector<std::uint8_t>;

// A picture by the form and control that carry it ("FrmPeriod.ImgHRA") and its index in a control
// array or image list (-1 when it is not one). An unknown name gives no picture. The same name and index
// always give the same handle.
forms::Picture picture(std::string_view name, int index = -1);

// How many drawings the catalogue has made so far, at any scale: pictures are drawn when first painted or
// read, not when they are handed out.
int picturesDrawn();

// Gives back the pixels of every picture of the list or control array `name`, and what their drawings
// share: each is drawn again when it is next painted or read.
void releasePictures(std::string_view name);

// The items of an image list ("FrmPeriod.CardDeck"), in order, with their keys and tags.
struct ListItem {
  forms::Picture picture;
  std::string key;
  std::string tag;
};
std::vector<ListItem> imageList(std::string_view name);

const Bytes* sound(std::string_view name);  // a WAV file; nullptr when there is none
const Bytes* tune(std::string_view name);   // a standard MIDI file; nullptr when there is none
int tuneLengthMs(std::string_view name);     // 0 when there is no such tune

const std::vector<std::string>& soundNames();
const std::vector<std::string>& tuneNames();

}  // namespace art
