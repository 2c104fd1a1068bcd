/*
 * Helpers that fill and read a QTableWidget used as a list of text rows. Writes by the program run
 * under a QSignalBlocker, so they raise no change signals. Cells get items lazily through ItemOf,
 * and a note is one row spanning every column, which ShowsNote recognises.
 */
#include "app/listbox.h"

#include <QSignalBlocker>
#include <QTableWidget>

namespace app {
namespace {

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Clearing the editable flag keeps program-written cells out of the user's reach until
  // SetCellEditable adds it back.
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

// The item of the cell, made when the cell has none yet; a cell outside the
// list is a fault of the program.
QTableWidgetItem& ItemOf(QTableWidget& list, int row, int column) {
  if (row < 0 || row >= list.rowCount() || column < 0 || column >= list.columnCount()) {
    qFatal("List %s has no cell (%d, %d)", qPrintable(list.objectName()), row, column);
  }
  // An empty cell has no item, so one is made, read-only, for setText and flag changes to act on.
  if (!list.item(row, column)) list.setItem(row, column, ReadOnlyItem(QString()));
  return *list.item(row, column);
}

}  // namespace

void DeleteAllRows(QTableWidget& list) {
  // Spans are cleared along with the rows, so a note's span does not carry over to a row added
  // later.
  list.clearSpans();
  list.setRowCount(0);
}

void AddRow(QTableWidget& list, const QStringList& cells) {
  const QSignalBlocker programWrites(list);
  const int row = list.rowCount();
  list.insertRow(row);
  // Texts beyond the column count are dropped; columns with no text are left without an item.
  for (int column = 0; column < cells.size() && column < list.columnCount(); ++column) {
    list.setItem(row, column, ReadOnlyItem(cells[column]));
  }
}

QString Cell(const QTableWidget& list, int row, int column) {
  const QTableWidgetItem* item = list.item(row, column);
  return item ? item->text() : QString();
}

void SetCell(QTableWidget& list, int row, int column, const QString& text) {
  const QSignalBlocker programWrites(list);
  ItemOf(list, row, column).setText(text);
}

void SetCellEditable(QTableWidget& list, int row, int column) {
  const QSignalBlocker programWrites(list);
  QTableWidgetItem& item = ItemOf(list, row, column);
  item.setFlags(item.flags() | Qt::ItemIsEditable);
}

void EditCell(QTableWidget& list, int row, int column) {
  list.editItem(&ItemOf(list, row, column));
}

void SetHeading(QTableWidget& list, int column, const QString& text) {
  list.setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

void AddNote(QTableWidget& list, const QString& text) {
  AddRow(list, {text});
  list.setSpan(list.rowCount() - 1, 0, 1, list.columnCount());
}

void ShowNote(QTableWidget& list, const QString& text) {
  DeleteAllRows(list);
  AddNote(list, text);
}

bool ShowsNote(const QTableWidget& list) {
  // A one-column list never counts as showing a note, because its single row spans the one column
  // anyway.
  return list.rowCount() == 1 && list.columnSpan(0, 0) == list.columnCount() &&
         list.columnCount() > 1;
}

}  // namespace app
