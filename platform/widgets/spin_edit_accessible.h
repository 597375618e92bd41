#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace platform {

// What a screen reader is told of a spin edit's text field, which holds the
// focus: a spin button named after the field, with the field's text, its value
// and its bounds (the whole int range where the field has no limits), so that
// a step with Up or Down is heard as a new value. For QAccessible::installFactory.
QAccessibleInterface* SpinEditAccessibleFor(const QString& className, QObject* object);

}  // namespace platform
