#pragma once
// The size a window opens at: what its layout asks for, the height its
// wrapped texts take at that width included. QWidget::adjustSize holds a
// window to two thirds of the screen, so that on a small screen a window
// whose least size ignores its wrapped texts opens with its controls over
// one another, or a box squeezed to a sliver; here a window larger than the
// screen's free area is left for its placing to bring inside the area
// (Geometry::PlaceOnScreen), as far as its least size lets it.
class QWidget;

namespace WindowSize {

void Natural(QWidget *window);

} // namespace WindowSize
