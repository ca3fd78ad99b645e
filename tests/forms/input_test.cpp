#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/forms.h"

namespace {

using namespace forms;

// A 400 x 300 pixel form at the screen's origin with overlapping controls.
class Board : public FormOf<Board> {
 public:
  Board() : FormOf("Board") {
    move(0, 0, 400 * 15, 300 * 15);
    Back.move(0, 0, 200 * 15, 200 * 15);
    Back.setStretch(true);
    Ring.move(0, 0, 100 * 15, 100 * 15);
    Mark.move(0, 100 * 15, 40 * 15, 40 * 15);
    Mark.setMouseThrough(true);
    Glass.move(50 * 15, 50 * 15, 50 * 15, 20 * 15);
    Glass.setTransparent(true);
    Asleep.move(120 * 15, 0, 50 * 15, 50 * 15);
    Asleep.setEnabled(false);
    Panel.move(200 * 15, 0, 100 * 15, 100 * 15);
    InPanel.move(0, 0, 40 * 15, 40 * 15);
    Clipped.move(90 * 15, 90 * 15, 50 * 15, 50 * 15);
    Box.move(0, 200 * 15, 100 * 15, 100 * 15);
    Box.setBorderStyle(0);
    Box.setScaleMode(ScaleMode::Pixels);
    InBox.move(10, 10, 20, 20);
    Shut.move(300 * 15, 200 * 15, 100 * 15, 100 * 15);
    Shut.setEnabled(false);
    InShut.move(0, 0, 50 * 15, 50 * 15);
    Over.move(150 * 15, 150 * 15, 100 * 15, 100 * 15);
    Under.move(150 * 15, 150 * 15, 100 * 15, 100 * 15);
    Under.setBorderStyle(0);
  }
  Image Back{this, "Back"};
  Shape Ring{this, "Ring"};
  Image Mark{this, "Mark"};  // a picture laid over the back as a mark only
  Label Glass{this, "Glass"};
  Label Asleep{this, "Asleep"};
  Frame Panel{this, "Panel"};
  Image InPanel{&Panel, "InPanel"};
  Image Clipped{&Panel, "Clipped"};
  PictureBox Box{this, "Box"};
  Label InBox{&Box, "InBox"};
  Frame Shut{this, "Shut"};
  Label InShut{&Shut, "InShut"};
  Label Over{this, "Over"};  // windowless, declared after the picture box below it...
  PictureBox Under{this, "Under"};  // ...but a windowed control always lies on top
};

TEST(HitTest, TopmostTakerGetsTheMouse) {
  Runtime rt;
  auto& b = Board::get();
  b.show();
  struct Case {
    double x, y;
    std::string expected;
    bool swallowed;
  };
  std::vector<Case> cases = {
      {10, 10, "Back", false},           // the shape over it never takes the mouse
      {10, 110, "Back", false},          // nor does a mark the mouse goes through
      {60, 55, "Glass", false},          // a transparent label takes it
      {130, 10, "Asleep", true},         // a disabled control swallows it
      {210, 10, "InPanel", false},       // a child of a frame
      {295, 95, "Clipped", false},       // the visible part of a clipped child
      {15, 215, "InBox", false},         // pixel scale: (10,10)+(200 top) -> screen (10..30, 210..230)
      {310, 210, "Shut", true},          // a disabled frame swallows what its children would take
      {160, 160, "Under", false},        // windowed over windowless
      {390, 10, "Board", false},         // nothing there: the form itself
  };
  for (const auto& c : cases) {
    auto hit = rt.hitTest(c.x, c.y);
    ASSERT_NE(hit.control, nullptr) << c.expected;
    EXPECT_EQ(hit.control->name(), c.expected) << "at " << c.x << "," << c.y;
    EXPECT_EQ(hit.swallowed, c.swallowed) << c.expected;
  }
  // A child beyond its frame's edge is clipped away.
  EXPECT_EQ(rt.hitTest(320, 95).control->name(), "Board");
}

TEST(HitTest, PaintingOrderPutsWindowlessUnderWindowed) {
  Runtime rt;
  auto& b = Board::get();
  b.Ring.zOrder(1);
  auto order = b.paintingOrder();
  std::vector<std::string> names;
  for (Control* c : order) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Ring", "Back", "Mark", "Glass", "Asleep", "Over", "Panel", "Box", "Shut",
                                             "Under"}));
}

TEST(MouseEvents, DoubleClickOrderAndRightPress) {
  Runtime rt;
  auto& b = Board::get();
  b.show();
  std::vector<std::string> log;
  b.Glass.onMouseDown = [&](const MouseArgs& a) { log.push_back("Down" + std::to_string(a.button)); };
  b.Glass.onMouseUp = [&](const MouseArgs& a) { log.push_back("Up" + std::to_string(a.button)); };
  b.Glass.onClick = [&] { log.push_back("Click"); };
  b.Glass.onDblClick = [&] { log.push_back("DblClick"); };
  rt.pointerPress(LeftButton, 60, 55);
  rt.pointerRelease(LeftButton, 60, 55);
  rt.pointerDoubleClick(LeftButton, 60, 55);
  rt.pointerRelease(LeftButton, 60, 55);
  EXPECT_EQ(log, (std::vector<std::string>{"Down1", "Up1", "Click", "DblClick", "Up1"}));
  log.clear();
  rt.pointerPress(RightButton, 60, 55);
  rt.pointerRelease(RightButton, 60, 55);
  EXPECT_EQ(log, (std::vector<std::string>{"Down2", "Up2"}));
  log.clear();
  rt.doubleClickControl(b.Glass);
  EXPECT_EQ(log, (std::vector<std::string>{"Down1", "Up1", "Click", "DblClick", "Up1"}));
}

// A double-click that hides its control (a card put down) leaves the next click to be a click.
TEST(MouseEvents, AClickAfterADoubleClickThatTookItsControlAway) {
  Runtime rt;
  auto& b = Board::get();
  b.show();
  std::vector<std::string> log;
  b.Glass.onDblClick = [&] { b.Glass.setVisible(false); };
  b.Asleep.setEnabled(true);
  b.Asleep.onClick = [&] { log.push_back("Click"); };
  rt.pointerPress(LeftButton, 60, 55);
  rt.pointerRelease(LeftButton, 60, 55);
  rt.pointerDoubleClick(LeftButton, 60, 55);
  rt.pointerRelease(LeftButton, 60, 55);
  EXPECT_FALSE(b.Glass.visible());
  rt.pointerPress(LeftButton, 140, 20);
  rt.pointerRelease(LeftButton, 140, 20);
  EXPECT_EQ(log, std::vector<std::string>{"Click"});
}

TEST(MouseEvents, EveryMoveReachesTheControlUnderThePointerInItsContainersUnits) {
  Runtime rt;
  auto& b = Board::get();
  b.show();
  std::vector<std::string> log;
  b.InBox.onMouseMove = [&](const MouseArgs& a) { log.push_back("InBox " + std::to_string(int(a.x))); };
  b.Back.onMouseMove = [&](const MouseArgs& a) { log.push_back("Back " + std::to_string(int(a.x))); };
  b.Asleep.onMouseMove = [&](const MouseArgs&) { log.push_back("Asleep"); };
  rt.pointerMove(15, 215);   // 5 px into InBox: 5 pixels, its box's unit
  rt.pointerMove(10, 10);    // 10 px into Back: 150 twips
  rt.pointerMove(11, 10);
  rt.pointerMove(130, 10);   // disabled: nothing
  EXPECT_EQ(log, (std::vector<std::string>{"InBox 5", "Back 150", "Back 165"}));
}

TEST(Pictures, IdentityAndImageSizing) {
  Runtime rt;
  auto& b = Board::get();
  Picture p = solidPicture(20, 10, 0xFFFF0000);
  Picture same = solidPicture(20, 10, 0xFFFF0000);
  b.InPanel.setPicture(p);
  EXPECT_EQ(b.InPanel.picture(), p);
  EXPECT_NE(b.InPanel.picture(), same);  // same pixels, another picture
  EXPECT_EQ(b.InPanel.width(), 300);     // Stretch off: the control takes the picture's size
  EXPECT_EQ(b.InPanel.height(), 150);
  b.Back.setPicture(p);  // Stretch on: the control keeps its size
  EXPECT_EQ(b.Back.width(), 3000);
  b.Back.setStretch(false);  // turning stretching off gives the picture's size back
  EXPECT_EQ(b.Back.width(), 300);
  EXPECT_EQ(b.Back.height(), 150);
  b.InBox.setAutoSize(false);
  Image inPixels(&b.Box, "inPixels");
  inPixels.setPicture(p);
  EXPECT_EQ(inPixels.width(), 20);  // in the pixel-scaled box
  b.InPanel.setPicture(nullptr);
  EXPECT_FALSE(b.InPanel.picture());
}

class Entry : public FormOf<Entry> {
 public:
  Entry() : FormOf("Entry") {
    Name.setMaxLength(5);
    Name.onChange = [this] { changes.push_back(Name.text()); };
    Name.onValidate = [this](int& cancel) {
      if (Name.text().empty()) cancel = 1;
    };
  }
  TextBox Name{this, "Name"};
  TextBox Other{this, "Other"};
  ComboBox Teams{this, "Teams"};
  OptionButton Yes{this, "Yes"};
  OptionButton No{this, "No"};
  std::vector<std::string> changes;
};

TEST(Editing, ChangeValidateAndMaxLength) {
  Runtime rt;
  auto& e = Entry::get();
  e.show();
  ASSERT_TRUE(e.Name.setFocus());
  rt.typeText("Équipe!");  // typing stops at five characters, accents counting as one
  EXPECT_EQ(e.Name.text(), "Équip");
  EXPECT_EQ(e.changes.size(), 5u);
  e.Name.setText("MON  ÉQUIPE ROUGE");  // the program is not limited
  EXPECT_EQ(e.changes.back(), "MON  ÉQUIPE ROUGE");
  e.Name.setText("");
  EXPECT_FALSE(e.Other.setFocus());  // Validate cancels: the focus stays
  EXPECT_EQ(rt.focused(), &e.Name);
  rt.typeText("ab");
  rt.pressBackspace();
  EXPECT_EQ(e.Name.text(), "a");
  EXPECT_TRUE(e.Other.setFocus());
  e.Name.setLocked(true);
  e.Name.userType("zz");
  EXPECT_EQ(e.Name.text(), "a");
}

TEST(Editing, SortedComboAndOptionGroups) {
  Runtime rt;
  auto& e = Entry::get();
  e.Teams.setSorted(true);
  for (const char* t : {"Vorqs", "essoreurs", "Railleurs"}) e.Teams.addItem(t);
  EXPECT_EQ(e.Teams.list(0), "essoreurs");
  EXPECT_EQ(e.Teams.list(2), "Vorqs");
  int clicks = 0;
  e.No.onClick = [&] { ++clicks; };
  e.Yes.setValue(true);
  e.No.setValue(true);  // set by the program: raises Click and clears its sibling
  EXPECT_FALSE(e.Yes.value());
  EXPECT_EQ(clicks, 1);
}

// A pick from the list raises Click every time, the item already selected included, and the text follows.
TEST(Editing, PickingTheSameComboItemAgainClicksAgain) {
  Runtime rt;
  auto& e = Entry::get();
  for (const char* t : {"Vorqs", "Railleurs"}) e.Teams.addItem(t);
  int clicks = 0;
  e.Teams.onClick = [&] { ++clicks; };
  e.Teams.userSelect(1);
  e.Teams.setText("typed");
  e.Teams.userSelect(1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(e.Teams.text(), "Railleurs");
  e.Teams.userSelect(5);
  EXPECT_EQ(clicks, 2) << "no such item";
}

}  // namespace
