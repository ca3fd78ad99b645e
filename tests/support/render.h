#pragma once
// Rendering for checks and review: the pixels of a form as the player would see them, written as a PNG
// a person can look at, and the real fonts in place of the approximate measurer.
#include <filesystem>
#include <string>

#include "forms/form.h"
#include "forms/picture.h"

namespace review {

// Where review pictures go: $RDX_TEST_OUTPUT, else a folder in the system's temporary folder.
std::filesystem::path outputFolder();

// Starts the offscreen GUI and makes the current runtime measure text with the real fonts.
void useRealText();

// Renders the form, writes it to <name>.png (<name>@2x.png at twice the ratio) in the output folder, and
// returns its pixels.
forms::Bitmap snapshot(const forms::Form& form, const std::string& name, double devicePixelRatio = 1.0);

// A pixel as a model colour (0x00BBGGRR, alpha dropped) and its alpha.
forms::Color colorAt(const forms::Bitmap& picture, int x, int y);
int alphaAt(const forms::Bitmap& picture, int x, int y);

}  // namespace review
