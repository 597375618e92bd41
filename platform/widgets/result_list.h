#pragma once

#include <QKeySequence>
#include <QListWidget>
#include <QString>
#include <QStringList>

class QAction;

namespace platform {

// Lines as the clipboard takes them: each ends in a newline.
QString CopiedText(const QStringList& lines);

// A list of result lines that a user can copy: Ctrl+A selects every line,
// Ctrl+C copies the selected lines in their order, and the context menu offers
// both. A screen reader hears the current line when the list is entered, and
// an empty line as the words given for it.
class ResultList : public QListWidget {
  Q_OBJECT

 public:
  explicit ResultList(const QString& emptyLineName, QWidget* parent = nullptr);

  // Shows the lines, each itemHeight pixels high; the line at currentRow is
  // the current one when the list is next entered.
  void setLines(const QStringList& lines, int itemHeight, int currentRow);

  // The selected lines in the list's order.
  QStringList selectedLines() const;
  void copySelection() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  QAction* createAction(const QString& text, QKeySequence::StandardKey key);
  void tellCurrentLine();

  QString emptyLineName_;
  int enteredRow_ = 0;
};

}  // namespace platform
