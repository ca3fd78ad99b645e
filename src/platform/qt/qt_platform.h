#pragma once
// The Qt side of the program: the window that is the screen, its painter and input, the real-time driver
// of the scheduler, and the real ports. Qt types stay behind this header.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/runtime.h"
#include "forms/text.h"
#include "platform/platform_tried.h"

namespace platform::qt {

// Makes sure a Qt GUI application object exists (tests run it on the offscreen platform).
void ensureGuiApplication();

// Measures text with the same free fonts the painter uses.
std::unique_ptr<forms::TextMeasurer> makeTextMeasurer();

// Renders one form, or the whole screen, as pixels (premultiplied 0xAARRGGBB; the size is in device
// pixels), for checks, and writes such pixels into a PNG file (false when it cannot be written).
forms::Bitmap renderForm(const forms::Form& form, double devicePixelRatio = 1.0);
forms::Bitmap renderScreen(double devicePixelRatio = 1.0);
bool savePng(const forms::Bitmap& picture, const std::string& path);

// The same at the model's own size with no control writing its caption or text: what the words stand on.
forms::Bitmap renderFormGround(const forms::Form& form);
forms::Bitmap renderScreenGround();

// Where a control's caption writes as it is painted, in pixels of its form's client area: a box a paragraph,
// blank ones left out. Empty when it writes nothing.
std::vector<forms::RectF> paintedCaption(const forms::Control& control);

// Installs the real drivers of every port (sound, music, URL opener, beep, single instance, data folder,
// file store, HTTP) into the current runtime.
void installRealPorts();

// Why no window opens, when Qt starts none of its platforms as it builds the application (no display
// where the environment points, a plugin that cannot be loaded, a platform's name Qt does not know): given
// the platforms Qt tried, in the order it tried them, and what it told of each, the line the program ends on.
using WhyNoWindow = std::function<std::string(const std::vector<PlatformTried>& tried)>;

// Runs the program: builds the application and the screen window, installs the real ports and the text
// measurer, calls start (which loads the start-up form), then runs the event loop until the program ends.
// Without a runtime of the caller's, it builds one, seeded from the machine's entropy.
// onQuitRequest, when given, is called on the loop's thread when the system asks the program to stop
// (SIGTERM, SIGINT from its terminal, or SIGHUP as its terminal closes); a request that comes while the program starts, from before the
// application is built on, waits for the loop. It is to end the program.
// whyNoWindow, when given, is asked for the one line the program says on standard error as it ends with
// status 1, where Qt would abort with its lines on each plugin; what Qt says while it starts is held back
// until a platform has opened, and then said as Qt would have said it. Where the player asked Qt to tell
// more (QT_DEBUG_PLUGINS, a logging rule that turns on a debug category) or to end at a warning
// (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS), nothing is held back: what Qt says is said as it comes, Qt ends
// where it was asked to, and the one line follows Qt's own where no platform opens.
// workDone, when given, is called with the status runGame is about to return, once the game's own work is
// done (the record written, the single-instance lock released) and before the application is torn down:
// what follows is the toolkit's alone.
int runGame(int argc, char** argv, const std::function<void()>& start,
            const std::function<void()>& onQuitRequest = {}, const WhyNoWindow& whyNoWindow = {},
            const std::function<void(int status)>& workDone = {});

// Calls f once, right after the screen window of the running game has next been painted (start-up
// measurements); may be called from start.
void whenScreenPainted(std::function<void()> f);

}  // namespace platform::qt
