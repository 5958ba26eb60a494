#pragma once
// Which of Esc, Tab and Shift are held now, followed by an application-wide
// event filter: long operations and the run loop poll it while they let the
// event loop run. Nothing is held any more once the application loses the
// focus (the key may be released elsewhere).

#include <QObject>

namespace osmet {

class KeyStateTracker : public QObject {
 public:
  // Installs itself on the application.
  explicit KeyStateTracker(QObject* parent = nullptr);
  ~KeyStateTracker() override;

  bool EscHeld() const { return esc_; }
  bool TabHeld() const { return tab_; }
  bool ShiftHeld() const { return shift_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool esc_ = false;
  bool tab_ = false;
  bool shift_ = false;
};

}  // namespace osmet
