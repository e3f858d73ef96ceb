// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QLabel;

// The status bar's keyboard-lock indicators "MAYÚS", "NÚM" and "DESPL":
// each drawn active while its lock is on. The state is read from the X
// keyboard extension; elsewhere the indicators stay inactive.
namespace zq {

class LockIndicators : public QWidget {
  Q_OBJECT
 public:
  explicit LockIndicators(QWidget* parent = nullptr);

  // Reads the lock state again (after a key or an activation).
  void Refresh();
  bool Active(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* labels_[3];
  bool active_[3] = {false, false, false};
};

}  // namespace zq
