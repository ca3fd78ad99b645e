#include "rink/pucks_drawn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "art/rink_geometry.h"
#include "forms/runtime.h"
#include "forms/stand_in.h"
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

// Whether `c`, painted over the point (x, y) of the form, hides it: where its picture is opaque, its ground
// is painted (a label that is not see-through, a filled shape, a panel or a box), but a puck over a puck,
// which is still a puck there.
bool Hides(const game::HockeyRXForm& rink, const forms::Control& c, double x, double y) {
  const forms::RectF r = c.rectInForm();
  if (!Inside(r, x, y)) return false;
  switch (c.kind()) {
    case forms::ControlKind::Image: {
      const auto& image = static_cast<const forms::Image&>(c);
      const forms::Picture painted = forms::painted(image);
      if (!painted) return false;
      const double sx = image.stretch() ? painted->width / r.width : 1, sy = image.stretch() ? painted->height / r.height : 1;
      const int px = static_cast<int>((x - r.x) * sx), py = static_cast<int>((y - r.y) * sy);
      if (px >= painted->width || py >= painted->height) return false;
      return (painted->pixels()[static_cast<std::size_t>(py * painted->width + px)] >> 24) >= 128;
    }
    case forms::ControlKind::Label: return !static_cast<const forms::Label&>(c).transparent();
    case forms::ControlKind::Shape: {
      const auto& shape = static_cast<const forms::Shape&>(c);
      for (const forms::Shape* marker : PuckMarkers(rink))
        if (&c == marker) return false;
      for (int disc = rink.ShpeLargPuck.lbound(); disc <= rink.ShpeLargPuck.ubound(); ++disc)
        if (&c == &rink.ShpeLargPuck(disc)) return false;
      return shape.opaque() || shape.fillStyle() == forms::FillStyle::Solid;
    }
    case forms::ControlKind::Line: return false;
    default: return true;
  }
}

// Walks the form as the painter does, each container's children in their painting order, the panels that
// ask the player first after their siblings, each over the veil that dims all painted before it; from the
// puck's painter on, asks each control painted after it whether it hides the puck's middle.
struct CoverWalk {
  const game::HockeyRXForm& rink;
  const DrawnPuck& puck;
  bool after = false, covered = false;

  void Visit(const forms::Control& c) {
    if (covered) return;
    if (&c == puck.by) {
      after = true;
      return;
    }
    if (after && Hides(rink, c, puck.x, puck.y)) {
      covered = true;
      return;
    }
    if (const auto* container = dynamic_cast<const forms::Container*>(&c)) Walk(*container);
  }
  void Walk(const forms::Container& container) {
    std::vector<const forms::Control*> up;
    for (const forms::Control* child : container.paintingOrder()) {
      if (!child->visible()) continue;
      if (child->dimsBehind()) up.push_back(child);
      else Visit(*child);
    }
    for (const forms::Control* panel : up) {
      covered = covered || after;
      Visit(*panel);
    }
  }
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

bool Covered(const game::HockeyRXForm& rink, const DrawnPuck& puck) {
  CoverWalk walk{rink, puck};
  walk.Walk(rink);
  return walk.covered;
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
