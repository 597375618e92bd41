#pragma once

#include <QString>
#include <QStyleOptionFrame>
#include <QWidget>

#include "platform/text/spin_limits.h"

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QTimer;

namespace platform {

// The spin edit of the Windows component library: a one-line text field that
// holds an integer as text, with an up and a down arrow button on its right.
// The text is free (typing is filtered, pasting is not) and its value is read
// from it on demand; limits apply only to values set from the program, to
// steps, and to an out-of-range number when the user leaves the field.
class SpinEdit : public QWidget {
  Q_OBJECT

 public:
  // A held arrow button steps after kRepeatDelay, then every kRepeatInterval (milliseconds).
  static constexpr int kRepeatDelay = 400;
  static constexpr int kRepeatInterval = 100;

  explicit SpinEdit(QWidget* parent = nullptr);

  void setMinValue(int minimum);
  int minValue() const;
  void setMaxValue(int maximum);
  int maxValue() const;

  // The text read as an integer (ParseInteger), else minValue(); never limited.
  int value() const;
  // Writes the value as decimal text, limited to [minValue, maxValue] unless the two are equal.
  void setValue(int value);

  QString text() const;
  void setText(const QString& text);

  QLineEdit* lineEdit() const;

  // The name a screen reader gives the field (see SpinEditAccessibleFor).
  void setFieldName(const QString& name);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // Once for every change of the text, at once, whatever changed it; never for the same text.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QAbstractButton* createArrowButton(Qt::ArrowType arrow, const char* name, const QString& caption);
  QStyleOptionFrame frameOption() const;
  QRect editFrame() const;
  int frameWidth() const;
  bool keyPressed(const QKeyEvent& key);
  void buttonPressed(QAbstractButton* button);
  void repeatTimedOut();
  void step(int delta);
  void limitOnLeaving();
  int stepOf(const QAbstractButton* button) const;
  void textChanged();
  void showStart();

  QLineEdit* edit_;
  QAbstractButton* up_;
  QAbstractButton* down_;
  QTimer* repeat_;
  QAbstractButton* held_ = nullptr;
  int min_ = 0;
  int max_ = 0;
};

// How a window places one of its spin edits.
struct SpinEditSetup {
  const char* Name;
  QRect Bounds;
  int Minimum;
  int Maximum;
  int Value;
  QString FieldName;  // for a screen reader, as the label beside it says
};

SpinEdit* CreateSpinEdit(QWidget* parent, const SpinEditSetup& setup);
// The same with the bounds from a table of fields.
SpinEdit* CreateSpinEdit(QWidget* parent, const char* name, const QRect& bounds, SpinLimits limits, int value,
                         const QString& fieldName);

}  // namespace platform
