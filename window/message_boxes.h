// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <functional>
#include <map>
#include <utility>

#include "window/message_presenter.h"
#include "window/message_sound.h"

namespace drinkcalc {

// Shows each request as a message box that stays on its screen
// (ScreenFittingBox), with the style's icon and one OK button, and plays the
// sound of its kind as it comes up.
class MessageBoxes : public MessagePresenter {
 public:
  using SoundPlayer = std::function<void(MessageSound)>;

  // Tests hand in a player that records the sounds instead.
  explicit MessageBoxes(SoundPlayer play = PlaySystemSound) : play_(std::move(play)) {}

  void Present(const MessageRequest& request, QWidget* parent) override;

 private:
  // A style makes its standard icons afresh each time it is asked, and every
  // new icon puts new copies of its pictures into Qt's pixmap cache when it is
  // drawn, so that a box made the usual way leaves memory behind. The box's
  // icon and its OK button's are made once per style instead.
  const QIcon& StandardIcon(QStyle::StandardPixmap kind, const QStyle* style);

  // Guarded, so that a style made where a destroyed one stood is not taken
  // for it.
  QPointer<const QStyle> iconStyle_;
  std::map<QStyle::StandardPixmap, QIcon> icons_;
  SoundPlayer play_;
};

}  // namespace drinkcalc
