// SPDX-License-Identifier: MIT

// message_box_bench [BOXES] [--max-growth-kb KB]
// Drives the real window on Qt's offscreen platform through BOXES message
// boxes (10,000 unless given) after 100 to warm up: result, error and About
// boxes in turn, each the presenter's real QMessageBox, drawn and closed as
// soon as it is shown, as a user holding Enter would. Prints the resident
// memory after the first 100 and after all boxes, the growth per box, and the
// time from a click on Calculate to its result box on the screen. With
// --max-growth-kb, exits 1 when the growth over BOXES passes KB.

#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/application.h"
#include "offscreen.h"
#include "widgets/qt_text.h"
#include "window/main_window.h"
#include "window/message_boxes.h"
#include "window/regional_settings.h"

namespace {

using namespace Qt::StringLiterals;

long ResidentKilobytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Closes every message box once it has been painted, and notes how long after
// the last click it was painted.
class BoxCloser : public QObject {
 public:
  // Room for every time, so that noting them takes no memory while it is
  // measured.
  explicit BoxCloser(std::size_t clicks) { paintTimes_.reserve(clicks); }

  void clicked() { sinceClick_.start(); }
  const std::vector<double>& paintTimes() const { return paintTimes_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      if (auto* box = qobject_cast<QMessageBox*>(watched); box != nullptr && box->isVisible()) {
        if (sinceClick_.isValid()) {
          paintTimes_.push_back(static_cast<double>(sinceClick_.nsecsElapsed()) / 1e6);
          sinceClick_.invalidate();
        }
        QTimer::singleShot(0, box, &QDialog::accept);
      }
    }
    return false;
  }

 private:
  QElapsedTimer sinceClick_;
  std::vector<double> paintTimes_;
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(drinkcalc::offscreen::DropNotices);
  QApplication application(argc, argv);
  // Dialog buttons with icons, as on a Linux desktop.
  QApplication::setStyle(new drinkcalc::offscreen::DesktopStyle);
  drinkcalc::ConfigureApplication();
  long boxes = 10000;
  long maxGrowthKb = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--max-growth-kb") == 0 && i + 1 < argc) {
      maxGrowthKb = std::atol(argv[++i]);
    } else {
      boxes = std::atol(argv[i]);
    }
  }

  drinkcalc::MessageBoxes presenter;
  drinkcalc::MainWindow window(presenter, drinkcalc::RegionalSettingsOf(QLocale(QLocale::Russian)));
  window.show();
  auto* strength = window.findChild<QLineEdit*>(u"txtG"_s);
  window.findChild<QComboBox*>(u"lstlev"_s)->setCurrentIndex(1);
  auto* calculate = window.findChild<QPushButton*>(u"CmdCalc"_s);
  BoxCloser closer(static_cast<std::size_t>(100 + boxes) / 3 + 1);
  application.installEventFilter(&closer);

  // In turn: a result, an error (a zero strength) and the About message.
  const auto showBox = [&](long i) {
    switch (i % 3) {
      case 0:
        strength->setText(u"40"_s);
        closer.clicked();
        calculate->click();
        break;
      case 1:
        strength->setText(u"0"_s);
        calculate->click();
        break;
      default:
        window.mnuAbout_Click();
        break;
    }
  };
  long shown = 0;
  for (; shown < 100; ++shown) showBox(shown);
  const long warm = ResidentKilobytes();
  for (; shown < 100 + boxes; ++shown) showBox(shown);
  const long after = ResidentKilobytes();

  std::vector<double> times = closer.paintTimes();
  std::sort(times.begin(), times.end());
  const long growth = after - warm;
  std::printf("resident memory after 100 boxes: %ld KB\n", warm);
  std::printf("resident memory after %ld boxes: %ld KB\n", shown, after);
  std::printf("growth over %ld boxes: %ld KB, %.3f KB a box\n", boxes, growth,
              static_cast<double>(growth) / static_cast<double>(boxes));
  if (!times.empty()) {
    std::printf("Calculate to result box painted: median %.2f ms, 99th percentile %.2f ms\n",
                times[times.size() / 2], times[times.size() * 99 / 100]);
  }
  if (maxGrowthKb >= 0 && growth > maxGrowthKb) {
    std::printf("FAILED: the growth passes %ld KB\n", maxGrowthKb);
    return 1;
  }
  return 0;
}
