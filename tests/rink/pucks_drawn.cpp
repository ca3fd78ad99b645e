#include "rink/pucks_drawn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "animation/dispatch_tables.h"
#include "art/rink_geometry.h"
#include "forms/runtime.h"
#include "forms/stand_in.h"
#include "platform/qt/qt_platform.h"
#include "shared/picture_library.h"

namespace rinktest {

namespace {

using game::PlayCodeWord;

bool OverTheIce(const forms::RectF& ice, const forms::RectF& r) {
  return r.x < ice.x + ice.width && r.x + r.width > ice.x && r.y < ice.y + ice.height && r.y + r.height > ice.y;
}

DrawnPuck PuckOf(const forms::Control& c) {
  const forms::RectF r = c.rectInForm();
  return {r.x + r.width / 2, r.y + r.height / 2, r.width, &c, false};
}

// The picture on the ice the pictures stand on, so that the count reads a puck's edge as it does on the rink.
forms::Bitmap OnIce(const forms::Bitmap& picture) {
  forms::Bitmap out = picture;
  constexpr int ice[3] = {236, 244, 250};
  for (std::uint32_t& p : out.pixels) {
    const int a = static_cast<int>(p >> 24);
    std::uint32_t mixed = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
      const int channel = static_cast<int>((p >> shift) & 0xFF) + ice[2 - shift / 8] * (255 - a) / 255;
      mixed |= static_cast<std::uint32_t>(std::min(channel, 255)) << shift;
    }
    p = mixed;
  }
  return out;
}

// The pictures of the figure that takes the puck as a save's or a rebound's flight ends, by pose: the
// goalie's glove at either net ("ARRÊT"), the rebound skater at either end ("Retour de Lancer").
bool TakesItAtTheFlightsEnd(PlayCodeWord code, int pose) {
  using P = PlayCodeWord;
  if (code == P::SaveLft || code == P::SaveRght) return pose == 36 || pose == 37;
  if (code == P::RbndLft || code == P::RbndRght) return pose == 34 || pose == 35;
  return false;
}

bool Inside(const forms::RectF& r, double x, double y) {
  return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

forms::RectF Shrunk(const forms::RectF& r, double by) {
  return {r.x + by, r.y + by, std::max(0.0, r.width - 2 * by), std::max(0.0, r.height - 2 * by)};
}

// The classic sunken border a bordered label or picture wears, in pixels.
constexpr double BorderAcross = 2;

// Whether a shape paints the point: its ground or fill (solid or hatched) within its outline, its border
// along the outline's inside; a square or a circle stands in the middle of its rectangle.
bool ShapePaints(const forms::Shape& shape, forms::RectF g, double x, double y) {
  using K = forms::ShapeKind;
  const K kind = shape.shape();
  if (kind == K::Square || kind == K::Circle || kind == K::RoundedSquare) {
    const double side = std::min(g.width, g.height);
    g = {g.x + (g.width - side) / 2, g.y + (g.height - side) / 2, side, side};
  }
  const bool round = kind == K::Oval || kind == K::Circle;
  const auto within = [round, x, y](const forms::RectF& b) {
    if (!round) return Inside(b, x, y);
    if (b.width <= 0 || b.height <= 0) return false;
    const double dx = (x - b.x - b.width / 2) / (b.width / 2), dy = (y - b.y - b.height / 2) / (b.height / 2);
    return dx * dx + dy * dy <= 1;
  };
  if (!within(g)) return false;
  if (shape.opaque() || shape.fillStyle() != forms::FillStyle::Transparent) return true;
  return shape.borderStyle() != forms::LineStyle::Transparent && !within(Shrunk(g, shape.borderWidth()));
}

// The pixels of a puck's disc, by their middles, its own middle first: those well inside its edge, where
// anything painted over it cuts the round mark a player reads.
std::vector<std::pair<double, double>> DiscOf(const DrawnPuck& puck) {
  std::vector<std::pair<double, double>> disc{{puck.x, puck.y}};
  const double r = puck.across / 2, within = std::max(r - 0.5, 0.5);
  for (double py = std::floor(puck.y - r); py <= puck.y + r; ++py)
    for (double px = std::floor(puck.x - r); px <= puck.x + r; ++px)
      if (std::hypot(px + 0.5 - puck.x, py + 0.5 - puck.y) <= within) disc.emplace_back(px + 0.5, py + 0.5);
  return disc;
}

// Where a control's caption writes, in pixels of the form; a disabled caption is etched, a copy of it a
// pixel down and right.
std::vector<forms::RectF> Written(const forms::Control& c) {
  std::vector<forms::RectF> words = platform::qt::paintedCaption(c);
  for (forms::RectF& w : words) w = {w.x, w.y, w.width + 1, w.height + 1};
  return words;
}

// Whether `c` is, or stands inside, a control of one of the arrays.
template <typename... Arrays>
bool AmongArrays(const forms::Control& c, const Arrays&... arrays) {
  return ((c.index() >= 0 && c.index() >= arrays.lbound() && c.index() <= arrays.ubound() && &c == &arrays(c.index())) || ...);
}

bool Inside(const forms::Control& c, const forms::Control& holder) {
  for (const forms::Control* at = &c; at; at = at->container())
    if (at == &holder) return true;
  return false;
}

// What lies over the ice by design and may hide a puck under it: the words written there and their plates
// (the turn's banner, the penalty's words, a team's name, the hints), the referee's call in its bubble with
// the infraction's picture, the cards (a hand's cards and their panels, the piles, a pile's card shown large)
// and the panels that ask the player. A figure is none of these: the skaters, the referee, the face-off
// marks, the rim's light, the net and the rest stand on the ice and the puck is laid in front of them.
bool LiesOverTheIceByDesign(const game::HockeyRXForm& rink, const forms::Control& c) {
  if (c.kind() == forms::ControlKind::Label) return true;
  for (const forms::Control* at = &c; at; at = at->container())
    if (at->kind() == forms::ControlKind::Frame || at->dimsBehind()) return true;
  if (&c == &rink.ShapePty || &c == &rink.ImgNmePty) return true;
  for (const forms::Control* pile : std::initializer_list<const forms::Control*>{&rink.PixScrPlyr, &rink.PixScrCom, &rink.ImgScrPlyr, &rink.ImgScrCom})
    if (Inside(c, *pile)) return true;
  return AmongArrays(c, rink.ImgScrZoom, rink.imgIPyrCard, rink.imgICmpCard, rink.Img1Human, rink.Img2Human, rink.ImgPCards);
}

// The routine that shows the play, as the play driver finds it in its two tables.
game::PlayRoutine RoutineOf(PlayCodeWord code) {
  const game::PlayRoutine first = game::RoutineIn(game::FirstDispatchTable(), code);
  return first != game::PlayRoutine::None ? first : game::RoutineIn(game::SecondDispatchTable(), code);
}

}  // namespace

const char* InFrontOfThePuckByDesign(const game::HockeyRXForm& rink, const forms::Control& figure, const DrawnPuck& puck) {
  // Every tick of the linesman's animation brings him to the front of the ice: a puck he skates over passes
  // under him.
  if (&figure == &rink.ImgREFLR) return "the linesman, brought to the front at every step of his animation";
  // Table hockey measures a hit between the corners of mallet and puck, so a puck at a mallet lies partly
  // under it, and the computer's mallet moves without looking at the puck.
  if ((&figure == &rink.HStick1 || &figure == &rink.HStick2) && puck.by == &rink.puck)
    return "a table hockey mallet, in contact with the table's puck";
  if (&figure == &rink.ImgJoueur && puck.by == &rink.ShpePuckXample2) {
    // The skater who fetches a puck out of the rink is brought to the front as the rules place him.
    if (RoutineOf(rink.state.PlayCode) == game::PlayRoutine::AnimOutOfRink) return "the skater fetching the puck out of the rink, brought to the front";
    // A dump's flight starts at the blade of its skater's stick, inside his picture, and no step of it brings
    // the puck in front of him.
    if (RoutineOf(rink.state.PlayCode) == game::PlayRoutine::AnimDumpOZ) return "the dumping skater, whose stick the puck leaves from";
  }
  return nullptr;
}

namespace {

// Whether `c`, painted over the points of `disc` (all within `square`) within `clip` (its containers' client
// areas), hides one of them with what it really paints there: a picture's opaque pixel, a label's ground (or
// a see-through label's words, where its caption writes), a shape's fill or border, the ground of a panel, a
// box or a button; not a line, which a puck shows through, nor another puck, which is still a puck there.
bool HidesAnyOf(const game::HockeyRXForm& rink, const forms::Control& c, const forms::RectF& clip,
                const std::vector<std::pair<double, double>>& disc, const forms::RectF& square) {
  const forms::RectF r = c.rectInForm();
  // Most of what is painted after a puck stands nowhere near it, and asking what a label writes or how a
  // picture is painted costs: the control's place, with a pixel or two for a word's edge, rules it out.
  if (r.x - 2 > square.x + square.width || r.x + r.width + 2 < square.x || r.y - 2 > square.y + square.height ||
      r.y + r.height + 2 < square.y)
    return false;
  const auto any = [&](auto hides) {
    return std::any_of(disc.begin(), disc.end(), [&](const std::pair<double, double>& p) {
      return Inside(clip, p.first, p.second) && hides(p.first, p.second);
    });
  };
  const auto onBorder = [&r](double x, double y) { return Inside(r, x, y) && !Inside(Shrunk(r, BorderAcross), x, y); };
  switch (c.kind()) {
    case forms::ControlKind::Image: {
      const auto& image = static_cast<const forms::Image&>(c);
      const bool bordered = image.borderStyle() != 0;
      const std::optional<PaintedPicture> drawn = PictureAsPainted(image);
      return any([&](double x, double y) {
        if (bordered && onBorder(x, y)) return true;
        if (!drawn || !Inside(drawn->shows, x, y)) return false;
        const forms::Picture& picture = drawn->picture;
        const int px = std::min(static_cast<int>((x - drawn->at.x) * picture->width / drawn->at.width), picture->width - 1);
        const int py = std::min(static_cast<int>((y - drawn->at.y) * picture->height / drawn->at.height), picture->height - 1);
        return (picture->pixels()[static_cast<std::size_t>(py * picture->width + px)] >> 24) >= 128;
      });
    }
    case forms::ControlKind::Label: {
      const auto& label = static_cast<const forms::Label&>(c);
      if (!label.transparent()) return any([&r](double x, double y) { return Inside(r, x, y); });
      const std::vector<forms::RectF> words = Written(label);
      const bool bordered = label.borderStyle() != 0;
      return any([&](double x, double y) {
        return (bordered && onBorder(x, y)) ||
               std::any_of(words.begin(), words.end(), [x, y](const forms::RectF& w) { return Inside(w, x, y); });
      });
    }
    case forms::ControlKind::Shape: {
      const auto& shape = static_cast<const forms::Shape&>(c);
      for (const forms::Shape* marker : PuckMarkers(rink))
        if (&c == marker) return false;
      if (&c == &rink.puck) return false;
      for (int disc = rink.ShpeLargPuck.lbound(); disc <= rink.ShpeLargPuck.ubound(); ++disc)
        if (&c == &rink.ShpeLargPuck(disc)) return false;
      return any([&](double x, double y) { return ShapePaints(shape, r, x, y); });
    }
    case forms::ControlKind::Line: return false;
    default: return any([&r](double x, double y) { return Inside(r, x, y); });
  }
}

// Walks the form as the painter does, each container's children in their painting order within its client
// area, the panels that ask the player first after their siblings, each over the veil that dims all painted
// before it: `walker.Enter(c, clip)` for each control shown, in that order, says whether to walk on into its
// children; `walker.Veil()` comes before each such panel.
template <typename Walker>
void WalkAsPainted(const forms::Container& container, const forms::RectF& clip, Walker& walker) {
  const auto visit = [&](const forms::Control& c) {
    if (!walker.Enter(c, clip)) return;
    if (const auto* inner = dynamic_cast<const forms::Container*>(&c))
      WalkAsPainted(*inner, clip.intersected(inner->clientRectInForm()), walker);
  };
  std::vector<const forms::Control*> up;
  for (const forms::Control* child : container.paintingOrder()) {
    if (!child->visible()) continue;
    if (child->dimsBehind()) up.push_back(child);
    else visit(*child);
  }
  for (const forms::Control* panel : up) {
    walker.Veil();
    visit(*panel);
  }
}

// From the puck's painter on, asks each control painted after it whether it hides a part of the puck's disc,
// and sorts what does: what lies over the ice by design, or a figure the design brings in front of the
// puck, or a figure that has no business there. The veil of a panel that asks the player first dims the
// whole rink by design.
struct CoverWalk {
  const game::HockeyRXForm& rink;
  const DrawnPuck& puck;
  std::vector<std::pair<double, double>> disc = DiscOf(puck);
  forms::RectF square{puck.x - puck.across / 2, puck.y - puck.across / 2, puck.across, puck.across};
  bool after = false;
  PuckCover cover = {};

  bool Enter(const forms::Control& c, const forms::RectF& clip) {
    if (cover.byDesign && cover.figure) return false;
    if (&c == puck.by) {
      after = true;
      return false;
    }
    if (!after) return true;
    const bool design = LiesOverTheIceByDesign(rink, c);
    // A figure is looked at whatever lies over it: it still stands on the puck.
    if ((design ? cover.byDesign : cover.figure) || !HidesAnyOf(rink, c, clip, disc, square)) return true;
    if (design || InFrontOfThePuckByDesign(rink, c, puck)) {
      if (!cover.byDesign) cover.byDesign = &c;
    } else {
      cover.figure = &c;
    }
    return true;
  }
  void Veil() {
    if (after && !cover.byDesign) cover.byDesign = &rink;
  }
};

// Gathers the words the labels write over the ice, within what holds them, as they are painted: from the
// rink's own picture on, leaving out those a puck is painted over.
struct WordsWalk {
  const game::HockeyRXForm& rink;
  const std::vector<DrawnPuck>& pucks;
  bool overTheIce = false;
  std::vector<forms::RectF> words;

  bool Enter(const forms::Control& c, const forms::RectF& clip) {
    overTheIce = overTheIce || &c == &rink.PicBxPUCK;
    for (const DrawnPuck& p : pucks) {
      if (&c != p.by) continue;
      const double r = p.across / 2 + 1;
      const forms::RectF disc{p.x - r, p.y - r, 2 * r, 2 * r};
      std::erase_if(words, [&disc](const forms::RectF& w) {
        const forms::RectF both = w.intersected(disc);
        return both.width > 0 && both.height > 0;
      });
    }
    if (!overTheIce || c.kind() != forms::ControlKind::Label) return true;
    for (const forms::RectF& w : Written(c))
      if (const forms::RectF shows = w.intersected(clip); shows.width > 0 && shows.height > 0) words.push_back(shows);
    return true;
  }
  void Veil() {}
};

}  // namespace

const Spot* PuckInPicture(const forms::Picture& picture) {
  if (!picture) return nullptr;
  // A picture is read once; a handle let go and another drawn at its address is read anew.
  struct Read {
    std::weak_ptr<const forms::PictureData> picture;
    std::optional<Spot> puck;
  };
  static std::map<const forms::PictureData*, Read> read;
  Read& entry = read[picture.get()];
  if (entry.picture.lock() != picture) {
    const forms::Bitmap pixels = OnIce(PixelsOf(picture));
    const std::vector<Spot> pucks =
        PucksIn(pixels, {0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)},
                art::rink::PuckSize / art::rink::TwipsPerPixel);
    entry = {picture, pucks.empty() ? std::nullopt : std::optional<Spot>(pucks.front())};
  }
  return entry.puck ? &*entry.puck : nullptr;
}

std::vector<DrawnPuck> PucksDrawn(const game::HockeyRXForm& rink) {
  std::vector<DrawnPuck> out;
  PucksDrawn(rink, out);
  return out;
}

void PucksDrawn(const game::HockeyRXForm& rink, std::vector<DrawnPuck>& out) {
  // Asked before every tick: what is hidden is passed over at the cost of its own flag, and nothing is
  // allocated.
  out.clear();
  const forms::RectF ice = rink.PicBxPUCK.clientRectInForm();
  auto onTheIce = [&ice](const forms::Shape& puck) { return puck.shown() && OverTheIce(ice, puck.rectInForm()); };
  for (const forms::Shape* marker : PuckMarkers(rink))
    if (onTheIce(*marker)) out.push_back(PuckOf(*marker));
  // The table hockey's puck is the one puck on the rink while that game is played between periods.
  if (onTheIce(rink.puck)) out.push_back(PuckOf(rink.puck));
  // The trail's discs lie one over the other, the largest on top: one puck, shrinking to the dot.
  const forms::Shape* widest = nullptr;
  for (int disc = rink.ShpeLargPuck.lbound(); disc <= rink.ShpeLargPuck.ubound(); ++disc) {
    const forms::Shape& d = rink.ShpeLargPuck(disc);
    if (onTheIce(d) && (!widest || d.width() > widest->width())) widest = &d;
  }
  if (widest) out.push_back(PuckOf(*widest));
  for (const forms::Image* figure : PlayFigures(rink)) {
    if (!figure->visible() || !figure->shown()) continue;
    const forms::Picture painted = forms::painted(*figure);
    if (!painted || painted == figure->picture()) continue;
    const Spot* puck = PuckInPicture(painted);
    if (!puck) continue;
    const forms::RectF r = figure->rectInForm();
    if (!OverTheIce(ice, r)) continue;
    const double sx = figure->stretch() ? r.width / painted->width : 1, sy = figure->stretch() ? r.height / painted->height : 1;
    out.push_back({r.x + (puck->x + 0.5) * sx, r.y + (puck->y + 0.5) * sy,
                   art::rink::PuckSize / art::rink::TwipsPerPixel, figure, true});
  }
}

bool Readable(const game::HockeyRXForm& rink, const DrawnPuck& puck) {
  const forms::RectF ice = rink.PicBxPUCK.clientRectInForm();
  const bool inside = puck.x >= ice.x && puck.y >= ice.y && puck.x < ice.x + ice.width && puck.y < ice.y + ice.height;
  const double across = puck.across * art::rink::TwipsPerPixel;
  return inside && (puck.carried || (across >= SmallestMarker && across <= LargestMarker));
}

std::optional<PaintedPicture> PictureAsPainted(const forms::Image& image) {
  forms::Picture picture = forms::painted(image);
  if (!picture || picture->width <= 0 || picture->height <= 0) return std::nullopt;
  const forms::RectF inner = image.borderStyle() != 0 ? Shrunk(image.rectInForm(), BorderAcross) : image.rectInForm();
  // Stretched over the image, or at its own size from its corner, cut by its edge.
  const forms::RectF at = image.stretch() ? inner
                                          : forms::RectF{inner.x, inner.y, static_cast<double>(picture->width),
                                                         static_cast<double>(picture->height)};
  const forms::RectF shows = at.intersected(inner);
  if (shows.width <= 0 || shows.height <= 0) return std::nullopt;
  return PaintedPicture{std::move(picture), at, shows};
}

PuckCover CoverOf(const game::HockeyRXForm& rink, const DrawnPuck& puck) {
  CoverWalk walk{rink, puck};
  WalkAsPainted(rink, {0, 0, rink.widthPx(), rink.heightPx()}, walk);
  return walk.cover;
}

const forms::Control* FigureOver(const game::HockeyRXForm& rink, const DrawnPuck& puck) {
  // Asked at every change, so it looks first at the figures whose place meets the puck's.
  const double r = puck.across / 2;
  const forms::RectF square{puck.x - r, puck.y - r, 2 * r, 2 * r};
  std::vector<const forms::Control*> near;
  const auto look = [&](const forms::Control& c) {
    if (!c.visible() || !c.shown()) return;
    const forms::RectF both = c.rectInForm().intersected(square);
    if (both.width > 0 && both.height > 0) near.push_back(&c);
  };
  for (const forms::Control* figure : FiguresOnTheIce(rink)) look(*figure);
  for (int n = rink.ImgGoalLight.lbound(); n <= rink.ImgGoalLight.ubound(); ++n) look(rink.ImgGoalLight(n));
  if (near.empty()) return nullptr;
  // Where they stand beside the puck in what holds it, their order of painting there says which lies on
  // top, without walking the whole form; elsewhere the walk tells.
  const forms::Container* holder = puck.by ? puck.by->container() : nullptr;
  if (!holder || std::any_of(near.begin(), near.end(), [holder](const forms::Control* c) { return c->container() != holder; }))
    return CoverOf(rink, puck).figure;
  const std::vector<forms::Control*> order = holder->paintingOrder();
  const auto from = std::find(order.begin(), order.end(), puck.by);
  if (from == order.end()) return CoverOf(rink, puck).figure;
  forms::RectF clip{0, 0, rink.widthPx(), rink.heightPx()};
  for (const forms::Control* at = holder; at && at != &rink; at = at->container())
    if (const auto* inner = dynamic_cast<const forms::Container*>(at)) clip = clip.intersected(inner->clientRectInForm());
  std::optional<std::vector<std::pair<double, double>>> disc;
  for (auto c = std::next(from); c != order.end(); ++c) {
    if (std::find(near.begin(), near.end(), *c) == near.end() || InFrontOfThePuckByDesign(rink, **c, puck)) continue;
    if (!disc) disc = DiscOf(puck);
    if (HidesAnyOf(rink, **c, clip, *disc, square)) return *c;
  }
  return nullptr;
}

std::vector<forms::RectF> WordsOverTheIce(const game::HockeyRXForm& rink) {
  const std::vector<DrawnPuck> pucks = PucksDrawn(rink);
  WordsWalk walk{rink, pucks, false, {}};
  WalkAsPainted(rink, {0, 0, rink.widthPx(), rink.heightPx()}, walk);
  return walk.words;
}

std::string Describe(const std::vector<DrawnPuck>& pucks) {
  std::string out;
  for (const DrawnPuck& p : pucks) {
    if (!out.empty()) out += ", ";
    out += p.by->name();
    if (p.by->index() >= 0) out.append("(").append(std::to_string(p.by->index())).append(")");
    out.append(" (").append(std::to_string(static_cast<int>(p.x))).append(", ");
    out.append(std::to_string(static_cast<int>(p.y))).append(")");
    if (!p.carried)
      out.append(" ").append(std::to_string(static_cast<int>(p.across * art::rink::TwipsPerPixel))).append(" wide");
  }
  return out;
}

bool KeepsThePuckWithAFigure(PlayCodeWord code) {
  using P = PlayCodeWord;
  for (P kept : {P::SaveLft, P::SaveRght, P::RbndLft, P::RbndRght, P::OZoneLeft, P::OZoneRght, P::NeutZfrLeft,
                 P::NeutZfrRght, P::RcverZoneLft, P::RcverZoneRght, P::RcverNtrlZne, P::ItceptLeft, P::ItceptNtrlZn,
                 P::ItceptRight})
    if (code == kept) return true;
  return false;
}

bool TakesThePuckFromAfar(PlayCodeWord code) {
  using P = PlayCodeWord;
  return code == P::SaveLft || code == P::SaveRght || code == P::RbndLft || code == P::RbndRght;
}

int PoseShown(const forms::Image& figure) {
  // The library's handles last as long as the program: paired once, as the watch asks at every tick.
  static const std::map<const forms::PictureData*, int> poses = [] {
    std::map<const forms::PictureData*, int> out;
    for (int n = 0; n <= 62; ++n)
      for (const forms::Picture& pose : {game::library::Pose(n), game::library::PoseBW(n)})
        if (pose && !(n >= 52 && n <= 55 && pose == game::library::PoseBW(n))) out[pose.get()] = n;
    return out;
  }();
  if (!figure.shown() || !figure.picture()) return -1;
  const auto pose = poses.find(figure.picture().get());
  return pose == poses.end() ? -1 : pose->second;
}

std::string PuckTrail::See(const game::HockeyRXForm& rink) {
  // What the board paints changes only with a change the runtime counts.
  const std::uint64_t changes = forms::runtime().changes();
  if (changes == lookedAt_) return {};
  lookedAt_ = changes;
  PucksDrawn(rink, now_);
  // The look before showed the puck in flight: a stage that ends now ends that flight.
  const bool flying = distinct_.size() == 1 && distinct_.front().by == &rink.ShpePuckXample2;
  // Two pucks painted one exactly over the other read as one.
  std::vector<DrawnPuck>& distinct = distinct_;
  distinct.clear();
  for (const DrawnPuck& p : now_)
    if (std::none_of(distinct.begin(), distinct.end(), [&p](const DrawnPuck& q) {
          return std::hypot(p.x - q.x, p.y - q.y) < 1 && std::abs(p.across - q.across) < 1;
        }))
      distinct.push_back(p);
  if (distinct.size() >= 2) return std::to_string(distinct.size()) + " pucks painted: " + Describe(distinct);
  // The light show's skater skates a show of its own, hopping from spot to spot with its own puck: the play's
  // puck is followed where the play shows it.
  if (distinct.empty() || distinct.front().by == &rink.ImgSpotzRink) return {};
  const DrawnPuck& puck = distinct.front();
  std::string wrong;
  if (puck.carried && !last_.empty()) {
    const bool flightsEnd = flying && rink.TimerPukZoom1.enabled() && puck.by == &rink.ImgJoueur &&
                            TakesItAtTheFlightsEnd(rink.state.PlayCode, PoseShown(rink.ImgJoueur));
    const DrawnPuck& seen = last_.front();
    if (std::hypot(puck.x - seen.x, puck.y - seen.y) > (flightsEnd ? FlightsEnd : Reach))
      wrong = puck.by->name() + " takes the puck at " + Describe({puck}).substr(puck.by->name().size() + 1) +
              ", last seen " + Describe(last_);
  }
  last_ = distinct;
  return wrong;
}

}  // namespace rinktest
