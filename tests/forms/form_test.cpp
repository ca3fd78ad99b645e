/*
 * Tests the form runtime's life cycle. Each form class has a single instance, created by get();
 * showing or hiding it loads it once; unload() asks QueryUnload, which can refuse, then destroys
 * the instance so the next get() starts over. A shared log records the handlers in the order they
 * run. Later tests cover destruction deferred past a running timer handler, paint order around a
 * backdrop form, and close requests routed to the startup form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/forms.h"

namespace {

// A function-local static, so the log outlives each destroyed form instance and every LifeForm
// handler appends to the same list.
std::vector<std::string>& events() {
  static std::vector<std::string> log;
  return log;
}

class LifeForm : public forms::FormOf<LifeForm> {
 public:
  // The interval equals the single scheduler advance in the self-unload test, so that advance
  // reaches the timer's handler.
  LifeForm() : FormOf("LifeForm") { Counter.setInterval(100); }
  forms::Label Caption{this, "Caption"};
  forms::Timer Counter{this, "Counter"};
  int variable = 0;
  bool refuseUnload = false;
  void Form_Initialize() override { events().push_back("Initialize"); }
  void Form_Load() override { events().push_back("Load"); }
  void Form_Activate() override { events().push_back("Activate"); }
  // A nonzero cancel makes unload() return false and leaves the form loaded and existing.
  void Form_QueryUnload(int& cancel, int) override {
    events().push_back("QueryUnload");
    if (refuseUnload) cancel = 1;
  }
  void Form_Unload(int&) override { events().push_back("Unload"); }
};

class OtherForm : public forms::FormOf<OtherForm> {
 public:
  OtherForm() : FormOf("OtherForm") {}
};

struct LifeCycle : ::testing::Test {
  forms::Runtime rt;
  // The log is static and shared across tests, so it is cleared first or events from earlier tests
  // would leak in.
  void SetUp() override { events().clear(); }
};

TEST_F(LifeCycle, ShowLoadsOnceAndActivates) {
  LifeForm::get().show();
  // Showing an already loaded, visible form raises nothing more: no second Load or Activate.
  LifeForm::get().show();
  EXPECT_EQ(events(), (std::vector<std::string>{"Initialize", "Load", "Activate"}));
  EXPECT_TRUE(LifeForm::get().visible());
}

TEST_F(LifeCycle, ShowAndHideAtOnceLoadsWithoutShowing) {
  // Hiding a form that was never loaded still loads it: Initialize and Load run, Activate does
  // not.
  LifeForm::get().hide();
  EXPECT_TRUE(LifeForm::get().loaded());
  EXPECT_FALSE(LifeForm::get().visible());
  EXPECT_EQ(events(), (std::vector<std::string>{"Initialize", "Load"}));
}

TEST_F(LifeCycle, UnloadReleasesTheInstanceSoTheNextUseStartsFromDesignValues) {
  auto& first = LifeForm::get();
  first.show();
  first.variable = 42;
  first.Caption.setCaption("changed");
  EXPECT_TRUE(first.unload());
  EXPECT_FALSE(LifeForm::exists());
  auto& second = LifeForm::get();
  EXPECT_EQ(second.variable, 0);
  EXPECT_EQ(second.Caption.caption(), "");
  EXPECT_FALSE(second.loaded());
}

TEST_F(LifeCycle, QueryUnloadCanCancel) {
  auto& f = LifeForm::get();
  f.show();
  f.refuseUnload = true;
  EXPECT_FALSE(f.unload());
  EXPECT_TRUE(LifeForm::exists());
  EXPECT_TRUE(f.loaded());
}

TEST_F(LifeCycle, AFormUnloadingItselfInsideItsHandlerIsDestroyedAfterTheHandlerReturns) {
  auto& f = LifeForm::get();
  f.show();
  bool touchedAfterUnload = false;
  f.Counter.onTimer = [&f, &touchedAfterUnload] {
    f.unload();
    // Still alive here: the handler may go on touching its own form.
    f.Caption.setCaption("after");
    touchedAfterUnload = f.Caption.caption() == "after";
  };
  f.Counter.setEnabled(true);
  rt.scheduler().advance(100);
  EXPECT_TRUE(touchedAfterUnload);
  EXPECT_FALSE(LifeForm::exists());
  // Nothing is left armed, so the destroyed form's Counter cannot fire again.
  EXPECT_EQ(rt.scheduler().armedCount(), 0u);
}

TEST_F(LifeCycle, FormsArePaintedInZOrderWithTheBackdropBehind) {
  auto& a = LifeForm::get();
  auto& b = OtherForm::get();
  b.setBackdrop(true);
  b.show();
  a.show();
  // b is shown again after a, yet as the backdrop it still paints first, behind a.
  b.show();
  auto order = rt.paintOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], &b);
  EXPECT_EQ(order[1], &a);
}

TEST_F(LifeCycle, CloseRequestGoesToTheStartupForm) {
  auto& f = LifeForm::get();
  f.show();
  rt.setStartupForm(&f);
  f.refuseUnload = true;
  // The startup form refuses its QueryUnload here, so the runtime keeps running until a later
  // request is accepted.
  rt.requestClose();
  EXPECT_FALSE(rt.ended());
  f.refuseUnload = false;
  rt.requestClose();
  EXPECT_TRUE(rt.ended());
}

}  // namespace
