#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace platform {

// A window's status for a screen reader: it takes no room and draws nothing,
// and each say() tells it as a notification shown anew, named with the text,
// which a screen reader speaks wherever the focus is (as the polite live
// region of a web page), once the says of a moment have settled. Nothing is
// told while the window is not shown; the last text is told again when the
// window is first activated.
class SpokenStatus : public QWidget {
  Q_OBJECT

 public:
  explicit SpokenStatus(QWidget* parent);

  void say(const QString& text);
  QString text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void tell();

  QTimer* settle_;
  bool activated_ = false;
};

}  // namespace platform
