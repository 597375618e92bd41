/*
 * Changes the tree that screen readers see without moving any widget: a widget can appear as a
 * child of a group box that is really its sibling. The two Show functions record this in dynamic
 * properties and install a factory. The factory gives marked windows, and the group boxes in them,
 * an interface that reads those properties on each call. Its child list and AccessibleParentOf
 * must agree, or walking down and up the tree would differ.
 */
#include "platform/widgets/accessible_groups.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>
#include <QVariant>

namespace platform {
namespace {

constexpr char kFrameProperty[] = "platformAccessibleFrame";
constexpr char kGroupProperty[] = "platformAccessibleGroup";

// Null means no group: a missing property converts to a null pointer, which the cast passes on.
QGroupBox* GroupOf(const QObject* object) {
  return qobject_cast<QGroupBox*>(object->property(kGroupProperty).value<QObject*>());
}

// The widgets that ShowInGroup put in this group.
QList<QWidget*> AdoptedBy(const QGroupBox* group) {
  QList<QWidget*> adopted;
  if (group->parentWidget() == nullptr) return adopted;
  // Searches only the direct children of the group's parent, so a widget must be the group's
  // sibling to be found.
  for (QWidget* sibling : group->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (GroupOf(sibling) == group) adopted << sibling;
  }
  return adopted;
}

// A widget's interface whose children leave out those shown elsewhere and take in those adopted.
class RegroupedAccessible : public QAccessibleWidget {
 public:
  RegroupedAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> all = children();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
  }
  QAccessibleInterface* parent() const override { return AccessibleParentOf(*widget()); }

  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Name) {
      if (const auto* group = qobject_cast<const QGroupBox*>(widget())) return group->title();
    }
    return QAccessibleWidget::text(text);
  }

 private:
  QList<QAccessibleInterface*> children() const {
    QList<QAccessibleInterface*> all;
    const auto add = [&all](QWidget* child) {
      // Windows of their own and hidden widgets are left out, so an index counts only the children
      // shown.
      if (child->isWindow() || child->isHidden()) return;
      if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child)) all << face;
    };
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Skips a widget that was given to a group; that group's own list takes it in below.
      if (GroupOf(child) == nullptr) add(child);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget())) {
      for (QWidget* adopted : AdoptedBy(group)) add(adopted);
    }
    return all;
  }
};

QAccessibleInterface* RegroupedAccessibleFor(const QString&, QObject* object) {
  // Returning null leaves the object to Qt's other factories and its defaults.
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (widget->property(kFrameProperty).toBool()) return new RegroupedAccessible(widget, QAccessible::Window);
  // Asked for as soon as it is made, a group may adopt a widget only later: every group of a frame may.
  if (qobject_cast<QGroupBox*>(widget) != nullptr && widget->window()->property(kFrameProperty).toBool()) {
    return new RegroupedAccessible(widget, QAccessible::Grouping);
  }
  return nullptr;
}

void InstallFactory() {
  // The static initialiser runs once, so repeated calls do not install the factory again.
  static const bool installed = (QAccessible::installFactory(RegroupedAccessibleFor), true);
  Q_UNUSED(installed);
}

}  // namespace

void ShowAsFrame(QWidget& window) {
  InstallFactory();
  // Set this before anyone asks for the window's interface, as Qt keeps the one it made first.
  window.setProperty(kFrameProperty, true);
}

void ShowInGroup(QWidget& widget, QGroupBox& group) {
  InstallFactory();
  // The widget should share the group's parent; otherwise its own parent leaves it out and the
  // group does not find it.
  widget.setProperty(kGroupProperty, QVariant::fromValue<QObject*>(&group));
}

QAccessibleInterface* AccessibleParentOf(const QWidget& widget) {
  // The group comes before the real parent, matching the child lists; a widget with neither hangs
  // under the application.
  if (QGroupBox* group = GroupOf(&widget)) return QAccessible::queryAccessibleInterface(group);
  return widget.parentWidget() != nullptr
             ? QAccessible::queryAccessibleInterface(widget.parentWidget())
             : QAccessible::queryAccessibleInterface(QCoreApplication::instance());
}

}  // namespace platform
