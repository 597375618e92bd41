/*
 * Tests a spin edit through its text, its value and its changed signal, driving the line edit and
 * the arrow buttons inside it. Each data row gets a control of its own, shown when it has to take
 * events, and the signal spy is made after the starting text is set, so only the tested action is
 * counted. The arrows and the repeat timer are looked up by object name, which the control must
 * keep. Leaving the field is tested with made-up focus events, one per reason, and again in a
 * window with neighbours.
 */
#include "platform/widgets/spin_edit.h"

#include <functional>
#include <limits>
#include <memory>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using Action = std::function<void(platform::SpinEdit&)>;

// The text goes in as it is, not limited to the bounds, which lets a test start from "95" in a
// field of 0 to 90 or from no number at all.
std::unique_ptr<platform::SpinEdit> SpinEditWith(int minimum, int maximum, const QString& text) {
  auto spin = std::make_unique<platform::SpinEdit>();
  spin->setMinValue(minimum);
  spin->setMaxValue(maximum);
  spin->setText(text);
  return spin;
}

std::unique_ptr<platform::SpinEdit> ShownSpinEdit(int minimum, int maximum, const QString& text) {
  auto spin = SpinEditWith(minimum, maximum, text);
  // Narrow on purpose for the row in leavingLimits_data() whose signed text must be wider than the
  // field.
  spin->resize(41, 22);
  spin->show();
  return spin;
}

// Gives null when no child has the name, so a renamed button fails in the tests that use it.
QAbstractButton* ArrowOf(const platform::SpinEdit& spin, bool up) {
  return spin.findChild<QAbstractButton*>(up ? QStringLiteral("upButton") : QStringLiteral("downButton"));
}

QTimer* RepeatTimerOf(const platform::SpinEdit& spin) {
  return spin.findChild<QTimer*>(QStringLiteral("repeatTimer"));
}

// A pointer move with the left button held, which QTest does not send to widgets.
void DragTo(QWidget* widget, QPoint position) {
  // A move is caused by no button, hence NoButton; the held one is told in the argument after it.
  QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// Sets the default locale for a scope, then puts the previous one back.
class ScopedLocale {
 public:
  // saved_ is built before this body runs, and a default QLocale takes the default of that moment,
  // so it already holds the previous locale when the new one is set.
  explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
  // A copy would put the old locale back a second time, perhaps in the middle of another scope.
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  ~ScopedLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

}  // namespace

// Needed for the Action column of changedOncePerChange_data().
Q_DECLARE_METATYPE(Action)

class SpinEditTest : public QObject {
  Q_OBJECT

 private slots:
  void valueReadsTheText_data();
  void valueReadsTheText();
  void setValueLimits_data();
  void setValueLimits();
  void stepping_data();
  void stepping();
  void leavingLimits_data();
  void leavingLimits();
  void focusGoesToTheLineEditAndLeavingLimits();
  void screenReaderHearsASpinButton_data();
  void screenReaderHearsASpinButton();
  void changedOncePerChange_data();
  void changedOncePerChange();
  void typing_data();
  void typing();
  void heldButtonRepeats();
  void heldButtonPausesWhileThePointerIsOff();
};

void SpinEditTest::valueReadsTheText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("minimum");
  QTest::addColumn<int>("maximum");
  QTest::addColumn<int>("value");
  QTest::newRow("number") << "55" << 0 << 90 << 55;
  // A minimum other than 0 shows that the fallback is the minimum and not a plain zero.
  QTest::newRow("empty gives the minimum") << "" << 1997 << 2099 << 1997;
  QTest::newRow("sign only gives the minimum") << "-" << 0 << 90 << 0;
  QTest::newRow("leading space") << " 5" << 0 << 90 << 5;
  // Hexadecimal: 1 times 16 plus 15 is 31.
  QTest::newRow("dollar hex") << "$1F" << 0 << 90 << 31;
  QTest::newRow("zero x hex") << "0x10" << 0 << 90 << 16;
  // Reading does not limit; setValue(), a step and leaving the field do.
  QTest::newRow("out of range is not limited") << "95" << 0 << 90 << 95;
  // More than an int holds, so it counts as no number rather than being cut to some other value.
  QTest::newRow("overflow gives the minimum") << "99999999999" << 1 << 31 << 1;
  QTest::newRow("fraction gives the minimum") << "2,5" << 1 << 31 << 1;
  // Equal bounds mean that there are none, so a value below 0 is read as it stands.
  QTest::newRow("negative without limits") << "-3" << 0 << 0 << -3;
}

void SpinEditTest::valueReadsTheText() {
  QFETCH(QString, text);
  QFETCH(int, minimum);
  QFETCH(int, maximum);
  QFETCH(int, value);
  const auto spin = SpinEditWith(minimum, maximum, text);
  QCOMPARE(spin->value(), value);
  // Reading the value must not rewrite the text: " 5" keeps its space and "$1F" its form.
  QCOMPARE(spin->text(), text);
}

void SpinEditTest::setValueLimits_data() {
  QTest::addColumn<int>("minimum");
  QTest::addColumn<int>("maximum");
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("inside") << 0 << 90 << 55 << "55";
  QTest::newRow("above the maximum") << 0 << 90 << 95 << "90";
  QTest::newRow("below the minimum") << 1997 << 2099 << 1500 << "1997";
  // With equal bounds taken literally, both this row and the next would end at "0".
  QTest::newRow("equal limits do not limit below") << 0 << 0 << -5 << "-5";
  QTest::newRow("equal limits do not limit above") << 0 << 0 << 1000 << "1000";
}

void SpinEditTest::setValueLimits() {
  QFETCH(int, minimum);
  QFETCH(int, maximum);
  QFETCH(int, value);
  QFETCH(QString, text);
  // The starting "0" may lie outside the bounds, as with 1997 to 2099; setValue() replaces it
  // without regard to it.
  const auto spin = SpinEditWith(minimum, maximum, QStringLiteral("0"));
  spin->setValue(value);
  QCOMPARE(spin->text(), text);
}

void SpinEditTest::stepping_data() {
  QTest::addColumn<int>("minimum");
  QTest::addColumn<int>("maximum");
  QTest::addColumn<QString>("before");
  QTest::addColumn<bool>("up");
  QTest::addColumn<bool>("byClick");
  QTest::addColumn<QString>("after");
  QTest::addColumn<int>("changes");
  struct Row {
    const char* name;
    int minimum, maximum;
    const char* before;
    bool up;
    const char* after;
    int changes;
  };
  // A step starts from value() and the result is then limited. "-" in 1 to 31 reads as 1 and goes
  // up to 2; "95" would go up to 96 and is held at 90; "1500" would go down to 1499 and is raised
  // to 1997. At a bound the text stays and no change is raised.
  const Row rows[] = {
      {"up", 0, 90, "5", true, "6", 1},
      {"down", 0, 90, "5", false, "4", 1},
      {"up at the maximum", 0, 90, "90", true, "90", 0},
      {"down at the minimum", 0, 90, "0", false, "0", 0},
      {"up from a non-number starts at the minimum", 1, 31, "-", true, "2", 1},
      {"up from beyond the maximum is limited", 0, 90, "95", true, "90", 1},
      {"down from below the minimum is limited", 1997, 2099, "1500", false, "1997", 1},
      {"equal limits do not limit", 0, 0, "0", false, "-1", 1},
      {"hex text steps to decimal", 0, 90, "$1F", true, "32", 1},
  };
  for (const Row& row : rows) {
    // Each case runs once by key and once by click, as both ways must give the same text and the
    // same number of changes.
    for (const bool byClick : {false, true}) {
      const QByteArray name = QByteArray(row.name) + (byClick ? " by click" : " by key");
      QTest::newRow(name.constData())
          << row.minimum << row.maximum << row.before << row.up << byClick << row.after << row.changes;
    }
  }
}

void SpinEditTest::stepping() {
  QFETCH(int, minimum);
  QFETCH(int, maximum);
  QFETCH(QString, before);
  QFETCH(bool, up);
  QFETCH(bool, byClick);
  QFETCH(QString, after);
  QFETCH(int, changes);
  const auto spin = ShownSpinEdit(minimum, maximum, before);
  QSignalSpy changed(spin.get(), &platform::SpinEdit::changed);
  if (byClick) {
    QTest::mouseClick(ArrowOf(*spin, up), Qt::LeftButton);
  } else {
    // The key goes to the line edit, which holds the focus for the control.
    QTest::keyClick(spin->lineEdit(), up ? Qt::Key_Up : Qt::Key_Down);
  }
  QCOMPARE(spin->text(), after);
  QCOMPARE(changed.count(), changes);
}

void SpinEditTest::leavingLimits_data() {
  QTest::addColumn<int>("minimum");
  QTest::addColumn<int>("maximum");
  QTest::addColumn<QString>("before");
  // The focus reason travels as an int, a type the test data knows already, and is cast back when
  // the event is built.
  QTest::addColumn<int>("reason");
  QTest::addColumn<QString>("after");
  QTest::addColumn<int>("changes");
  QTest::addColumn<int>("cursor");  // where the text is shown from: its start once the field is left
  QTest::newRow("above the maximum becomes it")
      << 0 << 90 << "95" << int(Qt::TabFocusReason) << "90" << 1 << 0;
  QTest::newRow("below the minimum becomes it")
      << 1997 << 2099 << "1500" << int(Qt::MouseFocusReason) << "1997" << 1 << 0;
  QTest::newRow("hex beyond the maximum") << 0 << 90 << "$FF" << int(Qt::TabFocusReason) << "90" << 1 << 0;
  QTest::newRow("non-number stays") << 0 << 90 << "-" << int(Qt::TabFocusReason) << "-" << 0 << 0;
  QTest::newRow("number in range stays as typed")
      << 0 << 90 << " 5" << int(Qt::TabFocusReason) << " 5" << 0 << 0;
  QTest::newRow("equal limits keep any number")
      << 0 << 0 << "95" << int(Qt::TabFocusReason) << "95" << 0 << 0;
  QTest::newRow("a signed text wider than the field shows its sign")
      << 0 << 0 << "-11111" << int(Qt::TabFocusReason) << "-11111" << 0 << 0;
  // The limits wait until the field is really left: "95" stays, and so does the cursor, at 2 after
  // the two digits. The same holds for the context menu.
  QTest::newRow("switching windows is no leaving")
      << 0 << 90 << "95" << int(Qt::ActiveWindowFocusReason) << "95" << 0 << 2;
  QTest::newRow("context menu is no leaving")
      << 0 << 90 << "95" << int(Qt::PopupFocusReason) << "95" << 0 << 2;
}

void SpinEditTest::leavingLimits() {
  QFETCH(int, minimum);
  QFETCH(int, maximum);
  QFETCH(QString, before);
  QFETCH(int, reason);
  QFETCH(QString, after);
  QFETCH(int, changes);
  QFETCH(int, cursor);
  const auto spin = ShownSpinEdit(minimum, maximum, before);
  QSignalSpy changed(spin.get(), &platform::SpinEdit::changed);
  // Sent straight to the line edit, so the reason is exactly the one in the row and no second
  // window or menu is needed.
  QFocusEvent focusOut(QEvent::FocusOut, static_cast<Qt::FocusReason>(reason));
  QApplication::sendEvent(spin->lineEdit(), &focusOut);
  QCOMPARE(spin->text(), after);
  QCOMPARE(changed.count(), changes);
  // Once the field is left the cursor stands at 0, so a long text is shown from its sign;
  // otherwise it stays at the end.
  QCOMPARE(spin->lineEdit()->cursorPosition(), cursor);
}

void SpinEditTest::screenReaderHearsASpinButton_data() {
  QTest::addColumn<int>("minimum");
  QTest::addColumn<int>("maximum");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("lowest");
  QTest::addColumn<int>("highest");
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  QTest::newRow("a number in its bounds") << 0 << 90 << "55" << 55 << 0 << 90;
  QTest::newRow("a number typed beyond them") << 0 << 90 << "95" << 95 << 0 << 90;
  // The number and the text differ here: the value interface gives 1997 while the text is still
  // "-".
  QTest::newRow("no number reads the minimum") << 1997 << 2099 << "-" << 1997 << 1997 << 2099;
  // -11 lies outside 0 to 0, so telling those as bounds would contradict the value; the whole int
  // range is told instead.
  QTest::newRow("equal limits are none") << 0 << 0 << "-11" << -11 << kMin << kMax;
}

void SpinEditTest::screenReaderHearsASpinButton() {
  QFETCH(int, minimum);
  QFETCH(int, maximum);
  QFETCH(QString, text);
  QFETCH(int, value);
  QFETCH(int, lowest);
  QFETCH(int, highest);
  const auto spin = ShownSpinEdit(minimum, maximum, text);
  spin->setFieldName(QStringLiteral("Широта"));
  // Qt keeps and owns the interface, so the test does not delete it.
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(spin->lineEdit());
  QCOMPARE(field->role(), QAccessible::SpinBox);
  QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Широта"));
  QCOMPARE(field->text(QAccessible::Value), text);
  // The end offset is exclusive, so 0 to the character count is the whole text.
  QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()), text);
  QCOMPARE(field->valueInterface()->currentValue().toInt(), value);
  QCOMPARE(field->valueInterface()->minimumValue().toInt(), lowest);
  QCOMPARE(field->valueInterface()->maximumValue().toInt(), highest);
  // The control around the field is passed over: the name is heard once.
  QCOMPARE(QAccessible::queryAccessibleInterface(spin.get())->text(QAccessible::Name), QString());
}

void SpinEditTest::focusGoesToTheLineEditAndLeavingLimits() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* previous = new QLineEdit;
  auto* spin = new platform::SpinEdit;
  auto* next = new QLineEdit;
  spin->setMaxValue(90);
  // The casts give the list a single element type, which pointers to different classes would not
  // have.
  for (QWidget* field :
       {static_cast<QWidget*>(previous), static_cast<QWidget*>(spin), static_cast<QWidget*>(next)}) {
    // Adding a field to the window's layout makes it a child of the window, which deletes it at
    // the end of the test.
    layout->addWidget(field);
  }
  window.show();
  window.activateWindow();
  // A field gets the keyboard focus only in an active window, so the focus steps have to wait for
  // this.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(spin->focusProxy(), spin->lineEdit());
  spin->setFocus();
  QTRY_VERIFY(spin->lineEdit()->hasFocus());
  // Entering selects the text, so typing replaces it.
  QTest::keyClicks(spin->lineEdit(), QStringLiteral("95"));
  QCOMPARE(spin->text(), QStringLiteral("95"));
  // Made after the typing, so the one change counted below is the limiting of 95 to 90 on leaving.
  QSignalSpy changed(spin, &platform::SpinEdit::changed);
  QTest::keyClick(spin->lineEdit(), Qt::Key_Tab);
  QTRY_VERIFY(next->hasFocus());
  QCOMPARE(spin->text(), QStringLiteral("90"));
  QCOMPARE(changed.count(), 1);
  QTest::keyClick(next, Qt::Key_Backtab);
  QTRY_VERIFY(spin->lineEdit()->hasFocus());
  // Coming back selects the text again, so "45" replaces the "90" instead of joining it.
  QTest::keyClicks(spin->lineEdit(), QStringLiteral("45"));
  // Makes sure there is a history to lose; without this the check after leaving would prove
  // nothing.
  QVERIFY(spin->lineEdit()->isUndoAvailable());
  changed.clear();
  QTest::keyClick(spin->lineEdit(), Qt::Key_Backtab);
  QTRY_VERIFY(previous->hasFocus());
  // Leaving with a number in range keeps the text and raises nothing, but ends the undo history.
  QCOMPARE(spin->text(), QStringLiteral("45"));
  QCOMPARE(changed.count(), 0);
  QVERIFY(!spin->lineEdit()->isUndoAvailable());
  // A click on an arrow brings the focus along.
  QTest::mouseClick(ArrowOf(*spin, false), Qt::LeftButton);
  QTRY_VERIFY(spin->lineEdit()->hasFocus());
  // One step down from 45, so the click that brought the focus also counted as a step.
  QCOMPARE(spin->text(), QStringLiteral("44"));
}

void SpinEditTest::changedOncePerChange_data() {
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("after");
  QTest::addColumn<int>("changes");
  const Action typeSeven = [](platform::SpinEdit& s) { QTest::keyClick(s.lineEdit(), '7'); };
  const Action eraseOne = [](platform::SpinEdit& s) { QTest::keyClick(s.lineEdit(), Qt::Key_Backspace); };
  // Pastes what changedOncePerChange() has put on the clipboard. Typed letters are refused, but a
  // pasted "x1" gets in, and replacing the selected "5" counts as one change, not as an erasing
  // and an insertion.
  const Action pasteOverAll = [](platform::SpinEdit& s) {
    s.lineEdit()->selectAll();
    QTest::keyClick(s.lineEdit(), Qt::Key_V, Qt::ControlModifier);
  };
  // The text is captured by value, because the action runs later in the test function, when this
  // call has long returned.
  const auto assign = [](QString text) { return Action([text](platform::SpinEdit& s) { s.setText(text); }); };
  const auto setValue = [](int value) {
    return Action([value](platform::SpinEdit& s) { s.setValue(value); });
  };
  QTest::newRow("typed character") << typeSeven << "57" << 1;
  QTest::newRow("erased character") << eraseOne << "" << 1;
  QTest::newRow("pasted text is not filtered") << pasteOverAll << "x1" << 1;
  QTest::newRow("assigned other text") << assign("6") << "6" << 1;
  // An assignment that leaves the text equal raises nothing, and the same goes for setValue(5)
  // over "5".
  QTest::newRow("assigned the same text") << assign("5") << "5" << 0;
  QTest::newRow("value giving the same text") << setValue(5) << "5" << 0;
  QTest::newRow("value giving other text") << setValue(7) << "7" << 1;
}

void SpinEditTest::changedOncePerChange() {
  QFETCH(Action, action);
  QFETCH(QString, after);
  QFETCH(int, changes);
  QClipboard* clipboard = QApplication::clipboard();
  const QString savedClipboard = clipboard->text();
  clipboard->setText(QStringLiteral("x1"));
  const auto spin = ShownSpinEdit(0, 90, QStringLiteral("5"));
  QSignalSpy changed(spin.get(), &platform::SpinEdit::changed);
  action(*spin);
  // The clipboard is shared with other programs, and a failing QCOMPARE returns at once, so the
  // old text is put back before the checks.
  clipboard->setText(savedClipboard);
  QCOMPARE(spin->text(), after);
  QCOMPARE(changed.count(), changes);
}

void SpinEditTest::typing_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("after");
  QTest::newRow("digit") << "en_US" << int(Qt::Key_5) << "15";
  QTest::newRow("plus") << "en_US" << int(Qt::Key_Plus) << "1+";
  QTest::newRow("minus") << "en_US" << int(Qt::Key_Minus) << "1-";
  // Of period and comma only the decimal separator of the current locale is let in, even though a
  // text with a fraction then reads as the minimum.
  QTest::newRow("period as the English decimal separator") << "en_US" << int(Qt::Key_Period) << "1.";
  QTest::newRow("comma as the Russian decimal separator") << "ru_RU" << int(Qt::Key_Comma) << "1,";
  QTest::newRow("period refused in Russian") << "ru_RU" << int(Qt::Key_Period) << "1";
  QTest::newRow("comma refused in English") << "en_US" << int(Qt::Key_Comma) << "1";
  QTest::newRow("letter refused") << "en_US" << int(Qt::Key_A) << "1";
  QTest::newRow("space refused") << "en_US" << int(Qt::Key_Space) << "1";
  QTest::newRow("return refused") << "en_US" << int(Qt::Key_Return) << "1";
  QTest::newRow("enter refused") << "en_US" << int(Qt::Key_Enter) << "1";
  QTest::newRow("backspace is a control key") << "en_US" << int(Qt::Key_Backspace) << "";
  // The cursor moves and the text stays, which tells a control key apart from a typed character.
  QTest::newRow("cursor keys move") << "en_US" << int(Qt::Key_Left) << "1";
}

void SpinEditTest::typing() {
  QFETCH(QString, locale);
  QFETCH(int, key);
  QFETCH(QString, after);
  // Declared before the control, so the locale is in force from the making of the control until
  // after its end.
  const ScopedLocale scopedLocale(locale);
  const auto spin = ShownSpinEdit(0, 90, QStringLiteral("1"));
  QSignalSpy returnPressed(spin->lineEdit(), &QLineEdit::returnPressed);
  QTest::keyClick(spin->lineEdit(), static_cast<Qt::Key>(key));
  QCOMPARE(spin->text(), after);
  // Return and Enter are swallowed before the line edit acts on them, so its own signal must not
  // appear either.
  QCOMPARE(returnPressed.count(), 0);
}

void SpinEditTest::heldButtonRepeats() {
  const auto spin = ShownSpinEdit(0, 90, QStringLiteral("5"));
  QAbstractButton* up = ArrowOf(*spin, true);
  QTimer* timer = RepeatTimerOf(*spin);
  QSignalSpy ticks(timer, &QTimer::timeout);
  // The press alone steps nothing: the first step comes with the first tick, after kRepeatDelay.
  QTest::mousePress(up, Qt::LeftButton);
  QCOMPARE(spin->text(), QStringLiteral("5"));
  QCOMPARE(timer->interval(), platform::SpinEdit::kRepeatDelay);
  // Returns at the first tick; ten times the delay is only slack for a slow machine.
  QVERIFY(ticks.wait(platform::SpinEdit::kRepeatDelay * 10));
  QCOMPARE(spin->text(), QStringLiteral("6"));
  // The first tick has switched the timer from the starting delay to the repeat interval.
  QCOMPARE(timer->interval(), platform::SpinEdit::kRepeatInterval);
  QVERIFY(ticks.wait(platform::SpinEdit::kRepeatDelay * 10));
  QCOMPARE(spin->text(), QStringLiteral("7"));
  QTest::mouseRelease(up, Qt::LeftButton);
  // Letting go over the button counts as a click and adds a step of its own, 7 to 8, after the two
  // from the ticks.
  QCOMPARE(spin->text(), QStringLiteral("8"));
  QVERIFY(!timer->isActive());
}

void SpinEditTest::heldButtonPausesWhileThePointerIsOff() {
  const auto spin = ShownSpinEdit(0, 90, QStringLiteral("5"));
  QAbstractButton* down = ArrowOf(*spin, false);
  QTimer* timer = RepeatTimerOf(*spin);
  QSignalSpy ticks(timer, &QTimer::timeout);
  const QPoint outside(-5, -5);
  QTest::mousePress(down, Qt::LeftButton);
  DragTo(down, outside);
  // The timer goes on ticking with the pointer off the button, but the tick makes no step and the
  // text stays "5".
  QVERIFY(ticks.wait(platform::SpinEdit::kRepeatDelay * 10));
  QCOMPARE(spin->text(), QStringLiteral("5"));
  DragTo(down, down->rect().center());
  QVERIFY(ticks.wait(platform::SpinEdit::kRepeatDelay * 10));
  // Back on the button, the next tick steps again without a new press.
  QCOMPARE(spin->text(), QStringLiteral("4"));
  DragTo(down, outside);
  QTest::mouseRelease(down, Qt::LeftButton, {}, outside);
  // Let go outside there is no click, so the extra step that heldButtonRepeats() sees on release
  // does not come, and the timer stops all the same.
  QCOMPARE(spin->text(), QStringLiteral("4"));
  QVERIFY(!timer->isActive());
}

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
