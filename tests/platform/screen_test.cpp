/*
 * Drives the Qt ScreenWindow with synthetic Qt events and checks that they reach the forms model
 * in the model's units, and that the window paints, scales, edits, closes and keeps time as the
 * model says. Each test gets a fresh Runtime, a ScreenWindow sized 1024 x 768 and the Bench form
 * shown and synced. Window state follows the model only at syncWithModel, so tests change the
 * model, sync, and then inspect the window. Helpers locate a control's centre in screen pixels and
 * send mouse and key events either to the widget or through its window handle. The RealTimeDriver
 * tests run on a clock the test advances, so firing times and sleep lengths can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/app_icon.h"
#include "forms/forms.h"
#include "platform/qt/control_geometry.h"
#include "platform/qt/realtime_driver.h"
#include "platform/qt/screen_view.h"
#include "platform/qt/screen_window.h"
#include "platform/qt/text_editing.h"
#include "support/render.h"

namespace {

using namespace forms;
using platform::qt::ScreenWindow;

// Every geometry here is written in pixels and turned into the model's twips, so px(100) is 100 *
// TwipsPerPixel.
constexpr double px(double v) { return v * TwipsPerPixel; }

// A form away from the screen's corner, so that every position goes through the form's place.
class Bench : public FormOf<Bench> {
 public:
  Bench() : FormOf("Bench") {
    // The form spans pixels 100 to 500 across and 50 to 350 down; the paint, mask and gesture
    // tests read these edges directly.
    move(px(100), px(50), px(400), px(300));
    Go.move(px(20), px(20), px(100), px(30));
    Go.setCaption("Go");
    Help.move(px(200), px(20), px(100), px(30));
    // Help carries both a tooltip and a hand pointer, so the tooltip test and the pointer cases
    // can share its centre.
    Help.setToolTipText("Aide");
    Help.setMousePointer(MousePointer::Hand);
    Name.move(px(20), px(70), px(150), px(24));
    // MaxLength is counted in characters: after "ét", only three more characters fit.
    Name.setMaxLength(5);
    Team.move(px(200), px(70), px(150), px(24));
    for (const char* t : {"Bruins", "Nordiques", "Rangers"}) Team.addItem(t);
    Players.move(px(20), px(110), px(150), px(90));
    for (const char* p : {"Béliveau", "Lafleur", "Richard", "Plante"}) Players.addItem(p);
    // Only Max and LargeChange are set; SmallChange keeps its default, which the bar test expects
    // to step the value by 1.
    Speed.move(px(200), px(110), px(150), px(18));
    Speed.setMax(100);
    Speed.setLargeChange(10);
    Notes.move(px(200), px(140), px(150), px(60));
    // Multi-line makes the screen edit Notes with a QPlainTextEdit rather than a QLineEdit.
    Notes.setMultiLine(true);
  }
  // Members are initialised before the constructor body runs, so each control exists when the body
  // places it. Name is followed by Team, which the Tab test expects as the next focusable control.
  CommandButton Go{this, "Go"};
  Label Help{this, "Help"};
  TextBox Name{this, "Name"};
  ComboBox Team{this, "Team"};
  ListBox Players{this, "Players"};
  ScrollBar Speed{this, "Speed"};
  TextBox Notes{this, "Notes"};
  // The two timers have no place on the screen; only the RealTimeDriver tests enable them.
  Timer Tick{this, "Tick"};
  Timer Slow{this, "Slow"};
};

struct ScreenTest : ::testing::Test {
  Runtime rt;
  std::unique_ptr<ScreenWindow> screen;
  Bench* form = nullptr;

  // The window is resized before the first sync, and the form is shown before it, so that first
  // frame already holds the form at scale 1.
  ScreenTest() {
    review::useRealText();
    screen = std::make_unique<ScreenWindow>();
    screen->resize(1024, 768);  // the model's screen at its own size: one window pixel to each
    form = &Bench::get();
    form->show();
    screen->syncWithModel();
  }

  // The centre of a control on the screen, in pixels.
  static QPointF centreOf(const Control& c) {
    // rectInForm is relative to the form, so the form's own origin on the screen is added. Worked
    // example: Go at (20, 20, 100, 30) in a form at (100, 50) gives (170, 85). The result is in
    // model-screen pixels and matches window pixels only at scale 1; the scaled test maps it
    // through view.toWindow.
    RectF r = c.rectInForm();
    RectF f = c.form()->rectOnScreen();
    return {f.x + r.x + r.width / 2, f.y + r.y + r.height / 2};
  }
  void mouse(QEvent::Type type, Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers mods = {}) {
    // A press or double click holds its button. A release or a move holds none, as Qt reports
    // after a release.
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    // The global position comes from mapToGlobal, so code that reads either position sees the same
    // point.
    QMouseEvent e(type, at, screen->mapToGlobal(at), button, held, mods);
    QCoreApplication::sendEvent(screen.get(), &e);
  }
  void click(QPointF at) {
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
  }
  // Only a KeyPress is sent. Its text may hold several characters, like "abcdef", which reach the
  // editor as one insertion.
  void key(QWidget* to, int k, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent e(QEvent::KeyPress, k, mods, text);
    QCoreApplication::sendEvent(to, &e);
  }
  // qobject_cast yields null when there is no editor or when the editor is not a QLineEdit, as
  // with a multi-line box.
  QLineEdit* lineEditor() { return qobject_cast<QLineEdit*>(screen->editing().editor()); }
};

TEST_F(ScreenTest, MouseEventsReachTheModelInItsUnits) {
  std::vector<MouseArgs> downs;
  int clicks = 0, doubles = 0;
  form->Go.onMouseDown = [&](const MouseArgs& a) { downs.push_back(a); };
  form->Go.onClick = [&] { ++clicks; };
  form->Go.onDblClick = [&] { ++doubles; };
  QPointF at = centreOf(form->Go);

  // Ctrl with Shift must arrive in the model as shift 3, and Alt alone as 4.
  mouse(QEvent::MouseButtonPress, Qt::RightButton, at, Qt::ControlModifier | Qt::ShiftModifier);
  mouse(QEvent::MouseButtonRelease, Qt::RightButton, at, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].button, RightButton);
  EXPECT_EQ(downs[0].shift, 3);
  EXPECT_DOUBLE_EQ(downs[0].x, px(50));  // the middle of the button, in its container's twips
  EXPECT_DOUBLE_EQ(downs[0].y, px(15));
  EXPECT_EQ(clicks, 0) << "a right click is no Click";

  mouse(QEvent::MouseButtonPress, Qt::LeftButton, at, Qt::AltModifier);
  // Press, release, double click, release is the order Qt delivers for a double click: the first
  // pair makes the Click, and the second press makes the DblClick.
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
  mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, at);
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
  EXPECT_EQ(downs.back().shift, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubles, 1);
}

TEST_F(ScreenTest, TooltipAndPointerFollowTheControlUnderTheMouse) {
  QPointF help = centreOf(form->Help);
  // QHelpEvent takes integer points, so the centre is rounded.
  QHelpEvent tip(QEvent::ToolTip, help.toPoint(), screen->mapToGlobal(help.toPoint()));
  QCoreApplication::sendEvent(screen.get(), &tip);
  EXPECT_EQ(QToolTip::text(), "Aide");

  struct Case {
    QPointF at;
    MousePointer screenPointer;
    Qt::CursorShape expected;
  };
  // A Custom pointer with an icon makes the cursor a bitmap cursor built from that icon.
  form->Go.setMousePointer(MousePointer::Custom);
  form->Go.setMouseIcon(solidPicture(16, 16, 0xFF00FF00));
  const Case cases[] = {
      {help, MousePointer::Default, Qt::PointingHandCursor},
      {centreOf(form->Go), MousePointer::Default, Qt::BitmapCursor},  // the control's own icon
      {centreOf(form->Name), MousePointer::Default, Qt::IBeamCursor},
      {centreOf(form->Players), MousePointer::Default, Qt::ArrowCursor},
      {help, MousePointer::Hourglass, Qt::WaitCursor},  // the screen's pointer overrides every control's
  };
  for (const Case& c : cases) {
    // The Default cases let each control's own pointer decide; the last case shows the screen's
    // pointer winning.
    rt.screen().mousePointer = c.screenPointer;
    mouse(QEvent::MouseMove, Qt::NoButton, c.at);
    EXPECT_EQ(screen->cursor().shape(), c.expected);
  }
  // The pointer rests while the model changes under it: the shape follows at the next frame.
  rt.screen().mousePointer = MousePointer::Default;
  mouse(QEvent::MouseMove, Qt::NoButton, centreOf(form->Players));
  form->Players.setMousePointer(MousePointer::Hourglass);
  // No mouse event comes between the change and the check, so only the sync can update the cursor.
  screen->syncWithModel();
  EXPECT_EQ(screen->cursor().shape(), Qt::WaitCursor);
  form->Players.setVisible(false);
  screen->syncWithModel();
  // With Players hidden, the resting point falls on the bare form, which shows an arrow.
  EXPECT_EQ(screen->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ScreenTest, TheWindowPaintsEachFormAtItsPlace) {
  form->setBackColor(colors::Yellow);
  const int frames = screen->framesPainted();
  // grab paints a frame, which framesPainted counts as one.
  QImage shot = screen->grab().toImage();
  EXPECT_EQ(screen->framesPainted(), frames + 1);
  EXPECT_EQ(shot.size(), QSize(1024, 768));
  // (99, 49) is one pixel up and left of the form's corner at (100, 50). Further down, (501, 351)
  // is just past its far corner at (500, 350).
  EXPECT_EQ(shot.pixelColor(99, 49), QColor(Qt::black)) << "the screen around the forms";
  EXPECT_EQ(shot.pixelColor(101, 51), QColor(Qt::yellow)) << "the form, 100 pixels right and 50 down";
  EXPECT_EQ(shot.pixelColor(499, 349), QColor(Qt::yellow));
  EXPECT_EQ(shot.pixelColor(501, 351), QColor(Qt::black));
}

TEST_F(ScreenTest, RepaintsOnlyWhenTheModelChanged) {
  const int before = screen->repaintRequests();
  // A sync with nothing changed must not request a repaint, and two syncs after one change request
  // exactly one.
  screen->syncWithModel();
  EXPECT_EQ(screen->repaintRequests(), before);
  form->Go.setCaption("Allez");
  screen->syncWithModel();
  screen->syncWithModel();
  EXPECT_EQ(screen->repaintRequests(), before + 1);
}

TEST_F(ScreenTest, TheWindowOpensToFitTheDesktopAndLeavesTheModelScreenAlone) {
  struct Case {
    QSize available;
    QSize opening;
  };
  // The 1024 x 768 screen, as large as it fits with room for a frame (16 x 48), its shape kept.
  const Case cases[] = {
      {{1920, 1080}, {1376, 1032}},
      {{1600, 1200}, {1536, 1152}},
      {{1024, 768}, {960, 720}},
      {{800, 600}, {736, 552}},
  };
  // Worked example: 1920 x 1080 leaves 1904 x 1032 after the frame. Height limits, so 1032 * 4 / 3
  // = 1376 gives 1376 x 1032. Each case here is limited by height.
  for (const Case& c : cases) EXPECT_EQ(platform::qt::openingSize(c.available, {1024, 768}), c.opening) << c.available.width();

  screen->show();
  screen->resize(800, 600);
  // The window is shown, so the resize is delivered only when events are processed.
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(rt.screen().width, px(1024)) << "the model's screen keeps its size: the design's test of a large screen";
  EXPECT_DOUBLE_EQ(rt.screen().height, px(768));
  // 800 / 1024 also fits the height exactly, because 768 * 0.78125 = 600.
  EXPECT_DOUBLE_EQ(screen->view().scale, 800.0 / 1024);
}

// The same screen in windows of three sizes, each wider than the screen's shape (bars at the sides): a
// control is hit, tipped, pointed at and edited where it is drawn, and pictures come as fine as the scale.
TEST_F(ScreenTest, AScaledWindowDrawsAndHitsTheSameControls) {
  struct Case {
    double scale;
    int pictureScale;
  };
  // The picture scale is the display scale rounded up: 1.5 gives 2 and 2.4 gives 3.
  const Case cases[] = {{1.0, 1}, {1.5, 2}, {2.4, 3}};
  form->setBackColor(colors::Yellow);
  Image badge(form, "Badge");
  badge.move(px(20), px(220), px(24), px(24));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    const int bar = 60;
    // The height limits the scale, and the extra width becomes a 60-pixel bar on each side. At
    // 2.4, 768 * 2.4 = 1843.2 truncates to 1843, which is why the scale is checked only to 0.001.
    screen->resize(static_cast<int>(1024 * c.scale) + 2 * bar, static_cast<int>(768 * c.scale));
    screen->syncWithModel();
    const platform::qt::ScreenView view = screen->view();
    EXPECT_NEAR(view.scale, c.scale, 0.001);
    EXPECT_EQ(view.offset, QPointF(bar, 0));
    // centreOf gives model pixels; the view turns them into window coordinates at this pass's
    // scale and offset.
    auto onWindow = [&](const Control& control) { return view.toWindow(centreOf(control)); };

    int clicks = 0, doubles = 0;
    // The handlers are reassigned on each pass because they capture this pass's counters by
    // reference.
    form->Go.onClick = [&] { ++clicks; };
    form->Go.onDblClick = [&] { ++doubles; };
    click(onWindow(form->Go));
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, onWindow(form->Go));
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, onWindow(form->Go));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
    // x = 30 lies left of the screen's offset of 60, so the click lands in the bar.
    click({bar / 2.0, 400});  // the bar beside the screen: nothing there
    EXPECT_EQ(clicks, 1);

    // The tooltip is hidden first so that text left from the previous pass cannot satisfy the
    // check.
    QToolTip::hideText();
    const QPoint help = onWindow(form->Help).toPoint();
    QHelpEvent tip(QEvent::ToolTip, help, screen->mapToGlobal(help));
    QCoreApplication::sendEvent(screen.get(), &tip);
    EXPECT_EQ(QToolTip::text(), "Aide");
    mouse(QEvent::MouseMove, Qt::NoButton, onWindow(form->Name));
    EXPECT_EQ(screen->cursor().shape(), Qt::IBeamCursor);

    form->Name.setText("Habs");
    click(onWindow(form->Name));
    QLineEdit* editor = lineEditor();
    ASSERT_NE(editor, nullptr);
    const QRectF box = view.toWindow(platform::qt::screenRectOf(form->Name));
    // One pixel of slack allows for rounding when the box is scaled.
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(editor->geometry()))) << "the editor lies over its box";
    editor->setCursorPosition(2);
    // The caret's rectangle at position 2 is mapped from the editor into the window and then back
    // into model pixels. The caret is reset to 0 before placeCaret, so ending at 2 must be
    // placeCaret's doing.
    const QPointF between = view.toModel(editor->mapTo(screen.get(), editor->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center()));
    editor->setCursorPosition(0);
    screen->editing().placeCaret(between.x(), between.y());
    EXPECT_EQ(editor->cursorPosition(), 2) << "the caret goes where the click fell in the text";
    // Focus leaves Name so the next pass opens its editor with a fresh click.
    form->Go.setFocus();

    // A picture made for this badge alone, so that what it was drawn at is this scale's doing.
    badge.setPicture(std::make_shared<PictureData>(24, 24, "badge", [](int s) {
      // The bitmap is rendered for the scale s it is asked for; drawnAt reports which scales were
      // requested.
      return Bitmap{24 * s, 24 * s, std::vector<std::uint32_t>(static_cast<size_t>(24 * s * 24 * s), 0xFF0000FFu)};
    }));
    QImage shot = screen->grab().toImage();
    EXPECT_TRUE(badge.picture()->drawnAt(c.pictureScale));
    EXPECT_FALSE(badge.picture()->drawnAt(c.pictureScale + 1));
    const QPointF formCorner = view.toWindow(QPointF(100, 50));
    EXPECT_EQ(shot.pixelColor(view.toWindow(QPointF(101, 51)).toPoint()), QColor(Qt::yellow));
    // Two pixels up and left of the form's corner is bare screen.
    EXPECT_EQ(shot.pixelColor((formCorner - QPointF(2, 2)).toPoint()), QColor(Qt::black));
    // (132, 282) is the form's corner (100, 50) plus the badge's place (20, 220) plus half its 24
    // pixels.
    EXPECT_EQ(shot.pixelColor(view.toWindow(QPointF(132, 282)).toPoint()), QColor(Qt::blue)) << "the badge, scaled";
    EXPECT_EQ(shot.pixelColor(bar / 2, 10), QColor(Qt::black)) << "the bar";
  }
}

TEST_F(ScreenTest, ClosingTheWindowAsksTheProgram) {
  class Keeper : public FormOf<Keeper> {
   public:
    Keeper() : FormOf("Keeper") {}
    bool refuse = true;
    // Setting cancel to 1 refuses the unload. The window's close then returns false and the
    // runtime keeps running.
    void Form_QueryUnload(int& cancel, int) override { cancel = refuse ? 1 : 0; }
  };
  Keeper& keeper = Keeper::get();
  keeper.show();
  // The startup form is the one whose unload ends the program.
  rt.setStartupForm(&keeper);
  EXPECT_FALSE(screen->close());
  EXPECT_FALSE(rt.ended());
  keeper.refuse = false;
  screen->close();
  EXPECT_TRUE(rt.ended());
}

TEST_F(ScreenTest, TypingGoesThroughTheEditorIntoTheModel) {
  int changes = 0;
  form->Name.onChange = [&] { ++changes; };
  click(centreOf(form->Name));
  ASSERT_EQ(rt.focused(), &form->Name);
  QLineEdit* editor = lineEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(QRectF(editor->geometry()).intersects(QRectF(centreOf(form->Name), QSizeF(1, 1))));

  // "é" is one character, so after two presses the caret is at 2 and Change has fired once for
  // each.
  key(editor, Qt::Key_E, "é");
  key(editor, Qt::Key_T, "t");
  EXPECT_EQ(form->Name.text(), "ét");
  EXPECT_EQ(form->Name.selStart(), 2);
  EXPECT_EQ(changes, 2);
  key(editor, Qt::Key_A, "abcdef");
  EXPECT_EQ(form->Name.text(), "étabc") << "MaxLength counts characters";

  form->Name.setText("Habs");  // the program's own change shows in the editor
  // The program's change reaches the editor only at a sync.
  screen->syncWithModel();
  EXPECT_EQ(editor->text(), "Habs");
  form->Name.setLocked(true);
  screen->syncWithModel();
  // A locked box makes the editor read-only, and the key leaves the model's text as it was.
  key(editor, Qt::Key_X, "x");
  EXPECT_EQ(form->Name.text(), "Habs");
  EXPECT_TRUE(editor->isReadOnly());

  form->Notes.setText("Ligne 1\r\nLigne 2");
  ASSERT_TRUE(form->Notes.setFocus());
  screen->syncWithModel();
  auto* notes = qobject_cast<QPlainTextEdit*>(screen->editing().editor());
  ASSERT_NE(notes, nullptr);
  // The model's CR LF shows as a single line break in the editor.
  EXPECT_EQ(notes->toPlainText(), "Ligne 1\nLigne 2");
  notes->moveCursor(QTextCursor::End);
  key(notes, Qt::Key_Return, "\r");
  key(notes, Qt::Key_3, "3");
  EXPECT_EQ(form->Notes.text(), "Ligne 1\r\nLigne 2\r\n3") << "lines end with CR LF in the model";
  // Worked example: "Ligne 1" (7) + CR LF (2) + "Ligne 2" (7) + CR LF (2) + "3" (1) = 19.
  EXPECT_EQ(form->Notes.selStart(), 19) << "the caret counts CR LF as two characters";
}

TEST_F(ScreenTest, CtrlASelectsTheWholeTextOfTheBox) {
  click(centreOf(form->Name));
  QLineEdit* editor = lineEditor();
  ASSERT_NE(editor, nullptr);
  key(editor, Qt::Key_A, "abc");
  // ShortcutOverride comes first, as Qt sends it, so the editor can claim Ctrl+A before the
  // KeyPress arrives.
  QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier, "\x01");
  QCoreApplication::sendEvent(editor, &shortcut);
  key(editor, Qt::Key_A, "\x01", Qt::ControlModifier);
  // The sync carries the editor's selection into the model's selStart and selLength.
  screen->syncWithModel();
  EXPECT_EQ(form->Name.text(), "abc");
  EXPECT_EQ(form->Name.selStart(), 0);
  EXPECT_EQ(form->Name.selLength(), 3);
  EXPECT_EQ(editor->selectedText(), "abc");
}

// F11 is the window's, whatever has the focus: delivered as the desktop delivers keys, to the focused widget
// (the editor of a text box, a multi-line box, or the screen itself), it takes the window to full screen and
// back to its size, the board scaled to fit and nothing of the model touched.
TEST_F(ScreenTest, F11SwitchesFullScreenOnAndOffWhateverHasTheFocus) {
  screen->show();
  screen->resize(640, 480);
  QCoreApplication::processEvents();
  const QSize desktop = screen->screen()->geometry().size();
  // If the desktop were already 640 x 480, full screen could not be told from the normal window.
  ASSERT_NE(desktop, QSize(640, 480));
  form->Name.setText("Habs");
  const auto f11 = [this] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    // Keys go to the QWindow, as the desktop delivers them, and from there to whichever widget has
    // the focus.
    QCoreApplication::sendEvent(screen->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
    QCoreApplication::sendEvent(screen->windowHandle(), &release);
    QCoreApplication::processEvents();
  };
  struct Case {
    const char* focus;
    Control* control;
  };
  const Case cases[] = {{"a button", &form->Go}, {"a text box", &form->Name}, {"a multi-line box", &form->Notes}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    ASSERT_TRUE(c.control->setFocus());
    screen->syncWithModel();
    // rt.changes() is taken before the switch so the test can show that going full screen and back
    // changes nothing in the model.
    const std::uint64_t changes = rt.changes();
    f11();
    EXPECT_TRUE(screen->isFullScreen());
    EXPECT_EQ(screen->size(), desktop);
    // Full screen fits 1024 x 768 to the desktop by the smaller of the two ratios.
    EXPECT_DOUBLE_EQ(screen->view().scale, std::min(desktop.width() / 1024.0, desktop.height() / 768.0));
    f11();
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(screen->windowState(), Qt::WindowNoState);
    EXPECT_EQ(screen->size(), QSize(640, 480)) << "the window gets its size back";
    EXPECT_EQ(rt.changes(), changes) << "the model is left alone";
    EXPECT_EQ(rt.focused(), c.control);
  }
  EXPECT_EQ(form->Name.text(), "Habs");
  EXPECT_EQ(form->Notes.text(), "");

  // Only a press is sent; with Ctrl held it must not switch.
  QKeyEvent ctrlF11(QEvent::KeyPress, Qt::Key_F11, Qt::ControlModifier);
  QCoreApplication::sendEvent(screen->windowHandle(), &ctrlF11);
  QCoreApplication::processEvents();
  EXPECT_FALSE(screen->isFullScreen()) << "F11 alone: the desktop keeps its own combinations";
}

// The desktop shows the window under the game's entry: the window's icon is the game's own drawing, its class
// (the application's name) is the entry's StartupWMClass, and the entry is named by the application's id.
TEST_F(ScreenTest, TheWindowCarriesTheGamesIconAndNamesItsDesktopEntry) {
  const QIcon icon = screen->windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    // Each size must be present in the icon, and not only scaled from another size.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    // Both images are converted to ARGB32 so that only their pixels are compared, not their
    // formats.
    EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
              art::appIcon(size).convertToFormat(QImage::Format_ARGB32));
  }
  EXPECT_EQ(QGuiApplication::desktopFileName(), RDX_APP_ID);
  QFile entry(RDX_DESKTOP_ENTRY);
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << RDX_DESKTOP_ENTRY;
  QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
  // Returns the text after "key=" on the first matching line, or an empty string when no line
  // matches.
  const auto value = [&lines](const QString& key) {
    for (const QString& line : lines)
      if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
    return QString();
  };
  EXPECT_EQ(value("StartupWMClass"), QCoreApplication::applicationName());
  EXPECT_EQ(value("Icon"), RDX_APP_ID);
  EXPECT_EQ(QFileInfo(entry).fileName(), QStringLiteral(RDX_APP_ID) + ".desktop");
}

// The editor lies over the whole screen, not in the form: it shows only the part of the box the form shows.
TEST_F(ScreenTest, TheEditorIsCutToTheBoxsForm) {
  click(centreOf(form->Name));
  QLineEdit* editor = lineEditor();
  ASSERT_NE(editor, nullptr);
  // An empty mask means the editor is not cut and shows whole.
  EXPECT_TRUE(editor->mask().isEmpty()) << "a box wholly inside its form shows whole";
  // A box 24 pixels tall at 290 in a form 300 pixels tall has 10 rows inside the form and 14
  // outside.
  form->Name.setTop(px(290));  // 10 of its 24 pixels inside the form
  screen->syncWithModel();
  ASSERT_EQ(lineEditor(), editor);
  // The part of the editor its mask lets show, in the editor's own coordinates.
  const QRect inForm = QRect(QPoint(0, 0), editor->size()).intersected(editor->mask().boundingRect());
  EXPECT_FALSE(editor->mask().isEmpty());
  // The shown part must end no lower than the form's bottom edge: top 50 plus height 300.
  EXPECT_LE(editor->mapTo(screen.get(), inForm.bottomLeft()).y(), 50 + 300);
  // At 4800 pixels the box lies wholly outside its form.
  form->Name.setTop(px(4800));
  screen->syncWithModel();
  EXPECT_EQ(screen->editing().editor(), nullptr) << "a box out of its form has no editor on the screen";
  form->Name.setTop(px(70));
  screen->syncWithModel();
  // Back inside the form, the same editor object returns and is no longer cut.
  EXPECT_EQ(lineEditor(), editor);
  EXPECT_TRUE(editor->mask().isEmpty());
}

TEST_F(ScreenTest, TabMovesTheFocusUnlessValidateRefuses) {
  bool refuse = true;
  form->Name.onValidate = [&](int& cancel) { cancel = refuse ? 1 : 0; };
  click(centreOf(form->Name));
  ASSERT_EQ(rt.focused(), &form->Name);
  // lineEditor() is read again for each key because the editor shown follows the focused control.
  key(lineEditor(), Qt::Key_Tab);
  EXPECT_EQ(rt.focused(), &form->Name);
  refuse = false;
  key(lineEditor(), Qt::Key_Tab);
  EXPECT_EQ(rt.focused(), &form->Team) << "the next focusable control in the form's order";
  key(lineEditor(), Qt::Key_Backtab, {}, Qt::ShiftModifier);
  EXPECT_EQ(rt.focused(), &form->Name);
}

TEST_F(ScreenTest, NativeGesturesOfListsBarsAndDropDowns) {
  // A click on a list row selects it.
  QRectF list = platform::qt::screenRectOf(form->Players);
  // Worked example: 1.5 row heights below the top of the items falls in the middle of the second
  // row, index 1.
  auto rows = platform::qt::listLayout(form->Players, list);
  click({list.left() + 20, rows.items.top() + 1.5 * rows.rowHeight});
  EXPECT_EQ(form->Players.listIndex(), 1);

  // The bar's arrows step by SmallChange, its track by LargeChange.
  RectF bar = form->Speed.rectInForm();
  // Speed lies at (200, 110, 150, 18) in the form, so this point is x = 447, y = 169, three pixels
  // inside the right arrow.
  QPointF rightArrow(100 + bar.x + bar.width - 3, 50 + bar.y + bar.height / 2);
  click(rightArrow);
  EXPECT_EQ(form->Speed.value(), 1);
  // Thirty pixels from the right end lands on the track beyond the thumb, so the value jumps by
  // LargeChange from 1 to 11.
  click({100 + bar.x + bar.width - 30, 50 + bar.y + bar.height / 2});
  EXPECT_EQ(form->Speed.value(), 11);

  // The combo's arrow opens its list; a pick selects the item and its text follows.
  RectF combo = form->Team.rectInForm();
  click({100 + combo.x + combo.width - 5, 50 + combo.y + combo.height / 2});
  QListWidget* drop = screen->editing().dropDown();
  ASSERT_TRUE(drop->isVisible());
  ASSERT_EQ(drop->count(), 3);
  // Emitting itemClicked picks the third item without mouse events aimed at the popup.
  emit drop->itemClicked(drop->item(2));
  EXPECT_FALSE(drop->isVisible());
  EXPECT_EQ(form->Team.listIndex(), 2);
  EXPECT_EQ(form->Team.text(), "Rangers");
  EXPECT_EQ(lineEditor()->text(), "Rangers");
}

// Pressed as the desktop delivers presses, through the window, where an open popup takes them all: a press
// outside the combo's open list closes it and goes on to the button it was aimed at; Escape closes it too.
TEST_F(ScreenTest, AnOpenListClosesOnAPressOutsideItOrEscape) {
  // The window is shown so that presses delivered through its handle reach the open popup first.
  screen->show();
  int clicks = 0;
  form->Go.onClick = [&] { ++clicks; };
  const RectF combo = form->Team.rectInForm();
  const QPointF arrow(100 + combo.x + combo.width - 5, 50 + combo.y + combo.height / 2);
  QListWidget* drop = screen->editing().dropDown();
  const auto throughTheWindow = [this](QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, at, screen->mapToGlobal(at), Qt::LeftButton, held, {});
    // Sent to the window handle rather than the widget, so the open popup gets the first look at
    // the press.
    QCoreApplication::sendEvent(screen->windowHandle(), &e);
  };
  click(arrow);
  ASSERT_TRUE(drop->isVisible());
  throughTheWindow(QEvent::MouseButtonPress, centreOf(form->Go));
  throughTheWindow(QEvent::MouseButtonRelease, centreOf(form->Go));
  EXPECT_FALSE(drop->isVisible());
  EXPECT_EQ(clicks, 1) << "the press goes on to the button";
  click(arrow);
  ASSERT_TRUE(drop->isVisible());
  key(drop, Qt::Key_Escape);
  EXPECT_FALSE(drop->isVisible());
  // Escape closes the list without picking, so the index stays at -1.
  EXPECT_EQ(form->Team.listIndex(), -1) << "nothing picked";
}

TEST_F(ScreenTest, KeysActOnTheFocusedControl) {
  int clicks = 0;
  form->Go.onClick = [&] { ++clicks; };
  ASSERT_TRUE(form->Go.setFocus());
  // A button and a list have no editor, so their keys go to the screen widget itself.
  key(screen.get(), Qt::Key_Space, " ");
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(form->Players.setFocus());
  key(screen.get(), Qt::Key_Down);
  key(screen.get(), Qt::Key_Down);
  // The two Down presses step the selection from none to 0 and then to 1.
  EXPECT_EQ(form->Players.listIndex(), 1);
}

// The driver on a clock the test moves: what fires, when it sleeps, and that it idles with nothing armed.
TEST_F(ScreenTest, RealTimeDriverFiresDueTicksOnceAndSleepsUntilTheNext) {
  std::int64_t now = 0;
  // The clock lambda reads now by reference, so each assignment to now moves the driver's time.
  platform::qt::RealTimeDriver driver(screen.get(), [&now] { return now; });
  std::vector<std::string> fired;
  form->Tick.onTimer = [&] {
    fired.push_back("tick@" + std::to_string(rt.scheduler().now()));
    form->Go.setCaption(std::to_string(fired.size()));
  };
  form->Slow.onTimer = [&] { fired.push_back("slow@" + std::to_string(rt.scheduler().now())); };
  form->Tick.setInterval(100);
  form->Tick.setEnabled(true);
  form->Slow.setInterval(250);
  form->Slow.setEnabled(true);

  driver.pump();
  // At time 0, Tick is due at 100 and Slow at 250, so the driver sleeps until the earlier one.
  EXPECT_EQ(driver.sleepMs(), std::optional<std::int64_t>(100));
  EXPECT_TRUE(fired.empty());
  now = 120;
  const int repaints = screen->repaintRequests();
  driver.pump();
  EXPECT_EQ(fired, (std::vector<std::string>{"tick@120"}));
  EXPECT_EQ(screen->repaintRequests(), repaints + 1) << "a tick that changed the model asks for a frame";
  // Tick re-armed at 120 is due at 220, before Slow at 250, so the sleep is 100.
  EXPECT_EQ(driver.sleepMs(), std::optional<std::int64_t>(100)) << "re-armed from when it fired";
  now = 1000;  // the machine stalled: each late timer fires once
  driver.pump();
  // Tick overdue since 220 and Slow overdue since 250 each fire once, both stamped 1000.
  EXPECT_EQ(fired, (std::vector<std::string>{"tick@120", "tick@1000", "slow@1000"}));
  form->Tick.setEnabled(false);
  form->Slow.setEnabled(false);
  driver.pump();
  // With no timer enabled the driver has no deadline, so it sleeps with no limit.
  EXPECT_EQ(driver.sleepMs(), std::nullopt);
}

// A timer shorter than a frame ticks once a frame: the driver wakes no sooner, and a pump in between (the
// loop going idle after input) takes no tick.
TEST_F(ScreenTest, RealTimeDriverTakesTicksAtMostOnceAFrame) {
  std::int64_t now = 0;
  platform::qt::RealTimeDriver driver(screen.get(), [&now] { return now; });
  std::vector<std::int64_t> fired;
  form->Tick.onTimer = [&] { fired.push_back(rt.scheduler().now()); };
  form->Tick.setInterval(10);
  form->Tick.setEnabled(true);
  driver.pump();
  EXPECT_EQ(driver.sleepMs(), std::optional<std::int64_t>(10)) << "the first tick is not held back";
  now = 10;
  driver.pump();
  // The next tick is due at 20, but the driver still waits a full frame after the tick at 10.
  EXPECT_EQ(driver.sleepMs(), std::optional<std::int64_t>(platform::qt::RealTimeDriver::FrameMs));
  now = 20;
  // At 20 the tick is due, but less than a frame has passed since the tick at 10, so this pump
  // takes none.
  driver.pump();
  now = 26;
  driver.pump();
  EXPECT_EQ(fired, (std::vector<std::int64_t>{10, 26}));
  EXPECT_EQ(driver.sleepMs(), std::optional<std::int64_t>(platform::qt::RealTimeDriver::FrameMs))
      << "the tick due at 36 waits for the frame at 42";
}

}  // namespace
