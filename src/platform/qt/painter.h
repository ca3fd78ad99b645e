#pragma once
// Paints the model as it stands: the screen with every shown form, or one form on its own.
#include <QPainter>
#include <QSizeF>

#include "forms/form.h"

namespace platform::qt {

// Every loaded, visible form at its place on a screen of the given size in logical pixels, backdrop first.
void paintScreen(QPainter& painter, const QSizeF& size);

// One form, with the top-left corner of its client area at the painter's origin.
void paintForm(QPainter& painter, const forms::Form& form);

}  // namespace platform::qt
