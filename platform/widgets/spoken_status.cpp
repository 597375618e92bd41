#include "platform/widgets/spoken_status.h"

#include <QAccessibleWidget>
#include <QTimer>

namespace platform {
namespace {

// What is said within this time is told once, the last text: a click that
// changes the date and then raises its click event computes twice.
constexpr int kSettleMilliseconds = 150;

QAccessibleInterface* SpokenStatusAccessibleFor(const QString& className, QObject* object) {
  if (className != QLatin1StringView(SpokenStatus::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<SpokenStatus*>(object), QAccessible::Notification);
}

}  // namespace

SpokenStatus::SpokenStatus(QWidget* parent) : QWidget(parent), settle_(new QTimer(this)) {
  static const bool accessibleInstalled = (QAccessible::installFactory(SpokenStatusAccessibleFor), true);
  Q_UNUSED(accessibleInstalled);
  setObjectName(QStringLiteral("spokenStatus"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMilliseconds);
  connect(settle_, &QTimer::timeout, this, &SpokenStatus::tell);
  window()->installEventFilter(this);
}

void SpokenStatus::say(const QString& text) {
  setAccessibleName(text);
  if (isVisible()) settle_->start();
}

void SpokenStatus::tell() {
  if (!isVisible()) return;
  // Told as shown anew, it is a new notification: the same text after a new computation is heard again.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

// A screen reader takes in a window once it is activated: what was said before is told again then, once.
bool SpokenStatus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    if (!text().isEmpty()) settle_->start();
  }
  return QWidget::eventFilter(watched, event);
}

QString SpokenStatus::text() const { return accessibleName(); }

}  // namespace platform
