#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace platform {

// What a screen reader is told of a month calendar: a table named "Календарь"
// of the six weeks on show, seven columns headed by the day names, each day a
// cell named by its date in words, the chosen day's cell selected and, while
// the calendar has the focus, focused. For QAccessible::installFactory.
QAccessibleInterface* MonthCalendarAccessibleFor(const QString& className, QObject* object);

}  // namespace platform
