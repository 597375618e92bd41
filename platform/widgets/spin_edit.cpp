#include "platform/widgets/spin_edit.h"

#include <cstdint>
#include <limits>

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "platform/text/integer_text.h"
#include "platform/widgets/spin_edit_accessible.h"
#include "platform/widgets/window_font.h"

namespace platform {
namespace {

constexpr int kButtonWidth = 15;  // pixels, as the arrow pair of the original control
// QLineEdit keeps this many pixels free on either side of its text; the narrow
// fields need them, all but one pixel of the edit's own background between the
// frame and the first glyph, so that "-11" fits the zone field whole.
constexpr int kLineEditTextMargin = 2;
constexpr int kTextInset = 1;

// The limit test of the original control, in its order, so that crossed limits give the maximum.
int Limited(int value, int minimum, int maximum) {
  if (minimum == maximum) return value;
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

int Saturated(std::int64_t value) {
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

bool IsTypedAllowed(const QString& text) {
  if (text == QLocale().decimalPoint()) return true;
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    const bool control = code < 0x20 || code == 0x7F;
    const bool digit = code >= u'0' && code <= u'9';
    if (!control && !digit && code != u'+' && code != u'-') return false;
  }
  return true;
}

// Typing lets through what can make a number, and keys that type no character.
bool IsRefused(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return true;
  // Shortcuts (copy, paste, undo) are control keys; Ctrl with Alt is AltGr typing a character.
  const auto modifiers = key.modifiers();
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return false;
  return !IsTypedAllowed(key.text());
}

bool IsLeftPress(const QEvent& event) {
  return (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) &&
         static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

bool IsLeftRelease(const QEvent& event) {
  return event.type() == QEvent::MouseButtonRelease &&
         static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

// Switching windows and opening the context menu take the focus without leaving the field.
bool LeavesTheField(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Entering the field other than by a click selects its text, as the original edit did.
bool SelectsOnEntry(Qt::FocusReason reason) {
  return reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(QStringLiteral("0"), this)),
      up_(createArrowButton(Qt::UpArrow, "upButton", QStringLiteral("Увеличить"))),
      down_(createArrowButton(Qt::DownArrow, "downButton", QStringLiteral("Уменьшить"))),
      repeat_(new QTimer(this)) {
  static const bool accessibleInstalled = (QAccessible::installFactory(SpinEditAccessibleFor), true);
  Q_UNUSED(accessibleInstalled);
  // Key events, not input-method text, so that every typed character passes the filter.
  edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
  // The frame is drawn around the edit by this control, so that the text is
  // clipped inside it, one pixel of background from the frame.
  edit_->setFrame(false);
  // On the right, the pixel kept for the cursor stands between the last glyph and the frame.
  edit_->setTextMargins(kTextInset - kLineEditTextMargin, 0, -kLineEditTextMargin, 0);
  edit_->setFont(NarrowFont(font()));
  edit_->installEventFilter(this);
  setFocusPolicy(edit_->focusPolicy());
  setFocusProxy(edit_);
  setSizePolicy(edit_->sizePolicy());
  repeat_->setObjectName(QStringLiteral("repeatTimer"));
  connect(edit_, &QLineEdit::textChanged, this, &SpinEdit::textChanged);
  connect(repeat_, &QTimer::timeout, this, &SpinEdit::repeatTimedOut);
}

QAbstractButton* SpinEdit::createArrowButton(Qt::ArrowType arrow, const char* name, const QString& caption) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(caption);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->installEventFilter(this);
  connect(button, &QAbstractButton::clicked, this, [this, button] { step(stepOf(button)); });
  return button;
}

void SpinEdit::setMinValue(int minimum) { min_ = minimum; }
int SpinEdit::minValue() const { return min_; }
void SpinEdit::setMaxValue(int maximum) { max_ = maximum; }
int SpinEdit::maxValue() const { return max_; }

int SpinEdit::value() const { return SpinValueOf(text().toStdString(), min_); }

void SpinEdit::setValue(int value) { setText(QString::number(Limited(value, min_, max_))); }

QString SpinEdit::text() const { return edit_->text(); }

void SpinEdit::setText(const QString& text) {
  if (text != edit_->text()) edit_->setText(text);
}

// QLineEdit keeps the cursor in sight and, for a text that comes near the
// width of the field, scrolls its start (the sign) under the frame: a field
// left shows its text from the start. Every way back into the field selects
// the text or sets the cursor where the mouse is, so typing is as it was.
void SpinEdit::showStart() { edit_->home(false); }

QLineEdit* SpinEdit::lineEdit() const { return edit_; }

// The text field, which holds the focus, is the spin button a screen reader
// hears; the control around it stays unnamed, so that the name is heard once.
void SpinEdit::setFieldName(const QString& name) { edit_->setAccessibleName(name); }

void SpinEdit::textChanged() {
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(edit_, value());
    QAccessible::updateAccessibility(&event);
  }
  emit changed();
}

QSize SpinEdit::sizeHint() const {
  return edit_->sizeHint() + QSize(kButtonWidth + 2 * frameWidth(), 2 * frameWidth());
}

QSize SpinEdit::minimumSizeHint() const {
  return edit_->minimumSizeHint() + QSize(kButtonWidth + 2 * frameWidth(), 2 * frameWidth());
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::KeyPress) return keyPressed(static_cast<const QKeyEvent&>(*event));
    if (event->type() == QEvent::FocusOut &&
        LeavesTheField(static_cast<const QFocusEvent&>(*event).reason())) {
      limitOnLeaving();
      showStart();
    }
    if (event->type() == QEvent::FocusIn &&
        SelectsOnEntry(static_cast<const QFocusEvent&>(*event).reason())) {
      edit_->selectAll();
    }
  } else if (watched == up_ || watched == down_) {
    if (IsLeftPress(*event)) buttonPressed(static_cast<QAbstractButton*>(watched));
    if (IsLeftRelease(*event)) {
      repeat_->stop();
      held_ = nullptr;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SpinEdit::changeEvent(QEvent* event) {
  // The text takes the narrow face of whatever font the window gives the control.
  if (event->type() == QEvent::FontChange) edit_->setFont(NarrowFont(font()));
  QWidget::changeEvent(event);
}

void SpinEdit::paintEvent(QPaintEvent*) {
  const QStyleOptionFrame frame = frameOption();
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, edit_);
}

// The frame the line edit would draw around itself.
QStyleOptionFrame SpinEdit::frameOption() const {
  QStyleOptionFrame frame;
  frame.initFrom(edit_);
  frame.rect = editFrame();
  frame.state |= QStyle::State_Sunken;
  frame.midLineWidth = 0;
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit_);
  return frame;
}

QRect SpinEdit::editFrame() const { return {0, 0, qMax(0, width() - kButtonWidth), height()}; }

int SpinEdit::frameWidth() const { return frameOption().lineWidth; }

void SpinEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int editWidth = editFrame().width();
  const int upHeight = height() / 2;
  const int frame = frameWidth();
  edit_->setGeometry(editFrame().adjusted(frame, frame, -frame, -frame));
  up_->setGeometry(editWidth, 0, kButtonWidth, upHeight);
  down_->setGeometry(editWidth, upHeight, kButtonWidth, height() - upHeight);
}

bool SpinEdit::keyPressed(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
    step(key.key() == Qt::Key_Up ? 1 : -1);
    return true;
  }
  if (!IsRefused(key)) return false;
  QApplication::beep();
  return true;
}

void SpinEdit::buttonPressed(QAbstractButton* button) {
  // A click on an arrow takes the focus to this field, so that the field left is limited first.
  if (!edit_->hasFocus()) edit_->setFocus(Qt::OtherFocusReason);
  held_ = button;
  repeat_->start(kRepeatDelay);
}

void SpinEdit::repeatTimedOut() {
  if (held_ == nullptr || !held_->isEnabled() || !held_->isVisible()) {
    repeat_->stop();
    held_ = nullptr;
    return;
  }
  repeat_->setInterval(kRepeatInterval);
  // Down only while the pointer stays on the button; the timer runs on so that it resumes on return.
  if (held_->isDown()) step(stepOf(held_));
}

void SpinEdit::step(int delta) { setValue(Saturated(std::int64_t{value()} + delta)); }

void SpinEdit::limitOnLeaving() {
  const auto number = ParseInteger(text().toStdString());
  if (number && Limited(*number, min_, max_) != *number) {
    setValue(*number);
  } else {
    // The same text again ends the field's undo history, which would otherwise
    // grow with every keystroke of the session; no change is raised.
    edit_->setText(edit_->text());
  }
}

int SpinEdit::stepOf(const QAbstractButton* button) const { return button == up_ ? 1 : -1; }

SpinEdit* CreateSpinEdit(QWidget* parent, const SpinEditSetup& setup) {
  auto* edit = new SpinEdit(parent);
  edit->setObjectName(setup.Name);
  edit->setGeometry(setup.Bounds);
  edit->setMinValue(setup.Minimum);
  edit->setMaxValue(setup.Maximum);
  edit->setValue(setup.Value);
  edit->setFieldName(setup.FieldName);
  return edit;
}

SpinEdit* CreateSpinEdit(QWidget* parent, const char* name, const QRect& bounds, SpinLimits limits, int value,
                         const QString& fieldName) {
  return CreateSpinEdit(parent, {name, bounds, limits.Minimum, limits.Maximum, value, fieldName});
}

}  // namespace platform
