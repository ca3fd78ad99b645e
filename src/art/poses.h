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
fig::Pose headUpCarry();           // upright, gliding, puck in front, looking up the ice
fig::Pose shortStride(int phase);  // a short stride, stick held steep: narrow enough for a tall picture
fig::Pose sprint();                // bent low, long push
fig::Pose faceOff();               // crouched over the dot
fig::Pose slapWindup();            // the stick raised high behind
fig::Pose slapImpact();            // the stick bowed on the ice behind the puck
fig::Pose followThrough();         // a shot's finish, blade high
fig::Pose lob();                   // a high flip of the puck, the stick finishing high in front
fig::Pose clearing();              // a long low clearing shot down the ice
fig::Pose wristRelease();          // the flick: stick forward, blade turning over
fig::Pose wristLoad();             // puck cupped on the blade, drawn back beside the skates
fig::Pose backhand();              // the curl of the backhand, blade finishing high
fig::Pose passFinish();
fig::Pose offBalance();            // leaning back, arms out: the pass has gone astray
fig::Pose tip();                   // at the net, the blade raised to meet the puck
fig::Pose deke();                  // the puck pulled wide on the forehand, head up
fig::Pose wrapTurn();              // low and tight round the post, reaching with the stick
fig::Pose lunge();                 // one arm reaching the stick out
fig::Pose pokeCheck();             // down on one knee, the stick flat out in one hand
fig::Pose scoop();                 // bent over a loose puck
fig::Pose brace();                 // about to be hit
fig::Pose knockedBack();           // hit: thrown back, arms up, a skate off the ice
fig::Pose shoulderCheck();
fig::Pose glideLookBack();
fig::Pose lookUp();                // upright, watching the puck fly over the glass
fig::Pose celebrate(bool stickLeft);
fig::Pose stickOverhead();         // gliding away, the stick thrust up and forward in one glove
fig::Pose sitting();               // on the penalty bench
fig::Pose highStick();
fig::Pose crossCheck();            // both hands on the shaft, pushing it into a back
fig::Pose elbow();                 // the near elbow up and out
fig::Pose hook();                  // reaching the blade round a waist
fig::Pose trip();                  // the stick low across the ice, under a skate
fig::Pose grapple();               // gloves off, grabbing a jersey
fig::Pose falling();               // tripped: pitching forward, arms out

// Goalies.
fig::Figure goalieReady(const fig::Kit& kit);
fig::Figure goalieGlove(const fig::Kit& kit);
fig::Figure goaliePadKick(const fig::Kit& kit);  // the pad kicking a rebound out

// Officials.
fig::Pose officialSkate(int phase);   // arms swinging, four phases
fig::Pose officialGlide(int phase);   // upright and narrow, four phases: the tall pictures
fig::Pose officialSignal(int signal);  // ten calls, 0..9
fig::Pose officialDrop();             // bent over the dot, the puck in the hand

}  // namespace art::pose
