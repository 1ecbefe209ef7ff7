// InvoiceEntryGrid: the entry grid of the opening invoices, a table view over an
// OpeningInvoiceModel. An edit the model refuses (a date before a number, an amount before a
// number and a date) shows its messages, one after the other, and opens no editor; a typed
// value the model refuses leaves the cell as it was. Enter stores the cell and moves to the
// next cell, wrapping to the next row; Tab leaves the grid; Esc and Del (on rows selected by
// their headers) ask for a new total.
#pragma once

#include <QTableView>

namespace kevra::years {

class OpeningInvoiceModel;

class InvoiceEntryGrid : public QTableView {
    Q_OBJECT
public:
    explicit InvoiceEntryGrid(QWidget *parent = nullptr);

    void setInvoiceModel(OpeningInvoiceModel *model);
    OpeningInvoiceModel *invoiceModel() const { return m_model; }
    void moveToNextCell();
    void deleteSelectedRows();

signals:
    void totalNeeded();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &) override {}

private:
    OpeningInvoiceModel *m_model = nullptr;
};

} // namespace kevra::years
