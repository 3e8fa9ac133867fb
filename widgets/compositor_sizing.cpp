// SPDX-License-Identifier: MIT

#include "widgets/compositor_sizing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace drinkcalc {
namespace {

bool SizedByCompositor(const QWidget& window) {
  return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

bool Fixed(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

}  // namespace

CompositorSizing::CompositorSizing(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
}

void CompositorSizing::InstallOnWayland(QWidget* window) {
  // wayland, wayland-egl and Qt's other Wayland platforms.
  if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
    new CompositorSizing(window);
  }
}

bool CompositorSizing::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::WindowStateChange:
      StateChanged();
      break;
    case QEvent::Resize:
      Resized();
      break;
    case QEvent::LayoutRequest:
      // The window's layout has had it already; QMessageBox would take it
      // to size itself anew.
      if (following_) return true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void CompositorSizing::StateChanged() {
  if (SizedByCompositor(*window_)) {
    shownAnew_ = false;
    if (!following_) FollowCompositor();
  } else if (following_ && !std::exchange(shownAnew_, false)) {
    // Once Qt has taken the compositor's size for the normal state.
    QMetaObject::invokeMethod(this, &CompositorSizing::KeepOwnSize, Qt::QueuedConnection);
  }
}

// Qt 6.8 takes the size a compositor gives in the normal state too: a tile's,
// or KWin's after full screen.
void CompositorSizing::Resized() {
  if (!following_ && !SizedByCompositor(*window_) && Fixed(*window_) &&
      window_->size() != window_->maximumSize()) {
    QMetaObject::invokeMethod(this, &CompositorSizing::KeepOwnSize, Qt::QueuedConnection);
  }
}

void CompositorSizing::FollowCompositor() {
  if (!Fixed(*window_)) return;
  ownSize_ = window_->maximumSize();
  // The window's native size, already the compositor's where Qt takes it.
  // Where it is not (Qt 6.4), Qt has acked the compositor's state and would
  // commit its own size next, as it does on any change of the size limits:
  // the surface goes before that, and a new one takes the compositor's state
  // and size from its first configure.
  const bool keptOwnSize = window_->windowHandle()->size() == ownSize_;
  // As a widget, not as a dialog: QDialog's own would end its exec().
  if (keptOwnSize) window_->QWidget::setVisible(false);
  Unfix();
  if (keptOwnSize) {
    window_->QWidget::setVisible(true);
    // QMessageBox sizes itself again as it is shown; the new surface has had
    // no configure yet.
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    shownAnew_ = true;
  }
}

void CompositorSizing::Unfix() {
  window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (QLayout* layout = window_->layout();
      layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize) {
    heldLayout_ = layout;
    layout->setSizeConstraint(QLayout::SetMinimumSize);
  }
  following_ = true;
}

void CompositorSizing::KeepOwnSize() {
  if (SizedByCompositor(*window_)) return;
  if (!std::exchange(following_, false)) {
    if (Fixed(*window_)) window_->resize(window_->maximumSize());
    return;
  }
  if (QLayout* layout = std::exchange(heldLayout_, nullptr)) {
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }
  window_->setFixedSize(ownSize_);
}

}  // namespace drinkcalc
