#pragma once
// How the catalogue is filled: each family of pictures, sounds and tunes has its own file that adds its
// definitions; a picture is drawn when it is first painted or read, a sound or tune made when it is
// first asked for.
#include <QImage>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

#include "art/catalogue.h"

namespace art {

struct PictureDef {
  std::string name;  // form and control, or image list: "FrmPeriod.ImgHRA"
  int index = -1;    // index in the control array or image list; -1 when it is not one
  std::string key;   // image list key
  std::string tag;   // image list tag
  QSize size;        // pixels
  std::function<QImage()> draw;  // the picture at exactly `size`, on a kit::canvas when it can be drawn finer
  std::function<void()> release{};  // forgets what the drawings of its family share, kept between them; may be empty
};

struct SoundDef {
  std::string name;
  std::function<Bytes()> make;  // a complete WAV file
};

struct TuneDef {
  std::string name;
  int lengthMs = 0;
  std::function<Bytes()> make;  // a complete standard MIDI file
};

struct Registry {
  std::vector<PictureDef> pictures;
  std::vector<SoundDef> sounds;
  std::vector<TuneDef> tunes;
};

// The families, one file each.
void addCardPictures(Registry& r);      // card faces, small cards, backs, the pack, card frames
void addButtonPictures(Registry& r);    // buttons and their glow frames, lights, nets, cursors, signs
void addRinkPictures(Registry& r);      // the rinks and ices seen from above
void addFigurePictures(Registry& r);    // skaters, goalies, referee, teams, trophies, stars
void addBackdropPictures(Registry& r);  // backdrop tiles, count-down, loading pictures
void addScreenPictures(Registry& r);    // menu, launcher, end-of-period, exit, updater, viewer, about
void addHelpPages(Registry& r);         // the six pages of rules
void addSounds(Registry& r);
void addTunes(Registry& r);

// A picture's name as reviews and traces tell it: "FrmPeriod.ImgBtnz(14)" in a control array or an image
// list, the plain name (index -1) outside one.
std::string indexedName(const std::string& name, int index);

// The whole registry, built once.
const Registry& registry();

// While it lives, pictures are drawn at `scale` (1..4) device pixels to each picture pixel: the canvases
// made meanwhile (kit::canvas) are that much finer. The catalogue sets it around each drawing.
class CanvasScale {
 public:
  explicit CanvasScale(int scale);
  ~CanvasScale();
  CanvasScale(const CanvasScale&) = delete;
  CanvasScale& operator=(const CanvasScale&) = delete;

 private:
  int previous_;
};

// A picture drawn from its definition as the catalogue draws its own, on first use at each scale, for a
// family that makes its pictures as they are asked for; `name` tells it in reviews and traces.
forms::Picture drawnOnUse(PictureDef def, std::string name);

// A QImage's device pixels for the forms layer (copied once).
forms::Bitmap toBitmap(const QImage& image);

// A QImage as a picture of the forms layer, with its pixels already there.
forms::Picture toPicture(const QImage& image, const std::string& name);

}  // namespace art
