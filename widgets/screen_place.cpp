// SPDX-License-Identifier: MIT

#include "widgets/screen_place.h"

namespace drinkcalc {
namespace {

// Places a frame along each axis separately: in a room of 300 starting at 10, a length of 100 goes
// to 110, one of 400 to 10.
int Centred(int length, int start, int room) {
  return length <= room ? start + (room - length) / 2 : start;
}

}  // namespace

QPoint PlaceOnScreen(QSize frame, const QRect& available) {
  return {Centred(frame.width(), available.left(), available.width()),
          Centred(frame.height(), available.top(), available.height())};
}

}  // namespace drinkcalc
