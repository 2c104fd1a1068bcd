#include "app/listbox.h"

#include <QTableWidget>

namespace app {

void DeleteAllRows(QTableWidget& list) {
  list.setRowCount(0);
}

void AddRow(QTableWidget& list, const QStringList& cells) {
  const int row = list.rowCount();
  list.insertRow(row);
  for (int column = 0; column < cells.size() && column < list.columnCount(); ++column) {
    list.setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

QString Cell(const QTableWidget& list, int row, int column) {
  const QTableWidgetItem* item = list.item(row, column);
  return item ? item->text() : QString();
}

void SetHeading(QTableWidget& list, int column, const QString& text) {
  list.setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

}  // namespace app
