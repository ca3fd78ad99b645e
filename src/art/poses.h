#pragma once
// The stances the pictures are made of: skating, shooting, passing, checking, goalies and officials.
#include "art/figure_painter.h"

namespace art::pose {

// Skaters.
fig::Pose ready();                 // knees bent, stick on the ice
fig::Pose upright();               // standing tall, stick on the ice
fig::Pose leaning();               // resting both gloves on the stick's knob
fig::Pose defence();               // tall, the stick held across in front
fig::Pose oneHanded();             // gliding, the stick in one hand at the side
fig::Pose stride(int phase);       // one of four phases of a skating stride, stick low in front
fig::Pose carry(int phase);        // stride with the puck on the blade, well in front
fig::Pose shortStride(int phase);  // a short stride, stick held steep: narrow enough for a tall picture
fig::Pose sprint();                // bent low, long push
fig::Pose faceOff();               // crouched over the dot
fig::Pose slapWindup();
fig::Pose slapImpact();
fig::Pose followThrough();         // a shot's finish, blade high
fig::Pose wristRelease();
fig::Pose backhand();
fig::Pose passFinish();
fig::Pose sweep();                 // a long, low sweep of the stick (dumps and clears)
fig::Pose lunge();                 // one arm reaching the stick out
fig::Pose scoop();                 // bent over a loose puck
fig::Pose brace();                 // about to be hit
fig::Pose shoulderCheck();
fig::Pose glideLookBack();
fig::Pose celebrate(bool stickLeft);
fig::Pose sitting();               // on the penalty bench
fig::Pose highStick();

// Goalies.
fig::Figure goalieReady(const fig::Kit& kit);
fig::Figure goalieButterfly(const fig::Kit& kit);
fig::Figure goalieGlove(const fig::Kit& kit);

// Officials.
fig::Pose officialSkate(int phase);   // arms swinging, four phases
fig::Pose officialSignal(int signal);  // ten calls, 0..9

}  // namespace art::pose
