#pragma once
// The game's tunes as note data, one function each. Each piece is written to last what its name says.
#include "art/score.h"

namespace art::music {

// During a match: lively, arena organ and light classics.
Score rondo();     // a rondo alla turca on the arena organ
Score canon();     // a canon for strings over the old eight-note ground
Score fifth();     // a symphony on the four-note fate motif, with an arena-organ groove
Score mapleRag();  // a piano rag in four strains
Score moonlight(); // a slow triplet nocturne in C-sharp minor

// Between periods: relaxed.
Score restless();  // a flowing waltz-song in D minor
Score allegro();   // a bright classical allegro for strings
Score tataMarch(); // a brass-band march
Score musette();   // a musette waltz on the accordion

// The menu.
Score prelude();   // a broken-chord prelude in C
Score minuetC();   // a minuet in C minor
Score carillon();  // bells over a three-note peal

// The launcher and the updater; the help.
Score jingle();    // a bright fanfare
Score musicBox();  // a gentle lullaby on the music box

}  // namespace art::music
