#pragma once

// What the tests of the two phase-equilibrium windows share: reading their
// lists, editing a phase fraction as a user does, and resizing the window.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "app/event_loop.h"
#include "app/listbox.h"
#include "app/number_text.h"
#include "app/window_builder.h"
#include "calculator_test.h"

namespace app::test {

// What "calculate" says before a first approach of the fluid accepted now.
inline const QString NoFirstApproach =
    QStringLiteral("no first approach: press \"calculate first approach\"");

inline QTableWidget& ListOf(Window& window, const char* name) {
  return window.control<QTableWidget>(name);
}

// Column `column` of every row.
inline QStringList ColumnOf(Window& window, const char* list, int column = 1) {
  QTableWidget& rows = ListOf(window, list);
  QStringList cells;
  for (int row = 0; row < rows.rowCount(); ++row)
    cells.append(Cell(rows, row, column));
  return cells;
}

// The row of the component, or -1.
inline int RowOf(Window& window, const char* list, const QString& formula) {
  return static_cast<int>(ColumnOf(window, list, 0).indexOf(formula));
}

// Clicks the formula of the component's row, types over the fraction the
// editor opens on, and presses Return.
inline void EditFraction(Window& window, const char* list, const QString& formula,
                         const QString& typed) {
  QTableWidget& rows = ListOf(window, list);
  const int row = RowOf(window, list, formula);
  QVERIFY(row >= 0);
  QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                    rows.visualRect(rows.model()->index(row, 0)).center());
  auto* editor = rows.findChild<QLineEdit*>();
  QVERIFY(editor);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, typed);
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::qWait(0);
}

// Every list a run of the homogenisation window fills.
inline const std::vector<const char*> HomogenisationResultLists = {
    "ListBoxVmX", "ListBoxDX", "ListBoxPhaseX1", "ListBoxPhaseX2",
    "ListBoxVmY", "ListBoxDY", "ListBoxPhaseY1", "ListBoxPhaseY2"};
// Every list a liquid–vapour split fills.
inline const std::vector<const char*> SplitResultLists = {
    "ListBoxFracX", "ListBoxVmX", "ListBoxDX", "ListBoxPhaseX1", "ListBoxPhaseX2",
    "ListBoxFracY", "ListBoxVmY", "ListBoxDY", "ListBoxPhaseY1", "ListBoxPhaseY2"};

// The window shows no result: no answer and no row in any of these lists.
inline void ExpectNoResults(Window& window, const std::vector<const char*>& lists) {
  QCOMPARE(window.Text("Answer"), QString());
  for (const char* list : lists)
    QVERIFY2(ListOf(window, list).rowCount() == 0, list);
}

// No label, field or list cell of the window shows nan or inf.
inline void ExpectOnlyNumbersShown(Window& window) {
  const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                      QRegularExpression::CaseInsensitiveOption);
  QStringList texts;
  for (const QLabel* label : window.findChildren<QLabel*>())
    texts.append(label->text());
  for (const QLineEdit* field : window.findChildren<QLineEdit*>())
    texts.append(field->text());
  for (QTableWidget* list : window.findChildren<QTableWidget*>()) {
    for (int row = 0; row < list->rowCount(); ++row) {
      for (int column = 0; column < list->columnCount(); ++column)
        texts.append(Cell(*list, row, column));
    }
  }
  for (const QString& text : texts)
    QVERIFY2(!notANumber.match(text).hasMatch(), qPrintable(text));
}

// Resizes the window as the user drags its edge, to this content height.
inline void ResizeTo(Window& window, int contentHeight) {
  const int menu = window.height() - window.content().height();
  window.resize(window.width(), contentHeight + menu);
  QTRY_COMPARE(window.content().height(), contentHeight);
}

inline QScrollBar& ScrollBarOf(Window& window) {
  return window.control<QScrollBar>("ScrollBar1");
}

inline bool InView(const Window& window, const char* name) {
  return window.content().rect().contains(PlaceOf(window, name));
}

// The message and its box lie wholly in the visible part of the window; so
// do the results it qualifies (`qualified`) when the window shows an answer.
inline void ExpectMessageInView(const Window& window,
                                std::initializer_list<const char*> qualified) {
  const QByteArray message = window.Text("ResultText").toUtf8();
  for (const char* line : {"RoundRectangle1", "ResultText"})
    QVERIFY2(InView(window, line), message + " in " + line);
  if (window.Text("Answer").isEmpty()) return;
  for (const char* result : qualified)
    QVERIFY2(InView(window, result), message + " beside " + result);
}

// What the user does from the top of the window, the message the window
// must end with (its beginning), and whether an answer shows beside it.
struct MessageCase {
  const char* what;
  std::function<void()> act;
  QString message;
  bool answered;
};

// Each case from the top of the window: its message, in view, and the
// results it qualifies in view beside it.
inline void ExpectMessagesInView(Window& window, const std::vector<MessageCase>& cases,
                                 std::initializer_list<const char*> qualified) {
  for (const MessageCase& c : cases) {
    ScrollBarOf(window).setValue(0);
    c.act();
    QVERIFY2(window.Text("ResultText").startsWith(c.message), c.what);
    QVERIFY2(window.Text("Answer").isEmpty() != c.answered, c.what);
    ExpectMessageInView(window, qualified);
    if (QTest::currentTestFailed()) return;
  }
}

// A click that waits in Qt's event queue, as one the user made while the
// program was busy.
inline void PostClick(QWidget& target) {
  const QPointF centre = QRectF(target.rect()).center();
  const QPointF global = target.mapToGlobal(centre);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        &target, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                 type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                 Qt::NoModifier));
  }
}

// A user busy while a window runs its iteration: at the second pass two
// clicks on "calculate" reach the event loop, at the third the user closes
// the window. Install with Globals::SetBackgroundTask(ImpatientUser::Yield).
struct ImpatientUser {
  static inline Window* window = nullptr;
  static inline int passes = 0;

  static bool Yield() {
    ++passes;
    if (passes == 2) {
      PostClick(window->control("calculate"));
      PostClick(window->control("calculate"));
      QCoreApplication::processEvents();
    }
    if (passes == 3) window->close();
    return YieldToEventLoop();
  }
};

// The shown number is the value to the 7 digits shown.
inline bool ShowsValue(const QString& shown, double value, double relTol = 1e-6) {
  return std::abs(Val(shown) - value) <= relTol * std::abs(value);
}

}  // namespace app::test
