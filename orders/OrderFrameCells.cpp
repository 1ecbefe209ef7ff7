#include "orders/OrderFrameCells.h"

#include "common/db/DbError.h"
#include "common/ui/MsgBox.h"
#include "sales/SaleDocumentFrame.h"

#include <QGridLayout>
#include <QLabel>

namespace kevra::orders {

void hideCell(QGridLayout *grid, int row, int column)
{
    if (QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr) {
        if (QWidget *w = item->widget())
            w->hide();
    }
}

void hideTotalsBelowGross(QGridLayout *totals)
{
    for (int row = 1; row <= 4; ++row) {
        hideCell(totals, row, 0);
        hideCell(totals, row, 1);
    }
}

void setD1DateCaption(QGridLayout *head, const QString &text)
{
    if (QLayoutItem *item = head ? head->itemAtPosition(1, 2) : nullptr) {
        if (auto *label = qobject_cast<QLabel *>(item->widget()))
            label->setText(text);
    }
}

bool anotherInvoiceWanted(const PostingContext &ctx, qint64 shownTranNo, InvoiceMark mark, const QString &sourceName,
                          QWidget *parent)
{
    std::optional<qint64> made;
    try {
        made = invoiceMadeFrom(ctx, shownTranNo, mark);
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The invoice could not be made. ") + e.message(), sales::kSaleCannotSave, parent);
        return false;
    }
    return !made || ui::MsgYesNo(reconversionQuestion(sourceName, *made), QStringLiteral("Convert Invoice"), parent,
                                 ui::MsgResult::No) == ui::MsgResult::Yes;
}

} // namespace kevra::orders
