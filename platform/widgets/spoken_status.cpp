#include "platform/widgets/spoken_status.h"

#include <QAccessibleWidget>

namespace platform {
namespace {

QAccessibleInterface* SpokenStatusAccessibleFor(const QString& className, QObject* object) {
  if (className != QLatin1StringView(SpokenStatus::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<SpokenStatus*>(object), QAccessible::Notification);
}

}  // namespace

SpokenStatus::SpokenStatus(QWidget* parent) : QWidget(parent) {
  static const bool accessibleInstalled = (QAccessible::installFactory(SpokenStatusAccessibleFor), true);
  Q_UNUSED(accessibleInstalled);
  setObjectName(QStringLiteral("spokenStatus"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  window()->installEventFilter(this);
}

void SpokenStatus::say(const QString& text) {
  setAccessibleName(text);
  tell();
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
    if (!text().isEmpty()) QMetaObject::invokeMethod(this, &SpokenStatus::tell, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

QString SpokenStatus::text() const { return accessibleName(); }

}  // namespace platform
